/*
 * Runs the Radiation Pattern page: a calculate switch, six virtual box bounds and two lists,
 * frequencies and cuts. The constructor describes the lists to the list-page engine, OnInitDialog
 * shows the switch and bounds, and OnOK reads the bounds back. The switch decides which controls
 * are enabled and, after OK, whether a box, a frequency and a cut are required. List 0 is the
 * frequencies and list 1 the cuts throughout.
 */
#include "RadiationPatternDlg.h"

#include "OutputLists.h"

#include <cmath>

#include "Format.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "RadiationPatternDeleteDlg.h"
#include "Resource.h"

namespace {

// The order, lower then upper bound for I, J and K, must match the bounds arrays in OnInitDialog
// and OnOK, which are paired with it by index.
const int kBoxIds[6] = {IDC_VIRTUAL_BOX_IMIN, IDC_VIRTUAL_BOX_IMAX, IDC_VIRTUAL_BOX_JMIN,
                        IDC_VIRTUAL_BOX_JMAX, IDC_VIRTUAL_BOX_KMIN, IDC_VIRTUAL_BOX_KMAX};
constexpr const char* kBadFrequency = "The input frequency must be greater than zero  !!";
constexpr const char* kBadPhi = "The input phi is out of range !!";

} // namespace

// The width of 5 pads short numbers, so 2.4 is formatted as " 2.40" and returned as "2.40". Two
// decimals are kept: 2.4567 becomes "2.46".
CString RadiationFrequencyText(double ghz)
{
    std::string t = Fmt("%5.2f", ghz);
    t.erase(0, t.find_first_not_of(' '));
    return t;
}

BEGIN_MESSAGE_MAP(CRadiationPatternDlg, CListPage)
    ON_BN_CLICKED(IDC_CALCULATE_RADIATION_PATTERN, OnCalculateRadiationPattern)
    ON_BN_CLICKED(IDC_CUT_CHANGE, OnChangeCut)
    ON_BN_CLICKED(IDC_CUT_DELETE, OnDeleteCut)
    ON_LBN_DBLCLK(IDC_CUT_LIST, OnDblclkCutList)
    ON_EN_UPDATE(IDC_CUT_NO, OnUpdateCutNo)
    ON_BN_CLICKED(IDC_CUT_NUMBER_CHANGE, OnChangeCutNumber)
    ON_EN_UPDATE(IDC_CUT_NUMBER, OnUpdateCutNumber)
    ON_BN_CLICKED(IDC_FREQUENCY_CHANGE, OnChangeFrequency)
    ON_BN_CLICKED(IDC_FREQUENCY_DELETE, OnDeleteFrequency)
    ON_LBN_DBLCLK(IDC_FREQUENCY_LIST, OnDblclkFrequencyList)
    ON_EN_UPDATE(IDC_FREQUENCY_NO, OnUpdateFrequencyNo)
    ON_BN_CLICKED(IDC_FREQUENCY_NUMBER_CHANGE, OnChangeFrequencyNumber)
    ON_EN_UPDATE(IDC_FREQUENCY_NUMBER, OnUpdateFrequencyNumber)
END_MESSAGE_MAP()

CRadiationPatternDlg::CRadiationPatternDlg() : CListPage(IDD_RADIATION_PATTERN)
{
    // Fills what both lists take from their tables. The parameter is generic because the same
    // member names are needed from either table.
    const auto controls = [this](ListSpec& s, const auto& l) {
        SetListControls(s, l.caption, l.ids);
        s.count = &(this->*l.pageCount);
        s.errorCode = &(this->*l.pageErr);
        s.errorItemNo = &(this->*l.pageNo);
        s.mirrorCount = [&l](CParameter& m) { return &(m.*l.mirrorCount); };
    };
    const auto& fl = kPatternFrequencyList;
    ListSpec f;
    controls(f, fl);
    f.capacity = kPatternFrequencyCapacity;
    f.numberMin = 1;
    f.numberMax = kPatternFrequencyCapacity;
    f.numberRangeMessage = "Must be between 1 and 10";
    // A frequency is a float, so the integer slot is null and the real slot points at the page's
    // array; the cut field below does the reverse.
    ListField frequency{fl.ids.value, "%5.2f", nullptr, this->*fl.pageValues, nullptr,
                        [&fl](CParameter& m) { return static_cast<float*>(m.*fl.mirrorValues); }};
    frequency.realText = &RadiationFrequencyText;
    frequency.badTextMessage = kBadFrequency;
    f.fields = {frequency};
    // A frequency that is no finite number is refused like one of 0.
    f.itemRefusal = [](int, const std::vector<CString>& t) -> const char* {
        const double v = ReadRealText(t[0].c_str());
        return FrequencyFitsHertz(v) ? nullptr : kBadFrequency;
    };
    // The codes are those CheckRadiationPatternPage stores. The virtual box has no list of its
    // own, so its error is shown with the frequencies.
    f.pendingTexts = {{1, "The number of frequencies should be within 1 and 10 !!", false},
                      {2, "Frequency must be greater than zero !!", false},
                      {kVirtualBoxOutside, "The Virtual Box must lie inside the grid !!", false},
                      {kFrequencyTooHigh, "Frequency must be below 1e20 GHz !!", false}};
    // The only place that shows a frequency with three decimals.
    f.shrunk = [this](int n) {
        const float v = m_radiationFrequency[n];
        GetDlgItem(kPatternFrequencyList.ids.value)->SetWindowText(LosslessRealText(Fmt("%6.3f", double(v)), v));
    };
    f.numberEmptyWhenEmpty = true;
    f.confirmDelete = [] { return CRadiationPatternDeleteDlg().DoModal(); };
    // Pushed first, which makes the frequencies list 0 for Controls and m_tabStopList.
    m_lists.push_back(std::move(f));

    const auto& cl = kPatternCutList;
    ListSpec c;
    controls(c, cl);
    c.capacity = kPatternCutCapacity;
    c.numberMin = 1;
    c.numberMax = kPatternCutCapacity;
    c.numberRangeMessage = "Must be between 1 and 10";
    c.fields = {{cl.ids.value, "%d", this->*cl.pageValues, nullptr,
                 [&cl](CParameter& m) { return static_cast<int*>(m.*cl.mirrorValues); }, nullptr}};
    c.fields[0].badTextMessage = kBadPhi;
    c.itemRefusal = [](int, const std::vector<CString>& t) -> const char* {
        // Phi is read as a real number although it is stored as an integer, so 180.5 is refused
        // instead of passing as 180. Both 0 and 180 are accepted, and a value that is not a number
        // fails the comparisons.
        const double p = ReadRealText(t[0].c_str());
        return p >= 0.0 && p <= 180.0 ? nullptr : kBadPhi;
    };
    c.pendingTexts = {{1, "The number of cuts should be within 1 and 10 !!", false},
                      {2, "cut must be greater than zero !!", false}};
    c.numberEmptyWhenEmpty = true;
    c.confirmDelete = [] { return CRadiationPatternDeleteDlg().DoModal(); };
    m_lists.push_back(std::move(c));

    // One stop for both lists, from the frequency group.
    m_tabStopList = 0;
    m_tabStopCount = 1;
}

CRadiationPatternDlg::~CRadiationPatternDlg() = default;

// Binds controls only; the switch and the bounds are transferred by hand in OnInitDialog,
// OnCalculateRadiationPattern and OnOK.
void CRadiationPatternDlg::DoDataExchange(CDataExchange* pDX)
{
    CListPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CALCULATE_RADIATION_PATTERN, m_calculate);
    for (int b = 0; b < 6; ++b)
        DDX_Control(pDX, kBoxIds[b], m_box[b]);
}

BOOL CRadiationPatternDlg::OnInitDialog()
{
    // The base runs first because the calls below need m_calculate and m_box bound to their
    // controls.
    CListPage::OnInitDialog();
    m_calculate.SetCheck(m_calculateRadiationPattern == 1 ? BST_CHECKED : BST_UNCHECKED);
    const int bounds[6] = {m_virtualBoxImin, m_virtualBoxImax, m_virtualBoxJmin,
                           m_virtualBoxJmax, m_virtualBoxKmin, m_virtualBoxKmax};
    for (int b = 0; b < 6; ++b)
        m_box[b].SetWindowText(Fmt("%d", bounds[b]));
    // A pending error opens its list with its Number "Change" too.
    if (m_errRadiationFrequency != 0)
        Controls(0).numberChange.EnableWindow(TRUE);
    if (m_errRadiationCut != 0)
        Controls(1).numberChange.EnableWindow(TRUE);
    // Comes after the pending errors have enabled their buttons, so that a Reference circuit (code
    // 2) or a pattern that is not calculated has the last word.
    if (m_circuitCode == 2 || m_calculateRadiationPattern == 0) {
        EnableAllListControls(FALSE);
        EnableBoxAndLists(FALSE);
    }
    return TRUE;
}

// Leaves the Change, Delete and Number "Change" buttons alone. Callers that switch the page off
// therefore also call EnableAllListControls(FALSE).
void CRadiationPatternDlg::EnableBoxAndLists(BOOL enable)
{
    for (CEdit& e : m_box)
        e.EnableWindow(enable);
    for (int l = 0; l < 2; ++l) {
        Controls(l).number.EnableWindow(enable);
        Controls(l).no.EnableWindow(enable);
        Controls(l).list.EnableWindow(enable);
    }
}

// The member follows the check box at once, without waiting for OK. Counts, values and bounds are
// not cleared, so unchecking and checking again keeps the entries.
void CRadiationPatternDlg::OnCalculateRadiationPattern()
{
    m_calculateRadiationPattern = m_calculate.GetCheck() == BST_CHECKED ? 1 : 0;
    if (m_calculateRadiationPattern == 1) {
        EnableBoxAndLists(TRUE);
    } else {
        EnableAllListControls(FALSE);
        EnableBoxAndLists(FALSE);
    }
}

// The bounds are stored before the base handles OK, so the members are current by then. They are
// read even while the boxes are disabled, and their ranges are left to CheckRadiationPatternPage.
void CRadiationPatternDlg::OnOK()
{
    int* const bounds[6] = {&m_virtualBoxImin, &m_virtualBoxImax, &m_virtualBoxJmin,
                            &m_virtualBoxJmax, &m_virtualBoxKmin, &m_virtualBoxKmax};
    for (int b = 0; b < 6; ++b)
        *bounds[b] = ReadIntText(m_box[b].GetWindowText().c_str());
    CListPage::OnOK();
}

// Entries present in the lists are checked even when no pattern is calculated; only the box and
// the need for at least one entry depend on the switch.
bool CheckRadiationPatternPage(const CRadiationPatternDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    // A pattern that is calculated needs a frequency and a cut: the reader refuses a file without.
    const bool calculated = p.m_calculateRadiationPattern == 1;
    // Needed besides CheckList, which accepts a count of 0 because it then has no item to test.
    if (calculated && p.m_radiationFrequencyCount < 1) {
        e.m_errRadiationFrequency = 1;
        e.m_strRadiationFrequencyNo = "";
        return false;
    }
    if (!CheckList(p.m_radiationFrequencyCount, kPatternFrequencyCapacity, e.m_errRadiationFrequency,
                   e.m_strRadiationFrequencyNo, [&](int n) {
            const float f = p.m_radiationFrequency[n];
            // The test for a positive value comes first, so 0, a negative or a non-finite
            // frequency gets code 2, and only a positive finite one can be reported as too high.
            return !PositiveFrequency(f) ? 2 : !FrequencyFitsHertz(f) ? kFrequencyTooHigh : 0;
        }))
        return false;
    // The far field is taken on the faces of the virtual box, which must lie inside the grid.
    const auto inside = [](int start, int end, int max) { return 1 <= start && start < end && end <= max; };
    // With imax = 60, bounds of 1 and 60 pass, while 0 and 60 fail at the lower end and 5 and 5
    // fail because the box needs some extent along each axis.
    if (calculated &&
        !(inside(p.m_virtualBoxImin, p.m_virtualBoxImax, imax) && inside(p.m_virtualBoxJmin, p.m_virtualBoxJmax, jmax) &&
          inside(p.m_virtualBoxKmin, p.m_virtualBoxKmax, kmax))) {
        // The number stays empty because the error belongs to the box and not to one frequency.
        e.m_errRadiationFrequency = kVirtualBoxOutside;
        e.m_strRadiationFrequencyNo = "";
        return false;
    }
    if (calculated && p.m_radiationCutCount < 1) {
        e.m_errRadiationCut = 1;
        e.m_strRadiationCutNo = "";
        return false;
    }
    // Reached only when the frequencies and any required box have passed, so a cut error is never
    // stored beside a new frequency error. A phi of 180 passes and 181 gives code 2.
    return CheckList(p.m_radiationCutCount, kPatternCutCapacity, e.m_errRadiationCut, e.m_strRadiationCutNo,
                     [&](int n) {
        const int phi = p.m_radiationCutPhi[n];
        return phi < 0 || phi > 180 ? 2 : 0;
    });
}
