#include "DeviceDlg.h"

#include <memory>

#include "CapacitorDeleteDlg.h"
#include "Format.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"
#include "ResistorDeleteDlg.h"

namespace {


// The texts in field order: direction, value, is, ie, js, je, ks, ke.
bool PositionsHold(const std::vector<CString>& t)
{
    int v[6];
    for (int f = 0; f < 6; ++f) {
        v[f] = ReadIntText(t[size_t(f + 2)].c_str());
        if (v[f] < 0 || v[f] >= kMaxCells)
            return false;
    }
    return v[0] <= v[1] && v[2] <= v[3] && v[4] <= v[5];
}

// A whole number of at least 1, and below 1e30 read as a real.
bool ValueHolds(const CString& text)
{
    return ReadIntText(text.c_str()) >= 1 && ReadRealText(text.c_str()) < 1e30;
}

struct Lumped {
    const char* caption;
    int ids[14]; // Number, its Change, No, list, direction, value, is..ke, Change, Delete
    int* count;
    int* err;
    CString* no;
    int* direction;
    int* value;
    int* cells[6];
    int* (*mirrorCount)(CParameter&);
    int* (*mirrorDirection)(CParameter&);
    int* (*mirrorValue)(CParameter&);
    int* (*mirrorCells[6])(CParameter&);
    const char* valueMessage;
    const char* countMessage;
    const char* zeroMessage;
    const char* pendingValueMessage;
    UINT deleteTemplate;
};

} // namespace

BEGIN_MESSAGE_MAP(CDeviceDlg, CListPage)
    ON_BN_CLICKED(IDC_RESISTOR_CHANGE, OnChangeResistor)
    ON_BN_CLICKED(IDC_RESISTOR_DELETE, OnDeleteResistor)
    ON_LBN_DBLCLK(IDC_RESISTOR_LIST, OnDblclkResistorList)
    ON_EN_UPDATE(IDC_RESISTOR_NO, OnUpdateResistorNo)
    ON_BN_CLICKED(IDC_RESISTOR_NUMBER_CHANGE, OnChangeResistorNumber)
    ON_EN_UPDATE(IDC_RESISTOR_NUMBER, OnUpdateResistorNumber)
    ON_BN_CLICKED(IDC_CAPACITOR_CHANGE, OnChangeCapacitor)
    ON_BN_CLICKED(IDC_CAPACITOR_DELETE, OnDeleteCapacitor)
    ON_LBN_DBLCLK(IDC_CAPACITOR_LIST, OnDblclkCapacitorList)
    ON_EN_UPDATE(IDC_CAPACITOR_NO, OnUpdateCapacitorNo)
    ON_BN_CLICKED(IDC_CAPACITOR_NUMBER_CHANGE, OnChangeCapacitorNumber)
    ON_EN_UPDATE(IDC_CAPACITOR_NUMBER, OnUpdateCapacitorNumber)
END_MESSAGE_MAP()

CDeviceDlg::CDeviceDlg() : CListPage(IDD_DEVICE)
{
    const Lumped lists[2] = {
        {"Resistor",
         {IDC_RESISTOR_NUMBER, IDC_RESISTOR_NUMBER_CHANGE, IDC_RESISTOR_NO, IDC_RESISTOR_LIST, IDC_RESISTOR_PO,
          IDC_RESISTOR_VALUE, IDC_RESISTOR_IS, IDC_RESISTOR_IE, IDC_RESISTOR_JS, IDC_RESISTOR_JE, IDC_RESISTOR_KS,
          IDC_RESISTOR_KE, IDC_RESISTOR_CHANGE, IDC_RESISTOR_DELETE},
         &m_resistorCount, &m_errResistor, &m_strResistorNo, m_resistorDirection, m_resistorValue,
         {m_resistorIs, m_resistorIe, m_resistorJs, m_resistorJe, m_resistorKs, m_resistorKe},
         [](CParameter& m) { return &m.m_resistorCount; }, [](CParameter& m) { return m.m_resistorDirection; },
         [](CParameter& m) { return m.m_resistorValue; },
         {[](CParameter& m) { return m.m_resistorIs; }, [](CParameter& m) { return m.m_resistorIe; },
          [](CParameter& m) { return m.m_resistorJs; }, [](CParameter& m) { return m.m_resistorJe; },
          [](CParameter& m) { return m.m_resistorKs; }, [](CParameter& m) { return m.m_resistorKe; }},
         "The input resistance is not valid !!", "The number of resistors should be within 1 and 30 !!",
         "\nresistance is zero !!", "\nThe input resistance is not valid !!", IDD_RESISTOR_DELETE},
        {"Capacitor",
         {IDC_CAPACITOR_NUMBER, IDC_CAPACITOR_NUMBER_CHANGE, IDC_CAPACITOR_NO, IDC_CAPACITOR_LIST, IDC_CAPACITOR_PO,
          IDC_CAPACITOR_VALUE, IDC_CAPACITOR_IS, IDC_CAPACITOR_IE, IDC_CAPACITOR_JS, IDC_CAPACITOR_JE,
          IDC_CAPACITOR_KS, IDC_CAPACITOR_KE, IDC_CAPACITOR_CHANGE, IDC_CAPACITOR_DELETE},
         &m_capacitorCount, &m_errCapacitor, &m_strCapacitorNo, m_capacitorDirection, m_capacitorValue,
         {m_capacitorIs, m_capacitorIe, m_capacitorJs, m_capacitorJe, m_capacitorKs, m_capacitorKe},
         [](CParameter& m) { return &m.m_capacitorCount; }, [](CParameter& m) { return m.m_capacitorDirection; },
         [](CParameter& m) { return m.m_capacitorValue; },
         {[](CParameter& m) { return m.m_capacitorIs; }, [](CParameter& m) { return m.m_capacitorIe; },
          [](CParameter& m) { return m.m_capacitorJs; }, [](CParameter& m) { return m.m_capacitorJe; },
          [](CParameter& m) { return m.m_capacitorKs; }, [](CParameter& m) { return m.m_capacitorKe; }},
         "The input capacitance is not valid !!", "The number of capacitors should be within 1 and 30 !!",
         "\nCapacitance is zero !!", "\nThe input capacitance is not valid !!", IDD_CAPACITOR_DELETE},
    };
    for (const Lumped& d : lists) {
        ListSpec s;
        s.caption = d.caption;
        s.numberEditId = d.ids[0];
        s.numberChangeId = d.ids[1];
        s.noEditId = d.ids[2];
        s.listBoxId = d.ids[3];
        s.changeId = d.ids[12];
        s.deleteId = d.ids[13];
        s.capacity = kLumpedCapacity;
        s.numberMin = 1;
        s.numberMax = kLumpedCapacity;
        s.numberRangeMessage = "Must be between 1 and 30";
        s.count = d.count;
        s.errorCode = d.err;
        s.errorItemNo = d.no;
        s.mirrorCount = d.mirrorCount;
        s.numberEmptyWhenEmpty = true;

        auto direction = std::make_shared<ListChoice>();
        int* dir = d.direction;
        direction->texts = {"i", "j", "k"};
        direction->indexOf = [dir](int n) { return dir[n] >= 0 && dir[n] <= 2 ? dir[n] : -1; };
        // With nothing selected the item keeps its direction.
        direction->store = [dir](int n, int i) {
            if (i >= 0)
                dir[n] = i;
        };
        direction->textWithout = [dir](int n) { return CString(Fmt("%d", dir[n])); };
        ListField directionField{d.ids[4], "", nullptr, nullptr};
        directionField.choice = direction;
        directionField.moreInts = {d.direction};
        directionField.moreMirrorInts = {d.mirrorDirection};

        s.fields = {directionField, {d.ids[5], "%d", d.value, nullptr, d.mirrorValue, nullptr}};
        for (int c = 0; c < 6; ++c)
            s.fields.push_back({d.ids[6 + c], "%d", d.cells[c], nullptr, d.mirrorCells[c], nullptr});
        const char* valueMessage = d.valueMessage;
        s.itemRefusal = [valueMessage](int, const std::vector<CString>& t) -> const char* {
            if (!PositionsHold(t))
                return "The input position is not valid !!";
            if (!ValueHolds(t[1]))
                return valueMessage;
            return nullptr;
        };
        s.pendingTexts = {
            {1, d.countMessage, false},
            {2, "\nX-direction are all zero !!", true},
            {3, "\nY-direction are all zero !!", true},
            {4, "\nZ-direction are all zero !!", true},
            {5, "\nX-, Y- and Z-direction can not be all the same !!", true},
            {6, d.zeroMessage, true},
            {7, "\nThe input position is not valid !!", true},
            {8, d.pendingValueMessage, true},
            {9, "\nThe input position is beyond the domain !!", true},
        };
        if (d.deleteTemplate == IDD_RESISTOR_DELETE)
            s.confirmDelete = [] { return CResistorDeleteDlg().DoModal(); };
        else
            s.confirmDelete = [] { return CCapacitorDeleteDlg().DoModal(); };
        m_lists.push_back(std::move(s));
    }
    // Both lists take their tab stops from the capacitor group.
    m_tabStopList = 1;
}

CDeviceDlg::~CDeviceDlg() = default;

bool CheckDevicePage(const CDeviceDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    struct Devices {
        int count;
        const int *value, *is, *ie, *js, *je, *ks, *ke;
        int& code;
        CString& no;
    };
    const Devices lists[2] = {
        {p.m_resistorCount, p.m_resistorValue, p.m_resistorIs, p.m_resistorIe, p.m_resistorJs, p.m_resistorJe,
         p.m_resistorKs, p.m_resistorKe, e.m_errResistor, e.m_strResistorNo},
        {p.m_capacitorCount, p.m_capacitorValue, p.m_capacitorIs, p.m_capacitorIe, p.m_capacitorJs,
         p.m_capacitorJe, p.m_capacitorKs, p.m_capacitorKe, e.m_errCapacitor, e.m_strCapacitorNo},
    };
    for (const Devices& d : lists) {
        const bool pass = CheckList(d.count, kLumpedCapacity, d.code, d.no, [&](int n) {
            const BoxRanges b{d.is[n], d.ie[n], d.js[n], d.je[n], d.ks[n], d.ke[n]};
            if (const int zero = BoxZeroCode(b))
                return zero;
            if (SingleCell(b))
                return 5;
            if (d.value[n] == 0)
                return 6;
            if (!BoxInDomain(b, kMaxCells - 1, kMaxCells - 1, kMaxCells - 1))
                return 7;
            if (d.value[n] < 1 || double(d.value[n]) >= 1.0e30)
                return 8;
            // A device reaching past the grid would be cut off by the solver.
            if (!BoxInDomain(b, imax, jmax, kmax))
                return 9;
            return 0;
        });
        if (!pass)
            return false;
    }
    return true;
}
