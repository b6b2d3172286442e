/*
 * Tests the values held in the sheet's mirror and turns the mirror into the geometry shown by the
 * structural view. CheckForView runs the tests in page order through one Tests object, which holds
 * the page, caption and text of the failure; each test returns false when it fails, so the chain
 * stops at the first one. FillStructuralView reports no errors: it copies the lists block by block
 * and merges PEC solids and strips into one list of eight-corner items, clamping their counts
 * itself. The lists are 1-based throughout.
 */
#include "ViewChecks.h"

#include <algorithm>

#include "CylinderLists.h"
#include "DeltaDlg.h"
#include "DeltaLists.h"
#include "DielectricBoxList.h"
#include "DomainDlg.h"
#include "LumpedLists.h"
#include "ObservationList.h"
#include "PECStripDlg.h"
#include "PecSolidList.h"
#include "SourceList.h"
#include "StripLists.h"
#include "Parameter.h"
#include "ParameterPages.h"
#include "ParameterViewDlg.h"

namespace {

// The failure being built; `failed` once a test has set it.
class Tests {
public:
    bool failed() const { return result_.page != 0; }
    const ViewFailure& result() const { return result_; }

    // A list-level failure.
    bool Fail(int page, const char* caption, const std::string& text)
    {
        // Always returns false, so a test can record its failure and leave in one return
        // statement.
        result_ = {page, caption, text};
        return false;
    }
    // An item's failure: "No. n" and the item's text.
    bool FailItem(int page, const char* caption, int n, const char* text)
    {
        // Nothing is put between the number and the text, so the text brings its own line break:
        // item 3 of a strip list reads "No. 3", then "X-direction input contains errors !!" on the
        // next line.
        return Fail(page, caption, "No. " + std::to_string(n) + text);
    }

private:
    ViewFailure result_;
};

// The checks after OK's rule on the values typed in the Domain page, with the page's texts.
bool DomainTests(Tests& t, const ParameterMirror& m)
{
    if (const int code = DomainErrorCode(m.m_imax, m.m_jmax, m.m_kmax, m.m_nmax)) {
        const DomainMessage message = DomainErrorMessage(code);
        return t.Fail(PAGE_DOMAIN, message.caption, message.text);
    }
    // Tested after the grid, the same order as in CheckPagesAfterOk, so both routes report the
    // same problem first.
    if (PmlLayersExceed(m.m_pmlLayers))
        return t.Fail(PAGE_DOMAIN, "Domain", kPmlLayersMessage);
    return true;
}

// One axis's segments: the Delta page's own check, with the View button's texts.
bool SegmentTests(Tests& t, int axis, ParameterMirror& m, int bound)
{
    // The list row holds pointers to the mirror's members for one axis, which lets one function
    // serve X, Y and Z. The bound must be the cell count of that same axis.
    const DeltaList& l = kDeltaLists[axis];
    const SegmentCheck result =
        CheckSegments(m.*l.mirrorCount, m.*l.mirrorBegin, m.*l.mirrorEnd, m.*l.mirrorSize, bound);
    if (result.code == 0)
        return true;
    return t.Fail(PAGE_DELTA, l.caption, DeltaViewMessage(axis, result, bound));
}

bool SourceTests(Tests& t, const ParameterMirror& m)
{
    const SourceList& l = kSourceList;
    const int count = m.*l.mirrorCount;
    // Must come before the loop, which uses the count to read the mirror's arrays. A count of 0 is
    // accepted and the loop does not run. The other lists below follow the same pattern.
    if (count < 0 || count > kSourceLimit)
        return t.Fail(PAGE_SOURCE, l.caption, SourceText(1));
    for (int q = 1; q <= count; ++q) {
        const SourceValues v = SourceAt(m, l.mirrorInts, l.mirrorReals, l.mirrorStart, l.mirrorStop, q);
        if (const int code = SourceCode(v, false, m.m_imax, m.m_jmax, m.m_kmax))
            return t.FailItem(PAGE_SOURCE, l.caption, q, SourceText(code));
    }
    return true;
}

bool NormalDielectricTests(Tests& t, const ParameterMirror& m)
{
    const DielectricBoxList& l = kDielectricBoxList;
    const int page = PAGE_NORMAL_DIELECTRIC;
    const int count = m.*l.mirrorCount;
    // An empty list passes here; the rule that some dielectric must exist is applied by
    // CheckDielectricsExist after OK.
    if (count < 0 || count > kDielectricBoxCapacity)
        return t.Fail(page, l.caption, DielectricBoxText(1));
    for (int q = 1; q <= count; ++q) {
        const DielectricBoxValues v = DielectricBoxAt(m, l.mirrorInts, l.mirrorReals, q);
        if (const int code = DielectricBoxCode(v, false, m.m_imax, m.m_jmax, m.m_kmax))
            return t.FailItem(page, l.caption, q, DielectricBoxText(code));
    }
    return true;
}

// The cylinder lists of the mirror, X then Y then Z: the count, then each cylinder's tests.
template <class L>
bool CylinderTests(Tests& t, int page, const L (&lists)[3], const ParameterMirror& m)
{
    // Settled at compile time from the list type, and used only to choose the message for a bad
    // count.
    constexpr bool material = L::kReals > 3;
    for (const L& l : lists) {
        const int count = m.*l.mirrorCount;
        // The capacity applies to each axis separately, so a full X list takes no room from Y or
        // Z.
        if (count < 0 || count > L::kCapacity)
            return t.Fail(page, l.caption, CylinderCountText(material));
        for (int q = 1; q <= count; ++q) {
            const CylinderTest test = FirstFailingCylinderTest(CylinderAt(m, l.mirrorReals, l.mirrorInts, q), false, 0);
            if (test != CylinderTest::None)
                return t.FailItem(page, l.caption, q, CylinderTestText(test));
        }
    }
    return true;
}

bool NormalPecTests(Tests& t, const ParameterMirror& m)
{
    const PecSolidList& l = kPecSolidList;
    const int count = m.*l.mirrorCount;
    if (count < 0 || count > kPecBoxCapacity)
        return t.Fail(PAGE_NORMAL_PEC, l.caption, PecSolidText(1));
    const int cells[3] = {m.m_imax, m.m_jmax, m.m_kmax};
    for (int q = 1; q <= count; ++q) {
        // First index the axis (i, j, k), second the corner.
        int c[3][PecSolidList::kCorners];
        PecSolidAt(m, l.mirrorRows, q, c);
        if (const int code = PecSolidCode(c, cells))
            return t.FailItem(PAGE_NORMAL_PEC, l.caption, q, PecSolidText(code));
    }
    return true;
}

bool PecStripTests(Tests& t, const ParameterMirror& m)
{
    static const char* const texts[3] = {"\nX-direction input contains errors !!", "\nY-direction input contains errors !!",
                                         "\nZ-direction input contains errors !!"};
    const int cells[3] = {m.m_imax, m.m_jmax, m.m_kmax};
    for (int axis = 0; axis < 3; ++axis) {
        const StripList& l = kStripLists[axis];
        const int count = m.*l.mirrorCount;
        // As many per axis as the page holds; the merged list of the Structural View has room.
        if (count < 0 || count > kPecStripCapacity)
            return t.Fail(PAGE_PEC_STRIP, l.caption, l.countText);
        for (int q = 1; q <= count; ++q) {
            int v[StripList::kFields];
            StripAt(m, l.mirrorFields, q, v);
            const int code = StripCode(l, axis, v, cells);
            // Code 5 has its own text in the list row. The others index texts by code - 2, so 2 is
            // X, 3 is Y and 4 is Z; StripCode must return nothing else but 0, or the index leaves
            // the array.
            if (code != 0)
                return t.FailItem(PAGE_PEC_STRIP, l.caption, q, code == 5 ? l.sameText : texts[code - 2]);
        }
    }
    return true;
}


bool DeviceTests(Tests& t, const ParameterMirror& m)
{
    for (const LumpedList& l : kLumpedLists) {
        const int count = m.*l.mirrorCount;
        if (count < 0 || count > kLumpedCapacity)
            return t.Fail(PAGE_DEVICE, l.caption, l.countText);
        for (int q = 1; q <= count; ++q) {
            int v[LumpedList::kFields];
            LumpedAt(m, l.mirrorFields, q, v);
            // Only 0 .. kMaxCells - 1: the domain bounds come with the checks after OK.
            if (const int code = LumpedCode(v, false, 0, 0, 0))
                return t.FailItem(PAGE_DEVICE, l.caption, q, LumpedText(l, code));
        }
    }
    return true;
}

// Last in the chain, so CheckForView ignores the return value and takes the outcome from the Tests
// object.
bool ObservationTests(Tests& t, const ParameterMirror& m)
{
    const ObservationList& l = kObservationList;
    const int count = m.*l.mirrorCount;
    if (count < 0 || count > kObservationCapacity)
        return t.Fail(PAGE_OBSERVATION, l.caption, ObservationText(1));
    for (int q = 1; q <= count; ++q) {
        int v[ObservationList::kFields];
        ObservationAt(m, l.mirrorFields, q, v);
        if (const int code = ObservationCode(v, false, m.m_imax, m.m_jmax, m.m_kmax))
            return t.FailItem(PAGE_OBSERVATION, l.caption, q, ObservationText(code));
    }
    return true;
}

template <class T, size_t N, size_t M>
void CopyItems(const T (&from)[N], T (&to)[M], int count)
{
    const int n = std::clamp(count, 0, int(std::min(N, M)) - 1);
    std::copy(from + 1, from + n + 1, to + 1);
}

} // namespace

ViewFailure CheckForView(ParameterMirror& m)
{
    Tests t;
    // The Domain tests go first because later tests measure segments and positions against the
    // three cell counts. Each && skips the rest after a failure, so a later page cannot overwrite
    // the recorded one.
    if (DomainTests(t, m) &&
        SegmentTests(t, 0, m, m.m_imax) && SegmentTests(t, 1, m, m.m_jmax) && SegmentTests(t, 2, m, m.m_kmax) &&
        SourceTests(t, m) && NormalDielectricTests(t, m) &&
        CylinderTests(t, PAGE_CYLINDRICAL_DIELECTRIC, kDielectricCylinderLists, m) && NormalPecTests(t, m) &&
        PecStripTests(t, m) && CylinderTests(t, PAGE_CYLINDRICAL_PEC, kPecCylinderLists, m) && DeviceTests(t, m))
        ObservationTests(t, m);
    // When every test passes this is the ViewFailure as it was constructed, untouched by Fail.
    return t.result();
}

void FillStructuralView(const ParameterMirror& m, CParameterViewDlg& d)
{
    d.m_imax = m.m_imax;
    d.m_jmax = m.m_jmax;
    d.m_kmax = m.m_kmax;

    DeltasToView(m, d);

    SourcesToView(m, d);

    DielectricBoxesToView(m, d);
    CylindersToView(kDielectricCylinderLists, m, d);
    CylindersToView(kPecCylinderLists, m, d);

    LumpedToView(m, d);

    ObservationsToView(m, d);

    // The PEC solids as entered, then the strips of X, Y and Z as eight-corner items.
    int n = 0;
    // Counts up before storing, so the first item lands in slot 1. When the slots run out, n is
    // set back to the last one and the item is dropped: with 10 slots, items 1 to 9 are kept and n
    // stays 9.
    auto add = [&](const PecCorners& p) {
        if (++n >= CParameterViewDlg::kPecItemSlots) {
            n = CParameterViewDlg::kPecItemSlots - 1;
            return;
        }
        for (int c = 0; c < 8; ++c) {
            d.m_pecI[c][n] = p.i[c];
            d.m_pecJ[c][n] = p.j[c];
            d.m_pecK[c][n] = p.k[c];
        }
    };
    const PecSolidList& solids = kPecSolidList;
    // The clamp keeps the loop inside the list even when the mirror holds a negative or oversized
    // count.
    for (int q = 1; q <= std::clamp(m.*solids.mirrorCount, 0, kPecBoxCapacity); ++q) {
        int c[3][PecSolidList::kCorners];
        PecSolidAt(m, solids.mirrorRows, q, c);
        PecCorners p;
        std::copy(c[0], c[0] + 8, p.i);
        std::copy(c[1], c[1] + 8, p.j);
        std::copy(c[2], c[2] + 8, p.k);
        add(p);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const StripList& l = kStripLists[axis];
        // The plane index, then the ranges of the two other axes in x, y, z order.
        const int a = (axis + 1) % 3 < (axis + 2) % 3 ? (axis + 1) % 3 : (axis + 2) % 3;
        // The axis indexes 0, 1 and 2 add up to 3, so this is the one left over. For axis 1, a is
        // 0 and b is 2; for axis 2, a is 0 and b is 1.
        const int b = 3 - axis - a;
        for (int q = 1; q <= std::clamp(m.*l.mirrorCount, 0, kPecStripCapacity); ++q) {
            int v[StripList::kFields];
            StripAt(m, l.mirrorFields, q, v);
            // first and last give positions within v, not coordinates, hence the double lookup.
            // StripCorners takes the axis counted from 1, while the tables count from 0.
            add(StripCorners(axis + 1, v[l.first[axis]], v[l.first[a]], v[l.last[a]], v[l.first[b]], v[l.last[b]]));
        }
    }
    // Solids and strips together; as items start at slot 1, this is also the last slot filled.
    d.m_pecCount = n;
}
