// The six cylinder lists (dielectric and PEC, normal to X, Y and Z), each described once: its
// caption, its controls, its capacity, and where its count and each field live in the parameter
// set (item n at n - 1), on its page and in the sheet's mirror (item n at n) and in the
// Structural View's block. The fill and copy-back of the pages, the mirror's fill, the
// Structural View's block, the Reference copy, the page controls and both checks are driven by
// these tables; the limits of the fields are stated here once.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "Capacities.h"
#include "CylindricalDielectricDlg.h"
#include "CylindricalPECDlg.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "ParameterErrors.h"
#include "ParameterMirror.h"
#include "ParameterViewDlg.h"
#include "ReadPar.h"

// The limits of a cylinder's fields: l_1 and l_2 cells of the grid (0 .. kMaxCells - 1), c_1,
// c_2 and the radius from 0 to kCylinderCoordinateLimit, eps from 0 to kCylinderEpsLimit, loss
// from 0 to kCylinderLossLimit. An item Change takes each upper limit itself; the checks after
// OK and the View button's refuse it (so a centre at 1000 is stored, then refused at OK).
inline constexpr double kCylinderCoordinateLimit = 1000.0;
inline constexpr double kCylinderEpsLimit = 100.0;
inline constexpr double kCylinderLossLimit = 10.0;

// The controls of one list, by name.
struct CylinderControls {
    int number, numberChange, no, list, c1, c2, radius, l1, l2, change, del;
    int eps = 0, loss = 0; // dielectric lists only
};

// One list. Reals: c_1, c_2, radius, then for a dielectric eps, loss, mu and magnetic loss
// (mu and magnetic loss are not shown); ints: l_1, l_2.
template <class Page, int Capacity, int Reals>
struct CylinderList {
    static constexpr int kCapacity = Capacity;
    static constexpr int kReals = Reals;
    using View = CParameterViewDlg;
    static constexpr int kViewSlots = View::kCylinderSlots;

    const char* caption;
    CylinderControls ids;
    int CReadPar::*setCount;
    int CReadPar::*setLimit;
    float* CReadPar::*setReals[Reals];
    int* CReadPar::*setInts[2];
    int Page::*pageCount;
    float (Page::*pageReals[Reals])[Capacity + 1];
    int (Page::*pageInts[2])[Capacity + 1];
    int Page::*pageErr;
    CString Page::*pageNo;
    int CParameterErrors::*err;
    CString CParameterErrors::*no;
    int ParameterMirror::*mirrorCount;
    float (ParameterMirror::*mirrorReals[Reals])[Capacity + 1];
    int (ParameterMirror::*mirrorInts[2])[Capacity + 1];
    int View::*viewCount;
    float (View::*viewReals[Reals])[kViewSlots];
    int (View::*viewInts[2])[kViewSlots];
};

using DielectricCylinderList = CylinderList<CCylindricalDielectricDlg, kDielectricCylinderCapacity, 7>;
using PecCylinderList = CylinderList<CCylindricalPECDlg, kPecCylinderCapacity, 3>;

// Normal to X, Y, Z.
extern const DielectricCylinderList kDielectricCylinderLists[3];
extern const PecCylinderList kPecCylinderLists[3];

// ---- the moves every list makes the same way ----

// The set's items as the page's (within the set's arrays and the page's).
template <class L, class Page>
void CylindersToPage(const L (&lists)[3], const CReadPar& set, Page& page)
{
    for (const L& l : lists) {
        const int count = std::clamp(std::min(set.*l.setCount, set.*l.setLimit), 0, L::kCapacity);
        page.*l.pageCount = count;
        for (int n = 1; n <= count; ++n) {
            for (int f = 0; f < L::kReals; ++f)
                (page.*l.pageReals[f])[n] = (set.*l.setReals[f])[n - 1];
            for (int f = 0; f < 2; ++f)
                (page.*l.pageInts[f])[n] = (set.*l.setInts[f])[n - 1];
        }
    }
}

template <class L, class Page>
void CylindersToSet(const L (&lists)[3], const Page& page, CReadPar& set)
{
    for (const L& l : lists) {
        const int count = std::clamp(page.*l.pageCount, 0, std::min(set.*l.setLimit, L::kCapacity));
        set.*l.setCount = count;
        for (int n = 1; n <= count; ++n) {
            for (int f = 0; f < L::kReals; ++f)
                (set.*l.setReals[f])[n - 1] = (page.*l.pageReals[f])[n];
            for (int f = 0; f < 2; ++f)
                (set.*l.setInts[f])[n - 1] = (page.*l.pageInts[f])[n];
        }
    }
}

// The pending errors of the lists onto the page.
template <class L, class Page>
void CylinderErrorsToPage(const L (&lists)[3], const CParameterErrors& errors, Page& page)
{
    for (const L& l : lists) {
        page.*l.pageErr = errors.*l.err;
        page.*l.pageNo = errors.*l.no;
    }
}

// The set's items into the mirror.
template <class L>
void CylindersToMirror(const L (&lists)[3], const CReadPar& set, ParameterMirror& m)
{
    for (const L& l : lists) {
        const int count = std::clamp(set.*l.setCount, 0, L::kCapacity);
        m.*l.mirrorCount = count;
        for (int n = 1; n <= count; ++n) {
            for (int f = 0; f < L::kReals; ++f)
                (m.*l.mirrorReals[f])[n] = (set.*l.setReals[f])[n - 1];
            for (int f = 0; f < 2; ++f)
                (m.*l.mirrorInts[f])[n] = (set.*l.setInts[f])[n - 1];
        }
    }
}

// The mirror's items into the Structural View's block (the count as the mirror holds it).
template <class L>
void CylindersToView(const L (&lists)[3], const ParameterMirror& m, CParameterViewDlg& d)
{
    for (const L& l : lists) {
        const int count = m.*l.mirrorCount;
        d.*l.viewCount = count;
        const int copied = std::clamp(count, 0, std::min(L::kCapacity + 1, L::kViewSlots) - 1);
        for (int n = 1; n <= copied; ++n) {
            for (int f = 0; f < L::kReals; ++f)
                (d.*l.viewReals[f])[n] = (m.*l.mirrorReals[f])[n];
            for (int f = 0; f < 2; ++f)
                (d.*l.viewInts[f])[n] = (m.*l.mirrorInts[f])[n];
        }
    }
}

// One set's list into another's (the Reference copy), within the target's arrays.
template <class L>
void CopyCylinderList(const L& l, const CReadPar& from, CReadPar& to)
{
    const int count = std::clamp(from.*l.setCount, 0, to.*l.setLimit);
    to.*l.setCount = count;
    for (int n = 0; n < count; ++n) {
        for (int f = 0; f < L::kReals; ++f)
            (to.*l.setReals[f])[n] = (from.*l.setReals[f])[n];
        for (int f = 0; f < 2; ++f)
            (to.*l.setInts[f])[n] = (from.*l.setInts[f])[n];
    }
}

// ---- the tests of one cylinder ----

// One cylinder's values; eps, loss, mu and magnetic loss only for a dielectric.
struct CylinderValues {
    float c1, c2, radius;
    int l1, l2;
    bool material;
    float eps, loss, mu, lossH;
};

// Item n of a list where `h` keeps it (a page or the mirror), through its arrays there.
template <class Holder, class Reals, class Ints>
CylinderValues CylinderAt(const Holder& h, const Reals& reals, const Ints& ints, int n)
{
    constexpr bool material = std::extent_v<Reals> > 3;
    CylinderValues v{(h.*reals[0])[n], (h.*reals[1])[n], (h.*reals[2])[n], (h.*ints[0])[n], (h.*ints[1])[n],
                     material, 0.0f, 0.0f, 0.0f, 0.0f};
    if constexpr (material) {
        v.eps = (h.*reals[3])[n];
        v.loss = (h.*reals[4])[n];
        v.mu = (h.*reals[5])[n];
        v.lossH = (h.*reals[6])[n];
    }
    return v;
}

// The tests of a cylinder in the order the checks run them; a PEC cylinder skips the material
// ones. Centre, ends, radius, eps and mu zero; l_1 above l_2; the ranges of l_1, l_2, c_1, c_2,
// radius, eps and loss; after OK also the material the solver holds and l_2 within the cells of
// the cylinder's own axis.
enum class CylinderTest {
    None,
    CentreZero,
    EndsZero,
    RadiusZero,
    EpsZero,
    MuZero,
    EndsReversed,
    L1Range,
    L2Range,
    C1Range,
    C2Range,
    RadiusRange,
    EpsRange,
    LossRange,
    Material,
    PastDomain,
};

// The first failing test. `afterOk`: the check after OK (mu and the magnetic loss must also be
// finite numbers; the material and the domain are tested, against `axisCells`); else the View
// button's tests.
CylinderTest FirstFailingCylinderTest(const CylinderValues& c, bool afterOk, int axisCells);

// The message of a failing test, as the pages and the View button show it under the item's
// number.
const char* CylinderTestText(CylinderTest test);

// The item Change's test of the texts of the value edits (c_1, c_2, radius, l_1, l_2, then for a
// dielectric eps and loss): the limits above, the upper ones included.
bool CylinderTextsHold(const std::vector<CString>& texts, bool material);

// The code of a failing test in the check after OK: 1 is the count, then the tests a list of
// the kind runs, in order, from 2 (0 for none).
int CylinderCode(CylinderTest test, bool material);
// The tests a list of the kind runs after OK, in order.
std::vector<CylinderTest> CylinderTestsOf(bool material);
// The message of a count outside 0..capacity.
const char* CylinderCountText(bool material);

// ---- the page and its check ----

// A list of the page as the list-page engine shows it: the controls, the shown fields (c_1,
// c_2, radius, l_1, l_2, then eps and loss), the hidden ones (mu and magnetic loss, set to 1
// and 0 by every Change), the mirror, the item check and the pending texts.
template <class L, class Page>
ListSpec CylinderListSpec(const L& l, Page& page)
{
    constexpr bool material = L::kReals > 3;
    ListSpec s;
    SetListControls(s, l.caption, l.ids);
    s.capacity = L::kCapacity;
    s.numberMin = 1;
    s.numberMax = L::kCapacity;
    s.numberRangeMessage = "Must be between 1 and 30";
    s.itemMessage = "The input parameters contain error !!";
    s.count = &(page.*l.pageCount);
    s.errorCode = &(page.*l.pageErr);
    s.errorItemNo = &(page.*l.pageNo);
    s.mirrorCount = [&l](CParameter& m) { return &(m.*l.mirrorCount); };
    const auto real = [&](int f, int id) {
        return ListField{id, "%5.2f", nullptr, page.*l.pageReals[f], nullptr,
                         [&l, f](CParameter& m) { return static_cast<float*>(m.*l.mirrorReals[f]); }};
    };
    const auto integer = [&](int f, int id) {
        return ListField{id, "%d", page.*l.pageInts[f],
                         nullptr, [&l, f](CParameter& m) { return static_cast<int*>(m.*l.mirrorInts[f]); }};
    };
    s.fields = {real(0, l.ids.c1), real(1, l.ids.c2), real(2, l.ids.radius), integer(0, l.ids.l1),
                integer(1, l.ids.l2)};
    if constexpr (material) {
        s.fields.push_back(real(3, l.ids.eps));
        s.fields.push_back(real(4, l.ids.loss));
        s.hiddenFields = {real(5, 0), real(6, 0)};
        for (ListField& f : s.hiddenFields)
            f.format = "";
        float* mu = page.*l.pageReals[5];
        float* lossH = page.*l.pageReals[6];
        s.fixedFields = [mu, lossH](int n) {
            mu[n] = 1.0f;
            lossH[n] = 0.0f;
        };
    }
    s.itemCheck = [](const std::vector<CString>& texts) { return CylinderTextsHold(texts, material); };
    s.pendingTexts = {{1, CylinderCountText(material), false}};
    for (CylinderTest test : CylinderTestsOf(material))
        s.pendingTexts.push_back({CylinderCode(test, material), CylinderTestText(test), true});
    return s;
}

// The check after OK of the three lists, X then Y then Z, against the Domain's cell counts.
template <class L, class Page>
bool CheckCylinderLists(const L (&lists)[3], const Page& page, int imax, int jmax, int kmax, CParameterErrors& e)
{
    const int cells[3] = {imax, jmax, kmax};
    for (int a = 0; a < 3; ++a) {
        const L& l = lists[a];
        const bool pass = CheckList(page.*l.pageCount, L::kCapacity, e.*l.err, e.*l.no, [&](int n) {
            const CylinderValues c = CylinderAt(page, l.pageReals, l.pageInts, n);
            const CylinderTest test = FirstFailingCylinderTest(c, true, cells[a]);
            return CylinderCode(test, L::kReals > 3);
        });
        if (!pass)
            return false;
    }
    return true;
}
