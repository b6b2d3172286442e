#include "CylindricalPECDlg.h"

#include "CylinderLists.h"
#include "CylindricalPECDeleteDlg.h"
#include "Resource.h"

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
    for (const PecCylinderList& l : kPecCylinderLists) {
        ListSpec s = CylinderListSpec(l, *this);
        s.confirmDelete = [] { return CCylindricalPECDeleteDlg().DoModal(); };
        m_lists.push_back(std::move(s));
    }
}

CCylindricalPECDlg::~CCylindricalPECDlg() = default;

bool CheckCylindricalPECPage(const CCylindricalPECDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    return CheckCylinderLists(kPecCylinderLists, p, imax, jmax, kmax, e);
}
