#include "StructurePageRows.h"

#include <algorithm>

#include "CylinderLists.h"
#include "CylindricalDielectricDlg.h"
#include "CylindricalPECDlg.h"
#include "DielectricBoxList.h"
#include "NormalDielectricDlg.h"
#include "NormalPECDlg.h"
#include "PECStripDlg.h"
#include "ReadPar.h"
#include "StripLists.h"

namespace {

// How many items the page takes from a set's count: within the page's arrays.
int PageCount(int setCount, int capacity) { return std::clamp(setCount, 0, capacity); }

// How many items go back into a set: within the set's arrays and the page's.
int SetCount(int pageCount, int setLimit, int capacity) { return std::clamp(pageCount, 0, std::min(setLimit, capacity)); }

} // namespace

std::unique_ptr<CPropertyPage> MakeNormalDielectricPage(const CReadPar& set, const CParameterErrors& errors,
                                                        int circuitCode)
{
    auto page = std::make_unique<CNormalDielectricDlg>();
    page->m_circuitCode = circuitCode;
    DielectricBoxesToPage(set, errors, *page);
    return page;
}

void CopyBackNormalDielectric(const CPropertyPage& page, CReadPar& set)
{
    DielectricBoxesToSet(static_cast<const CNormalDielectricDlg&>(page), set);
}

std::unique_ptr<CPropertyPage> MakePECStripPage(const CReadPar& set, const CParameterErrors& errors, int circuitCode)
{
    auto page = std::make_unique<CPECStripDlg>();
    page->m_circuitCode = circuitCode;
    StripsToPage(set, *page);
    StripErrorsToPage(errors, *page);
    return page;
}

void CopyBackPECStrip(const CPropertyPage& page, CReadPar& set)
{
    StripsToSet(static_cast<const CPECStripDlg&>(page), set);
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

std::unique_ptr<CPropertyPage> MakeCylindricalDielectricPage(const CReadPar& set, const CParameterErrors& errors,
                                                             int circuitCode)
{
    auto page = std::make_unique<CCylindricalDielectricDlg>();
    page->m_circuitCode = circuitCode;
    CylindersToPage(kDielectricCylinderLists, set, *page);
    CylinderErrorsToPage(kDielectricCylinderLists, errors, *page);
    return page;
}

void CopyBackCylindricalDielectric(const CPropertyPage& page, CReadPar& set)
{
    CylindersToSet(kDielectricCylinderLists, static_cast<const CCylindricalDielectricDlg&>(page), set);
}

std::unique_ptr<CPropertyPage> MakeCylindricalPECPage(const CReadPar& set, const CParameterErrors& errors,
                                                      int circuitCode)
{
    auto page = std::make_unique<CCylindricalPECDlg>();
    page->m_circuitCode = circuitCode;
    CylindersToPage(kPecCylinderLists, set, *page);
    CylinderErrorsToPage(kPecCylinderLists, errors, *page);
    return page;
}

void CopyBackCylindricalPEC(const CPropertyPage& page, CReadPar& set)
{
    CylindersToSet(kPecCylinderLists, static_cast<const CCylindricalPECDlg&>(page), set);
}
