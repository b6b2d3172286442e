#include "StructurePageRows.h"

#include <algorithm>

#include "CylindricalDielectricDlg.h"
#include "CylindricalPECDlg.h"
#include "NormalDielectricDlg.h"
#include "NormalPECDlg.h"
#include "PECStripDlg.h"
#include "ReadPar.h"

namespace {

// How many items the page takes from a set's count: within the page's arrays.
int PageCount(int setCount, int capacity) { return std::clamp(setCount, 0, capacity); }

// How many items go back into a set: within the set's arrays and the page's.
int SetCount(int pageCount, int setLimit, int capacity) { return std::clamp(pageCount, 0, std::min(setLimit, capacity)); }

// A cylinder list of a page (1-based) and of a set (0-based): `Reals` reals, then l_1 and l_2.
template <int Reals>
struct CylinderList {
    int* pageCount;
    float* pageReals[Reals];
    int* pageInts[2];
    int* setCount;
    int setLimit;
    float* setReals[Reals];
    int* setInts[2];
};

template <int Reals>
void CylindersToPage(const CylinderList<Reals> (&lists)[3], int capacity)
{
    for (const auto& l : lists) {
        *l.pageCount = PageCount(std::min(*l.setCount, l.setLimit), capacity);
        for (int n = 1; n <= *l.pageCount; ++n) {
            for (int f = 0; f < Reals; ++f)
                l.pageReals[f][n] = l.setReals[f][n - 1];
            for (int f = 0; f < 2; ++f)
                l.pageInts[f][n] = l.setInts[f][n - 1];
        }
    }
}

template <int Reals>
void CylindersToSet(const CylinderList<Reals> (&lists)[3], int capacity)
{
    for (const auto& l : lists) {
        *l.setCount = SetCount(*l.pageCount, l.setLimit, capacity);
        for (int n = 1; n <= *l.setCount; ++n) {
            for (int f = 0; f < Reals; ++f)
                l.setReals[f][n - 1] = l.pageReals[f][n];
            for (int f = 0; f < 2; ++f)
                l.setInts[f][n - 1] = l.pageInts[f][n];
        }
    }
}

} // namespace

std::unique_ptr<CPropertyPage> MakeNormalDielectricPage(const CReadPar& set, const CParameterErrors& errors,
                                                        int circuitCode)
{
    auto page = std::make_unique<CNormalDielectricDlg>();
    CNormalDielectricDlg& p = *page;
    p.m_circuitCode = circuitCode;
    p.m_normalDielectricCount = PageCount(set.diel_normal_no, kDielectricBoxCapacity);
    for (int n = 1; n <= p.m_normalDielectricCount; ++n) {
        p.m_normalDielectricIs[n] = set.diel_no_normal_is[n - 1];
        p.m_normalDielectricIe[n] = set.diel_no_normal_ie[n - 1];
        p.m_normalDielectricJs[n] = set.diel_no_normal_js[n - 1];
        p.m_normalDielectricJe[n] = set.diel_no_normal_je[n - 1];
        p.m_normalDielectricKs[n] = set.diel_no_normal_ks[n - 1];
        p.m_normalDielectricKe[n] = set.diel_no_normal_ke[n - 1];
        p.m_normalDielectricEps[n] = set.diel_no_normal_eps_E[n - 1];
        p.m_normalDielectricLoss[n] = set.diel_no_normal_loss_E[n - 1];
        p.m_normalDielectricMu[n] = set.diel_no_normal_mu_H[n - 1];
        p.m_normalDielectricLossH[n] = set.diel_no_normal_loss_H[n - 1];
    }
    p.m_errNormalDielectric = errors.m_errNormalDielectric;
    p.m_strNormalDielectricNo = errors.m_strNormalDielectricNo;
    return page;
}

void CopyBackNormalDielectric(const CPropertyPage& page, CReadPar& set)
{
    const auto& p = static_cast<const CNormalDielectricDlg&>(page);
    set.diel_normal_no = SetCount(p.m_normalDielectricCount, set.diel_normal_limit, kDielectricBoxCapacity);
    for (int n = 1; n <= set.diel_normal_no; ++n) {
        set.diel_no_normal_is[n - 1] = p.m_normalDielectricIs[n];
        set.diel_no_normal_ie[n - 1] = p.m_normalDielectricIe[n];
        set.diel_no_normal_js[n - 1] = p.m_normalDielectricJs[n];
        set.diel_no_normal_je[n - 1] = p.m_normalDielectricJe[n];
        set.diel_no_normal_ks[n - 1] = p.m_normalDielectricKs[n];
        set.diel_no_normal_ke[n - 1] = p.m_normalDielectricKe[n];
        set.diel_no_normal_eps_E[n - 1] = p.m_normalDielectricEps[n];
        set.diel_no_normal_loss_E[n - 1] = p.m_normalDielectricLoss[n];
        set.diel_no_normal_mu_H[n - 1] = p.m_normalDielectricMu[n];
        set.diel_no_normal_loss_H[n - 1] = p.m_normalDielectricLossH[n];
    }
}

namespace {

// The three strip lists of a page and of a set, field by field in the page's field order.
struct StripLists {
    int* pageCount[3];
    int* pageFields[3][5];
    int* setCount[3];
    int setLimit[3];
    int* setFields[3][5];
};

StripLists StripListsOf(const CPECStripDlg& page, const CReadPar& set)
{
    auto& p = const_cast<CPECStripDlg&>(page);
    auto& s = const_cast<CReadPar&>(set);
    return {{&p.m_pecStripXCount, &p.m_pecStripYCount, &p.m_pecStripZCount},
            {{p.m_pecStripXI, p.m_pecStripXJ1, p.m_pecStripXJ2, p.m_pecStripXK1, p.m_pecStripXK2},
             {p.m_pecStripYI1, p.m_pecStripYI2, p.m_pecStripYJ, p.m_pecStripYK1, p.m_pecStripYK2},
             {p.m_pecStripZI1, p.m_pecStripZI2, p.m_pecStripZJ1, p.m_pecStripZJ2, p.m_pecStripZK}},
            {&s.pec_strip_no_x, &s.pec_strip_no_y, &s.pec_strip_no_z},
            {s.pec_strip_limit_x, s.pec_strip_limit_y, s.pec_strip_limit_z},
            {{s.m_pec_strip_no_maxrmal_x_i, s.m_pec_strip_no_maxrmal_x_j1, s.m_pec_strip_no_maxrmal_x_j2,
              s.m_pec_strip_no_maxrmal_x_k1, s.m_pec_strip_no_maxrmal_x_k2},
             {s.m_pec_strip_no_maxrmal_y_i1, s.m_pec_strip_no_maxrmal_y_i2, s.m_pec_strip_no_maxrmal_y_j,
              s.m_pec_strip_no_maxrmal_y_k1, s.m_pec_strip_no_maxrmal_y_k2},
             {s.m_pec_strip_no_maxrmal_z_i1, s.m_pec_strip_no_maxrmal_z_i2, s.m_pec_strip_no_maxrmal_z_j1,
              s.m_pec_strip_no_maxrmal_z_j2, s.m_pec_strip_no_maxrmal_z_k}}};
}

} // namespace

std::unique_ptr<CPropertyPage> MakePECStripPage(const CReadPar& set, const CParameterErrors& errors, int circuitCode)
{
    auto page = std::make_unique<CPECStripDlg>();
    page->m_circuitCode = circuitCode;
    const StripLists l = StripListsOf(*page, set);
    for (int a = 0; a < 3; ++a) {
        *l.pageCount[a] = PageCount(std::min(*l.setCount[a], l.setLimit[a]), kPecStripCapacity);
        for (int n = 1; n <= *l.pageCount[a]; ++n)
            for (int f = 0; f < 5; ++f)
                l.pageFields[a][f][n] = l.setFields[a][f][n - 1];
    }
    page->m_errPECStripX = errors.m_errPECStripX;
    page->m_strPECStripXNo = errors.m_strPECStripXNo;
    page->m_errPECStripY = errors.m_errPECStripY;
    page->m_strPECStripYNo = errors.m_strPECStripYNo;
    page->m_errPECStripZ = errors.m_errPECStripZ;
    page->m_strPECStripZNo = errors.m_strPECStripZNo;
    return page;
}

void CopyBackPECStrip(const CPropertyPage& page, CReadPar& set)
{
    const StripLists l = StripListsOf(static_cast<const CPECStripDlg&>(page), set);
    for (int a = 0; a < 3; ++a) {
        *l.setCount[a] = SetCount(*l.pageCount[a], l.setLimit[a], kPecStripCapacity);
        for (int n = 1; n <= *l.setCount[a]; ++n)
            for (int f = 0; f < 5; ++f)
                l.setFields[a][f][n - 1] = l.pageFields[a][f][n];
    }
}

std::unique_ptr<CPropertyPage> MakeNormalPECPage(const CReadPar& set, const CParameterErrors& errors, int circuitCode)
{
    auto page = std::make_unique<CNormalPECDlg>();
    CNormalPECDlg& p = *page;
    p.m_circuitCode = circuitCode;
    p.m_normalPECCount = PageCount(std::min(set.normal_pec_no, set.normal_pec_limit), kPecBoxCapacity);
    for (int n = 1; n <= p.m_normalPECCount; ++n)
        for (int v = 0; v < 8; ++v) {
            p.m_normalPECI[v][n] = set.normal_pec_i[n - 1][v];
            p.m_normalPECJ[v][n] = set.normal_pec_j[n - 1][v];
            p.m_normalPECK[v][n] = set.normal_pec_k[n - 1][v];
        }
    p.m_errNormalPEC = errors.m_errNormalPEC;
    p.m_strNormalPECNo = errors.m_strNormalPECNo;
    return page;
}

void CopyBackNormalPEC(const CPropertyPage& page, CReadPar& set)
{
    const auto& p = static_cast<const CNormalPECDlg&>(page);
    set.normal_pec_no = SetCount(p.m_normalPECCount, set.normal_pec_limit, kPecBoxCapacity);
    for (int n = 1; n <= set.normal_pec_no; ++n)
        for (int v = 0; v < 8; ++v) {
            set.normal_pec_i[n - 1][v] = p.m_normalPECI[v][n];
            set.normal_pec_j[n - 1][v] = p.m_normalPECJ[v][n];
            set.normal_pec_k[n - 1][v] = p.m_normalPECK[v][n];
        }
}

namespace {

// The three cylinder lists of a page and of a set: c_1, c_2, radius, eps, loss, mu, magnetic
// loss, then l_1 and l_2.
struct CylinderLists {
    CylinderList<7> lists[3];
};

CylinderLists CylinderListsOf(const CCylindricalDielectricDlg& page, const CReadPar& set)
{
    auto& p = const_cast<CCylindricalDielectricDlg&>(page);
    auto& s = const_cast<CReadPar&>(set);
    return {{
            {&p.m_cylindricalDielectricXCount,
             {p.m_cylindricalDielectricXC1, p.m_cylindricalDielectricXC2, p.m_cylindricalDielectricXRadius, p.m_cylindricalDielectricXEps, p.m_cylindricalDielectricXLoss, p.m_cylindricalDielectricXMu, p.m_cylindricalDielectricXLossH},
             {p.m_cylindricalDielectricXL1, p.m_cylindricalDielectricXL2},
             &s.diel_cyn_no_x,
             s.diel_cyn_limit_x,
             {s.diel_cyn_jc_x, s.diel_cyn_kc_x, s.diel_cyn_radius_x, s.diel_cyn_eps_x_E, s.diel_cyn_loss_x_E,
              s.diel_cyn_mu_x_H, s.diel_cyn_loss_x_H},
             {s.diel_cyn_is_x, s.diel_cyn_ie_x}},
            {&p.m_cylindricalDielectricYCount,
             {p.m_cylindricalDielectricYC1, p.m_cylindricalDielectricYC2, p.m_cylindricalDielectricYRadius, p.m_cylindricalDielectricYEps, p.m_cylindricalDielectricYLoss, p.m_cylindricalDielectricYMu, p.m_cylindricalDielectricYLossH},
             {p.m_cylindricalDielectricYL1, p.m_cylindricalDielectricYL2},
             &s.diel_cyn_no_y,
             s.diel_cyn_limit_y,
             {s.diel_cyn_ic_y, s.diel_cyn_kc_y, s.diel_cyn_radius_y, s.diel_cyn_eps_y_E, s.diel_cyn_loss_y_E,
              s.diel_cyn_mu_y_H, s.diel_cyn_loss_y_H},
             {s.diel_cyn_js_y, s.diel_cyn_je_y}},
            {&p.m_cylindricalDielectricZCount,
             {p.m_cylindricalDielectricZC1, p.m_cylindricalDielectricZC2, p.m_cylindricalDielectricZRadius, p.m_cylindricalDielectricZEps, p.m_cylindricalDielectricZLoss, p.m_cylindricalDielectricZMu, p.m_cylindricalDielectricZLossH},
             {p.m_cylindricalDielectricZL1, p.m_cylindricalDielectricZL2},
             &s.diel_cyn_no_z,
             s.diel_cyn_limit_z,
             {s.diel_cyn_ic_z, s.diel_cyn_jc_z, s.diel_cyn_radius_z, s.diel_cyn_eps_z_E, s.diel_cyn_loss_z_E,
              s.diel_cyn_mu_z_H, s.diel_cyn_loss_z_H},
             {s.diel_cyn_ks_z, s.diel_cyn_ke_z}},
    }};
}

} // namespace

std::unique_ptr<CPropertyPage> MakeCylindricalDielectricPage(const CReadPar& set, const CParameterErrors& errors,
                                                             int circuitCode)
{
    auto page = std::make_unique<CCylindricalDielectricDlg>();
    page->m_circuitCode = circuitCode;
    CylindersToPage(CylinderListsOf(*page, set).lists, kDielectricCylinderCapacity);
    page->m_errCylindricalDielectricX = errors.m_errCylindricalDielectricX;
    page->m_strCylindricalDielectricXNo = errors.m_strCylindricalDielectricXNo;
    page->m_errCylindricalDielectricY = errors.m_errCylindricalDielectricY;
    page->m_strCylindricalDielectricYNo = errors.m_strCylindricalDielectricYNo;
    page->m_errCylindricalDielectricZ = errors.m_errCylindricalDielectricZ;
    page->m_strCylindricalDielectricZNo = errors.m_strCylindricalDielectricZNo;
    return page;
}

void CopyBackCylindricalDielectric(const CPropertyPage& page, CReadPar& set)
{
    CylindersToSet(CylinderListsOf(static_cast<const CCylindricalDielectricDlg&>(page), set).lists,
                   kDielectricCylinderCapacity);
}

namespace {

// The three PEC cylinder lists of a page and of a set: c_1, c_2 and the radius, then l_1, l_2.
struct PecCylinderLists {
    CylinderList<3> lists[3];
};

PecCylinderLists PecCylinderListsOf(const CCylindricalPECDlg& page, const CReadPar& set)
{
    auto& p = const_cast<CCylindricalPECDlg&>(page);
    auto& s = const_cast<CReadPar&>(set);
    return {{
            {&p.m_cylindricalPECXCount, {p.m_cylindricalPECXC1, p.m_cylindricalPECXC2, p.m_cylindricalPECXRadius}, {p.m_cylindricalPECXL1, p.m_cylindricalPECXL2}, &s.PEC_cyn_no_x, s.PEC_cyn_limit_x,
             {s.PEC_cyn_jc_x, s.PEC_cyn_kc_x, s.PEC_cyn_radius_x}, {s.PEC_cyn_is_x, s.PEC_cyn_ie_x}},
            {&p.m_cylindricalPECYCount, {p.m_cylindricalPECYC1, p.m_cylindricalPECYC2, p.m_cylindricalPECYRadius}, {p.m_cylindricalPECYL1, p.m_cylindricalPECYL2}, &s.PEC_cyn_no_y, s.PEC_cyn_limit_y,
             {s.PEC_cyn_ic_y, s.PEC_cyn_kc_y, s.PEC_cyn_radius_y}, {s.PEC_cyn_js_y, s.PEC_cyn_je_y}},
            {&p.m_cylindricalPECZCount, {p.m_cylindricalPECZC1, p.m_cylindricalPECZC2, p.m_cylindricalPECZRadius}, {p.m_cylindricalPECZL1, p.m_cylindricalPECZL2}, &s.PEC_cyn_no_z, s.PEC_cyn_limit_z,
             {s.PEC_cyn_ic_z, s.PEC_cyn_jc_z, s.PEC_cyn_radius_z}, {s.PEC_cyn_ks_z, s.PEC_cyn_ke_z}},
    }};
}

} // namespace

std::unique_ptr<CPropertyPage> MakeCylindricalPECPage(const CReadPar& set, const CParameterErrors& errors,
                                                      int circuitCode)
{
    auto page = std::make_unique<CCylindricalPECDlg>();
    page->m_circuitCode = circuitCode;
    CylindersToPage(PecCylinderListsOf(*page, set).lists, kPecCylinderCapacity);
    page->m_errCylindricalPECX = errors.m_errCylindricalPECX;
    page->m_strCylindricalPECXNo = errors.m_strCylindricalPECXNo;
    page->m_errCylindricalPECY = errors.m_errCylindricalPECY;
    page->m_strCylindricalPECYNo = errors.m_strCylindricalPECYNo;
    page->m_errCylindricalPECZ = errors.m_errCylindricalPECZ;
    page->m_strCylindricalPECZNo = errors.m_strCylindricalPECZNo;
    return page;
}

void CopyBackCylindricalPEC(const CPropertyPage& page, CReadPar& set)
{
    CylindersToSet(PecCylinderListsOf(static_cast<const CCylindricalPECDlg&>(page), set).lists, kPecCylinderCapacity);
}
