// Writes the example project's two parameter files through the parameter set's own writer:
// a 50-ohm microstrip line (1.8 mm on 0.8 mm of relative permittivity 3.38) with an open stub
// part-way along it (main circuit), and the same line without the stub (reference circuit).
#include <cstdio>
#include <string>

#include "FileUtil.h"
#include "MessageBox.h"
#include "Process.h"
#include "ReadPar.h"

namespace {

// Segments are given by their first and last node; each starts where the one before ends.
void segment(int* is, int* ie, float* size, int n, int first, int last, float metres)
{
    is[n] = first;
    ie[n] = last;
    size[n] = metres;
}

void stripZ(CReadPar& p, int i1, int i2, int j1, int j2, int k)
{
    const int n = p.pec_strip_no_z++;
    p.m_pec_strip_no_maxrmal_z_i1[n] = i1;
    p.m_pec_strip_no_maxrmal_z_i2[n] = i2;
    p.m_pec_strip_no_maxrmal_z_j1[n] = j1;
    p.m_pec_strip_no_maxrmal_z_j2[n] = j2;
    p.m_pec_strip_no_maxrmal_z_k[n] = k;
}

bool writeCircuit(const std::string& file, bool withStub)
{
    std::remove(file.c_str());
    CReadPar p(file); // a missing file gives the default set to start from
    if (p.read_status != CReadPar::READ_DEFAULT)
        return false;

    // x along the line, y across it, z up from the ground plane.
    p.imax = 80;
    p.jmax = 34;
    p.kmax = 14;
    p.nmax = 8000;
    p.deltax_no = 1;
    segment(p.deltax_is, p.deltax_ie, p.deltax, 0, 0, 80, 4.0e-4f);
    // Fine cells across the strip (8 cells of 0.225 mm), coarser beside it; the stub side is wider.
    p.deltay_no = 3;
    segment(p.deltay_js, p.deltay_je, p.deltay, 0, 0, 9, 6.0e-4f);
    segment(p.deltay_js, p.deltay_je, p.deltay, 1, 9, 17, 2.25e-4f);
    segment(p.deltay_js, p.deltay_je, p.deltay, 2, 17, 34, 6.0e-4f);
    // Four cells through the substrate, then air.
    p.deltaz_no = 2;
    segment(p.deltaz_ks, p.deltaz_ke, p.deltaz, 0, 0, 4, 2.0e-4f);
    segment(p.deltaz_ks, p.deltaz_ke, p.deltaz, 1, 4, 14, 4.0e-4f);

    // A Gaussian pulse of Ez under the strip near the left end.
    p.source_no = 1;
    const int source[10] = {1, 3, 1, 5, 5, 9, 17, 0, 3, 1};
    for (int c = 0; c < 10; ++c)
        p.source_prop[0][c] = source[c];
    p.waveform_prop[0][0] = 1.5e-11f;
    p.waveform_prop[0][1] = 4.5e-11f;
    p.waveform_prop[0][2] = 0.0f;

    p.abc_type = 1;
    p.pml_layers = 6;

    // A vacuum box over the whole grid first, as the parameter pages start a set, then the substrate.
    p.diel_normal_no = 2;
    const int boxes[2][6] = {{0, 80, 0, 34, 0, 14}, {0, 80, 0, 34, 0, 4}};
    const float eps[2] = {1.0f, 3.38f};
    for (int b = 0; b < 2; ++b) {
        p.diel_type[b] = 0;
        p.diel_no_normal_is[b] = boxes[b][0];
        p.diel_no_normal_ie[b] = boxes[b][1];
        p.diel_no_normal_js[b] = boxes[b][2];
        p.diel_no_normal_je[b] = boxes[b][3];
        p.diel_no_normal_ks[b] = boxes[b][4];
        p.diel_no_normal_ke[b] = boxes[b][5];
        p.diel_no_normal_eps_E[b] = eps[b];
        p.diel_no_normal_loss_E[b] = 0.0f;
        p.diel_no_normal_mu_H[b] = 1.0f;
        p.diel_no_normal_loss_H[b] = 0.0f;
    }

    // Ground plane, the line from end to end, and in the main circuit the open stub.
    stripZ(p, 0, 80, 0, 34, 0);
    stripZ(p, 0, 80, 9, 17, 4);
    if (withStub)
        stripZ(p, 40, 44, 17, 25, 4);

    // Voltage across the substrate under the strip centre, before and beyond the stub.
    p.observe_no = 2;
    const int obs1[7] = {3, 20, 20, 13, 13, 0, 3};
    const int obs2[7] = {3, 65, 65, 13, 13, 0, 3};
    for (int c = 0; c < 7; ++c) {
        p.observe_prop[0][c] = obs1[c];
        p.observe_prop[1][c] = obs2[c];
    }
    p.progress_point_1 = 1;
    p.progress_point_2 = 2;
    return p.Write() == 1;
}

} // namespace

int main(int argc, char** argv)
{
    PrepareProcess();
    ConsoleUiService console;
    SetUiService(&console);
    const std::string dir = argc > 1 ? AddTrailingSeparator(argv[1]) : std::string("./");
    if (!writeCircuit(dir + "in_par_m.dat", true) || !writeCircuit(dir + "in_par_r.dat", false)) {
        std::fprintf(stderr, "make_example: could not write the parameter files\n");
        return 1;
    }
    return 0;
}
