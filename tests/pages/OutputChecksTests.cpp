// The checks after OK of the source, device, observation, radiation-pattern and field-plot
// lists: their codes, the bounds against the domain, values that are no finite number, the
// order of the lists, and a refused list reopening its page with its message.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "DeviceDlg.h"
#include "DomainDlg.h"
#include "FieldPlotDlg.h"
#include "FileUtil.h"
#include "NormalPECDlg.h"
#include "ObservationDlg.h"
#include "PageChecks.h"
#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "RadiationPatternDlg.h"
#include "ReadPar.h"
#include "Resource.h"
#include "SourceDlg.h"

namespace {

// Every ordered comparison with a NaN is false, so a check that looks only for values below or
// above a limit would let it through. The cases with it expect the code of a value out of range.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// References into the pages of one pass. They are valid as long as that pass lives, so the struct
// is filled anew for each case.
struct Pages {
    CSourceDlg& source;
    CDeviceDlg& device;
    CObservationDlg& observation;
    CRadiationPatternDlg& pattern;
    CFieldPlotDlg& plot;
    CNormalPECDlg& pec;
};

// The list a case looks at: its code and its number text.
struct ListOf {
    // Points into the errors object it is given, so one table entry can be used with any
    // CParameterErrors. The lambdas below capture nothing and therefore convert to these function
    // pointers.
    int* (*code)(CParameterErrors&);
    CString* (*text)(CParameterErrors&);
};
const ListOf kSource{[](CParameterErrors& e) { return &e.m_errSource; },
                     [](CParameterErrors& e) { return &e.m_strSourceNo; }};
const ListOf kResistor{[](CParameterErrors& e) { return &e.m_errResistor; },
                       [](CParameterErrors& e) { return &e.m_strResistorNo; }};
const ListOf kCapacitor{[](CParameterErrors& e) { return &e.m_errCapacitor; },
                        [](CParameterErrors& e) { return &e.m_strCapacitorNo; }};
const ListOf kObservation{[](CParameterErrors& e) { return &e.m_errObservation; },
                          [](CParameterErrors& e) { return &e.m_strObservationNo; }};
// The virtual box has no entry of its own: its code is reported here, with an empty number text.
const ListOf kFrequency{[](CParameterErrors& e) { return &e.m_errRadiationFrequency; },
                        [](CParameterErrors& e) { return &e.m_strRadiationFrequencyNo; }};
const ListOf kCut{[](CParameterErrors& e) { return &e.m_errRadiationCut; },
                  [](CParameterErrors& e) { return &e.m_strRadiationCutNo; }};
const ListOf kPlot{[](CParameterErrors& e) { return &e.m_errFieldPlot; },
                   [](CParameterErrors& e) { return &e.m_strFieldPlotNo; }};
const ListOf kPec{[](CParameterErrors& e) { return &e.m_errNormalPEC; },
                  [](CParameterErrors& e) { return &e.m_strNormalPECNo; }};

// In a 10-cell domain every list below holds one item that passes; the edit changes the pages.
struct CheckCase {
    const char* name;
    // Changes the page members before the checks run; the sheet is not shown.
    std::function<void(Pages&)> edit;
    // The page the checks must return, 0 when everything passes.
    int page;
    // Where the code is expected. For a passing case it names the list that the edit touched,
    // whose code must stay 0.
    ListOf list;
    int code;
    // The number of the failing item, empty for a bad count, a bad box or a pass.
    const char* text;
};

// Bounds of item 1 of a list of boxes: is, ie, js, je, ks, ke.
template <class Page>
std::function<void(Pages&)> Place(Page& (*of)(Pages&), int* (*arrays)(Page&, int), std::array<int, 6> b)
{
    // Captures by value, so the returned function keeps its own copy of the six bounds after Place
    // has returned.
    return [=](Pages& p) {
        Page& page = of(p);
        // Index 1 is the first item, as the pages count their items from 1.
        for (int a = 0; a < 6; ++a)
            arrays(page, a)[1] = b[size_t(a)];
    };
}
CSourceDlg& SourceOf(Pages& p) { return p.source; }
int* SourceBound(CSourceDlg& s, int a)
{
    // The order must be is, ie, js, je, ks, ke, as in the arrays passed to Place. The local table
    // is gone on return, but the pointer taken from it leads to the page's own array.
    int* const arrays[6] = {s.m_sourceIs, s.m_sourceIe, s.m_sourceJs, s.m_sourceJe, s.m_sourceKs, s.m_sourceKe};
    return arrays[a];
}
CDeviceDlg& DeviceOf(Pages& p) { return p.device; }
int* ResistorBound(CDeviceDlg& d, int a)
{
    int* const arrays[6] = {d.m_resistorIs, d.m_resistorIe, d.m_resistorJs,
                            d.m_resistorJe, d.m_resistorKs, d.m_resistorKe};
    return arrays[a];
}
int* CapacitorBound(CDeviceDlg& d, int a)
{
    int* const arrays[6] = {d.m_capacitorIs, d.m_capacitorIe, d.m_capacitorJs,
                            d.m_capacitorJe, d.m_capacitorKs, d.m_capacitorKe};
    return arrays[a];
}
CObservationDlg& ObservationOf(Pages& p) { return p.observation; }
int* ObservationBound(CObservationDlg& o, int a)
{
    int* const arrays[6] = {o.m_observationIs, o.m_observationIe, o.m_observationJs,
                            o.m_observationJe, o.m_observationKs, o.m_observationKe};
    return arrays[a];
}
// Source, Resistor, Capacitor and Observation fix the page and its arrays, so a row in kCases
// gives just six bounds: Source({1, 2, 0, 0, 0, 0}) sets is = 1, ie = 2 and zeros along j and k.
const auto Source = [](std::array<int, 6> b) { return Place(SourceOf, SourceBound, b); };
const auto Resistor = [](std::array<int, 6> b) { return Place(DeviceOf, ResistorBound, b); };
const auto Capacitor = [](std::array<int, 6> b) { return Place(DeviceOf, CapacitorBound, b); };
const auto Observation = [](std::array<int, 6> b) { return Place(ObservationOf, ObservationBound, b); };

std::function<void(Pages&)> Band(float start, float stop, int waveform = 1)
{
    // Sets the frequency band and the waveform of source 1. The waveform defaults to 1, which the
    // checks accept; the SIN cases pass 2.
    return [=](Pages& p) {
        p.source.m_sourceStartFreq[1] = start;
        p.source.m_sourceStopFreq[1] = stop;
        p.source.m_sourceWaveform[1] = waveform;
    };
}
std::function<void(Pages&)> Box(int is, int ie, int js, int je, int ks, int ke)
{
    return [=](Pages& p) {
        // The addresses stand as a minimum and maximum for each axis, in step with the values in
        // v.
        int* const b[6] = {&p.pattern.m_virtualBoxImin, &p.pattern.m_virtualBoxImax, &p.pattern.m_virtualBoxJmin,
                           &p.pattern.m_virtualBoxJmax, &p.pattern.m_virtualBoxKmin, &p.pattern.m_virtualBoxKmax};
        const int v[6] = {is, ie, js, je, ks, ke};
        for (int a = 0; a < 6; ++a)
            *b[a] = v[a];
    };
}
std::function<void(Pages&)> Plot(int axis, int index, float freq = 5.0f, int perform = 1)
{
    // Entry 0 of a plane is the axis and entry 1 the cell index on it. The defaults, 5 GHz with
    // plots switched on, pass, so a row can vary the axis and index alone.
    return [=](Pages& p) {
        p.plot.m_fieldPlotPlane[1][0] = axis;
        p.plot.m_fieldPlotPlane[1][1] = index;
        p.plot.m_fieldPlotFreq[1] = freq;
        p.plot.m_performFieldPlot = perform;
    };
}

// The first failing check decides the code. Source({0, 0, 0, 0, 0, 0}) is zero along all axes and
// a single cell as well, yet it gives code 2 because i is tested first. A resistor to 1000 gets
// code 7 and one to 999 gets code 9: the general range is tested before the 10-cell domain. A
// virtual box outside the grid is ignored with the pattern off, but a frequency of 0 is still
// refused.
const CheckCase kCases[] = {
    {"all pass", [](Pages&) {}, 0, kSource, 0, ""},
    // Sources: every code in its order.
    {"no sources", [](Pages& p) { p.source.m_sourceCount = 0; }, 0, kSource, 0, ""},
    {"21 sources", [](Pages& p) { p.source.m_sourceCount = 21; }, PAGE_SOURCE, kSource, 1, ""},
    {"source is = ie = 0", Source({0, 0, 0, 0, 0, 0}), PAGE_SOURCE, kSource, 2, "1"},
    {"source js = je = 0", Source({1, 2, 0, 0, 0, 0}), PAGE_SOURCE, kSource, 3, "1"},
    {"source ks = ke = 0", Source({1, 2, 1, 2, 0, 0}), PAGE_SOURCE, kSource, 4, "1"},
    {"source of one cell", Source({3, 3, 3, 3, 3, 3}), PAGE_SOURCE, kSource, 5, "1"},
    {"source past imax", Source({1, 11, 1, 1, 0, 1}), PAGE_SOURCE, kSource, 6, "1"},
    {"source ke below ks", Source({1, 1, 1, 1, 3, 2}), PAGE_SOURCE, kSource, 6, "1"},
    {"source js negative", Source({1, 1, -1, 1, 0, 1}), PAGE_SOURCE, kSource, 6, "1"},
    {"band 0 to 0 passes", Band(0.0f, 0.0f), 0, kSource, 0, ""},
    {"start above stop", Band(6.0f, 5.0f), PAGE_SOURCE, kSource, 7, "1"},
    {"stop 10000", Band(1.0f, 10000.0f), PAGE_SOURCE, kSource, 7, "1"},
    {"start negative", Band(-1.0f, 5.0f), PAGE_SOURCE, kSource, 7, "1"},
    {"stop nan", Band(1.0f, kNan), PAGE_SOURCE, kSource, 7, "1"},
    {"start -inf", Band(-kInf, 5.0f), PAGE_SOURCE, kSource, 7, "1"},
    // The solver runs Gaussian pulses only: a SIN source is refused whatever its band.
    {"SIN at 5 GHz", Band(5.0f, 5.0f, 2), PAGE_SOURCE, kSource, 8, "1"},
    {"SIN from 5 to 6 GHz", Band(5.0f, 6.0f, 2), PAGE_SOURCE, kSource, 8, "1"},
    {"the second source fails",
     [](Pages& p) {
         // Item 1 receives good bounds and item 2 none, so the failure must be reported for number
         // 2, with the code of a zero pair along i.
         p.source.m_sourceCount = 2;
         Source({1, 1, 1, 1, 0, 1})(p);
     },
     PAGE_SOURCE, kSource, 2, "2"},
    // Resistors, then capacitors.
    {"31 resistors", [](Pages& p) { p.device.m_resistorCount = 31; }, PAGE_DEVICE, kResistor, 1, ""},
    {"resistor is = ie = 0", Resistor({0, 0, 1, 1, 0, 1}), PAGE_DEVICE, kResistor, 2, "1"},
    {"resistor js = je = 0", Resistor({1, 1, 0, 0, 0, 1}), PAGE_DEVICE, kResistor, 3, "1"},
    {"resistor ks = ke = 0", Resistor({1, 1, 1, 1, 0, 0}), PAGE_DEVICE, kResistor, 4, "1"},
    {"resistor of one cell", Resistor({2, 2, 2, 2, 2, 2}), PAGE_DEVICE, kResistor, 5, "1"},
    {"resistor of 0 ohms", [](Pages& p) { p.device.m_resistorValue[1] = 0; }, PAGE_DEVICE, kResistor, 6, "1"},
    {"resistor ie 1000", Resistor({1, 1000, 1, 1, 0, 1}), PAGE_DEVICE, kResistor, 7, "1"},
    {"resistor je below js", Resistor({1, 1, 3, 2, 0, 1}), PAGE_DEVICE, kResistor, 7, "1"},
    {"resistor of -50 ohms", [](Pages& p) { p.device.m_resistorValue[1] = -50; }, PAGE_DEVICE, kResistor, 8, "1"},
    {"resistor past the domain", Resistor({0, 999, 1, 1, 0, 1}), PAGE_DEVICE, kResistor, 9, "1"},
    {"resistor past kmax", Resistor({1, 1, 1, 1, 10, 11}), PAGE_DEVICE, kResistor, 9, "1"},
    {"resistor up to the domain's edge", Resistor({9, 10, 10, 10, 9, 10}), 0, kResistor, 0, ""},
    {"capacitor of 0 F", [](Pages& p) { p.device.m_capacitorValue[1] = 0; }, PAGE_DEVICE, kCapacitor, 6, "1"},
    {"capacitor past jmax", Capacitor({1, 1, 1, 11, 0, 1}), PAGE_DEVICE, kCapacitor, 9, "1"},
    {"resistors before capacitors",
     [](Pages& p) { p.device.m_resistorValue[1] = 0, p.device.m_capacitorCount = 31; }, PAGE_DEVICE, kResistor, 6,
     "1"},
    // Observation points.
    {"51 observation points", [](Pages& p) { p.observation.m_observationCount = 51; }, PAGE_OBSERVATION,
     kObservation, 1, ""},
    {"point is = ie = 0", Observation({0, 0, 1, 1, 0, 1}), PAGE_OBSERVATION, kObservation, 2, "1"},
    {"point of one cell", Observation({4, 4, 4, 4, 4, 4}), PAGE_OBSERVATION, kObservation, 5, "1"},
    {"point past kmax", Observation({1, 1, 1, 1, 0, 11}), PAGE_OBSERVATION, kObservation, 6, "1"},
    // Radiation pattern: frequencies, the virtual box, cuts.
    {"11 frequencies", [](Pages& p) { p.pattern.m_radiationFrequencyCount = 11; }, PAGE_RADIATION_PATTERN,
     kFrequency, 1, ""},
    {"frequency 0", [](Pages& p) { p.pattern.m_radiationFrequency[1] = 0.0f; }, PAGE_RADIATION_PATTERN, kFrequency,
     2, "1"},
    {"frequency 0, pattern off",
     [](Pages& p) { p.pattern.m_radiationFrequency[1] = 0.0f, p.pattern.m_calculateRadiationPattern = 0; },
     PAGE_RADIATION_PATTERN, kFrequency, 2, "1"},
    {"frequency nan", [](Pages& p) { p.pattern.m_radiationFrequency[1] = kNan; }, PAGE_RADIATION_PATTERN,
     kFrequency, 2, "1"},
    {"frequency inf", [](Pages& p) { p.pattern.m_radiationFrequency[1] = kInf; }, PAGE_RADIATION_PATTERN,
     kFrequency, 2, "1"},
    {"box from 0", Box(0, 8, 2, 8, 2, 8), PAGE_RADIATION_PATTERN, kFrequency, kVirtualBoxOutside, ""},
    {"box past jmax", Box(2, 8, 2, 11, 2, 8), PAGE_RADIATION_PATTERN, kFrequency, kVirtualBoxOutside, ""},
    {"box flat along k", Box(2, 8, 2, 8, 5, 5), PAGE_RADIATION_PATTERN, kFrequency, kVirtualBoxOutside, ""},
    {"box reaching the grid's edge", Box(1, 10, 1, 10, 1, 10), 0, kFrequency, 0, ""},
    {"box outside, pattern off",
     [](Pages& p) { Box(0, 0, 0, 0, 0, 0)(p), p.pattern.m_calculateRadiationPattern = 0; }, 0, kFrequency, 0, ""},
    {"box before the cuts", [](Pages& p) { Box(0, 8, 2, 8, 2, 8)(p), p.pattern.m_radiationCutCount = 11; },
     PAGE_RADIATION_PATTERN, kFrequency, kVirtualBoxOutside, ""},
    {"11 cuts", [](Pages& p) { p.pattern.m_radiationCutCount = 11; }, PAGE_RADIATION_PATTERN, kCut, 1, ""},
    {"cut at 181", [](Pages& p) { p.pattern.m_radiationCutPhi[1] = 181; }, PAGE_RADIATION_PATTERN, kCut, 2, "1"},
    {"cut at -1", [](Pages& p) { p.pattern.m_radiationCutPhi[1] = -1; }, PAGE_RADIATION_PATTERN, kCut, 2, "1"},
    {"cut at 180", [](Pages& p) { p.pattern.m_radiationCutPhi[1] = 180; }, 0, kCut, 0, ""},
    // Field plots: the bounds by the axis only while the plots are performed.
    {"21 plots", [](Pages& p) { p.plot.m_fieldPlotCount = 21; }, PAGE_FIELD_PLOT, kPlot, 1, ""},
    {"plot at index 0", Plot(3, 0), PAGE_FIELD_PLOT, kPlot, 2, "1"},
    {"plot at 0 GHz", Plot(3, 5, 0.0f), PAGE_FIELD_PLOT, kPlot, 3, "1"},
    {"plot at nan GHz", Plot(3, 5, kNan), PAGE_FIELD_PLOT, kPlot, 3, "1"},
    {"plot past kmax", Plot(3, 11), PAGE_FIELD_PLOT, kPlot, 4, "1"},
    {"plot at the last cell", Plot(1, 10), 0, kPlot, 0, ""},
    {"plot on axis 4", Plot(4, 5), PAGE_FIELD_PLOT, kPlot, 5, "1"},
    {"plot on axis 0", Plot(0, 5), PAGE_FIELD_PLOT, kPlot, 5, "1"},
    {"odd plot, plots off", Plot(4, 50, 5.0f, 0), 0, kPlot, 0, ""},
    // Order: a source fails before the structures, a PEC solid before the devices.
    {"source before PEC solids",
     [](Pages& p) { Source({0, 0, 0, 0, 0, 0})(p), p.pec.m_normalPECCount = 201; }, PAGE_SOURCE, kSource, 2, "1"},
    {"PEC solids before resistors",
     [](Pages& p) { p.pec.m_normalPECCount = 201, p.device.m_resistorCount = 31; }, PAGE_NORMAL_PEC, kPec, 1, ""},
    {"observation before the pattern",
     [](Pages& p) { Observation({0, 0, 1, 1, 0, 1})(p), Plot(3, 0)(p); }, PAGE_OBSERVATION, kObservation, 2, "1"},
};

// Runs the checks on pages filled from one good parameter set. Each case spoils a value in a new
// pass, so whatever is reported comes from its own edit.
class OutputChecksTest : public PageTestBase {
protected:
    OutputChecksTest() : PageTestBase({}) {}
    void SetUp() override
    {
        PageTestBase::SetUp();
        ParamFileBuilder b;
        // Ten cells each way, so 10 is the last index that passes and 11 the first that fails.
        b.Grid(10, 10, 10);
        // Direction 3 and then is to ke: 1 to 2, 1 to 1 and 0 to 1. Having different bounds in at
        // least one direction keeps it from counting as a single cell.
        b.AddSource(3, 1, 2, 1, 1, 0, 1);
        b.AddResistor(3, 50, 1, 1, 1, 1, 0, 1);
        b.AddCapacitor(3, 1, 3, 3, 3, 3, 0, 1);
        b.AddObservation(3, 1, 1, 1, 1, 0, 1);
        // The virtual box is checked only with the pattern switched on, so the flag is needed for
        // the box cases.
        b.patternFlag = 1;
        const int box[6] = {2, 8, 2, 8, 2, 8};
        // 2 to 8 on each axis leaves room on both sides: the cases move one bound to 0 or 11 to
        // get outside.
        std::copy(box, box + 6, b.vbox);
        b.patternFreqs = {5.0f};
        b.patternCuts = {90};
        // Switched on because the bounds and the axis of a plot are ignored otherwise; the case
        // with plots off clears it again.
        b.fieldPlotFlag = 1;
        // One plot on axis 3 at cell 5 and 5 GHz.
        b.fieldPlots = {{3, 5, 5.0f}};
        WriteSet(b);
        // Makes sure that the set was read completely; the cases depend on every list holding its
        // good item.
        ASSERT_EQ(set->read_status, CReadPar::READ_WHOLE);
    }
    std::unique_ptr<ParameterSheetPass> Pass(int startPage = 0) { return NewPass(startPage); }
    template <class Page>
    static Page& PageOf(ParameterSheetPass& pass, int index)
    {
        // The cast is unchecked, so the page type and the index must belong together.
        return static_cast<Page&>(*pass.Page(index));
    }
};

TEST_F(OutputChecksTest, TheFirstFailingListSetsItsCodeAndText)
{
    for (const CheckCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Clears the codes and texts of the case before.
        errors = CParameterErrors();
        errors.m_errDomain = 2; // stale: cleared by the checks
        auto pass = Pass();
        // Taken from this case's pass, so the edit reaches the very pages that are checked next.
        Pages p{PageOf<CSourceDlg>(*pass, PAGE_SOURCE),
                PageOf<CDeviceDlg>(*pass, PAGE_DEVICE),
                PageOf<CObservationDlg>(*pass, PAGE_OBSERVATION),
                PageOf<CRadiationPatternDlg>(*pass, PAGE_RADIATION_PATTERN),
                PageOf<CFieldPlotDlg>(*pass, PAGE_FIELD_PLOT),
                PageOf<CNormalPECDlg>(*pass, PAGE_NORMAL_PEC)};
        c.edit(p);
        // Several edits spoil two lists at once; the page returned shows which list is checked
        // first.
        EXPECT_EQ(CheckPagesAfterOk(*pass, errors), c.page);
        EXPECT_EQ(*c.list.code(errors), c.code);
        EXPECT_EQ(*c.list.text(errors), c.text);
        const int* codes = &errors.m_errDomain;
        int set = 0;
        for (int i = 0; i < 23; ++i)
            set += codes[i] != 0 ? 1 : 0;
        // A failing case must leave exactly one code set and a passing case none. This catches
        // both the stale domain code and a check that goes on after the first failure.
        EXPECT_EQ(set, c.page == 0 ? 0 : 1);
    }
}

// The Reference circuit's sheet has no Radiation Pattern or Field Plot page: their lists pass.
TEST_F(OutputChecksTest, TheReferenceSheetSkipsThePatternAndThePlots)
{
    // Spoils a plot index and the radiation frequency in the set itself, so that both sheets below
    // start from the same bad values.
    set->field_plot_prop[0][1] = 0;
    set->radiation_pattern_freq[0] = 0.0f;
    ParameterSheetPass reference("Sheet", *set, errors, 2, kReferenceSheetPages, 0);
    // The result is 0 although the set holds two bad values, as neither list has a page on this
    // sheet.
    EXPECT_EQ(CheckPagesAfterOk(reference, errors), 0);
    ParameterSheetPass main("Sheet", *set, errors, 1, kMainSheetPages, 0);
    // The counterpart: the main sheet has both pages and refuses the same set. It returns the
    // pattern page, since the pattern is checked before the plots.
    EXPECT_EQ(CheckPagesAfterOk(main, errors), PAGE_RADIATION_PATTERN);
}

// Each mended bound reopens its page with its message and the failing item shown.
TEST_F(OutputChecksTest, ARefusedListReopensItsPageWithItsMessage)
{
    struct Reopen {
        // Spoils one value in a pass that has not been shown yet.
        std::function<void(ParameterSheetPass&)> edit;
        int page;
        const char* message;
        // The box's caption names the list, which can differ from the tab: the resistor list sits
        // on the Device page.
        const char* caption;
        const char* title; // the page's tab
    };
    // Against 10 cells, the resistor's 40, the plot's 12 and the box's 30 all lie outside, and 7
    // is no axis.
    const Reopen cases[] = {
        {[](ParameterSheetPass& s) { PageOf<CDeviceDlg>(s, PAGE_DEVICE).m_resistorIe[1] = 40; }, PAGE_DEVICE,
         "No. 1\nThe input position is beyond the domain !!", "Resistor", "Device"},
        {[](ParameterSheetPass& s) { PageOf<CFieldPlotDlg>(s, PAGE_FIELD_PLOT).m_fieldPlotPlane[1][1] = 12; },
         PAGE_FIELD_PLOT, "No. 1\nThe input position is beyond the domain !!", "Field Plot", "Field Plot"},
        {[](ParameterSheetPass& s) { PageOf<CFieldPlotDlg>(s, PAGE_FIELD_PLOT).m_fieldPlotPlane[1][0] = 7; },
         PAGE_FIELD_PLOT, "No. 1\nThe input axis is not valid !!", "Field Plot", "Field Plot"},
        {[](ParameterSheetPass& s) { PageOf<CRadiationPatternDlg>(s, PAGE_RADIATION_PATTERN).m_virtualBoxKmax = 30; },
         PAGE_RADIATION_PATTERN, "The Virtual Box must lie inside the grid !!", "Radiation Pattern",
         "Radiation Pattern"},
    };
    for (const Reopen& c : cases) {
        SCOPED_TRACE(c.message);
        errors = CParameterErrors();
        auto pass = Pass();
        c.edit(*pass);
        // Leaves the code and the item number in the errors, which the second pass then turns into
        // the message.
        ASSERT_EQ(CheckPagesAfterOk(*pass, errors), c.page);
        // Carries the bad value back into the set, so the reopened page shows what was refused.
        pass->CopyBack(*set);
        // Starts on the page that the check returned, as a refused OK would.
        auto again = Pass(c.page);
        ui.Expect(c.message);
        CString active;
        // The window text of the active page is its tab title, which proves that the right page
        // came up.
        ShowSheet(*again, [&](CPropertySheet&, CPropertyPage& page) { active = page.GetWindowText(); });
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        const auto boxes = ui.Boxes().Boxes();
        // One message and no more; the caption is read from it next.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(active, c.title);
        ui.Boxes().Clear();
        // Reads the file from SetUp again. CopyBack changed just the set in memory, so this drops
        // the bad value before the next case.
        set = std::make_unique<CReadPar>("in_par_m.dat");
    }
}

} // namespace
