// The sheet's View button: the tests of the mirror in a table (one row per kind of failure, the
// mended Begin/End test among them), the reordering of the segments, the merged PEC list the
// Structural View gets, and the button pressed in the program's sheet on the example; and the
// sheet made with its caption from the string table.
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "AppTestSupport.h"
#include "DomainDlg.h"
#include "ListPage.h"
#include "Parameter.h"
#include "ParameterPages.h"
#include "ParameterViewDlg.h"
#include "PlaneBuilder.h"
#include "QuintaraRes.h"
#include "ReadPar.h"
#include "Resource.h"
#include "ViewChecks.h"

namespace {

// A mirror every test passes: 10 x 10 x 10 cells in one segment per axis, one source, one box
// dielectric and one observation point.
std::unique_ptr<CParameter> GoodMirror()
{
    auto m = std::make_unique<CParameter>("test");
    // The lists are filled from index 1, which is also the number the messages show: "No. 1"
    // speaks of element [1].
    CParameter& s = *m;
    // The cell counts and the segment ends below belong together: the last segment of an axis has
    // to end at its count. A row that changes one and expects a pass must change the other too.
    s.m_imax = s.m_jmax = s.m_kmax = 10;
    s.m_nmax = 100;
    s.m_pmlLayers = 6;
    s.m_deltaXCount = s.m_deltaYCount = s.m_deltaZCount = 1;
    s.m_deltaXBegin[1] = s.m_deltaYBegin[1] = s.m_deltaZBegin[1] = 0;
    s.m_deltaXEnd[1] = s.m_deltaYEnd[1] = s.m_deltaZEnd[1] = 10;
    s.m_deltaXSize[1] = s.m_deltaYSize[1] = s.m_deltaZSize[1] = 1e-3f;
    s.m_sourceCount = 1;
    // The source is flat in X (2..2) but extends along Y (3..5) and Z (0..2). One flat axis is
    // accepted for a source, while a dielectric box flat in one axis is refused.
    s.m_sourceIs[1] = s.m_sourceIe[1] = 2;
    s.m_sourceJs[1] = 3, s.m_sourceJe[1] = 5;
    s.m_sourceKs[1] = 0, s.m_sourceKe[1] = 2;
    s.m_sourceWaveform[1] = 1;
    // The band has to run upwards. 0 to 20 passes, and the row that moves the start to 30 turns it
    // backwards.
    s.m_sourceStartFreq[1] = 0.0f, s.m_sourceStopFreq[1] = 20.0f;
    s.m_normalDielectricCount = 1;
    // A box may start at 0 as long as it does not also end there: 0..10 passes, 0..0 is refused.
    s.m_normalDielectricIs[1] = 0, s.m_normalDielectricIe[1] = 10;
    s.m_normalDielectricJs[1] = 0, s.m_normalDielectricJe[1] = 10;
    s.m_normalDielectricKs[1] = 0, s.m_normalDielectricKe[1] = 3;
    s.m_normalDielectricEps[1] = 4.4f, s.m_normalDielectricMu[1] = 1.0f;
    // An empty list passes its tests, so a row about a cylinder, solid, strip, resistor or
    // capacitor sets the count to 1 and fills element 1 itself.
    s.m_cylindricalDielectricXCount = s.m_cylindricalDielectricYCount = s.m_cylindricalDielectricZCount = 0;
    s.m_normalPECCount = 0;
    s.m_pecStripXCount = s.m_pecStripYCount = s.m_pecStripZCount = 0;
    s.m_cylindricalPECXCount = s.m_cylindricalPECYCount = s.m_cylindricalPECZCount = 0;
    s.m_resistorCount = s.m_capacitorCount = 0;
    s.m_observationCount = 1;
    // The point lies at i 2 and j 8 and spans k 0..2, inside the 10 cells. Raising the end in k to
    // 11 is enough to have it refused.
    s.m_observationIs[1] = s.m_observationIe[1] = 2;
    s.m_observationJs[1] = s.m_observationJe[1] = 8;
    s.m_observationKs[1] = 0, s.m_observationKe[1] = 2;
    return m;
}

// Two segments along X: (first..split), (split..last).
void TwoXSegments(CParameter& s, int b1, int e1, int b2, int e2)
{
    // The four numbers are stored unchecked and in the order given, since callers pass backward,
    // overlapping and unsorted pairs on purpose. The two sizes differ (1e-3 and 2e-3) so that a
    // test can tell which segment ended up in which place.
    s.m_deltaXCount = 2;
    s.m_deltaXBegin[1] = b1, s.m_deltaXEnd[1] = e1, s.m_deltaXSize[1] = 1e-3f;
    s.m_deltaXBegin[2] = b2, s.m_deltaXEnd[2] = e2, s.m_deltaXSize[2] = 2e-3f;
}

// Adds a dielectric cylinder along Y that passes: centre 3.5, 2.5, running from 1 to 6 on an axis
// of 10 cells. Rows call this first and then spoil one value, so the message can come from that
// value alone.
void OneCylinder(CParameter& s)
{
    s.m_cylindricalDielectricYCount = 1;
    s.m_cylindricalDielectricYC1[1] = 3.5f, s.m_cylindricalDielectricYC2[1] = 2.5f;
    s.m_cylindricalDielectricYL1[1] = 1, s.m_cylindricalDielectricYL2[1] = 6;
    s.m_cylindricalDielectricYRadius[1] = 1e-3f, s.m_cylindricalDielectricYEps[1] = 2.2f;
    s.m_cylindricalDielectricYMu[1] = 1.0f, s.m_cylindricalDielectricYLoss[1] = 0.0f;
}

// Adds one solid as eight corners. The mirror's arrays take the corner (0 to 7) first and the item
// number second, the reverse of how PecCorners groups its coordinates by axis.
void OneSolid(CParameter& s, const PecCorners& p)
{
    s.m_normalPECCount = 1;
    for (int c = 0; c < 8; ++c) {
        s.m_normalPECI[c][1] = p.i[c];
        s.m_normalPECJ[c][1] = p.j[c];
        s.m_normalPECK[c][1] = p.k[c];
    }
}

// Adds a resistor at j 3 and k 0..1 that starts at i 2. The end in i is left to the caller because
// resistor positions are not held to the domain: 40 passes on an axis of 10 cells, while a value
// of 0 is refused.
void OneResistor(CParameter& s, int value, int ie)
{
    s.m_resistorCount = 1;
    s.m_resistorValue[1] = value;
    s.m_resistorIs[1] = 2, s.m_resistorIe[1] = ie;
    s.m_resistorJs[1] = s.m_resistorJe[1] = 3;
    s.m_resistorKs[1] = 0, s.m_resistorKe[1] = 1;
}

// One case: a change made to a fresh good mirror and the failure expected from it. The caption
// belongs to the test that failed and can differ from others of the same page, as "Domain" and
// "Domain Size" do on page 1.
struct Row {
    const char* name;
    std::function<void(CParameter&)> change;
    int page; // 0: every test passes
    const char* caption;
    const char* text;
};

// Many rows break one rule, but some break a later one too: with jmax at 1001 the Y segment still
// ends at 10, and page 1 has to answer before page 2. The expected results therefore depend on the
// order of the tests. Texts must match exactly. Two rows pin limits the messages do not tell: no
// source at all passes, and so do -4 PML layers.
const Row kRows[] = {
    {"AGoodMirrorPasses", [](CParameter&) {}, 0, "", ""},
    {"ImaxBelowOne", [](CParameter& s) { s.m_imax = 0; }, 1, "Domain", "imax must be within 2 and 1000 !!"},
    // One cell on an axis: refused as OK refuses it, which the solver needs.
    {"ImaxOfOneCell", [](CParameter& s) { s.m_imax = 1, s.m_deltaXEnd[1] = 1; }, 1, "Domain",
     "imax must be within 2 and 1000 !!"},
    {"JmaxOfOneCell", [](CParameter& s) { s.m_jmax = 1, s.m_deltaYEnd[1] = 1; }, 1, "Domain",
     "jmax must be within 2 and 1000 !!"},
    {"KmaxOfOneCell", [](CParameter& s) { s.m_kmax = 1, s.m_deltaZEnd[1] = 1; }, 1, "Domain",
     "kmax must be within 2 and 1000 !!"},
    {"JmaxAboveItsRange", [](CParameter& s) { s.m_jmax = 1001; }, 1, "Domain", "jmax must be within 2 and 1000 !!"},
    {"NmaxAboveItsRange", [](CParameter& s) { s.m_nmax = 1000001; }, 1, "Domain", "nmax must be within 1 and 1000000 !!"},
    {"EightySixCellsAnAxisFit",
     [](CParameter& s) {
         // The memory limit falls between two neighbouring sizes: 86 x 86 x 86 = 636056 cells pass
         // and 87 x 87 x 87 = 658503 do not. The segment ends move to 86 as well, or this row
         // would fail on page 2 instead of passing.
         s.m_imax = s.m_jmax = s.m_kmax = 86;
         s.m_deltaXEnd[1] = s.m_deltaYEnd[1] = s.m_deltaZEnd[1] = 86;
     },
     0, "", ""},
    {"EightySevenCellsAnAxisDoNot", [](CParameter& s) { s.m_imax = s.m_jmax = s.m_kmax = 87; }, 1, "Domain Size",
     "Memory required for this domain size exceeds 20 MB !!"},
    {"ThirteenPmlLayers", [](CParameter& s) { s.m_pmlLayers = 13; }, 1, "Domain", "Number of PML layers exceeds 12 !"},
    {"NegativePmlLayersPass", [](CParameter& s) { s.m_pmlLayers = -4; }, 0, "", ""},
    {"NoXSegment", [](CParameter& s) { s.m_deltaXCount = 0; }, 2, "Delta X",
     "The number of Delta X should be within 1 and 100 !!"},
    {"TooManyYSegments", [](CParameter& s) { s.m_deltaYCount = 101; }, 2, "Delta Y",
     "The number of delta should be within 1 and 100 !!"},
    {"ASegmentOfZeros", [](CParameter& s) { s.m_deltaZEnd[1] = 0; }, 2, "Delta Z",
     "No. 1\nBegin and End can't be both zero !!"},
    {"ASizeOfZero", [](CParameter& s) { s.m_deltaXSize[1] = 0.0f; }, 2, "Delta X", "No. 1\nSize can't be zero !!"},
    {"ABackwardSegment", [](CParameter& s) { TwoXSegments(s, 0, 10, 10, 4); }, 2, "Delta X",
     "No. 2\nBegin must be less than End !!"},
    {"TwoSegmentsOfOneBegin", [](CParameter& s) { TwoXSegments(s, 0, 5, 0, 10); }, 2, "Delta X",
     "Overlap in the beginnig !!"},
    {"AGapBetweenSegments", [](CParameter& s) { TwoXSegments(s, 0, 4, 5, 10); }, 2, "Delta X",
     "The beginning of No.2 is not equal to the ending of No.1 !"},
    {"ABeginningPastZero", [](CParameter& s) { s.m_deltaXBegin[1] = 1; }, 2, "Delta X", "The beginning is not 0 !!"},
    {"AnEndingShortOfTheAxis", [](CParameter& s) { s.m_deltaYEnd[1] = 9; }, 2, "Delta Y", "The ending is not 10 !!"},
    {"TooManySources", [](CParameter& s) { s.m_sourceCount = 21; }, 3, "Source",
     "The number of sources should be within 1 and 20 !!"},
    {"NoSourcePasses", [](CParameter& s) { s.m_sourceCount = 0; }, 0, "", ""},
    {"ASourceWithoutXExtent", [](CParameter& s) { s.m_sourceIs[1] = s.m_sourceIe[1] = 0; }, 3, "Source",
     "No. 1\nX-direction are all zero !!"},
    {"ASourceOfOneNode",
     [](CParameter& s) {
         // With X already at 2..2, this shrinks Y to 3..3 and Z to 1..1, a single node. Z is put
         // at 1 and not 0 because an axis that is zero at both ends is a different failure with
         // its own text.
         s.m_sourceJe[1] = 3;
         s.m_sourceKs[1] = s.m_sourceKe[1] = 1;
     },
     3, "Source", "No. 1\nX-, Y- and Z-direction can not be all the same !!"},
    {"ASourcePastTheDomain", [](CParameter& s) { s.m_sourceJe[1] = 11; }, 3, "Source",
     "No. 1\nThe input position is not valid !!"},
    {"ABandBackwards", [](CParameter& s) { s.m_sourceStartFreq[1] = 30.0f; }, 3, "Source",
     "No. 1\nThe input frequency is not valid !!"},
    {"ABandThatIsNoNumber", [](CParameter& s) { s.m_sourceStopFreq[1] = std::nanf(""); }, 3, "Source",
     "No. 1\nThe input frequency is not valid !!"},
    {"ASineOfTwoFrequencies", [](CParameter& s) { s.m_sourceWaveform[1] = 2; }, 3, "Source",
     "No. 1\nThe solver runs Gaussian pulses only: a SIN wave can not be run, choose GP !!"},
    {"AFlatDielectricBox", [](CParameter& s) { s.m_normalDielectricIe[1] = 0, s.m_normalDielectricIs[1] = 0; }, 4,
     "Normal Dielectric", "No. 1\nX-direction can't both be zero !!"},
    {"ADielectricFlatInOneAxis", [](CParameter& s) { s.m_normalDielectricIs[1] = s.m_normalDielectricIe[1] = 4; }, 4,
     "Normal Dielectric", "No. 1\nX-, Y- and Z-direction can't be all the same !!"},
    {"ADielectricWithoutMu", [](CParameter& s) { s.m_normalDielectricMu[1] = 0.0f; }, 4, "Normal Dielectric",
     "No. 1\nMu can't be zero !!"},
    {"ACylinderOnItsAxis",
     [](CParameter& s) {
         OneCylinder(s);
         // The centre alone is spoiled: one coordinate at zero is enough, although the other is
         // still 2.5.
         s.m_cylindricalDielectricYC1[1] = 0.0f;
     },
     5, "Normal-to-Y cylindrical dielectric", "No. 1\nc_1 or c_2 can't be zero !!"},
    {"ACylinderReversed",
     [](CParameter& s) {
         OneCylinder(s);
         // The cylinder still ends at 6, so a start of 7 reverses it while both ends stay inside
         // the domain.
         s.m_cylindricalDielectricYL1[1] = 7;
     },
     5, "Normal-to-Y cylindrical dielectric", "No. 1\nl_1 can't be greater than l_2 !!"},
    {"ACylinderWhosePermittivityIsNoNumber",
     [](CParameter& s) {
         OneCylinder(s);
         // NaN compares false with both limits, so a check that asks only whether the value is
         // below 0 or above 100 would let it through. This row holds the check to refusing it.
         s.m_cylindricalDielectricYEps[1] = std::numeric_limits<float>::quiet_NaN();
     },
     5, "Normal-to-Y cylindrical dielectric", "No. 1\nEpsilon must be within 0 and 100 !!"},
    {"ASolidPastJmax", [](CParameter& s) { OneSolid(s, BoxCorners(1, 2, 3, 4, 11, 6)); }, 6, "Normal PEC",
     "No. 1\nY-direction input contains errors !!"},
    {"ASolidOfOneNode", [](CParameter& s) { OneSolid(s, BoxCorners(4, 4, 4, 4, 4, 4)); }, 6, "Normal PEC",
     "No. 1\nX-, Y- and Z-direction are all the same !!"},
    {"TooManyStripsNormalToX", [](CParameter& s) { s.m_pecStripXCount = 1001; }, 7, "PEC Strip (Normal-to-X)",
     "The number of normal-to-X PEC strips should be within 1 and 1000 !!"},
    {"AStripOfOneLine",
     [](CParameter& s) {
         // Both directions within the strip's plane have no length (2..2 and 3..3). The plane
         // itself, k 4, is valid and plays no part in this message.
         s.m_pecStripZCount = 1;
         s.m_pecStripZI1[1] = 2, s.m_pecStripZI2[1] = 2;
         s.m_pecStripZJ1[1] = 3, s.m_pecStripZJ2[1] = 3;
         s.m_pecStripZK[1] = 4;
     },
     7, "PEC Strip (Normal-to-Z)", "No. 1\nX- and Y-direction are all the same !!"},
    {"AStripOnAPlanePastTheDomain",
     [](CParameter& s) {
         s.m_pecStripXCount = 1;
         // The plane at i 12 lies beyond the 10 cells, while the extents in j (1..4) and k (1..3)
         // fit, so the message has to name X.
         s.m_pecStripXI[1] = 12;
         s.m_pecStripXJ1[1] = 1, s.m_pecStripXJ2[1] = 4;
         s.m_pecStripXK1[1] = 1, s.m_pecStripXK2[1] = 3;
     },
     7, "PEC Strip (Normal-to-X)", "No. 1\nX-direction input contains errors !!"},
    {"APecCylinderWithoutRadius",
     [](CParameter& s) {
         s.m_cylindricalPECZCount = 1;
         // Centre and length are valid here, so that the zero radius is the one thing left to
         // refuse.
         s.m_cylindricalPECZC1[1] = 2.5f, s.m_cylindricalPECZC2[1] = 3.5f;
         s.m_cylindricalPECZL1[1] = 0, s.m_cylindricalPECZL2[1] = 4;
         s.m_cylindricalPECZRadius[1] = 0.0f;
     },
     8, "Normal-to-Z cylindrical PEC", "No. 1\nRadius can't be zero !!"},
    {"AResistorPastTheDomainPasses", [](CParameter& s) { OneResistor(s, 50, 40); }, 0, "", ""},
    {"AResistorOfNoOhms", [](CParameter& s) { OneResistor(s, 0, 4); }, 9, "Resistor", "No. 1\nresistance is zero !!"},
    {"ANegativeCapacitor",
     [](CParameter& s) {
         s.m_capacitorCount = 1;
         // The position is valid and the value is below zero. The resistor row above covers a
         // value of exactly zero, which has another text.
         s.m_capacitorValue[1] = -1;
         s.m_capacitorIs[1] = 2, s.m_capacitorIe[1] = 3;
         s.m_capacitorJs[1] = s.m_capacitorJe[1] = 3;
         s.m_capacitorKs[1] = 0, s.m_capacitorKe[1] = 1;
     },
     9, "Capacitor", "No. 1\nThe input capacitance is not valid !!"},
    {"TooManyObservations", [](CParameter& s) { s.m_observationCount = 51; }, 10, "Observation",
     "The number of observations should be within 1 and 50 !!"},
    {"AnObservationPastTheDomain", [](CParameter& s) { s.m_observationKe[1] = 11; }, 10, "Observation",
     "No. 1\nThe input position is not valid !!"},
};

class ViewTests : public ::testing::TestWithParam<Row> {};

TEST_P(ViewTests, TheFirstFailingTestNamesItsPageAndMessage)
{
    const Row& r = GetParam();
    // Each row gets its own mirror: both the row's change and CheckForView can alter it, and
    // nothing may carry over into the next row.
    auto mirror = GoodMirror();
    r.change(*mirror);
    // The check stops at the first failure and returns its page, caption and text. When nothing
    // fails the page is 0 and both strings are empty.
    const ViewFailure f = CheckForView(*mirror);
    EXPECT_EQ(f.page, r.page);
    EXPECT_EQ(f.caption, r.caption);
    EXPECT_EQ(f.text, r.text);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(ViewButton, ViewTests, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST(ViewButton, SegmentsThatPassAreSortedInTheMirrorAndOverlappingOnesKeepTheirOrder)
{
    auto mirror = GoodMirror();
    // Given as 5..10 then 0..5, the segments cover the axis without a gap but in the wrong order.
    // The check sorts them by their beginning and then accepts them.
    TwoXSegments(*mirror, 5, 10, 0, 5);
    EXPECT_EQ(CheckForView(*mirror).page, 0);
    EXPECT_EQ(mirror->m_deltaXBegin[1], 0);
    EXPECT_EQ(mirror->m_deltaXEnd[1], 5);
    // The size has to move with its segment: 2e-3 was stored second with 0..5 and must now stand
    // first.
    EXPECT_EQ(mirror->m_deltaXSize[1], 2e-3f);
    EXPECT_EQ(mirror->m_deltaXBegin[2], 5);

    // Both segments begin at 5, so there is no order to sort them into. Neither begins at 0, yet
    // the overlap is what gets reported, which shows that it is tested before the beginning of the
    // axis.
    TwoXSegments(*mirror, 5, 10, 5, 8);
    EXPECT_EQ(CheckForView(*mirror).text, "Overlap in the beginnig !!");
    // An exchange would have put the 5..8 segment first and left 8 here.
    EXPECT_EQ(mirror->m_deltaXEnd[1], 10) << "not reordered";
}

TEST(ViewButton, TheStructuralViewGetsTheSolidsThenTheStripsOfEachAxisAsCorners)
{
    auto mirror = GoodMirror();
    CParameter& s = *mirror;
    // One item of each kind, all with different coordinates, so that an item in the wrong place or
    // with its axes mixed up shows in the checks below.
    OneSolid(s, BoxCorners(1, 1, 1, 3, 3, 3));
    s.m_pecStripXCount = 1, s.m_pecStripXI[1] = 4, s.m_pecStripXJ1[1] = 2, s.m_pecStripXJ2[1] = 6;
    s.m_pecStripXK1[1] = 1, s.m_pecStripXK2[1] = 3;
    s.m_pecStripYCount = 1, s.m_pecStripYJ[1] = 5, s.m_pecStripYI1[1] = 1, s.m_pecStripYI2[1] = 7;
    s.m_pecStripYK1[1] = 2, s.m_pecStripYK2[1] = 4;
    s.m_pecStripZCount = 1, s.m_pecStripZK[1] = 3, s.m_pecStripZI1[1] = 2, s.m_pecStripZI2[1] = 8;
    s.m_pecStripZJ1[1] = 1, s.m_pecStripZJ2[1] = 9;
    // The list is built from a mirror that has passed the check, as it is when the button is
    // pressed.
    ASSERT_EQ(CheckForView(s).page, 0);

    auto dlg = std::make_unique<CParameterViewDlg>();
    FillStructuralView(s, *dlg);
    ASSERT_EQ(dlg->m_pecCount, 4);
    // The None at index 0 is padding: items count from 1, so item n is compared with expected[n].
    const PecShape expected[5] = {PecShape::None, PecShape::Solid, PecShape::StripX, PecShape::StripY,
                                  PecShape::StripZ};
    for (int n = 1; n <= 4; ++n) {
        PecCorners p;
        for (int c = 0; c < 8; ++c)
            p.i[c] = dlg->m_pecI[c][n], p.j[c] = dlg->m_pecJ[c][n], p.k[c] = dlg->m_pecK[c][n];
        // The shape is worked out from the eight corners alone, so this checks the kind of each
        // item and the order of the merged list together.
        EXPECT_EQ(ClassifyPec(p), expected[n]) << "item " << n;
    }
    // The strip normal to Y: P1 (i1, j, k1), P3 (i1, j, k2), P7 (i2, j, k2).
    EXPECT_EQ(dlg->m_pecI[0][3], 1);
    // The first index is the corner's P number less one and the second is the item. [2][3] is P3
    // of item 3, whose k2 is 4, and [6][3] is P7, whose i2 is 7.
    EXPECT_EQ(dlg->m_pecK[2][3], 4);
    EXPECT_EQ(dlg->m_pecI[6][3], 7);
    EXPECT_EQ(dlg->m_pecJ[6][3], 5);
    // The rest of the mirror is carried over under the same index: the domain size, the
    // dielectrics and the observations.
    EXPECT_EQ(dlg->m_imax, 10);
    EXPECT_EQ(dlg->m_normalDielectricEps[1], 4.4f);
    EXPECT_EQ(dlg->m_observationJs[1], 8);
}

// The domain edits are read as the list pages read a typed number.
TEST(ViewButton, TypedNumbersAreReadAsTheirLeadingDigits)
{
    struct Case {
        const char* text;
        int value;
    };
    // Leading blanks and a sign are accepted, and reading stops at the first character that is not
    // a digit, so "1e3" gives 1. Text without digits gives 0, and a number too large for an int is
    // held at the nearest limit. The lowest int is written as a subtraction because 2147483648
    // itself does not fit in an int.
    const Case cases[] = {{"42", 42},         {"  -7x", -7},   {"abc", 0},
                          {"", 0},            {"+3", 3},       {"99999999999999", 2147483647},
                          {"-99999999999", -2147483647 - 1}, {"1e3", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ReadIntText(c.text), c.value) << c.text;
}

// The button in the program's sheet on a copy of the example.
class ViewButtonInTheSheet : public AppTest {
protected:
    // Opens the main sheet on a fresh copy of the example, runs the script while the sheet is up
    // and then cancels it. The script must leave the sheet open, since the closing click comes
    // from here.
    void Edit(std::function<void(CPropertySheet&, CDomainDlg&)> script, const char* message = nullptr)
    {
        StartApp();
        OpenProject(CopyExample("ex"));
        if (message)
            ui.Expect(message);
        // The handler has to be in place before the command is executed: the command runs the
        // sheet modally and returns after it has closed.
        ui.OnDialog(IDD_PROPERTY_SHEET, [script](CDialog& dlg) {
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            // The cast relies on the sheet opening with its Domain page active.
            script(sheet, static_cast<CDomainDlg&>(*sheet.GetActivePage()));
            ClickControl(sheet, IDCANCEL);
        });
        ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
        Pump();
    }
};

TEST_F(ViewButtonInTheSheet, ShowsTheStructuralViewOfTheValuesBeingEdited)
{
    int imax = 0, items = 0, opened = 0;
    // The handler runs inside the click on View, while the sheet is still open, and has to close
    // the view itself. The values are copied out because the dialog is not reachable after that.
    ui.OnDialog(IDD_PARAMETER_VIEW, [&](CDialog& d) {
        auto& view = dynamic_cast<CParameterViewDlg&>(d);
        imax = view.m_imax;
        items = view.m_pecCount;
        ++opened;
        ClickControl(d, IDOK);
    });
    Edit([](CPropertySheet& sheet, CDomainDlg&) { ClickControl(sheet, IDC_SHEET_VIEW); });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(imax, 80);
    EXPECT_EQ(items, 3) << "the example's ground, line and stub, all strips";
    EXPECT_FALSE(std::filesystem::exists("Spar.dat")) << "the View button is no S Parameters command";
}

TEST_F(ViewButtonInTheSheet, ATypedImaxThatIsNoNumberIsRefusedAndTheSheetStaysOpen)
{
    Edit(
        [](CPropertySheet& sheet, CDomainDlg& page) {
            // "abc" is read as 0, which is below the lower limit of 2, so the text reports the
            // range and not a bad number.
            page.GetDlgItem(IDC_IMAX)->SetWindowText("abc");
            ClickControl(sheet, IDC_SHEET_VIEW);
            EXPECT_EQ(sheet.GetActivePage(), &page) << "the Domain page in front";
            EXPECT_FALSE(sheet.HasEnded());
        },
        "imax must be within 2 and 1000 !!");
    // Guards the call to back() below, which must not be made on an empty list.
    ASSERT_FALSE(ui.Boxes().Boxes().empty());
    EXPECT_EQ(ui.Boxes().Boxes().back().caption, "Domain");
    EXPECT_EQ(ui.TimesOpened(IDD_PARAMETER_VIEW), 0);
}

// The Structural View in front of the sheet: Escape, Return, Ctrl+Tab and a letter pressed on
// the sheet behind it (clicked to the front) do nothing; closed, it leaves the sheet running,
// and OK writes what was typed before.
TEST_F(ViewButtonInTheSheet, KeysOnTheSheetBehindTheStructuralViewDoNothing)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    // Set by the sheet's handler before it clicks View, so it is valid whenever the view's handler
    // runs: the view is opened from within the sheet.
    CPropertySheet* behind = nullptr;
    bool ended = true;
    int page = -1;
    ui.OnDialog(IDD_PARAMETER_VIEW, [&](CDialog& view) {
        PressKey(*behind, VK_ESCAPE);
        PressKey(*behind, VK_RETURN);
        PressKey(*behind, VK_TAB, MK_CONTROL);
        PressKey(*behind, 'A');
        Pump();
        // Both values are taken after the keys have been pumped and before the view closes. Later
        // the test presses OK itself, and an ended sheet would no longer tell anything about the
        // keys.
        ended = behind->HasEnded();
        page = behind->GetActiveIndex();
        ClickControl(view, IDOK);
    });
    bool runningAfter = false;
    ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& dlg) {
        auto& sheet = static_cast<CPropertySheet&>(dlg);
        behind = &sheet;
        TypeText(*sheet.GetActivePage(), IDC_NMAX, "4321");
        ClickControl(sheet, IDC_SHEET_VIEW);
        // Has to be read between the view's closing and the OK below, which ends the sheet.
        runningAfter = sheet.IsModalRunning();
        ClickControl(sheet, IDOK);
    });
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
    EXPECT_EQ(ui.TimesOpened(IDD_PARAMETER_VIEW), 1);
    EXPECT_FALSE(ended) << "the sheet behind took Escape or Return";
    EXPECT_EQ(page, 0) << "the sheet behind turned its page";
    EXPECT_TRUE(runningAfter);
    // Read back from the file, which shows that the value typed before the view was opened came
    // through it and that OK still wrote.
    CReadPar written("in_par_m.dat");
    EXPECT_EQ(written.nmax, 4321);
}

// imax 1 typed: View refuses it with the text and page that OK's check reopens the sheet with.
TEST_F(ViewButtonInTheSheet, AnImaxOfOneCellIsRefusedByViewAsByOk)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    const char* const text = "imax must be within 2 and 1000 !!";
    ui.Expect(text); // the View button
    ui.Expect(text); // the sheet reopened by OK
    ui.OnDialog(IDD_PARAMETER_VIEW, [](CDialog& d) { ClickControl(d, IDOK); });
    // Boxes are counted from here on, so any shown earlier do not disturb the totals.
    const size_t before = ui.Boxes().Boxes().size();
    int passes = 0;
    size_t boxesAtView = 0;
    ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& dlg) {
        auto& sheet = static_cast<CPropertySheet&>(dlg);
        CPropertyPage* domain = sheet.GetActivePage();
        // The handler runs once for each showing of the sheet. On the first, passes is 0 and the
        // script goes on to View and OK; on the second it checks that the first page is in front
        // and cancels, which ends the cycle of refusal and reopening.
        if (passes++ > 0) {
            EXPECT_EQ(sheet.GetActivePage(), sheet.GetPage(0));
            ClickControl(sheet, IDCANCEL);
            return;
        }
        TypeText(*domain, IDC_IMAX, "1");
        ClickControl(sheet, IDC_SHEET_VIEW);
        // Taken between the two clicks, this ties one box to View and leaves the second to OK.
        boxesAtView = ui.Boxes().Boxes().size();
        EXPECT_EQ(sheet.GetActivePage(), domain);
        EXPECT_FALSE(sheet.HasEnded());
        ClickControl(sheet, IDOK);
    });
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
    Pump();
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(ui.TimesOpened(IDD_PARAMETER_VIEW), 0);
    EXPECT_EQ(boxesAtView, before + 1);
    // An assertion and not an expectation, because the loop below indexes both new boxes.
    ASSERT_EQ(ui.Boxes().Boxes().size(), before + 2);
    for (size_t b = before; b < before + 2; ++b)
        EXPECT_EQ(ui.Boxes().Boxes()[b].caption, "Domain");
}

// The sheet made from a string id shows that string as its caption, with its View button.
TEST_F(ViewButtonInTheSheet, ASheetMadeFromAStringIdTakesItsCaptionFromTheTable)
{
    StartApp();
    CString caption;
    bool viewButton = false;
    ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& d) {
        caption = d.GetWindowText();
        viewButton = d.GetDlgItem(IDC_SHEET_VIEW) != nullptr;
        ClickControl(d, IDCANCEL);
    });
    // This constructor takes a string id, where the mirrors above are made with the caption as
    // text.
    auto sheet = std::make_unique<CParameter>(IDS_PARAMETER_SHEET);
    // The sheet is handed the page's address, so the page has to live until DoModal has returned.
    CPropertyPage page(IDD_DOMAIN);
    sheet->AddPage(&page);
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    // The first comparison ties the caption to the id, and the next one pins the wording in the
    // table, so a changed string is noticed too.
    EXPECT_EQ(caption, LoadResString(IDS_PARAMETER_SHEET));
    EXPECT_EQ(caption, "FDTD Parameters");
    EXPECT_TRUE(viewButton);
}

} // namespace
