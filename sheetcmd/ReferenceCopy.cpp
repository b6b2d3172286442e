#include "ReferenceCopy.h"

#include <algorithm>
#include <vector>

#include "CylinderLists.h"
#include "DeltaLists.h"
#include "DielectricBoxList.h"
#include "FileUtil.h"
#include "LumpedLists.h"
#include "MainEdit.h"
#include "ObservationList.h"
#include "MessageBox.h"
#include "ParameterPages.h"
#include "ParameterReferenceCopyDlg.h"
#include "PecSolidList.h"
#include "ReadPar.h"
#include "SourceList.h"
#include "StripLists.h"

namespace {

constexpr const char* kMainFile = "in_par_m.dat";
constexpr const char* kReferenceFile = "in_par_r.dat";
constexpr const char* kNoMainFileMessage = "Please edit geometry file for Main circuit before you can copy!!";

// The solver paints the dielectrics in the file's order, so the copied items keep the main
// set's: the reference's own box of vacuum, when the boxes are not copied, comes first, then
// every copied item where the main set has it.
void CopyDielectricOrder(const CReadPar& m, CReadPar& r, const ReferenceCopyGroups& g)
{
    const bool copied[4] = {g.normalDielectric, g.cylindricalDielectricX, g.cylindricalDielectricY,
                            g.cylindricalDielectricZ};
    const int own[4] = {r.diel_normal_no, r.diel_cyn_no_x, r.diel_cyn_no_y, r.diel_cyn_no_z};
    std::vector<int> order;
    for (int kind = 0; kind < 4; ++kind)
        if (!copied[kind])
            order.insert(order.end(), size_t(std::max(own[kind], 0)), kind);
    const int known = std::clamp(m.diel_no, 0, m.diel_limit);
    for (int d = 0; d < known; ++d) {
        const int kind = m.diel_type[d];
        if (kind >= 0 && kind <= 3 && copied[kind])
            order.push_back(kind);
    }
    const int at = std::min(int(order.size()), r.diel_limit);
    std::copy(order.begin(), order.begin() + at, r.diel_type);
    r.diel_no = at;
    // Counts and kinds agree, items missing from the main set's order after the others.
    KeepDielectricOrder(r);
}

} // namespace

void CopyMainToReference(const CReadPar& m, CReadPar& r, const ReferenceCopyGroups& g)
{
    if (g.domainSize) {
        r.imax = m.imax;
        r.jmax = m.jmax;
        r.kmax = m.kmax;
        r.nmax = m.nmax;
    }
    r.debug_flag = m.debug_flag;

    CopyDeltas(m, r);
    r.dt = m.dt;
    // The boundary belongs to the grid: Simulation Start requires both circuits to agree on it,
    // and the reference sheet cannot change the PML layers of a Mur boundary.
    r.abc_type = m.abc_type;
    r.pml_layers = m.pml_layers;

    const bool strips[3] = {g.pecStripX, g.pecStripY, g.pecStripZ};
    for (int a = 0; a < 3; ++a)
        if (strips[a])
            CopyStripList(kStripLists[a], m, r);
    if (g.normalPEC)
        CopyPecSolids(m, r);
    const bool pecCylinders[3] = {g.cylindricalPECX, g.cylindricalPECY, g.cylindricalPECZ};
    for (int a = 0; a < 3; ++a)
        if (pecCylinders[a])
            CopyCylinderList(kPecCylinderLists[a], m, r);
    if (g.normalDielectric) {
        CopyDielectricBoxes(m, r);
    } else {
        // The default box of vacuum fills the whole reference domain, not its corner cell.
        r.diel_no_normal_ie[0] = r.imax;
        r.diel_no_normal_je[0] = r.jmax;
        r.diel_no_normal_ke[0] = r.kmax;
    }
    const bool dielectricCylinders[3] = {g.cylindricalDielectricX, g.cylindricalDielectricY,
                                         g.cylindricalDielectricZ};
    for (int a = 0; a < 3; ++a)
        if (dielectricCylinders[a])
            CopyCylinderList(kDielectricCylinderLists[a], m, r);
    if (g.device)
        CopyLumped(m, r);
    CopySources(m, r);
    CopyObservations(m, r);

    r.radiation_pattern_flag = r.radiation_pattern_freq_no = r.radiation_pattern_cut_no = 0;
    r.virtual_box_is = r.virtual_box_ie = r.virtual_box_js = r.virtual_box_je = 0;
    r.virtual_box_ks = r.virtual_box_ke = 0;
    r.field_plot_flag = r.field_plot_no = 0;
    CopyDielectricOrder(m, r, g);
}

void RunReferenceCopy(ParameterEditHost& host)
{
    // A file that gives no set is refused before anything is merged into it.
    {
        CReadPar probe(kMainFile);
        if (!MainFileReadable(probe, kNoMainFileMessage))
            return;
    }
    if (host.ShownCircuit() == 0)
        host.SaveLayout(kMainFile);
    CReadPar main(kMainFile);
    if (!MainFileReadable(main, kNoMainFileMessage))
        return;
    // Made without reading the existing reference file, which may not even be readable.
    CReadPar reference(kReferenceFile, CReadPar::DefaultSet{});
    if (reference.read_status != CReadPar::READ_DEFAULT)
        return;

    CParameterReferenceCopyDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    ReferenceCopyGroups groups;
    groups.domainSize = dlg.m_copyDomainSize == 1;
    groups.pecStripX = dlg.m_copyPECStripX == 1;
    groups.pecStripY = dlg.m_copyPECStripY == 1;
    groups.pecStripZ = dlg.m_copyPECStripZ == 1;
    groups.normalPEC = dlg.m_copyNormalPEC == 1;
    groups.cylindricalPECX = dlg.m_copyCylindricalPECX == 1;
    groups.cylindricalPECY = dlg.m_copyCylindricalPECY == 1;
    groups.cylindricalPECZ = dlg.m_copyCylindricalPECZ == 1;
    groups.normalDielectric = dlg.m_copyNormalDielectric == 1;
    groups.cylindricalDielectricX = dlg.m_copyCylindricalDielectricX == 1;
    groups.cylindricalDielectricY = dlg.m_copyCylindricalDielectricY == 1;
    groups.cylindricalDielectricZ = dlg.m_copyCylindricalDielectricZ == 1;
    groups.device = dlg.m_copyDevice == 1;
    CopyMainToReference(main, reference, groups);

    // A read-only file is replaced too; the write replaces the old file whole or leaves it.
    SetFileAttributesNormal(kReferenceFile);
    if (!reference.Write())
        return;
    host.EnableReferenceEdit();
    host.EnableSimulationStart();
    const std::string dir = host.ProjectDir();
    if (FileExists(dir + "output_m.dat") && FileExists(dir + "output_r.dat"))
        host.EnableResultCommands();
    // The reference layout shown follows the new file, so that its next save cannot write the
    // old geometry over it.
    if (host.ShownCircuit() == 1)
        host.LoadLayout(kReferenceFile, !host.LayoutLoaded());
}
