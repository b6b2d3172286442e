// Phases 15, 18 and 21 (the field arrays and the run's copies of the cell-size segments), and
// the release of every set-up array.
#include <cstring>

#include "Phases.h"
#include "ReadPar.h"

// Allocates the two field arrays and the run's own cell-size segment lists, fills those lists from
// the parsed parameters, and releases them together with the other set-up tables. The make has to
// succeed before the fill, which takes its loop bounds from the counts the make stored in the run.
// A make stops at its first failure and returns false, leaving what already exists for the
// release. FreeRunArrays leads to that release after a completed loop and from the failure exit
// alike.
bool MakeFieldArrays(SolverRun& run)
{
    DebugLog(run, "++++++++++++++++++++++++++++++++++++++++++++\n\n");
    DebugLog(run, "Meshgen succeeded !!\n\n");
    DebugLog(run, "############## Field Updating starts ####################\n\n");
    run.pi = 3.1415927f;
    // Each array is one block for three components, N floats apiece: x from 0, y from N, z from 2
    // * N. The field plots slice Field_H at exactly these offsets.
    return run.mem.MakeFloat1D(&run.Field_E, 3 * run.N, "Field_n") && run.mem.MakeFloat1D(&run.Field_H, 3 * run.N, "Field_n");
}

bool MakeCellSizeCopies(SolverRun& run)
{
    const CReadPar& par = *run.par;
    CMem_Make& mem = run.mem;
    // The counts go into the run first, as they size the arrays below and later bound the fill and
    // the plots' segment lists. They count segments, not cells.
    run.deltax_no = par.deltax_no;
    run.deltay_no = par.deltay_no;
    run.deltaz_no = par.deltaz_no;
    return mem.MakeFloat1D(&run.deltax, run.deltax_no, "deltax") && mem.MakeFloat1D(&run.deltay, run.deltay_no, "deltay")
        && mem.MakeFloat1D(&run.deltaz, run.deltaz_no, "deltaz")
        && mem.MakeInt1D(&run.deltax_is, run.deltax_no, "deltax_is")
        && mem.MakeInt1D(&run.deltax_ie, run.deltax_no, "deltax_ie")
        && mem.MakeInt1D(&run.deltay_js, run.deltay_no, "deltay_js")
        && mem.MakeInt1D(&run.deltay_je, run.deltay_no, "deltay_je")
        && mem.MakeInt1D(&run.deltaz_ks, run.deltaz_no, "deltaz_ks")
        && mem.MakeInt1D(&run.deltaz_ke, run.deltaz_no, "deltaz_ke");
}

// Entry s of the size, start and end lists describes one segment, so the three must stay in step.
void FillCellSizeCopies(SolverRun& run)
{
    const CReadPar& par = *run.par;
    for (int s = 0; s < run.deltax_no; ++s) {
        run.deltax[s] = par.deltax[s];
        run.deltax_is[s] = par.deltax_is[s];
        run.deltax_ie[s] = par.deltax_ie[s];
    }
    for (int s = 0; s < run.deltay_no; ++s) {
        run.deltay[s] = par.deltay[s];
        run.deltay_js[s] = par.deltay_js[s];
        run.deltay_je[s] = par.deltay_je[s];
    }
    for (int s = 0; s < run.deltaz_no; ++s) {
        run.deltaz[s] = par.deltaz[s];
        run.deltaz_ks[s] = par.deltaz_ks[s];
        run.deltaz_ke[s] = par.deltaz_ke[s];
    }
}

// Can run twice in one run: when closing "output.dat" fails after the normal release, the failure
// exit releases everything again.
void FreeSetupArrays(SolverRun& run)
{
    CMem_Make& mem = run.mem;
    // The first two dimensions of the 3D arrays, k before i. They have to equal those of the make,
    // so kmax and imax may not change in between.
    const int n1 = run.kmax + 1;
    const int n2 = run.imax + 1;
    mem.FreeInt3D(&run.ID_mapping, n1, n2);
    for (float** table : {&run.mesh_deltax_inner, &run.mesh_deltay_inner, &run.mesh_deltaz_inner,
                          &run.mesh_deltax_outer, &run.mesh_deltay_outer, &run.mesh_deltaz_outer, &run.mesh_prop,
                          &run.diel_eps_E, &run.diel_loss_E, &run.diel_mu_H, &run.diel_loss_H,
                          &run.grid_region_prop_E, &run.mesh_coef_E, &run.grid_region_prop_H, &run.mesh_coef_H,
                          &run.coef_EX_1, &run.coef_EX_2, &run.coef_EX_3, &run.coef_EY_1, &run.coef_EY_2,
                          &run.coef_EY_3, &run.coef_EZ_1, &run.coef_EZ_2, &run.coef_EZ_3, &run.coef_HX_1,
                          &run.coef_HX_2, &run.coef_HX_3, &run.coef_HY_1, &run.coef_HY_2, &run.coef_HY_3,
                          &run.coef_HZ_1, &run.coef_HZ_2, &run.coef_HZ_3, &run.Field_E, &run.Field_H, &run.deltax,
                          &run.deltay, &run.deltaz})
        mem.FreeFloat1D(table);
    for (int** list : {&run.diel_is, &run.diel_ie, &run.diel_js, &run.diel_je, &run.diel_ks, &run.diel_ke,
                       &run.deltax_is, &run.deltax_ie, &run.deltay_js, &run.deltay_je, &run.deltaz_ks,
                       &run.deltaz_ke})
        mem.FreeInt1D(list);
    for (float**** work : {&run.EX_eps, &run.EY_eps, &run.EZ_eps, &run.EX_loss, &run.EY_loss, &run.EZ_loss,
                           &run.HX_mu, &run.HY_mu, &run.HZ_mu, &run.HX_loss, &run.HY_loss, &run.HZ_loss})
        mem.FreeFloat3D(work, n1, n2);
    FreeIndexArray(run, run.mesh_ID);
    FreeIndexArray(run, run.grid_prop_ID_E);
    FreeIndexArray(run, run.grid_prop_ID_H);
    mem.FreeFloat2D(&run.observe_length, run.observe_length_rows);
}
