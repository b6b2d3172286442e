#include "CylindricalDielectricDlg.h"

#include <cmath>

#include "CylindricalDielectricDeleteDlg.h"
#include "Format.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"

namespace {

// l_1, l_2 cells below 1000; 0 <= c_1, c_2 <= 1000; 0 < radius <= 1000; 0 < eps <= 100;
// 0 <= loss <= 10; l_1 <= l_2. Texts in field order: c_1, c_2, radius, l_1, l_2, eps, loss.
bool CylinderFieldsHold(const std::vector<CString>& t)
{
    const double c1 = ReadRealText(t[0].c_str()), c2 = ReadRealText(t[1].c_str());
    const double radius = ReadRealText(t[2].c_str());
    const int l1 = ReadIntText(t[3].c_str()), l2 = ReadIntText(t[4].c_str());
    const double eps = ReadRealText(t[5].c_str()), loss = ReadRealText(t[6].c_str());
    return l1 >= 0 && l1 < 1000 && l2 >= 0 && l2 < 1000 && c1 >= 0.0 && c1 <= 1000.0 && c2 >= 0.0 && c2 <= 1000.0 &&
           radius > 0.0 && radius <= 1000.0 && float(eps) >= kSmallestPositiveValue && eps <= 100.0 && loss >= 0.0 && loss <= 10.0 && l1 <= l2;
}

} // namespace

BEGIN_MESSAGE_MAP(CCylindricalDielectricDlg, CListPage)
    ON_EN_UPDATE(IDC_CYL_DIEL_X_NUMBER, OnUpdateNormalXNumber)
    ON_BN_CLICKED(IDC_CYL_DIEL_X_NUMBER_CHANGE, OnChangeNormalXNumber)
    ON_EN_UPDATE(IDC_CYL_DIEL_X_NO, OnUpdateNormalXNo)
    ON_BN_CLICKED(IDC_CYL_DIEL_X_CHANGE, OnChangeNormalX)
    ON_BN_CLICKED(IDC_CYL_DIEL_X_DELETE, OnDeleteNormalX)
    ON_LBN_DBLCLK(IDC_CYL_DIEL_X_LIST, OnDblclkNormalXList)
    ON_EN_UPDATE(IDC_CYL_DIEL_Y_NUMBER, OnUpdateNormalYNumber)
    ON_BN_CLICKED(IDC_CYL_DIEL_Y_NUMBER_CHANGE, OnChangeNormalYNumber)
    ON_EN_UPDATE(IDC_CYL_DIEL_Y_NO, OnUpdateNormalYNo)
    ON_BN_CLICKED(IDC_CYL_DIEL_Y_CHANGE, OnChangeNormalY)
    ON_BN_CLICKED(IDC_CYL_DIEL_Y_DELETE, OnDeleteNormalY)
    ON_LBN_DBLCLK(IDC_CYL_DIEL_Y_LIST, OnDblclkNormalYList)
    ON_EN_UPDATE(IDC_CYL_DIEL_Z_NUMBER, OnUpdateNormalZNumber)
    ON_BN_CLICKED(IDC_CYL_DIEL_Z_NUMBER_CHANGE, OnChangeNormalZNumber)
    ON_EN_UPDATE(IDC_CYL_DIEL_Z_NO, OnUpdateNormalZNo)
    ON_BN_CLICKED(IDC_CYL_DIEL_Z_CHANGE, OnChangeNormalZ)
    ON_BN_CLICKED(IDC_CYL_DIEL_Z_DELETE, OnDeleteNormalZ)
    ON_LBN_DBLCLK(IDC_CYL_DIEL_Z_LIST, OnDblclkNormalZList)
END_MESSAGE_MAP()

CCylindricalDielectricDlg::CCylindricalDielectricDlg() : CListPage(IDD_CYLINDRICAL_DIELECTRIC)
{
    using FloatMirror = float* (*)(CParameter&);
    struct List {
        CylinderListParts cylinder;
        int ids[2];       // eps, loss
        float* reals[4];  // eps, loss, mu, magnetic loss
        FloatMirror mirrorReals[4];
    };
    const List lists[3] = {
        {{{IDC_CYL_DIEL_X_NUMBER, IDC_CYL_DIEL_X_NUMBER_CHANGE, IDC_CYL_DIEL_X_NO, IDC_CYL_DIEL_X_LIST, IDC_CYL_DIEL_X_C1, IDC_CYL_DIEL_X_C2, IDC_CYL_DIEL_X_RADIUS, IDC_CYL_DIEL_X_L1,
           IDC_CYL_DIEL_X_L2, IDC_CYL_DIEL_X_CHANGE, IDC_CYL_DIEL_X_DELETE},
          "Normal-to-X cylindrical dielectric", &m_cylindricalDielectricXCount, &m_errCylindricalDielectricX,
          &m_strCylindricalDielectricXNo, {m_cylindricalDielectricXC1, m_cylindricalDielectricXC2, m_cylindricalDielectricXRadius}, m_cylindricalDielectricXL1, m_cylindricalDielectricXL2,
          [](CParameter& m) { return &m.m_cylindricalDielectricXCount; },
          {[](CParameter& m) { return m.m_cylindricalDielectricXC1; }, [](CParameter& m) { return m.m_cylindricalDielectricXC2; },
           [](CParameter& m) { return m.m_cylindricalDielectricXRadius; }},
          [](CParameter& m) { return m.m_cylindricalDielectricXL1; }, [](CParameter& m) { return m.m_cylindricalDielectricXL2; }},
         {IDC_CYL_DIEL_X_EPS, IDC_CYL_DIEL_X_LOSS},
         {m_cylindricalDielectricXEps, m_cylindricalDielectricXLoss, m_cylindricalDielectricXMu, m_cylindricalDielectricXLossH},
         {[](CParameter& m) { return m.m_cylindricalDielectricXEps; }, [](CParameter& m) { return m.m_cylindricalDielectricXLoss; },
          [](CParameter& m) { return m.m_cylindricalDielectricXMu; }, [](CParameter& m) { return m.m_cylindricalDielectricXLossH; }}},
        {{{IDC_CYL_DIEL_Y_NUMBER, IDC_CYL_DIEL_Y_NUMBER_CHANGE, IDC_CYL_DIEL_Y_NO, IDC_CYL_DIEL_Y_LIST, IDC_CYL_DIEL_Y_C1, IDC_CYL_DIEL_Y_C2, IDC_CYL_DIEL_Y_RADIUS, IDC_CYL_DIEL_Y_L1,
           IDC_CYL_DIEL_Y_L2, IDC_CYL_DIEL_Y_CHANGE, IDC_CYL_DIEL_Y_DELETE},
          "Normal-to-Y cylindrical dielectric", &m_cylindricalDielectricYCount, &m_errCylindricalDielectricY,
          &m_strCylindricalDielectricYNo, {m_cylindricalDielectricYC1, m_cylindricalDielectricYC2, m_cylindricalDielectricYRadius}, m_cylindricalDielectricYL1, m_cylindricalDielectricYL2,
          [](CParameter& m) { return &m.m_cylindricalDielectricYCount; },
          {[](CParameter& m) { return m.m_cylindricalDielectricYC1; }, [](CParameter& m) { return m.m_cylindricalDielectricYC2; },
           [](CParameter& m) { return m.m_cylindricalDielectricYRadius; }},
          [](CParameter& m) { return m.m_cylindricalDielectricYL1; }, [](CParameter& m) { return m.m_cylindricalDielectricYL2; }},
         {IDC_CYL_DIEL_Y_EPS, IDC_CYL_DIEL_Y_LOSS},
         {m_cylindricalDielectricYEps, m_cylindricalDielectricYLoss, m_cylindricalDielectricYMu, m_cylindricalDielectricYLossH},
         {[](CParameter& m) { return m.m_cylindricalDielectricYEps; }, [](CParameter& m) { return m.m_cylindricalDielectricYLoss; },
          [](CParameter& m) { return m.m_cylindricalDielectricYMu; }, [](CParameter& m) { return m.m_cylindricalDielectricYLossH; }}},
        {{{IDC_CYL_DIEL_Z_NUMBER, IDC_CYL_DIEL_Z_NUMBER_CHANGE, IDC_CYL_DIEL_Z_NO, IDC_CYL_DIEL_Z_LIST, IDC_CYL_DIEL_Z_C1, IDC_CYL_DIEL_Z_C2, IDC_CYL_DIEL_Z_RADIUS, IDC_CYL_DIEL_Z_L1,
           IDC_CYL_DIEL_Z_L2, IDC_CYL_DIEL_Z_CHANGE, IDC_CYL_DIEL_Z_DELETE},
          "Normal-to-Z cylindrical dielectric", &m_cylindricalDielectricZCount, &m_errCylindricalDielectricZ,
          &m_strCylindricalDielectricZNo, {m_cylindricalDielectricZC1, m_cylindricalDielectricZC2, m_cylindricalDielectricZRadius}, m_cylindricalDielectricZL1, m_cylindricalDielectricZL2,
          [](CParameter& m) { return &m.m_cylindricalDielectricZCount; },
          {[](CParameter& m) { return m.m_cylindricalDielectricZC1; }, [](CParameter& m) { return m.m_cylindricalDielectricZC2; },
           [](CParameter& m) { return m.m_cylindricalDielectricZRadius; }},
          [](CParameter& m) { return m.m_cylindricalDielectricZL1; }, [](CParameter& m) { return m.m_cylindricalDielectricZL2; }},
         {IDC_CYL_DIEL_Z_EPS, IDC_CYL_DIEL_Z_LOSS},
         {m_cylindricalDielectricZEps, m_cylindricalDielectricZLoss, m_cylindricalDielectricZMu, m_cylindricalDielectricZLossH},
         {[](CParameter& m) { return m.m_cylindricalDielectricZEps; }, [](CParameter& m) { return m.m_cylindricalDielectricZLoss; },
          [](CParameter& m) { return m.m_cylindricalDielectricZMu; }, [](CParameter& m) { return m.m_cylindricalDielectricZLossH; }}},
    };
    for (const List& a : lists) {
        ListSpec s = CylinderListSpec(a.cylinder, kDielectricCylinderCapacity);
        s.fields.push_back({a.ids[0], "%5.2f", nullptr, a.reals[0], nullptr, a.mirrorReals[0]});
        s.fields.push_back({a.ids[1], "%5.2f", nullptr, a.reals[1], nullptr, a.mirrorReals[1]});
        s.hiddenFields = {
            {0, "", nullptr, a.reals[2], nullptr, a.mirrorReals[2]},
            {0, "", nullptr, a.reals[3], nullptr, a.mirrorReals[3]},
        };
        s.itemCheck = &CylinderFieldsHold;
        float* mu = a.reals[2];
        float* lossH = a.reals[3];
        s.fixedFields = [mu, lossH](int n) {
            mu[n] = 1.0f;
            lossH[n] = 0.0f;
        };
        s.pendingTexts = {
            {1, "The number of cylindrical dielectric should be within 1 and 30 !!", false},
            {2, "\nc_1 or c_2 can't be zero !!", true},
            {3, "\nl_1 and l_2 can't both be zero !!", true},
            {4, "\nRadius can't be zero !!", true},
            {5, "\nEpsilon can't be zero !!", true},
            {6, "\nMu can't be zero !!", true},
            {7, "\nl_1 can't be greater than l_2 !!", true},
            {8, "\nl_1 must be within 0 and 1000 !!", true},
            {9, "\nl_2 must be within 0 and 1000 !!", true},
            {10, "\nc_1 must be within 0 and 1000 !!", true},
            {11, "\nc_2 must be within 0 and 1000 !!", true},
            {12, "\nRadius must be within 0 and 1000 !!", true},
            {13, "\nEpsilon must be within 0 and 100 !!", true},
            {14, "\nMetal loss must be within 0 and 10 !!", true},
            {15, "\nEpsilon and Mu must be at least 1e-30 and the losses not negative !!", true},
            {16, "\nl_2 must not be beyond the domain !!", true},
        };
        s.confirmDelete = [] { return CCylindricalDielectricDeleteDlg().DoModal(); };
        s.numberEmptyWhenEmpty = true;
        m_lists.push_back(std::move(s));
    }
}

CCylindricalDielectricDlg::~CCylindricalDielectricDlg() = default;

ListSpec CylinderListSpec(const CylinderListParts& a, int capacity)
{
    ListSpec s;
    s.caption = a.caption;
    s.numberEditId = a.ids[0];
    s.numberChangeId = a.ids[1];
    s.noEditId = a.ids[2];
    s.listBoxId = a.ids[3];
    s.changeId = a.ids[9];
    s.deleteId = a.ids[10];
    s.capacity = capacity;
    s.numberMin = 1;
    s.numberMax = capacity;
    s.numberRangeMessage = "Must be between 1 and 30";
    s.itemMessage = "The input parameters contain error !!";
    s.count = a.count;
    s.errorCode = a.err;
    s.errorItemNo = a.no;
    s.fields = {
        {a.ids[4], "%5.2f", nullptr, a.reals[0], nullptr, a.mirrorReals[0]},
        {a.ids[5], "%5.2f", nullptr, a.reals[1], nullptr, a.mirrorReals[1]},
        {a.ids[6], "%5.2f", nullptr, a.reals[2], nullptr, a.mirrorReals[2]},
        {a.ids[7], "%d", a.l1, nullptr, a.mirrorL1, nullptr},
        {a.ids[8], "%d", a.l2, nullptr, a.mirrorL2, nullptr},
    };
    s.mirrorCount = a.mirrorCount;
    return s;
}

bool CheckCylindricalDielectricPage(const CCylindricalDielectricDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    struct List {
        int count;
        const float *c1, *c2;
        const int *l1, *l2;
        const float *radius, *eps, *loss, *mu, *lossH;
        int& code;
        CString& no;
    };
    const List lists[3] = {
        {p.m_cylindricalDielectricXCount, p.m_cylindricalDielectricXC1, p.m_cylindricalDielectricXC2, p.m_cylindricalDielectricXL1, p.m_cylindricalDielectricXL2, p.m_cylindricalDielectricXRadius, p.m_cylindricalDielectricXEps, p.m_cylindricalDielectricXLoss, p.m_cylindricalDielectricXMu, p.m_cylindricalDielectricXLossH,
         e.m_errCylindricalDielectricX, e.m_strCylindricalDielectricXNo},
        {p.m_cylindricalDielectricYCount, p.m_cylindricalDielectricYC1, p.m_cylindricalDielectricYC2, p.m_cylindricalDielectricYL1, p.m_cylindricalDielectricYL2, p.m_cylindricalDielectricYRadius, p.m_cylindricalDielectricYEps, p.m_cylindricalDielectricYLoss, p.m_cylindricalDielectricYMu, p.m_cylindricalDielectricYLossH,
         e.m_errCylindricalDielectricY, e.m_strCylindricalDielectricYNo},
        {p.m_cylindricalDielectricZCount, p.m_cylindricalDielectricZC1, p.m_cylindricalDielectricZC2, p.m_cylindricalDielectricZL1, p.m_cylindricalDielectricZL2, p.m_cylindricalDielectricZRadius, p.m_cylindricalDielectricZEps, p.m_cylindricalDielectricZLoss, p.m_cylindricalDielectricZMu, p.m_cylindricalDielectricZLossH,
         e.m_errCylindricalDielectricZ, e.m_strCylindricalDielectricZNo},
    };
    const int axisCells[3] = {imax, jmax, kmax};
    // A range test fails a value that is no finite number too.
    const auto outside = [](float v, float hi) { return !std::isfinite(v) || v < 0.0f || v >= hi; };
    for (const List& s : lists) {
        const bool pass = CheckList(s.count, kDielectricCylinderCapacity, s.code, s.no, [&](int n) {
            int code = 0;
            if (s.c1[n] == 0.0f || s.c2[n] == 0.0f)
                code = 2;
            else if (s.l1[n] == 0 && s.l2[n] == 0)
                code = 3;
            else if (s.radius[n] == 0.0f)
                code = 4;
            else if (s.eps[n] == 0.0f)
                code = 5;
            else if (s.mu[n] == 0.0f || !std::isfinite(s.mu[n]) || !std::isfinite(s.lossH[n]))
                code = 6;
            else if (s.l1[n] > s.l2[n])
                code = 7;
            else if (s.l1[n] < 0 || s.l1[n] >= 1000)
                code = 8;
            else if (s.l2[n] < 0 || s.l2[n] >= 1000)
                code = 9;
            else if (outside(s.c1[n], 1000.0f))
                code = 10;
            else if (outside(s.c2[n], 1000.0f))
                code = 11;
            else if (outside(s.radius[n], 1000.0f))
                code = 12;
            else if (outside(s.eps[n], 100.0f))
                code = 13;
            else if (outside(s.loss[n], 10.0f))
                code = 14;
            else if (!MaterialFits(s.eps[n], s.loss[n], s.mu[n], s.lossH[n]))
                code = 15;
            // The cylinder's extent runs along its own axis, whose cells the domain bounds.
            else if (s.l2[n] > axisCells[&s - lists])
                code = 16;
            return code;
        });
        if (!pass)
            return false;
    }
    return true;
}
