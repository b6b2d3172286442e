#include "CylindricalPECDlg.h"

#include <cmath>

#include "CylindricalPECDeleteDlg.h"
#include "Format.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"

namespace {

// l_1, l_2 cells below 1000; 0 <= c_1, c_2 <= 1000; 0 < radius <= 1000; l_1 <= l_2. Texts in
// field order: c_1, c_2, radius, l_1, l_2.
bool PecCylinderFieldsHold(const std::vector<CString>& t)
{
    const double c1 = ReadRealText(t[0].c_str()), c2 = ReadRealText(t[1].c_str());
    const double radius = ReadRealText(t[2].c_str());
    const int l1 = ReadIntText(t[3].c_str()), l2 = ReadIntText(t[4].c_str());
    return l1 >= 0 && l1 < 1000 && l2 >= 0 && l2 < 1000 && c1 >= 0.0 && c1 <= 1000.0 && c2 >= 0.0 && c2 <= 1000.0 &&
           radius > 0.0 && radius <= 1000.0 && l1 <= l2;
}

} // namespace

BEGIN_MESSAGE_MAP(CCylindricalPECDlg, CListPage)
    ON_EN_UPDATE(IDC_CYL_PEC_X_NUMBER, OnUpdateNormalXNumber)
    ON_BN_CLICKED(IDC_CYL_PEC_X_NUMBER_CHANGE, OnChangeNormalXNumber)
    ON_EN_UPDATE(IDC_CYL_PEC_X_NO, OnUpdateNormalXNo)
    ON_BN_CLICKED(IDC_CYL_PEC_X_CHANGE, OnChangeNormalX)
    ON_BN_CLICKED(IDC_CYL_PEC_X_DELETE, OnDeleteNormalX)
    ON_LBN_DBLCLK(IDC_CYL_PEC_X_LIST, OnDblclkNormalXList)
    ON_EN_UPDATE(IDC_CYL_PEC_Y_NUMBER, OnUpdateNormalYNumber)
    ON_BN_CLICKED(IDC_CYL_PEC_Y_NUMBER_CHANGE, OnChangeNormalYNumber)
    ON_EN_UPDATE(IDC_CYL_PEC_Y_NO, OnUpdateNormalYNo)
    ON_BN_CLICKED(IDC_CYL_PEC_Y_CHANGE, OnChangeNormalY)
    ON_BN_CLICKED(IDC_CYL_PEC_Y_DELETE, OnDeleteNormalY)
    ON_LBN_DBLCLK(IDC_CYL_PEC_Y_LIST, OnDblclkNormalYList)
    ON_EN_UPDATE(IDC_CYL_PEC_Z_NUMBER, OnUpdateNormalZNumber)
    ON_BN_CLICKED(IDC_CYL_PEC_Z_NUMBER_CHANGE, OnChangeNormalZNumber)
    ON_EN_UPDATE(IDC_CYL_PEC_Z_NO, OnUpdateNormalZNo)
    ON_BN_CLICKED(IDC_CYL_PEC_Z_CHANGE, OnChangeNormalZ)
    ON_BN_CLICKED(IDC_CYL_PEC_Z_DELETE, OnDeleteNormalZ)
    ON_LBN_DBLCLK(IDC_CYL_PEC_Z_LIST, OnDblclkNormalZList)
END_MESSAGE_MAP()

CCylindricalPECDlg::CCylindricalPECDlg() : CListPage(IDD_CYLINDRICAL_PEC)
{
    using List = CylinderListParts;
    const List lists[3] = {
        {{IDC_CYL_PEC_X_NUMBER, IDC_CYL_PEC_X_NUMBER_CHANGE, IDC_CYL_PEC_X_NO, IDC_CYL_PEC_X_LIST, IDC_CYL_PEC_X_C1,
          IDC_CYL_PEC_X_C2, IDC_CYL_PEC_X_RADIUS, IDC_CYL_PEC_X_L1, IDC_CYL_PEC_X_L2, IDC_CYL_PEC_X_CHANGE,
          IDC_CYL_PEC_X_DELETE},
         "Normal-to-X cylindrical PEC", &m_cylindricalPECXCount, &m_errCylindricalPECX, &m_strCylindricalPECXNo,
         {m_cylindricalPECXC1, m_cylindricalPECXC2, m_cylindricalPECXRadius}, m_cylindricalPECXL1, m_cylindricalPECXL2, [](CParameter& m) { return &m.m_cylindricalPECXCount; },
         {[](CParameter& m) { return m.m_cylindricalPECXC1; }, [](CParameter& m) { return m.m_cylindricalPECXC2; },
          [](CParameter& m) { return m.m_cylindricalPECXRadius; }},
         [](CParameter& m) { return m.m_cylindricalPECXL1; }, [](CParameter& m) { return m.m_cylindricalPECXL2; }},
        {{IDC_CYL_PEC_Y_NUMBER, IDC_CYL_PEC_Y_NUMBER_CHANGE, IDC_CYL_PEC_Y_NO, IDC_CYL_PEC_Y_LIST, IDC_CYL_PEC_Y_C1,
          IDC_CYL_PEC_Y_C2, IDC_CYL_PEC_Y_RADIUS, IDC_CYL_PEC_Y_L1, IDC_CYL_PEC_Y_L2, IDC_CYL_PEC_Y_CHANGE,
          IDC_CYL_PEC_Y_DELETE},
         "Normal-to-Y cylindrical PEC", &m_cylindricalPECYCount, &m_errCylindricalPECY, &m_strCylindricalPECYNo,
         {m_cylindricalPECYC1, m_cylindricalPECYC2, m_cylindricalPECYRadius}, m_cylindricalPECYL1, m_cylindricalPECYL2, [](CParameter& m) { return &m.m_cylindricalPECYCount; },
         {[](CParameter& m) { return m.m_cylindricalPECYC1; }, [](CParameter& m) { return m.m_cylindricalPECYC2; },
          [](CParameter& m) { return m.m_cylindricalPECYRadius; }},
         [](CParameter& m) { return m.m_cylindricalPECYL1; }, [](CParameter& m) { return m.m_cylindricalPECYL2; }},
        {{IDC_CYL_PEC_Z_NUMBER, IDC_CYL_PEC_Z_NUMBER_CHANGE, IDC_CYL_PEC_Z_NO, IDC_CYL_PEC_Z_LIST, IDC_CYL_PEC_Z_C1,
          IDC_CYL_PEC_Z_C2, IDC_CYL_PEC_Z_RADIUS, IDC_CYL_PEC_Z_L1, IDC_CYL_PEC_Z_L2, IDC_CYL_PEC_Z_CHANGE,
          IDC_CYL_PEC_Z_DELETE},
         "Normal-to-Z cylindrical PEC", &m_cylindricalPECZCount, &m_errCylindricalPECZ, &m_strCylindricalPECZNo,
         {m_cylindricalPECZC1, m_cylindricalPECZC2, m_cylindricalPECZRadius}, m_cylindricalPECZL1, m_cylindricalPECZL2, [](CParameter& m) { return &m.m_cylindricalPECZCount; },
         {[](CParameter& m) { return m.m_cylindricalPECZC1; }, [](CParameter& m) { return m.m_cylindricalPECZC2; },
          [](CParameter& m) { return m.m_cylindricalPECZRadius; }},
         [](CParameter& m) { return m.m_cylindricalPECZL1; }, [](CParameter& m) { return m.m_cylindricalPECZL2; }},
    };
    for (const List& a : lists) {
        ListSpec s = CylinderListSpec(a, kPecCylinderCapacity);
        s.itemCheck = &PecCylinderFieldsHold;
        s.pendingTexts = {
            {1, "The number of cylindrical PEC should be within 1 and 30 !!", false},
            {2, "\nc_1 or c_2 can't be zero !!", true},
            {3, "\nl_1 and l_2 can't both be zero !!", true},
            {4, "\nRadius can't be zero !!", true},
            {5, "\nl_1 can't be greater than l_2 !!", true},
            {6, "\nl_1 must be within 0 and 1000 !!", true},
            {7, "\nl_2 must be within 0 and 1000 !!", true},
            {8, "\nc_1 must be within 0 and 1000 !!", true},
            {9, "\nc_2 must be within 0 and 1000 !!", true},
            {10, "\nRadius must be within 0 and 1000 !!", true},
            {11, "\nl_2 must not be beyond the domain !!", true},
        };
        s.confirmDelete = [] { return CCylindricalPECDeleteDlg().DoModal(); };
        m_lists.push_back(std::move(s));
    }
}

CCylindricalPECDlg::~CCylindricalPECDlg() = default;

bool CheckCylindricalPECPage(const CCylindricalPECDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    struct List {
        int count;
        const float *c1, *c2;
        const int *l1, *l2;
        const float* radius;
        int& code;
        CString& no;
    };
    const List lists[3] = {
        {p.m_cylindricalPECXCount, p.m_cylindricalPECXC1, p.m_cylindricalPECXC2, p.m_cylindricalPECXL1, p.m_cylindricalPECXL2, p.m_cylindricalPECXRadius, e.m_errCylindricalPECX,
         e.m_strCylindricalPECXNo},
        {p.m_cylindricalPECYCount, p.m_cylindricalPECYC1, p.m_cylindricalPECYC2, p.m_cylindricalPECYL1, p.m_cylindricalPECYL2, p.m_cylindricalPECYRadius, e.m_errCylindricalPECY,
         e.m_strCylindricalPECYNo},
        {p.m_cylindricalPECZCount, p.m_cylindricalPECZC1, p.m_cylindricalPECZC2, p.m_cylindricalPECZL1, p.m_cylindricalPECZL2, p.m_cylindricalPECZRadius, e.m_errCylindricalPECZ,
         e.m_strCylindricalPECZNo},
    };
    const int axisCells[3] = {imax, jmax, kmax};
    // A range test fails a value that is no finite number too.
    const auto outside = [](float v) { return !std::isfinite(v) || v < 0.0f || v >= 1000.0f; };
    for (const List& s : lists) {
        const bool pass = CheckList(s.count, kPecCylinderCapacity, s.code, s.no, [&](int n) {
            int code = 0;
            if (s.c1[n] == 0.0f || s.c2[n] == 0.0f)
                code = 2;
            else if (s.l1[n] == 0 && s.l2[n] == 0)
                code = 3;
            else if (s.radius[n] == 0.0f)
                code = 4;
            else if (s.l1[n] > s.l2[n])
                code = 5;
            else if (s.l1[n] < 0 || s.l1[n] > 999)
                code = 6;
            else if (s.l2[n] < 0 || s.l2[n] > 999)
                code = 7;
            else if (outside(s.c1[n]))
                code = 8;
            else if (outside(s.c2[n]))
                code = 9;
            else if (outside(s.radius[n]))
                code = 10;
            // The cylinder's extent runs along its own axis, whose cells the domain bounds.
            else if (s.l2[n] > axisCells[&s - lists])
                code = 11;
            return code;
        });
        if (!pass)
            return false;
    }
    return true;
}
