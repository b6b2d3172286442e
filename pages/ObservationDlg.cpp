#include "ObservationDlg.h"

#include <algorithm>
#include <memory>

#include "Format.h"
#include "MessageBox.h"
#include "ObservationDeleteDlg.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"

namespace {

constexpr int kProgressPoints = 2;
// The cells the solver sums for one observation point.
constexpr int kObservationCellLimit = 50;

// The six index texts follow the component: cell indices 0..999, start <= end per axis.
bool PositionsHold(const std::vector<CString>& t)
{
    int v[6];
    for (int f = 0; f < 6; ++f) {
        v[f] = ReadIntText(t[size_t(f + 1)].c_str());
        if (v[f] < 0 || v[f] >= kMaxCells)
            return false;
    }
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
    ListSpec s;
    s.caption = "Observation";
    s.numberEditId = IDC_OBSERVATION_NUMBER;
    s.numberChangeId = IDC_OBSERVATION_NUMBER_CHANGE;
    s.noEditId = IDC_OBSERVATION_NO;
    s.listBoxId = IDC_OBSERVATION_LIST;
    s.changeId = IDC_OBSERVATION_CHANGE;
    s.deleteId = IDC_OBSERVATION_DELETE;
    s.capacity = kObservationCapacity;
    s.numberMin = 1;
    s.numberMax = kObservationCapacity;
    s.numberRangeMessage = "Must be between 1 and 50";
    s.count = &m_observationCount;
    s.errorCode = &m_errObservation;
    s.errorItemNo = &m_strObservationNo;
    s.mirrorCount = [](CParameter& m) { return &m.m_observationCount; };

    auto component = std::make_shared<ListChoice>();
    component->texts = {"Ex", "Ey", "Ez"};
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

    ListField componentField{IDC_OBSERVATION_PO, "", nullptr, nullptr};
    componentField.choice = component;
    componentField.moreInts = {m_observationDirection};
    componentField.moreMirrorInts = {[](CParameter& m) { return m.m_observationDirection; }};
    ListField progressField{IDC_OBSERVATION_PROGRESS, "", nullptr, nullptr};
    progressField.choice = progress;
    progressField.moreInts = {m_observationProgress};
    progressField.moreMirrorInts = {[](CParameter& m) { return m.m_observationProgress; }};

    s.fields = {
        componentField,
        {IDC_OBSERVATION_IS, "%d", m_observationIs, nullptr, [](CParameter& m) { return m.m_observationIs; }, nullptr},
        {IDC_OBSERVATION_IE, "%d", m_observationIe, nullptr, [](CParameter& m) { return m.m_observationIe; }, nullptr},
        {IDC_OBSERVATION_JS, "%d", m_observationJs, nullptr, [](CParameter& m) { return m.m_observationJs; }, nullptr},
        {IDC_OBSERVATION_JE, "%d", m_observationJe, nullptr, [](CParameter& m) { return m.m_observationJe; }, nullptr},
        {IDC_OBSERVATION_KS, "%d", m_observationKs, nullptr, [](CParameter& m) { return m.m_observationKs; }, nullptr},
        {IDC_OBSERVATION_KE, "%d", m_observationKe, nullptr, [](CParameter& m) { return m.m_observationKe; }, nullptr},
        progressField,
    };
    s.itemRefusal = [this](int n, const std::vector<CString>& t) -> const char* {
        if (!PositionsHold(t))
            return "The input position is not valid !!";
        if (t[7] == "*" && m_observationProgress[n] != 1 && CountProgressPoints() >= kProgressPoints)
            return "Error !! Progress number exceeds 2 !!";
        return nullptr;
    };
    s.newItem = [this](int n) { m_observationDirection[n] = 3; };
    s.committed = [this] { m_progressPointCount = CountProgressPoints(); };
    s.filled = [this] {
        m_progressPointCount = CountProgressPoints();
        if (m_progressPointCount > kProgressPoints)
            AfxMessageBox("Warning!! Number of progress points exceeds 2", MB_OK | MB_ICONEXCLAMATION);
    };
    s.pendingTexts = {
        {1, "The number of observations should be within 1 and 50 !!", false},
        {2, "\nX-direction are all zero !!", true},
        {3, "\nY-direction are all zero !!", true},
        {4, "\nZ-direction are all zero !!", true},
        {5, "\nX-, Y- and Z-direction can not be all the same !!", true},
        {6, "\nThe input position is not valid !!", true},
        {7, "\nThe observation covers more than 50 cells !!", true},
        {8, "\nThe observation path must end before the last cell of its direction !!", true},
    };
    s.confirmDelete = [] { return CObservationDeleteDlg().DoModal(); };
    s.numberEmptyWhenEmpty = true;
    m_lists.push_back(std::move(s));
}

CObservationDlg::~CObservationDlg() = default;

int CObservationDlg::CountProgressPoints() const
{
    const int count = std::clamp(m_observationCount, 0, kObservationCapacity);
    return int(std::count(m_observationProgress + 1, m_observationProgress + count + 1, 1));
}

BOOL CObservationDlg::OnInitDialog()
{
    CListPage::OnInitDialog();
    if (m_circuitCode == 2)
        EnableAllListControls(FALSE);
    return TRUE;
}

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
    return CheckList(p.m_observationCount, kObservationCapacity, e.m_errObservation, e.m_strObservationNo, [&](int n) {
        const BoxRanges b{p.m_observationIs[n], p.m_observationIe[n], p.m_observationJs[n],
                          p.m_observationJe[n], p.m_observationKs[n], p.m_observationKe[n]};
        if (const int code = PlacedBoxCode(b, imax, jmax, kmax))
            return code;
        // The solver sums at most 50 cells, and a path cell reaches the next node along its
        // direction.
        const long long cells = (b.ie - b.is + 1LL) * (b.je - b.js + 1LL) * (b.ke - b.ks + 1LL);
        if (cells > kObservationCellLimit)
            return 7;
        const int direction = p.m_observationDirection[n];
        const int pathEnd[4] = {0, b.ie, b.je, b.ke};
        const int size[4] = {0, imax, jmax, kmax};
        if (direction >= 1 && direction <= 3 && pathEnd[direction] > size[direction] - 1)
            return 8;
        return 0;
    });
}
