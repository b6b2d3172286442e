#include "DeviceDlg.h"

#include <memory>

#include "CapacitorDeleteDlg.h"
#include "Format.h"
#include "LumpedLists.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"
#include "ResistorDeleteDlg.h"

namespace {

constexpr const char* kBadPosition = "The input position is not valid !!";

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
    for (const LumpedList& d : kLumpedLists) {
        ListSpec s;
        SetListControls(s, d.caption, d.ids);
        s.capacity = kLumpedCapacity;
        s.numberMin = 1;
        s.numberMax = kLumpedCapacity;
        s.numberRangeMessage = "Must be between 1 and 30";
        s.count = &(this->*d.pageCount);
        s.errorCode = &(this->*d.pageErr);
        s.errorItemNo = &(this->*d.pageNo);
        s.mirrorCount = [&d](CParameter& m) { return &(m.*d.mirrorCount); };
        const auto mirror = [&d](int f) {
            return [&d, f](CParameter& m) { return static_cast<int*>(m.*d.mirrorFields[f]); };
        };
        s.numberEmptyWhenEmpty = true;

        auto direction = std::make_shared<ListChoice>();
        int* dir = this->*d.pageFields[0];
        direction->texts = {"i", "j", "k"};
        direction->indexOf = [dir](int n) { return dir[n] >= 0 && dir[n] <= 2 ? dir[n] : -1; };
        // With nothing selected the item keeps its direction.
        direction->store = [dir](int n, int i) {
            if (i >= 0)
                dir[n] = i;
        };
        direction->textWithout = [dir](int n) { return CString(Fmt("%d", dir[n])); };
        direction->lineShowsSelection = true;
        ListField directionField{d.ids.fields[0], "", nullptr, nullptr};
        directionField.choice = direction;
        directionField.moreInts = {dir};
        directionField.moreMirrorInts = {mirror(0)};

        s.fields = {directionField};
        for (int f = 1; f < LumpedList::kFields; ++f)
            s.fields.push_back({d.ids.fields[f], "%d", this->*d.pageFields[f], nullptr, mirror(f), nullptr});
        const char* valueMessage = d.valueText;
        s.fields[1].badTextMessage = valueMessage;
        for (size_t f = 2; f < s.fields.size(); ++f)
            s.fields[f].badTextMessage = kBadPosition;
        s.itemRefusal = [valueMessage](int, const std::vector<CString>& t) -> const char* {
            if (!PositionsHold(t))
                return kBadPosition;
            if (!ValueHolds(t[1]))
                return valueMessage;
            return nullptr;
        };
        for (int code = 1; code <= 9; ++code)
            s.pendingTexts.push_back({code, LumpedText(d, code), code != 1});
        if (&d == &kLumpedLists[0])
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
    for (const LumpedList& l : kLumpedLists) {
        const bool pass = CheckList(p.*l.pageCount, kLumpedCapacity, e.*l.err, e.*l.no, [&](int n) {
            int v[LumpedList::kFields];
            LumpedAt(p, l.pageFields, n, v);
            return LumpedCode(v, true, imax, jmax, kmax);
        });
        if (!pass)
            return false;
    }
    return true;
}
