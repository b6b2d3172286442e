#include "CylindricalDielectricDlg.h"

#include "CylinderLists.h"
#include "CylindricalDielectricDeleteDlg.h"
#include "Resource.h"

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
    for (const DielectricCylinderList& l : kDielectricCylinderLists) {
        ListSpec s = CylinderListSpec(l, *this);
        s.confirmDelete = [] { return CCylindricalDielectricDeleteDlg().DoModal(); };
        s.numberEmptyWhenEmpty = true;
        m_lists.push_back(std::move(s));
    }
}

CCylindricalDielectricDlg::~CCylindricalDielectricDlg() = default;

bool CheckCylindricalDielectricPage(const CCylindricalDielectricDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    return CheckCylinderLists(kDielectricCylinderLists, p, imax, jmax, kmax, e);
}
