// Parameter > Reference > Copy: the copy of each group ticked and unticked, what is always
// copied, the dialog of groups, and the command through the program with Simulation Start's
// checks on the pair it leaves.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <mutex>
#include <sstream>

#include "AppTestSupport.h"
#include "FdtdSolver.h"
#include "FileUtil.h"
#include "ParamFileBuilder.h"
#include "ParameterReferenceCopyDlg.h"
#include "PostFiles.h"
#include "QuintaraView.h"
#include "ReadPar.h"
#include "ReferenceCopy.h"
#include "Resource.h"
#include "ResultPair.h"
#include "SParameters.h"
#include "SimulationStartOption.h"
#include "SolverMessages.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A main set with two items in every group, the PML boundary, a pattern and field plots.
void WriteFullMain(const std::string& path)
{
    ParamFileBuilder b;
    b.Grid(6, 7, 8);
    b.debugFlag = 1;
    b.abcType = 3;
    b.pmlLayers = 8;
    b.dx = {{0, 2, 1.0e-3f}, {2, 6, 2.0e-3f}};
    b.AddBox(0, 6, 0, 7, 0, 2, 4.0f, 0.5f);
    for (int axis = 1; axis <= 3; ++axis)
        b.AddCylinder(axis, 2.5f, 3.5f, 1.0e-3f, 1, 4, 2.0f + float(axis));
    b.AddPecBox(1, 2, 1, 2, 1, 2).AddPecBox(3, 4, 3, 5, 4, 6);
    for (int axis = 0; axis < 3; ++axis)
        b.pecCylinders[axis] = {{2.5f, 2.5f, 5.0e-4f, 1, 3}, {3.5f, 1.5f, 2.5e-4f, 2, 5}};
    b.AddResistor(1, 50, 1, 2, 3, 3, 3, 3).AddCapacitor(3, 2, 4, 4, 5, 5, 1, 2);
    b.AddSource(3, 1, 1, 2, 2, 0, 2).AddSource(2, 3, 3, 0, 2, 4, 4);
    b.AddObservation(3, 1, 1, 2, 2, 0, 5).AddObservation(2, 4, 4, 0, 6, 3, 3);
    b.progress1 = 2;
    b.patternFlag = 1;
    const int vbox[6] = {1, 5, 1, 6, 1, 7};
    std::copy(vbox, vbox + 6, b.vbox);
    b.patternFreqs = {10.0f};
    b.patternCuts = {0};
    b.fieldPlotFlag = 1;
    b.fieldPlots = {{1, 2, 5.0f}, {3, 4, 6.0f}};
    ASSERT_TRUE(b.Write(path));
}

// Strips are not in the builder; one to three per axis are set on the read set.
void AddStrips(CReadPar& m)
{
    m.pec_strip_no_x = 1;
    int* x[5] = {m.m_pec_strip_no_maxrmal_x_i, m.m_pec_strip_no_maxrmal_x_j1, m.m_pec_strip_no_maxrmal_x_j2,
                 m.m_pec_strip_no_maxrmal_x_k1, m.m_pec_strip_no_maxrmal_x_k2};
    m.pec_strip_no_y = 2;
    int* y[5] = {m.m_pec_strip_no_maxrmal_y_i1, m.m_pec_strip_no_maxrmal_y_i2, m.m_pec_strip_no_maxrmal_y_j,
                 m.m_pec_strip_no_maxrmal_y_k1, m.m_pec_strip_no_maxrmal_y_k2};
    m.pec_strip_no_z = 3;
    int* z[5] = {m.m_pec_strip_no_maxrmal_z_i1, m.m_pec_strip_no_maxrmal_z_i2, m.m_pec_strip_no_maxrmal_z_j1,
                 m.m_pec_strip_no_maxrmal_z_j2, m.m_pec_strip_no_maxrmal_z_k};
    for (int f = 0; f < 5; ++f)
        for (int n = 0; n < 3; ++n) {
            x[f][n] = 1 + f + n;
            y[f][n] = 2 + f + n;
            z[f][n] = 3 + f + n;
        }
}

using Values = std::vector<double>;

template <class T>
void Append(Values& v, int count, std::initializer_list<const T*> columns)
{
    for (int n = 0; n < count; ++n)
        for (const T* c : columns)
            v.push_back(double(c[n]));
}

template <class T>
void AppendRecords(Values& v, int count, int width, T* const* rows)
{
    for (int n = 0; n < count; ++n)
        for (int c = 0; c < width; ++c)
            v.push_back(double(rows[n][c]));
}

// One group of structure: its dialog flag and every value of it, the count first.
struct GroupRow {
    const char* name;
    bool ReferenceCopyGroups::*flag;
    Values (*values)(const CReadPar&);
};

const GroupRow kGroups[] = {
    {"domain size", &ReferenceCopyGroups::domainSize,
     [](const CReadPar& s) { return Values{double(s.imax), double(s.jmax), double(s.kmax), double(s.nmax)}; }},
    {"PEC strips normal to X", &ReferenceCopyGroups::pecStripX,
     [](const CReadPar& s) {
         Values v{double(s.pec_strip_no_x)};
         Append<int>(v, s.pec_strip_no_x, {s.m_pec_strip_no_maxrmal_x_i, s.m_pec_strip_no_maxrmal_x_j1,
                                           s.m_pec_strip_no_maxrmal_x_j2, s.m_pec_strip_no_maxrmal_x_k1,
                                           s.m_pec_strip_no_maxrmal_x_k2});
         return v;
     }},
    {"PEC strips normal to Y", &ReferenceCopyGroups::pecStripY,
     [](const CReadPar& s) {
         Values v{double(s.pec_strip_no_y)};
         Append<int>(v, s.pec_strip_no_y, {s.m_pec_strip_no_maxrmal_y_i1, s.m_pec_strip_no_maxrmal_y_i2,
                                           s.m_pec_strip_no_maxrmal_y_j, s.m_pec_strip_no_maxrmal_y_k1,
                                           s.m_pec_strip_no_maxrmal_y_k2});
         return v;
     }},
    {"PEC strips normal to Z", &ReferenceCopyGroups::pecStripZ,
     [](const CReadPar& s) {
         Values v{double(s.pec_strip_no_z)};
         Append<int>(v, s.pec_strip_no_z, {s.m_pec_strip_no_maxrmal_z_i1, s.m_pec_strip_no_maxrmal_z_i2,
                                           s.m_pec_strip_no_maxrmal_z_j1, s.m_pec_strip_no_maxrmal_z_j2,
                                           s.m_pec_strip_no_maxrmal_z_k});
         return v;
     }},
    {"PEC solids", &ReferenceCopyGroups::normalPEC,
     [](const CReadPar& s) {
         Values v{double(s.normal_pec_no)};
         AppendRecords(v, s.normal_pec_no, 8, s.normal_pec_i);
         AppendRecords(v, s.normal_pec_no, 8, s.normal_pec_j);
         AppendRecords(v, s.normal_pec_no, 8, s.normal_pec_k);
         return v;
     }},
    {"PEC cylinders normal to X", &ReferenceCopyGroups::cylindricalPECX,
     [](const CReadPar& s) {
         Values v{double(s.PEC_cyn_no_x)};
         Append<float>(v, s.PEC_cyn_no_x, {s.PEC_cyn_jc_x, s.PEC_cyn_kc_x, s.PEC_cyn_radius_x});
         Append<int>(v, s.PEC_cyn_no_x, {s.PEC_cyn_is_x, s.PEC_cyn_ie_x});
         return v;
     }},
    {"PEC cylinders normal to Y", &ReferenceCopyGroups::cylindricalPECY,
     [](const CReadPar& s) {
         Values v{double(s.PEC_cyn_no_y)};
         Append<float>(v, s.PEC_cyn_no_y, {s.PEC_cyn_ic_y, s.PEC_cyn_kc_y, s.PEC_cyn_radius_y});
         Append<int>(v, s.PEC_cyn_no_y, {s.PEC_cyn_js_y, s.PEC_cyn_je_y});
         return v;
     }},
    {"PEC cylinders normal to Z", &ReferenceCopyGroups::cylindricalPECZ,
     [](const CReadPar& s) {
         Values v{double(s.PEC_cyn_no_z)};
         Append<float>(v, s.PEC_cyn_no_z, {s.PEC_cyn_ic_z, s.PEC_cyn_jc_z, s.PEC_cyn_radius_z});
         Append<int>(v, s.PEC_cyn_no_z, {s.PEC_cyn_ks_z, s.PEC_cyn_ke_z});
         return v;
     }},
    {"box dielectrics", &ReferenceCopyGroups::normalDielectric,
     [](const CReadPar& s) {
         Values v{double(s.diel_normal_no)};
         Append<int>(v, s.diel_normal_no, {s.diel_no_normal_is, s.diel_no_normal_ie, s.diel_no_normal_js,
                                           s.diel_no_normal_je, s.diel_no_normal_ks, s.diel_no_normal_ke});
         Append<float>(v, s.diel_normal_no, {s.diel_no_normal_eps_E, s.diel_no_normal_loss_E, s.diel_no_normal_mu_H,
                                             s.diel_no_normal_loss_H});
         return v;
     }},
    {"dielectric cylinders normal to X", &ReferenceCopyGroups::cylindricalDielectricX,
     [](const CReadPar& s) {
         Values v{double(s.diel_cyn_no_x)};
         Append<float>(v, s.diel_cyn_no_x, {s.diel_cyn_jc_x, s.diel_cyn_kc_x, s.diel_cyn_radius_x, s.diel_cyn_eps_x_E,
                                            s.diel_cyn_loss_x_E, s.diel_cyn_mu_x_H, s.diel_cyn_loss_x_H});
         Append<int>(v, s.diel_cyn_no_x, {s.diel_cyn_is_x, s.diel_cyn_ie_x});
         return v;
     }},
    {"dielectric cylinders normal to Y", &ReferenceCopyGroups::cylindricalDielectricY,
     [](const CReadPar& s) {
         Values v{double(s.diel_cyn_no_y)};
         Append<float>(v, s.diel_cyn_no_y, {s.diel_cyn_ic_y, s.diel_cyn_kc_y, s.diel_cyn_radius_y, s.diel_cyn_eps_y_E,
                                            s.diel_cyn_loss_y_E, s.diel_cyn_mu_y_H, s.diel_cyn_loss_y_H});
         Append<int>(v, s.diel_cyn_no_y, {s.diel_cyn_js_y, s.diel_cyn_je_y});
         return v;
     }},
    {"dielectric cylinders normal to Z", &ReferenceCopyGroups::cylindricalDielectricZ,
     [](const CReadPar& s) {
         Values v{double(s.diel_cyn_no_z)};
         Append<float>(v, s.diel_cyn_no_z, {s.diel_cyn_ic_z, s.diel_cyn_jc_z, s.diel_cyn_radius_z, s.diel_cyn_eps_z_E,
                                            s.diel_cyn_loss_z_E, s.diel_cyn_mu_z_H, s.diel_cyn_loss_z_H});
         Append<int>(v, s.diel_cyn_no_z, {s.diel_cyn_ks_z, s.diel_cyn_ke_z});
         return v;
     }},
    {"devices", &ReferenceCopyGroups::device,
     [](const CReadPar& s) {
         Values v{double(s.Res_no), double(s.Cap_no)};
         AppendRecords(v, s.Res_no, 8, s.Res_prop);
         AppendRecords(v, s.Cap_no, 8, s.Cap_prop);
         return v;
     }},
};

// What every copy takes from the main set, whatever is ticked.
Values AlwaysCopied(const CReadPar& s)
{
    Values v{double(s.debug_flag), double(s.abc_type), double(s.pml_layers), double(s.deltax_no),
             double(s.deltay_no), double(s.deltaz_no)};
    Append<int>(v, s.deltax_no, {s.deltax_is, s.deltax_ie});
    Append<float>(v, s.deltax_no, {s.deltax});
    Append<int>(v, s.deltay_no, {s.deltay_js, s.deltay_je});
    Append<float>(v, s.deltay_no, {s.deltay});
    Append<int>(v, s.deltaz_no, {s.deltaz_ks, s.deltaz_ke});
    Append<float>(v, s.deltaz_no, {s.deltaz});
    v.push_back(s.source_no);
    AppendRecords(v, s.source_no, 10, s.source_prop);
    AppendRecords(v, s.source_no, 3, s.waveform_prop);
    v.push_back(s.observe_no);
    AppendRecords(v, s.observe_no, 7, s.observe_prop);
    v.push_back(s.progress_point_1);
    v.push_back(s.progress_point_2);
    return v;
}

Values PatternAndPlots(const CReadPar& s)
{
    return {double(s.radiation_pattern_flag), double(s.radiation_pattern_freq_no), double(s.radiation_pattern_cut_no),
            double(s.virtual_box_is), double(s.virtual_box_ie), double(s.virtual_box_js),
            double(s.virtual_box_je), double(s.virtual_box_ks), double(s.virtual_box_ke),
            double(s.field_plot_flag), double(s.field_plot_no)};
}

class ReferenceCopySetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteFullMain("main.dat");
        main = std::make_unique<CReadPar>("main.dat");
        ASSERT_EQ(main->read_status, CReadPar::READ_WHOLE);
        AddStrips(*main);
    }
    // The copy with the groups, written and read back as Simulation Start reads it.
    std::unique_ptr<CReadPar> CopyAndReadBack(const ReferenceCopyGroups& groups)
    {
        {
            CReadPar reference("reference.dat", CReadPar::DefaultSet{});
            CopyMainToReference(*main, reference, groups);
            EXPECT_EQ(reference.Write(), 1);
        }
        auto back = std::make_unique<CReadPar>("reference.dat");
        EXPECT_EQ(back->read_status, CReadPar::READ_WHOLE);
        return back;
    }

    TempDir dir;
    ScriptedUiService boxes;
    IUiService* previous = SetUiService(&boxes);
    std::unique_ptr<CReadPar> main;

    void TearDown() override { SetUiService(previous); }
};

// Each group alone ticked comes over whole, item by item; alone unticked it keeps the default
// set's content, whatever else is ticked.
TEST_F(ReferenceCopySetTest, EachGroupTickedAndUnticked)
{
    CReadPar defaults("none.dat", CReadPar::DefaultSet{});
    for (const GroupRow& row : kGroups) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.values(*main), row.values(defaults)) << "the fixture fills the group";
        ReferenceCopyGroups only;
        only.*row.flag = true;
        EXPECT_EQ(row.values(*CopyAndReadBack(only)), row.values(*main));

        ReferenceCopyGroups allBut;
        for (const GroupRow& other : kGroups)
            allBut.*other.flag = true;
        allBut.*row.flag = false;
        auto reference = CopyAndReadBack(allBut);
        if (row.flag == &ReferenceCopyGroups::normalDielectric) {
            // One vacuum box over the whole domain copied.
            EXPECT_EQ(row.values(*reference), (Values{1, 0, 6, 0, 7, 0, 8, 1, 0, 1, 0}));
        } else {
            EXPECT_EQ(row.values(*reference), row.values(defaults));
        }
    }
}

// With every group ticked or none: the grid's cells with its boundary, the sources and the
// observation points always come over; the pattern and the field plots never do.
TEST_F(ReferenceCopySetTest, TheGridSourcesAndObservationsAlwaysComeOver)
{
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "all ticked" : "none ticked");
        ReferenceCopyGroups groups;
        for (const GroupRow& row : kGroups)
            groups.*row.flag = all;
        auto reference = CopyAndReadBack(groups);
        EXPECT_EQ(AlwaysCopied(*reference), AlwaysCopied(*main));
        EXPECT_EQ(PatternAndPlots(*reference), Values(11, 0.0));
    }
}

// Dielectric cylinders normal to Y without the boxes: the default box first, then the two
// cylinders, with their kind codes.
TEST_F(ReferenceCopySetTest, DielectricKindsFollowTheCopiedCounts)
{
    ReferenceCopyGroups groups;
    groups.cylindricalDielectricY = true;
    CReadPar reference("reference.dat", CReadPar::DefaultSet{});
    main->diel_cyn_no_y = 2;
    main->diel_cyn_ic_y[1] = 1.5f;
    CopyMainToReference(*main, reference, groups);
    EXPECT_EQ((std::vector<int>(reference.diel_type, reference.diel_type + 3)), (std::vector<int>{0, 2, 2}));
    ASSERT_EQ(reference.Write(), 1);
    CReadPar back("reference.dat");
    EXPECT_EQ(back.diel_normal_no, 1);
    EXPECT_EQ(back.diel_cyn_no_y, 2);
    EXPECT_EQ(back.diel_cyn_ic_y[1], 1.5f);
}

// The dielectric lines of a parameter file, in its order (the section after the boundary's).
std::vector<std::string> DielectricLines(const std::string& path)
{
    const std::string text = ReadTextFile(path);
    std::vector<std::string> blocks;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find("\n\n", at), text.size());
        blocks.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    if (blocks.size() < 7)
        return {"no dielectric section"};
    std::istringstream in(blocks[6]);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (lines.empty() || std::to_string(lines.size() - 1) != lines.front())
        return {"dielectric count and lines differ"};
    lines.erase(lines.begin());
    return lines;
}

// The kinds of a file's dielectric lines, kept in order.
std::vector<std::string> OfKinds(const std::vector<std::string>& lines, std::initializer_list<char> kinds)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (!line.empty() && std::find(kinds.begin(), kinds.end(), line[0]) != kinds.end())
            kept.push_back(line);
    return kept;
}

// The main set's dielectrics interleaved: the vacuum box, a cylinder normal to Z, a box, cylinders
// normal to X and to Y, a box and a second cylinder normal to Z.
TEST_F(ReferenceCopySetTest, TheCopiedDielectricsKeepTheMainSetsOrder)
{
    ParamFileBuilder b;
    b.Grid(6, 7, 8);
    b.AddCylinder(3, 2.5f, 3.5f, 1.0e-3f, 1, 4, 3.0f);
    b.AddBox(0, 6, 0, 7, 0, 2, 4.0f, 0.5f);
    b.AddCylinder(1, 2.5f, 3.5f, 1.0e-3f, 1, 4, 5.0f);
    b.AddCylinder(2, 3.5f, 2.5f, 2.0e-3f, 2, 5, 6.0f);
    b.AddBox(1, 5, 1, 6, 2, 5, 7.0f);
    b.AddCylinder(3, 3.5f, 4.5f, 5.0e-4f, 0, 8, 8.0f);
    ASSERT_TRUE(b.Write("main.dat"));
    main = std::make_unique<CReadPar>("main.dat");
    ASSERT_EQ(main->read_status, CReadPar::READ_WHOLE);
    const std::vector<std::string> mainLines = DielectricLines("main.dat");
    ASSERT_EQ(mainLines.size(), 7u);
    const std::string vacuum = "0  0 6 0 7 0 8  1.000000 0.000000  1.000000 0.000000";

    struct Row {
        const char* name;
        bool boxes, x, y, z;
        std::vector<std::string> expected;
    } rows[] = {
        {"Copy All", true, true, true, true, mainLines},
        {"boxes and cylinders normal to Z", true, false, false, true, OfKinds(mainLines, {'0', '3'})},
        {"cylinders without the boxes", false, true, true, true, {}},
    };
    rows[2].expected.push_back(vacuum);
    for (const std::string& line : OfKinds(mainLines, {'1', '2', '3'}))
        rows[2].expected.push_back(line);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ReferenceCopyGroups groups;
        groups.domainSize = true;
        groups.normalDielectric = row.boxes;
        groups.cylindricalDielectricX = row.x;
        groups.cylindricalDielectricY = row.y;
        groups.cylindricalDielectricZ = row.z;
        CopyAndReadBack(groups);
        EXPECT_EQ(DielectricLines("reference.dat"), row.expected);
    }
}

// The default set is made whatever the named file holds, and bound to its name.
TEST_F(ReferenceCopySetTest, TheDefaultSetReadsNothing)
{
    ASSERT_TRUE(WriteTextFile("bad.dat", "not a parameter file"));
    CReadPar fresh("bad.dat", CReadPar::DefaultSet{});
    CReadPar missing("missing.dat");
    EXPECT_EQ(fresh.read_status, CReadPar::READ_DEFAULT);
    EXPECT_EQ(fresh.file_name, "bad.dat");
    EXPECT_EQ(boxes.Boxes().size(), 0u);
    ASSERT_TRUE(fresh.Write());
    missing.file_name = "bad.dat";
    std::string written = ReadTextFile("bad.dat");
    ASSERT_TRUE(missing.Write());
    EXPECT_EQ(ReadTextFile("bad.dat"), written);
}

// ---- through the program ----

class ReferenceCopyTest : public AppTest {
protected:
    // The next copy dialog runs the script, then OK or Cancel.
    void OnCopyDialog(std::function<void(CParameterReferenceCopyDlg&)> script, int end = IDOK)
    {
        ui.OnDialog(IDD_REFERENCE_COPY, [script, end](CDialog& dlg) {
            auto& copy = static_cast<CParameterReferenceCopyDlg&>(dlg);
            if (script)
                script(copy);
            ClickControl(copy, end);
        });
    }
    // The example opened, its main circuit with the PML boundary of 8 layers.
    void OpenWithPml()
    {
        StartApp();
        OpenProject(CopyExample("ex"));
        CReadPar main("in_par_m.dat");
        main.abc_type = 3;
        main.pml_layers = 8;
        ASSERT_EQ(main.Write(), 1);
    }
    void Copy() { ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_REFERENCE_COPY)); }
};

int Checked(CParameterReferenceCopyDlg& dlg)
{
    int mask = 0;
    for (CButton* box : {&dlg.m_domainSizeCheck, &dlg.m_normalDielectricCheck, &dlg.m_pecStripXCheck,
                         &dlg.m_pecStripYCheck, &dlg.m_pecStripZCheck, &dlg.m_normalPECCheck,
                         &dlg.m_cylindricalPECXCheck, &dlg.m_cylindricalPECYCheck, &dlg.m_cylindricalPECZCheck,
                         &dlg.m_cylindricalDielectricXCheck, &dlg.m_cylindricalDielectricYCheck,
                         &dlg.m_cylindricalDielectricZCheck, &dlg.m_deviceCheck})
        mask = mask * 2 + (box->GetCheck() == BST_CHECKED ? 1 : 0);
    return mask;
}

// The dialog opens with Domain Size, Normal Dielectric and the strips ticked; Copy All and Copy
// None tick and untick every box.
TEST_F(ReferenceCopyTest, TheDialogsTicks)
{
    OpenWithPml();
    int initial = -1, all = -1, none = -1;
    CString caption;
    OnCopyDialog([&](CParameterReferenceCopyDlg& dlg) {
        caption = dlg.GetWindowText();
        initial = Checked(dlg);
        ClickControl(dlg, IDC_COPY_ALL);
        all = Checked(dlg);
        ClickControl(dlg, IDC_COPY_NONE);
        none = Checked(dlg);
    }, IDCANCEL);
    Copy();
    EXPECT_EQ(caption, "Copy Main -> Reference");
    EXPECT_EQ(initial, 0b1111100000000);
    EXPECT_EQ(all, 0b1111111111111);
    EXPECT_EQ(none, 0);
}

// The copied pair as Simulation Start sees it: the boundary always agrees; without the domain
// size the reference grid is the default one, which Simulation Start refuses.
TEST_F(ReferenceCopyTest, SimulationStartChecksTheCopiedPair)
{
    struct Row {
        const char* name;
        std::function<void(CParameterReferenceCopyDlg&)> script;
        const char* refusal; // null: the option dialog opens
    } rows[] = {
        {"initial ticks", nullptr, nullptr},
        {"Copy All", [](CParameterReferenceCopyDlg& d) { ClickControl(d, IDC_COPY_ALL); }, nullptr},
        {"Copy None", [](CParameterReferenceCopyDlg& d) { ClickControl(d, IDC_COPY_NONE); },
         "imax don't match for Main and Reference circuits !!"},
        {"Domain Size unticked", [](CParameterReferenceCopyDlg& d) { ClickControl(d, IDC_COPY_DOMAIN_SIZE); },
         "imax don't match for Main and Reference circuits !!"},
    };
    OpenWithPml();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        doc()->m_enableSimulationStart = 0;
        doc()->m_enableReferenceEdit = 0;
        OnCopyDialog(row.script);
        Copy();
        EXPECT_TRUE(frame()->IsCommandEnabled(ID_SIMULATION_START));
        EXPECT_TRUE(frame()->IsCommandEnabled(ID_PARAMETER_REFERENCE_EDIT));
        CReadPar reference("in_par_r.dat");
        EXPECT_EQ(reference.abc_type, 3);
        EXPECT_EQ(reference.pml_layers, 8);

        const int options = ui.TimesOpened(IDD_SIMULATION_OPTION);
        if (row.refusal)
            ui.Expect(row.refusal);
        else
            AnswerDialog(IDD_SIMULATION_OPTION, IDCANCEL);
        ASSERT_TRUE(frame()->ExecuteCommand(ID_SIMULATION_START));
        EXPECT_EQ(ui.TimesOpened(IDD_SIMULATION_OPTION), options + (row.refusal ? 0 : 1));
    }
}

// Cancel writes nothing and changes no flag; OK replaces a read-only reference file and one
// that cannot be parsed, without reading it.
TEST_F(ReferenceCopyTest, CancelKeepsAndOkReplacesTheReferenceFile)
{
    OpenWithPml();
    const std::string before = ReadTextFile("in_par_r.dat");
    doc()->m_enableReferenceEdit = 0;
    doc()->m_enableSimulationStart = 0;
    OnCopyDialog(nullptr, IDCANCEL);
    Copy();
    EXPECT_EQ(ReadTextFile("in_par_r.dat"), before);
    EXPECT_EQ(doc()->m_enableReferenceEdit, 0);
    EXPECT_EQ(doc()->m_enableSimulationStart, 0);

    struct Row {
        const char* name;
        std::function<void()> spoil;
    } rows[] = {
        {"read-only", [] { fs::permissions("in_par_r.dat", fs::perms::owner_write, fs::perm_options::remove); }},
        {"no parameter file", [] { ASSERT_TRUE(WriteTextFile("in_par_r.dat", "1856\n0\n")); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(WriteTextFile("in_par_r.dat", before));
        row.spoil();
        OnCopyDialog(nullptr);
        Copy();
        CReadPar reference("in_par_r.dat");
        EXPECT_EQ(reference.read_status, CReadPar::READ_WHOLE);
        EXPECT_EQ(reference.pml_layers, 8);
    }
}

// A reference file that cannot be written: its message, the old file whole, and no flag set.
TEST_F(ReferenceCopyTest, AFailedWriteSetsNoFlag)
{
    OpenWithPml();
    fs::remove("in_par_r.dat");
    fs::create_directory("in_par_r.dat");
    doc()->m_enableReferenceEdit = 0;
    doc()->m_enableSimulationStart = 0;
    ui.Expect("in_par_r.dat creation failed !!");
    OnCopyDialog(nullptr);
    Copy();
    EXPECT_TRUE(fs::is_directory("in_par_r.dat"));
    EXPECT_EQ(doc()->m_enableReferenceEdit, 0);
    EXPECT_EQ(doc()->m_enableSimulationStart, 0);
}

// The user's road on a main file as Main Edit leaves it (the vacuum box, a cylinder normal to Z,
// then the substrate box added over its foot): Reference > Copy with Copy All, Simulation >
// Start. The solver gets the same dielectrics in the same order for both circuits, so both runs
// give the same output and the reflected wave of S11 is nothing over the whole band.
TEST_F(ReferenceCopyTest, CopyAllRunsTheMainCircuitTwice)
{
    SimulationStopEvent.ResetEvent();
    StartApp();
    const std::string marker = CopyExample("ex");
    const std::string project = dir.file("ex/");
    ParamFileBuilder b;
    b.Grid(12, 12, 12).Steps(160);
    b.AddCylinder(3, 6.0f, 6.0f, 3.0e-3f, 0, 12, 10.0f);
    b.AddBox(0, 12, 0, 12, 0, 4, 2.2f);
    b.AddSource(3, 2, 2, 6, 6, 0, 3);
    b.AddObservation(3, 2, 2, 6, 6, 0, 3).AddObservation(3, 10, 10, 6, 6, 0, 3);
    b.progress1 = 1, b.progress2 = 2;
    ASSERT_TRUE(b.Write(project + "in_par_m.dat"));
    OpenProject(marker);

    OnCopyDialog([](CParameterReferenceCopyDlg& d) { ClickControl(d, IDC_COPY_ALL); });
    Copy();
    const std::vector<std::string> mainLines = DielectricLines(project + "in_par_m.dat");
    ASSERT_EQ(mainLines.size(), 3u);
    EXPECT_EQ(mainLines[1][0], '3') << "the cylinder before the substrate";
    EXPECT_EQ(DielectricLines(project + "in_par_r.dat"), mainLines);

    std::mutex mutex;
    std::vector<std::string> outputs;
    auto* view = dynamic_cast<CQuintaraView*>(frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->m_simulationStartOptions.runProcedure = [&](HWND hwnd) {
        const unsigned result = FdtdSolverRun(hwnd, 1);
        std::string text;
        ReadWholeFile("output.dat", text);
        std::lock_guard<std::mutex> lock(mutex);
        outputs.push_back(text);
        return result;
    };
    ui.OnDialog(CSimulationStartOption::IDD, [](CDialog& d) { ClickControl(d, IDOK); });
    ASSERT_TRUE(frame()->ExecuteCommand(ID_SIMULATION_START));
    Pump();
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_FALSE(outputs[0].empty());
    EXPECT_TRUE(outputs[0] == outputs[1]) << "the reference's and the main circuit's runs differ";

    ASSERT_TRUE(frame()->IsCommandEnabled(ID_POST_S_PARAMETERS));
    WaveformTable table;
    ASSERT_EQ(ReadResultPair(table), "");
    SParameterSpectra spectra;
    ASSERT_EQ(ComputeSParameters(table, spectra), "");
    ASSERT_LE(spectra.ilo, spectra.ihi);
    for (int bin = spectra.ilo; bin <= spectra.ihi; ++bin)
        ASSERT_EQ(SParameterLevel(spectra, bin, 1), kFloorDb) << "|S11| at " << spectra.Frequency(bin) << " GHz";
}

// With the reference circuit shown the document takes the new file's layout, so that its next
// save keeps the copied strips; the main circuit's drawn strips went into the main file first.
TEST_F(ReferenceCopyTest, TheReferenceLayoutShownFollowsTheCopy)
{
    OpenWithPml();
    CQuintaraDoc* d = doc();
    d->m_stripRectsZ.emplace_back(30, 20, 34, 17);
    d->m_stripPlanesZ.push_back(4);
    const size_t mainStrips = d->m_stripRectsZ.size();
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_REFERENCE_VIEW));
    ASSERT_EQ(d->m_circuit, 1);
    d->m_stripRectsZ.clear();
    d->m_stripPlanesZ.clear();
    d->m_hitIndex = 0;

    OnCopyDialog(nullptr);
    Copy();
    EXPECT_EQ(d->m_stripRectsZ.size(), mainStrips);
    EXPECT_EQ(d->m_hitIndex, -1);
    const std::string copied = ReadTextFile("in_par_r.dat");
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_SAVE));
    EXPECT_EQ(ReadTextFile("in_par_r.dat"), copied);
}

} // namespace
