/*
 * Fills one ListSpec from kFieldPlotList and hands it to the CListPage engine, which works the
 * controls through the pointers and lambdas stored in it. Axis and cell index share the two
 * columns of m_fieldPlotPlane, so those fields are reached through accessors, while the frequency
 * has a plain array. Typed texts are refused when an item is changed; CheckFieldPlotPage later
 * tests the stored numbers, this time with the domain's cell counts, and leaves a code whose
 * message stands in pendingTexts.
 */
#include "FieldPlotDlg.h"

#include "OutputLists.h"

#include <cmath>
#include <memory>

#include "FieldPlotDeleteDlg.h"
#include "Format.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"

namespace {

constexpr const char* kBadPosition = "The input positions contain errors !!";
constexpr const char* kBadFrequency = "The input frequency must be greater than zero !!";

// The texts in field order: axis, At, Freq.
const char* FieldPlotRefusal(const std::vector<CString>& t)
{
    // The domain's size is not known here, so the position is held only to the fixed range 0 to
    // kMaxCells - 1; CheckFieldPlotPage applies the limit of the chosen axis.
    const int at = ReadIntText(t[1].c_str());
    if (at < 0 || at >= kMaxCells)
        return kBadPosition;
    // A frequency that is no finite number is refused like one of 0.
    const double f = ReadRealText(t[2].c_str());
    if (!FrequencyFitsHertz(f))
        return kBadFrequency;
    return nullptr;
}

} // namespace

CString FieldPlotFrequencyText(const char* format, double ghz)
{
    std::string t = Fmt(format, ghz);
    // The format's width pads short numbers: 2.4 with "%5.2f" comes out as " 2.40" and is cut to
    // "2.40", while 12.5 already fills the width as "12.50".
    t.erase(0, t.find_first_not_of(' '));
    return t;
}

BEGIN_MESSAGE_MAP(CFieldPlotDlg, CListPage)
    ON_BN_CLICKED(IDC_FIELD_PLOT_CHANGE, OnChangeFieldPlot)
    ON_BN_CLICKED(IDC_FIELD_PLOT_DELETE, OnDeleteFieldPlot)
    ON_LBN_DBLCLK(IDC_FIELD_PLOT_LIST, OnDblclkFieldPlotList)
    ON_EN_UPDATE(IDC_FIELD_PLOT_NO, OnUpdateFieldPlotNo)
    ON_BN_CLICKED(IDC_PERFORM_FIELD_PLOT, OnPerformFieldPlot)
    ON_BN_CLICKED(IDC_FIELD_PLOT_NUMBER_CHANGE, OnChangeFieldPlotNumber)
    ON_EN_UPDATE(IDC_FIELD_PLOT_NUMBER, OnUpdateFieldPlotNumber)
END_MESSAGE_MAP()

CFieldPlotDlg::CFieldPlotDlg() : CListPage(IDD_FIELD_PLOT)
{
    // Must stay a reference to the shared table: the lambdas that capture it run after the
    // constructor has returned, and a local copy would leave them dangling.
    const FieldPlotList& l = kFieldPlotList;
    ListSpec s;
    SetListControls(s, l.caption, l.ids);
    s.capacity = kFieldPlotCapacity;
    s.numberMin = 1;
    s.numberMax = kFieldPlotCapacity;
    s.numberRangeMessage = "Must be between 1 and 20";
    s.notOnListMessage = "The input number at not on the list !!";
    s.count = &(this->*l.pageCount);
    s.errorCode = &(this->*l.pageErr);
    s.errorItemNo = &(this->*l.pageNo);
    s.mirrorCount = [&l](CParameter& m) { return &(m.*l.mirrorCount); };

    // Stored axes count from 1 and the choices from 0, so axis 3 is choice 2, "z". A stored value
    // outside 1..3 answers -1, nothing selected.
    auto axis = std::make_shared<ListChoice>();
    axis->texts = {"x", "y", "z"};
    axis->indexOf = [this](int n) {
        const int code = m_fieldPlotPlane[n][0];
        return code >= 1 && code <= 3 ? code - 1 : -1;
    };
    // With nothing selected the plot keeps its axis.
    axis->store = [this](int n, int i) {
        if (i >= 0)
            m_fieldPlotPlane[n][0] = i + 1;
    };
    axis->textWithout = [this](int n) { return CString(Fmt("%d", m_fieldPlotPlane[n][0])); };
    ListField axisField{l.axisId, "", nullptr, nullptr};
    axisField.choice = axis;
    // Items lie two ints apart in m_fieldPlotPlane, so an int pointer indexed by n would mix axes
    // with cell indices; the accessor picks column 0 of item n.
    axisField.intAt = [this](int n) -> int& { return m_fieldPlotPlane[n][0]; };
    axisField.mirrorIntAt = [&l](CParameter& m, int n) -> int& { return (m.*l.mirrorPlanes)[n][0]; };

    ListField atField{l.atId, "%d", nullptr, nullptr};
    atField.intAt = [this](int n) -> int& { return m_fieldPlotPlane[n][1]; };
    atField.mirrorIntAt = [&l](CParameter& m, int n) -> int& { return (m.*l.mirrorPlanes)[n][1]; };

    ListField freqField{l.ids.value, "%5.2f", nullptr, this->*l.pageFreq, nullptr,
                        [&l](CParameter& m) { return static_cast<float*>(m.*l.mirrorFreq); }};
    // The flag is read each time a text is made, not once at construction: 2.4 reads "2.40"
    // normally and "2.4" while OnChangeFieldPlotNumber is running.
    freqField.realText = [this](double v) { return FieldPlotFrequencyText(m_countChanging ? "%5.1f" : "%5.2f", v); };

    atField.badTextMessage = kBadPosition;
    freqField.badTextMessage = kBadFrequency;
    s.fields = {axisField, atField, freqField};
    s.itemRefusal = [](int, const std::vector<CString>& t) { return FieldPlotRefusal(t); };
    // A new item starts on z, because the 0 the array begins with names no axis.
    s.newItem = [this](int n) { m_fieldPlotPlane[n][0] = 3; };
    s.noTextWhenEmpty = [] { return CString("0"); };
    s.pendingTexts = {
        {1, "The number of field_plots should be within 1 and 20 !!", false},
        {2, "\nThe input position not valid !!", true},
        {3, "\nThe input frequency not valid !!", true},
        {4, "\nThe input position is beyond the domain !!", true},
        {5, "\nThe input axis is not valid !!", true},
    };
    s.confirmDelete = [] { return CFieldPlotDeleteDlg().DoModal(); };
    m_lists.push_back(std::move(s));
}

CFieldPlotDlg::~CFieldPlotDlg() = default;

void CFieldPlotDlg::DoDataExchange(CDataExchange* pDX)
{
    CListPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PERFORM_FIELD_PLOT, m_perform);
}

BOOL CFieldPlotDlg::OnInitDialog()
{
    // Has to come first: the MFC initialisation runs DoDataExchange, which attaches m_perform to
    // its window before SetCheck uses it.
    CListPage::OnInitDialog();
    m_perform.SetCheck(m_performFieldPlot == 1 ? BST_CHECKED : BST_UNCHECKED);
    if (m_circuitCode == 2 || m_performFieldPlot == 0)
        EnableAllListControls(FALSE);
    return TRUE;
}

void CFieldPlotDlg::OnPerformFieldPlot()
{
    m_performFieldPlot = m_perform.GetCheck() == BST_CHECKED ? 1 : 0;
    if (m_performFieldPlot == 1) {
        // Ticking the box opens only the count, the item number and the list; the other controls
        // keep their present state.
        Controls(0).number.EnableWindow(TRUE);
        Controls(0).no.EnableWindow(TRUE);
        Controls(0).list.EnableWindow(TRUE);
    } else {
        EnableAllListControls(FALSE);
    }
}

void CFieldPlotDlg::OnChangeFieldPlotNumber()
{
    // The flag has to span the whole ChangeNumber call, so that each frequency text made during it
    // gets one decimal, and be cleared afterwards.
    m_countChanging = true;
    ChangeNumber(0);
    m_countChanging = false;
}

bool CheckFieldPlotPage(const CFieldPlotDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    return CheckList(p.m_fieldPlotCount, kFieldPlotCapacity, e.m_errFieldPlot, e.m_strFieldPlotNo, [&](int n) {
        const int axis = p.m_fieldPlotPlane[n][0];
        const int index = p.m_fieldPlotPlane[n][1];
        if (index < 1)
            return 2;
        if (!FrequencyFitsHertz(p.m_fieldPlotFreq[n]))
            return 3;
        if (p.m_performFieldPlot != 1)
            return 0;
        if (axis < 1 || axis > 3)
            return 5;
        // Indexed by the axis itself, so slot 0 is only a filler; the axis test before it keeps
        // the subscript within the array. With imax 40, an x plane at 40 holds and one at 41 gives
        // code 4.
        const int size[4] = {0, imax, jmax, kmax};
        return index > size[axis] ? 4 : 0;
    });
}
