/*
 * Sets up the observation list for the shared list engine and checks its items. The constructor
 * turns the descriptor kObservationList into one ListSpec, whose pointers and lambdas refer to
 * this page's own arrays, and the message handlers then work on it as list 0. An item's texts must
 * pass the refusal rule, while CheckObservationPage tests the stored numbers against the domain
 * size. Item arrays are 1-based, and the progress marks are recounted through the committed and
 * filled callbacks.
 */
#include "ObservationDlg.h"

#include <algorithm>
#include <memory>

#include "Format.h"
#include "MessageBox.h"
#include "ObservationDeleteDlg.h"
#include "ObservationList.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"

namespace {

constexpr int kProgressPoints = 2;
constexpr const char* kBadPosition = "The input position is not valid !!";

// The six index texts follow the component: cell indices 0..999, start <= end per axis.
bool PositionsHold(const std::vector<CString>& t)
{
    // Text 0 is the component and is skipped, so index f comes from text f + 1; the caller must
    // pass at least seven texts.
    int v[6];
    for (int f = 0; f < 6; ++f) {
        v[f] = ReadIntText(t[size_t(f + 1)].c_str());
        if (v[f] < 0 || v[f] >= kMaxCells)
            return false;
    }
    // Equal ends pass: 4..4 is one cell thick, while 5..4 is refused.
    return v[0] <= v[1] && v[2] <= v[3] && v[4] <= v[5];
}

} // namespace

BEGIN_MESSAGE_MAP(CObservationDlg, CListPage)
    ON_LBN_DBLCLK(IDC_OBSERVATION_LIST, OnDblclkObservationList)
    ON_BN_CLICKED(IDC_OBSERVATION_CHANGE, OnChangeObservation)
    ON_BN_CLICKED(IDC_OBSERVATION_DELETE, OnDeleteObservation)
    ON_BN_CLICKED(IDC_OBSERVATION_NUMBER_CHANGE, OnChangeObservationNumber)
    ON_EN_UPDATE(IDC_OBSERVATION_NO, OnUpdateObservationNo)
    ON_EN_UPDATE(IDC_OBSERVATION_NUMBER, OnUpdateObservationNumber)
END_MESSAGE_MAP()

CObservationDlg::CObservationDlg() : CListPage(IDD_OBSERVATION)
{
    // The lambdas below outlive this constructor; capturing l by reference is valid because it
    // names the global descriptor, not a local object.
    const ObservationList& l = kObservationList;
    ListSpec s;
    SetListControls(s, l.caption, l);
    s.capacity = kObservationCapacity;
    s.numberMin = 1;
    s.numberMax = kObservationCapacity;
    s.numberRangeMessage = "Must be between 1 and 50";
    s.count = &(this->*l.pageCount);
    s.errorCode = &(this->*l.pageErr);
    s.errorItemNo = &(this->*l.pageNo);
    s.mirrorCount = [&l](CParameter& m) { return &(m.*l.mirrorCount); };
    // Builds the accessor for column f. The inner lambda copies f, since the loop variable passed
    // in is gone when the accessor runs.
    const auto mirror = [&l](int f) {
        return [&l, f](CParameter& m) { return static_cast<int*>(m.*l.mirrorFields[f]); };
    };

    auto component = std::make_shared<ListChoice>();
    component->texts = {"Ex", "Ey", "Ez"};
    // Codes are 1-based and choices 0-based: code 3 gives index 2 (Ez), and a code outside 1..3
    // gives -1, no choice.
    component->indexOf = [this](int n) {
        const int code = m_observationDirection[n];
        return code >= 1 && code <= 3 ? code - 1 : -1;
    };
    // With nothing selected the item keeps its component.
    component->store = [this](int n, int i) {
        if (i >= 0)
            m_observationDirection[n] = i + 1;
    };
    component->textWithout = [this](int n) { return CString(Fmt("%d", m_observationDirection[n])); };

    auto progress = std::make_shared<ListChoice>();
    progress->texts = {" ", "*"};
    progress->checkBox = true;
    progress->indexOf = [this](int n) { return m_observationProgress[n] == 1 ? 1 : 0; };
    progress->store = [this](int n, int i) { m_observationProgress[n] = i == 1 ? 1 : 0; };

    ListField componentField{l.fieldIds[0], "", nullptr, nullptr};
    componentField.choice = component;
    componentField.moreInts = {this->*l.pageFields[0]};
    componentField.moreMirrorInts = {mirror(0)};
    ListField progressField{l.progressId, "", nullptr, nullptr};
    progressField.choice = progress;
    progressField.moreInts = {this->*l.pageProgress};
    progressField.moreMirrorInts = {[&l](CParameter& m) { return static_cast<int*>(m.*l.mirrorProgress); }};

    s.fields = {componentField};
    for (int f = 1; f < l.kFields; ++f)
        s.fields.push_back({l.fieldIds[f], "%d", this->*l.pageFields[f], nullptr, mirror(f), nullptr});
    // This runs before the progress field is added, so only the component and the six indices get
    // the position message.
    for (ListField& f : s.fields)
        f.badTextMessage = kBadPosition;
    // The mark must stay the eighth field, because the refusal below reads it as t[7].
    s.fields.push_back(progressField);
    s.itemRefusal = [this](int n, const std::vector<CString>& t) -> const char* {
        if (!PositionsHold(t))
            return kBadPosition;
        // An item that already has the mark may keep it. With items 2 and 5 marked, changing item
        // 2 passes, but marking item 3 is refused.
        if (t[7] == "*" && m_observationProgress[n] != 1 && CountProgressPoints() >= kProgressPoints)
            return "Error !! Progress number exceeds 2 !!";
        return nullptr;
    };
    s.newItem = [this](int n) { m_observationDirection[n] = 3; };
    s.committed = [this] { m_progressPointCount = CountProgressPoints(); };
    s.filled = [this] {
        m_progressPointCount = CountProgressPoints();
        // This only warns: surplus marks stay on their items.
        if (m_progressPointCount > kProgressPoints)
            AfxMessageBox("Warning!! Number of progress points exceeds 2", MB_OK | MB_ICONEXCLAMATION);
    };
    for (int code = 1; code <= 8; ++code)
        s.pendingTexts.push_back({code, ObservationText(code), code != 1});
    s.confirmDelete = [] { return CObservationDeleteDlg().DoModal(); };
    s.numberEmptyWhenEmpty = true;
    m_lists.push_back(std::move(s));
}

CObservationDlg::~CObservationDlg() = default;

int CObservationDlg::CountProgressPoints() const
{
    // The clamp keeps a bad count from running past the array. Slot 0 is skipped, so a count of 3
    // examines elements 1, 2 and 3.
    const int count = std::clamp(m_observationCount, 0, kObservationCapacity);
    return int(std::count(m_observationProgress + 1, m_observationProgress + count + 1, 1));
}

BOOL CObservationDlg::OnInitDialog()
{
    // The base initialisation comes first, so that the lock is applied to a page already set up;
    // m_circuitCode must be set before this call.
    CListPage::OnInitDialog();
    if (m_circuitCode == 2)
        EnableAllListControls(FALSE);
    return TRUE;
}

// With items 2, 4 and 5 flagged and a count of 6, the points become 2 and 4. A count of 0 gives 0
// and 0.
void ProgressPointsFromFlags(const int* flags, int count, int& point1, int& point2)
{
    point1 = 0;
    point2 = 0;
    for (int n = 1; n <= count; ++n) {
        if (flags[n] != 1)
            continue;
        if (point1 == 0)
            point1 = n;
        else if (point2 == 0)
            point2 = n;
    }
}

bool CheckObservationPage(const CObservationDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    const ObservationList& l = kObservationList;
    // The lambda gathers item n's seven columns into one record and passes afterOk as true, which
    // adds the cell limit and path end tests.
    return CheckList(p.*l.pageCount, kObservationCapacity, e.*l.err, e.*l.no_, [&](int n) {
        int v[ObservationList::kFields];
        ObservationAt(p, l.pageFields, n, v);
        return ObservationCode(v, true, imax, jmax, kmax);
    });
}
