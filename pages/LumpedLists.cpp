/*
 * Carries the resistor and capacitor lists between the parameter set, the Device page, the sheet's
 * mirror and the Structural View, running the same loops over both entries of kLumpedLists. The
 * set numbers its records from 0, the others number their items from 1. Directions are converted
 * on the way between the set and the page or mirror; copies from mirror to view and from set to
 * set need no conversion. LumpedCode judges one device's eight fields and LumpedText words the
 * result for the list concerned.
 */
#include "LumpedLists.h"

#include <algorithm>

#include "PageCheckRules.h"
#include "Resource.h"

// The initialisers are positional and must follow the member order of LumpedList. Within each
// entry the control ids and the page, mirror and view arrays must all run direction, value, is,
// ie, js, je, ks, ke, because the loops use one f for every place. Two swapped arrays of the same
// type would still compile and silently exchange their data.
const LumpedList kLumpedLists[2] = {
    {"Resistor",
     "The number of resistors should be within 1 and 30 !!",
     "The input resistance is not valid !!",
     "\nresistance is zero !!",
     "\nThe input resistance is not valid !!",
     {IDC_RESISTOR_NUMBER, IDC_RESISTOR_NUMBER_CHANGE, IDC_RESISTOR_NO, IDC_RESISTOR_LIST,
      {IDC_RESISTOR_PO, IDC_RESISTOR_VALUE, IDC_RESISTOR_IS, IDC_RESISTOR_IE, IDC_RESISTOR_JS, IDC_RESISTOR_JE,
       IDC_RESISTOR_KS, IDC_RESISTOR_KE},
      IDC_RESISTOR_CHANGE, IDC_RESISTOR_DELETE},
     &CReadPar::Res_no,
     &CReadPar::Res_limit,
     &CReadPar::Res_prop,
     &CDeviceDlg::m_resistorCount,
     {&CDeviceDlg::m_resistorDirection, &CDeviceDlg::m_resistorValue, &CDeviceDlg::m_resistorIs,
      &CDeviceDlg::m_resistorIe, &CDeviceDlg::m_resistorJs, &CDeviceDlg::m_resistorJe, &CDeviceDlg::m_resistorKs,
      &CDeviceDlg::m_resistorKe},
     &CDeviceDlg::m_errResistor,
     &CDeviceDlg::m_strResistorNo,
     &CParameterErrors::m_errResistor,
     &CParameterErrors::m_strResistorNo,
     &ParameterMirror::m_resistorCount,
     {&ParameterMirror::m_resistorDirection, &ParameterMirror::m_resistorValue, &ParameterMirror::m_resistorIs,
      &ParameterMirror::m_resistorIe, &ParameterMirror::m_resistorJs, &ParameterMirror::m_resistorJe,
      &ParameterMirror::m_resistorKs, &ParameterMirror::m_resistorKe},
     &CParameterViewDlg::m_resistorCount,
     {&CParameterViewDlg::m_resistorDirection, &CParameterViewDlg::m_resistorValue, &CParameterViewDlg::m_resistorIs,
      &CParameterViewDlg::m_resistorIe, &CParameterViewDlg::m_resistorJs, &CParameterViewDlg::m_resistorJe,
      &CParameterViewDlg::m_resistorKs, &CParameterViewDlg::m_resistorKe}},
    {"Capacitor",
     "The number of capacitors should be within 1 and 30 !!",
     "The input capacitance is not valid !!",
     "\nCapacitance is zero !!",
     "\nThe input capacitance is not valid !!",
     {IDC_CAPACITOR_NUMBER, IDC_CAPACITOR_NUMBER_CHANGE, IDC_CAPACITOR_NO, IDC_CAPACITOR_LIST,
      {IDC_CAPACITOR_PO, IDC_CAPACITOR_VALUE, IDC_CAPACITOR_IS, IDC_CAPACITOR_IE, IDC_CAPACITOR_JS, IDC_CAPACITOR_JE,
       IDC_CAPACITOR_KS, IDC_CAPACITOR_KE},
      IDC_CAPACITOR_CHANGE, IDC_CAPACITOR_DELETE},
     &CReadPar::Cap_no,
     &CReadPar::Cap_limit,
     &CReadPar::Cap_prop,
     &CDeviceDlg::m_capacitorCount,
     {&CDeviceDlg::m_capacitorDirection, &CDeviceDlg::m_capacitorValue, &CDeviceDlg::m_capacitorIs,
      &CDeviceDlg::m_capacitorIe, &CDeviceDlg::m_capacitorJs, &CDeviceDlg::m_capacitorJe, &CDeviceDlg::m_capacitorKs,
      &CDeviceDlg::m_capacitorKe},
     &CDeviceDlg::m_errCapacitor,
     &CDeviceDlg::m_strCapacitorNo,
     &CParameterErrors::m_errCapacitor,
     &CParameterErrors::m_strCapacitorNo,
     &ParameterMirror::m_capacitorCount,
     {&ParameterMirror::m_capacitorDirection, &ParameterMirror::m_capacitorValue, &ParameterMirror::m_capacitorIs,
      &ParameterMirror::m_capacitorIe, &ParameterMirror::m_capacitorJs, &ParameterMirror::m_capacitorJe,
      &ParameterMirror::m_capacitorKs, &ParameterMirror::m_capacitorKe},
     &CParameterViewDlg::m_capacitorCount,
     {&CParameterViewDlg::m_capacitorDirection, &CParameterViewDlg::m_capacitorValue,
      &CParameterViewDlg::m_capacitorIs, &CParameterViewDlg::m_capacitorIe, &CParameterViewDlg::m_capacitorJs,
      &CParameterViewDlg::m_capacitorJe, &CParameterViewDlg::m_capacitorKs, &CParameterViewDlg::m_capacitorKe}},
};

// The first failing test decides the code, so the order of the tests also decides which message a
// device with several errors gets.
int LumpedCode(const int (&v)[LumpedList::kFields], bool afterOk, int imax, int jmax, int kmax)
{
    const BoxRanges b{v[2], v[3], v[4], v[5], v[6], v[7]};
    const int value = v[1];
    if (const int zero = BoxZeroCode(b))
        return zero;
    if (SingleCell(b))
        return 5;
    // Comes before the test for values below 1, so that zero keeps its own message: in an
    // otherwise good box 0 gives code 6 and -5 gives code 8.
    if (value == 0)
        return 6;
    // Runs in both modes with the fixed limit and ignores imax, jmax and kmax. With imax 40, a box
    // ending at i = 41 can pass here; it then gets code 9 after OK, and 0 when afterOk is false.
    if (!BoxInDomain(b, kMaxCells - 1, kMaxCells - 1, kMaxCells - 1))
        return 7;
    if (value < 1)
        return 8;
    // A device reaching past the grid would be cut off by the solver.
    if (afterOk && !BoxInDomain(b, imax, jmax, kmax))
        return 9;
    return 0;
}

// Codes 1, 6 and 8 are worded per list, the others are shared. Code 1 concerns the count, not a
// single device. Code 0 and unknown codes give an empty text.
const char* LumpedText(const LumpedList& l, int code)
{
    switch (code) {
    case 1: return l.countText;
    case 2: return "\nX-direction are all zero !!";
    case 3: return "\nY-direction are all zero !!";
    case 4: return "\nZ-direction are all zero !!";
    case 5: return "\nX-, Y- and Z-direction can not be all the same !!";
    case 6: return l.zeroText;
    case 7: return "\nThe input position is not valid !!";
    case 8: return l.pendingValueText;
    case 9: return "\nThe input position is beyond the domain !!";
    default: return "";
    }
}

void LumpedToPage(const CReadPar& set, const CParameterErrors& errors, CDeviceDlg& page)
{
    for (const LumpedList& l : kLumpedLists) {
        int** records = set.*l.setRecords;
        // Bounded by the page's arrays and by the set's own limit: with a limit of 12, a stored
        // count of 20 shows 12 items. A set without records shows none. The limit must not be
        // negative, since std::clamp needs its lower bound not to exceed the upper.
        const int count = records ? std::clamp(set.*l.setCount, 0, std::min(kLumpedCapacity, set.*l.setLimit)) : 0;
        page.*l.pageCount = count;
        for (int n = 1; n <= count; ++n) {
            // The loop also copies the raw direction, which the statement after it replaces, so
            // the two must stay in this order. A stored 3 (z) becomes 2 (k) on the page.
            for (int f = 0; f < LumpedList::kFields; ++f)
                (page.*l.pageFields[f])[n] = records[n - 1][f];
            (page.*l.pageFields[0])[n] = DeviceDirectionFromFile(records[n - 1][0]);
        }
        page.*l.pageErr = errors.*l.err;
        page.*l.pageNo = errors.*l.no;
    }
}

void LumpedToSet(const CDeviceDlg& page, CReadPar& set)
{
    for (const LumpedList& l : kLumpedLists) {
        int** records = set.*l.setRecords;
        // Without records the set is left alone, its count included.
        if (!records)
            continue;
        // Nothing is allocated here, so page items beyond the set's limit are dropped and the
        // stored count shrinks to match.
        const int count = std::clamp(page.*l.pageCount, 0, std::min(kLumpedCapacity, set.*l.setLimit));
        set.*l.setCount = count;
        for (int n = 1; n <= count; ++n) {
            for (int f = 0; f < LumpedList::kFields; ++f)
                records[n - 1][f] = (page.*l.pageFields[f])[n];
            // Overwrites the page's direction that the loop has just stored: 0 (i) goes into the
            // record as 1 (x).
            records[n - 1][0] = DeviceDirectionToFile((page.*l.pageFields[0])[n]);
        }
    }
}

void LumpedToMirror(const CReadPar& set, ParameterMirror& m)
{
    for (const LumpedList& l : kLumpedLists) {
        int** records = set.*l.setRecords;
        const int count = std::clamp(set.*l.setCount, 0, kLumpedCapacity);
        m.*l.mirrorCount = count;
        // Record n - 1 goes to slot n, and slot 0 stays unused; the extra element of each mirror
        // array makes room for item kLumpedCapacity. Slots past the count keep their earlier
        // contents, so readers must go by the count.
        for (int n = 1; n <= count; ++n) {
            for (int f = 0; f < LumpedList::kFields; ++f)
                (m.*l.mirrorFields[f])[n] = records[n - 1][f];
            // The mirror holds the Device page's direction (0 i, 1 j, 2 k), the file 1 x, 2 y, 3 z.
            (m.*l.mirrorFields[0])[n] = DeviceDirectionFromFile(records[n - 1][0]);
        }
    }
}

void LumpedToView(const ParameterMirror& m, CParameterViewDlg& d)
{
    for (const LumpedList& l : kLumpedLists) {
        const int count = m.*l.mirrorCount;
        d.*l.viewCount = count;
        // Both arrays leave slot 0 unused, so the last item that fits is one less than the smaller
        // array size: with 21 slots in the view, at most items 1 to 20 are copied.
        const int copied = std::clamp(count, 0, std::min(kLumpedCapacity + 1, LumpedList::kViewSlots) - 1);
        for (int n = 1; n <= copied; ++n)
            for (int f = 0; f < LumpedList::kFields; ++f)
                (d.*l.viewFields[f])[n] = (m.*l.mirrorFields[f])[n];
    }
}

void CopyLumped(const CReadPar& from, CReadPar& to)
{
    for (const LumpedList& l : kLumpedLists) {
        // Both sides are parameter sets, so the ceiling is the target's own limit: 8 devices
        // copied into a set with a limit of 5 leave the first 5.
        const int count = std::clamp(from.*l.setCount, 0, to.*l.setLimit);
        to.*l.setCount = count;
        // The eight ints are copied, not the record pointers, so each set keeps its own storage.
        // With a count of 0 the record arrays are not touched.
        for (int n = 0; n < count; ++n)
            std::copy((from.*l.setRecords)[n], (from.*l.setRecords)[n] + LumpedList::kFields, (to.*l.setRecords)[n]);
    }
}
