#include "NormalDielectricDlg.h"

#include <cmath>

#include "Format.h"
#include "NormalDielectricDeleteDlg.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"

namespace {

// Indices are cell indices below 1000, each range in order; 0 < eps <= 100, 0 <= loss <= 100.
bool BoxFieldsHold(const std::vector<CString>& t)
{
    int index[6];
    for (int f = 0; f < 6; ++f) {
        index[f] = ReadIntText(t[size_t(f)].c_str());
        if (index[f] < 0 || index[f] >= kMaxCells)
            return false;
    }
    const double eps = ReadRealText(t[6].c_str());
    const double loss = ReadRealText(t[7].c_str());
    if (!(float(eps) >= kSmallestPositiveValue) || !(eps <= 100.0) || !(loss >= 0.0) || !(loss <= 100.0))
        return false;
    return index[0] <= index[1] && index[2] <= index[3] && index[4] <= index[5];
}

} // namespace

BEGIN_MESSAGE_MAP(CNormalDielectricDlg, CListPage)
    ON_LBN_DBLCLK(IDC_NORMAL_DIELECTRIC_LIST, OnDblclkNormalDielectricList)
    ON_BN_CLICKED(IDC_NORMAL_DIELECTRIC_CHANGE, OnChangeNormalDielectric)
    ON_BN_CLICKED(IDC_NORMAL_DIELECTRIC_DELETE, OnDeleteNormalDielectric)
    ON_BN_CLICKED(IDC_NORMAL_DIELECTRIC_NUMBER_CHANGE, OnChangeNormalDielectricNumber)
    ON_EN_UPDATE(IDC_NORMAL_DIELECTRIC_NO, OnUpdateNormalDielectricNo)
    ON_EN_UPDATE(IDC_NORMAL_DIELECTRIC_NUMBER, OnUpdateNormalDielectricNumber)
END_MESSAGE_MAP()

CNormalDielectricDlg::CNormalDielectricDlg() : CListPage(IDD_NORMAL_DIELECTRIC)
{
    ListSpec s;
    s.caption = "Normal Dielectric";
    s.numberEditId = IDC_NORMAL_DIELECTRIC_NUMBER;
    s.numberChangeId = IDC_NORMAL_DIELECTRIC_NUMBER_CHANGE;
    s.noEditId = IDC_NORMAL_DIELECTRIC_NO;
    s.listBoxId = IDC_NORMAL_DIELECTRIC_LIST;
    s.changeId = IDC_NORMAL_DIELECTRIC_CHANGE;
    s.deleteId = IDC_NORMAL_DIELECTRIC_DELETE;
    s.capacity = kDielectricBoxCapacity;
    s.numberMin = 1;
    s.numberMax = kDielectricBoxCapacity;
    s.numberRangeMessage = "Must be between 1 and 200";
    s.itemMessage = "The input parameters contain errors !!";
    s.count = &m_normalDielectricCount;
    s.errorCode = &m_errNormalDielectric;
    s.errorItemNo = &m_strNormalDielectricNo;
    s.fields = {
        {IDC_NORMAL_DIELECTRIC_IS, "%d", m_normalDielectricIs, nullptr,
         [](CParameter& m) { return m.m_normalDielectricIs; }},
        {IDC_NORMAL_DIELECTRIC_IE, "%d", m_normalDielectricIe, nullptr,
         [](CParameter& m) { return m.m_normalDielectricIe; }},
        {IDC_NORMAL_DIELECTRIC_JS, "%d", m_normalDielectricJs, nullptr,
         [](CParameter& m) { return m.m_normalDielectricJs; }},
        {IDC_NORMAL_DIELECTRIC_JE, "%d", m_normalDielectricJe, nullptr,
         [](CParameter& m) { return m.m_normalDielectricJe; }},
        {IDC_NORMAL_DIELECTRIC_KS, "%d", m_normalDielectricKs, nullptr,
         [](CParameter& m) { return m.m_normalDielectricKs; }},
        {IDC_NORMAL_DIELECTRIC_KE, "%d", m_normalDielectricKe, nullptr,
         [](CParameter& m) { return m.m_normalDielectricKe; }},
        {IDC_NORMAL_DIELECTRIC_EPS, "%5.2f", nullptr, m_normalDielectricEps, nullptr,
         [](CParameter& m) { return m.m_normalDielectricEps; }},
        {IDC_NORMAL_DIELECTRIC_LOSS, "%5.2f", nullptr, m_normalDielectricLoss, nullptr,
         [](CParameter& m) { return m.m_normalDielectricLoss; }},
    };
    s.hiddenFields = {
        {0, "", nullptr, m_normalDielectricMu, nullptr, [](CParameter& m) { return m.m_normalDielectricMu; }},
        {0, "", nullptr, m_normalDielectricLossH, nullptr, [](CParameter& m) { return m.m_normalDielectricLossH; }},
    };
    s.mirrorCount = [](CParameter& m) { return &m.m_normalDielectricCount; };
    s.itemCheck = &BoxFieldsHold;
    s.fixedFields = [this](int n) {
        m_normalDielectricMu[n] = 1.0f;
        m_normalDielectricLossH[n] = 0.0f;
    };
    s.pendingTexts = {
        {1, "The number of normal dielectric should be within 1 and 200 !!", false},
        {2, "\nX-direction can't both be zero !!", true},
        {3, "\nY-direction can't both be zero !!", true},
        {4, "\nZ-direction can't both be zero !!", true},
        {5, "\nX-, Y- and Z-direction can't be all the same !!", true},
        {6, "\nEpsilon can't be zero !!", true},
        {7, "\nMu can't be zero !!", true},
        {8, "\nThe input position contains errors !!", true},
        {9, "\nEpsilon and Mu must be at least 1e-30 and the losses not negative !!", true},
        {kNoDielectric, "There must be at least one dielectric !!", false},
    };
    s.confirmDelete = [] { return CNormalDielectricDeleteDlg().DoModal(); };
    s.noEditOpensEditsOnly = true;
    s.numberRefusalShowsTyped = true;
    m_lists.push_back(std::move(s));
}

CNormalDielectricDlg::~CNormalDielectricDlg() = default;

bool CheckNormalDielectricPage(const CNormalDielectricDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    return CheckList(p.m_normalDielectricCount, kDielectricBoxCapacity, e.m_errNormalDielectric,
                     e.m_strNormalDielectricNo, [&](int n) {
        const BoxRanges box{p.m_normalDielectricIs[n], p.m_normalDielectricIe[n], p.m_normalDielectricJs[n],
                            p.m_normalDielectricJe[n], p.m_normalDielectricKs[n], p.m_normalDielectricKe[n]};
        if (const int zero = BoxZeroCode(box))
            return zero;
        if (box.is == box.ie || box.js == box.je || box.ks == box.ke)
            return 5;
        // A value that is no finite number fails as a zero would.
        if (p.m_normalDielectricEps[n] == 0.0f || !std::isfinite(p.m_normalDielectricEps[n]) ||
            !std::isfinite(p.m_normalDielectricLoss[n]))
            return 6;
        if (p.m_normalDielectricMu[n] == 0.0f || !std::isfinite(p.m_normalDielectricMu[n]) ||
            !std::isfinite(p.m_normalDielectricLossH[n]))
            return 7;
        if (!BoxInDomain(box, imax, jmax, kmax))
            return 8;
        if (!MaterialFits(p.m_normalDielectricEps[n], p.m_normalDielectricLoss[n], p.m_normalDielectricMu[n],
                          p.m_normalDielectricLossH[n]))
            return 9;
        return 0;
    });
}
