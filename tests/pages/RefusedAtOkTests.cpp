// Parameter > Main > Edit on values that the reader or the solver would refuse: OK reopens the
// sheet at the page where the user can mend them, with its message, and the file stays byte for
// byte as it was. The values come from the file or from an edit on a page before OK.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "CylindricalDielectricDlg.h"
#include "CylindricalPECDlg.h"
#include "DeltaDlg.h"
#include "FieldPlotDlg.h"
#include "FileUtil.h"
#include "MainEdit.h"
#include "NormalDielectricDlg.h"
#include "PageChecks.h"
#include "ObservationDlg.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "RadiationPatternDlg.h"
#include "ReadPar.h"
#include "Resource.h"
#include "SourceDlg.h"
#include "WindowTestSupport.h"

namespace {

// The project of an opened, drawn main circuit that is not the one shown.
class EditHost : public ParameterEditHost {
public:
    int ShownCircuit() const override { return 1; }
    bool LayoutLoaded() const override { return true; }
    bool ProjectIsNew() const override { return false; }
    std::string ProjectDir() const override { return GetCurrentDirectory(); }
    void SaveLayout(const CString&) override {}
    CParameterErrors& PendingErrors() override { return errors; }
    void SetSheetCancelled(int) override {}
    void AbandonNewProject() override {}
    void MainFileWritten() override {}
    void EnableReferenceEdit() override {}
    void EnableSimulationStart() override {}
    void EnableResultCommands() override {}
    void LoadLayout(const CString&, bool) override {}

    CParameterErrors errors;
};

// A 10-cell grid with a vacuum box, a Gaussian source and an observation point, all of which
// the solver runs.
ParamFileBuilder Base()
{
    ParamFileBuilder b;
    b.Grid(10, 10, 10);
    b.AddSource(3, 2, 3, 2, 3, 0, 2);
    // The band 2.5 .. 7.5 GHz.
    b.sources.back().T = 3.346e-10f, b.sources.back().t0 = 1.004e-9f, b.sources.back().f0 = 5.0f;
    b.AddObservation(3, 2, 3, 2, 3, 0, 2);
    return b;
}

template <class Page>
Page& PageOf(CPropertySheet& sheet, int number)
{
    return dynamic_cast<Page&>(*sheet.GetPage(number - 1));
}

struct RefusedCase {
    const char* name;
    std::function<void(ParamFileBuilder&)> file;  // what the file holds
    std::function<void(CPropertySheet&)> edit;    // what the user changes before OK
    int page;
    const char* message;
};

const RefusedCase kRefused[] = {
    {"imax 1", [](ParamFileBuilder& b) { b.Grid(1, 10, 10), b.observations.clear(), b.sources.clear(); }, nullptr,
     PAGE_DOMAIN, "imax must be within 2 and 1000 !!"},
    {"kmax 1 typed", nullptr, [](CPropertySheet& s) { TypeText(*s.GetActivePage(), IDC_KMAX, "1"); }, PAGE_DOMAIN,
     "kmax must be within 2 and 1000 !!"},
    {"a cell of 1e-40 m: no time step",
     [](ParamFileBuilder& b) { b.dz = {{0, 5, 1e-3f}, {5, 10, 1e-40f}}; }, nullptr, PAGE_DELTA,
     "No. 2\nSize must be within 1e-30 and 1e10 !!"},
    {"a SIN source of no width",
     [](ParamFileBuilder& b) {
         b.sources.back().waveform = 2, b.sources.back().T = 0.0f, b.sources.back().t0 = 0.0f;
         b.sources.back().f0 = 2.4f;
     },
     nullptr, PAGE_SOURCE, "No. 1\nThe solver runs Gaussian pulses only: a SIN wave can not be run, choose GP !!"},
    {"a GP source of no width",
     [](ParamFileBuilder& b) { b.sources.back().T = 0.0f, b.sources.back().t0 = 0.0f, b.sources.back().f0 = 2.4f; },
     nullptr, PAGE_SOURCE, "No. 1\nThe start and stop freq give a pulse of no width: the band must have a width !!"},
    {"a negative permittivity",
     [](ParamFileBuilder& b) { b.vacuumBox = false, b.AddBox(0, 10, 0, 10, 0, 10, -4.0f); }, nullptr,
     PAGE_NORMAL_DIELECTRIC, "No. 1\nEpsilon and Mu must be at least 1e-30 and the losses not negative !!"},
    {"no dielectric at all", [](ParamFileBuilder& b) { b.vacuumBox = false; }, nullptr, PAGE_NORMAL_DIELECTRIC,
     "There must be at least one dielectric !!"},
    {"a dielectric cylinder past kmax",
     [](ParamFileBuilder& b) { b.AddCylinder(3, 5.0f, 5.0f, 1e-3f, 2, 11, 2.0f); }, nullptr,
     PAGE_CYLINDRICAL_DIELECTRIC, "No. 1\nl_2 must not be beyond the domain !!"},
    {"a PEC cylinder past imax", [](ParamFileBuilder& b) { b.pecCylinders[0].push_back({5.0f, 5.0f, 1e-3f, 0, 12}); },
     nullptr, PAGE_CYLINDRICAL_PEC, "No. 1\nl_2 must not be beyond the domain !!"},
    {"an Ez path ending at kmax", [](ParamFileBuilder& b) { b.observations = {{3, 2, 3, 2, 3, 8, 10}}; }, nullptr,
     PAGE_OBSERVATION, "No. 1\nThe observation path must end before the last cell of its direction !!"},
    {"an observation over 60 cells",
     nullptr,
     [](CPropertySheet& s) {
         auto& p = PageOf<CObservationDlg>(s, PAGE_OBSERVATION);
         p.m_observationIs[1] = 0, p.m_observationIe[1] = 4, p.m_observationJs[1] = 0, p.m_observationJe[1] = 3;
         p.m_observationKs[1] = 0, p.m_observationKe[1] = 2;
     },
     PAGE_OBSERVATION, "No. 1\nThe observation covers more than 50 cells !!"},
    {"the pattern ticked with no frequency", [](ParamFileBuilder& b) { b.patternCuts = {90}; },
     [](CPropertySheet& s) {
         auto& p = PageOf<CRadiationPatternDlg>(s, PAGE_RADIATION_PATTERN);
         p.m_calculateRadiationPattern = 1;
         p.m_virtualBoxImin = p.m_virtualBoxJmin = p.m_virtualBoxKmin = 1;
         p.m_virtualBoxImax = p.m_virtualBoxJmax = p.m_virtualBoxKmax = 9;
     },
     PAGE_RADIATION_PATTERN, "The number of frequencies should be within 1 and 10 !!"},
    {"the pattern ticked with no cut", [](ParamFileBuilder& b) { b.patternFreqs = {5.0f}; },
     [](CPropertySheet& s) {
         auto& p = PageOf<CRadiationPatternDlg>(s, PAGE_RADIATION_PATTERN);
         p.m_calculateRadiationPattern = 1;
         p.m_virtualBoxImin = p.m_virtualBoxJmin = p.m_virtualBoxKmin = 1;
         p.m_virtualBoxImax = p.m_virtualBoxJmax = p.m_virtualBoxKmax = 9;
     },
     PAGE_RADIATION_PATTERN, "The number of cuts should be within 1 and 10 !!"},
    {"a pattern frequency of 1e30 GHz",
     [](ParamFileBuilder& b) {
         b.patternFlag = 1, b.patternFreqs = {1e30f}, b.patternCuts = {0};
         const int box[6] = {1, 9, 1, 9, 1, 9};
         std::copy(box, box + 6, b.vbox);
     },
     nullptr, PAGE_RADIATION_PATTERN, "Frequency must be below 1e20 GHz !!"},
    {"a field-plot frequency of 1e30 GHz", [](ParamFileBuilder& b) { b.fieldPlotFlag = 1, b.fieldPlots = {{3, 5, 1e30f}}; },
     nullptr, PAGE_FIELD_PLOT, "No. 1\nThe input frequency not valid !!"},
};

class RefusedAtOk : public WindowTest {};

TEST_F(RefusedAtOk, ReopensAtThePageWithItsMessageAndWritesNothing)
{
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        ParamFileBuilder b = Base();
        if (c.file)
            c.file(b);
        ASSERT_TRUE(b.Write("in_par_m.dat"));
        const std::string before = ReadTextFile("in_par_m.dat");
        {
            // The file is one the reader takes without a word.
            CReadPar set("in_par_m.dat");
            ASSERT_EQ(set.read_status, CReadPar::READ_WHOLE);
        }
        EditHost host;
        int shown = 0, reopenedAt = 0;
        ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& dlg) {
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            if (++shown == 1) {
                if (c.edit)
                    c.edit(sheet);
                ClickControl(sheet, IDOK);
            } else {
                reopenedAt = sheet.GetActiveIndex() + 1;
                ClickControl(sheet, IDCANCEL);
            }
        });
        ui.Expect(c.message);
        RunMainEdit(host);
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(reopenedAt, c.page);
        EXPECT_EQ(ReadTextFile("in_par_m.dat"), before);
        ui.Boxes().Clear();
    }
}

// The sheet refuses nothing the program makes: the example's circuits pass on their sheets.
TEST_F(RefusedAtOk, TheExampleCircuitsPass)
{
    for (const auto& [file, pages] : {std::pair{"in_par_m.dat", kMainSheetPages}, {"in_par_r.dat", kReferenceSheetPages}}) {
        SCOPED_TRACE(file);
        CReadPar set(std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip/" + file);
        ASSERT_EQ(set.read_status, CReadPar::READ_WHOLE);
        CParameterErrors errors;
        ParameterSheetPass pass("Sheet", set, errors, pages == kMainSheetPages ? 1 : 2, pages, 0);
        EXPECT_EQ(CheckPagesAfterOk(pass, errors), 0);
    }
}

} // namespace
