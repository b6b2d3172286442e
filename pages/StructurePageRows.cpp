/*
 * Makes each structure page from a parameter set and copies an edited page back into a set, as a
 * pair of functions per page with matching signatures. A Make function creates the page, gives it
 * the circuit code, fills in values and pending errors, and passes ownership to the caller. The
 * CopyBack function takes the page as its base class and casts it down, so it must be given the
 * page its own partner made.
 */
#include "StructurePageRows.h"

#include <algorithm>

#include "CylinderLists.h"
#include "CylindricalDielectricDlg.h"
#include "CylindricalPECDlg.h"
#include "DielectricBoxList.h"
#include "NormalDielectricDlg.h"
#include "NormalPECDlg.h"
#include "PECStripDlg.h"
#include "PecSolidList.h"
#include "ReadPar.h"
#include "StripLists.h"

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
    // The cast is not checked at run time: a page of another class here would be read through the
    // wrong layout.
    DielectricBoxesToSet(static_cast<const CNormalDielectricDlg&>(page), set);
}

std::unique_ptr<CPropertyPage> MakePECStripPage(const CReadPar& set, const CParameterErrors& errors, int circuitCode)
{
    auto page = std::make_unique<CPECStripDlg>();
    page->m_circuitCode = circuitCode;
    StripsToPage(set, *page);
    // Strip values and strip errors come over in two calls, whereas the box and solid lists take
    // both in one.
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
    page->m_circuitCode = circuitCode;
    PecSolidsToPage(set, errors, *page);
    return page;
}

void CopyBackNormalPEC(const CPropertyPage& page, CReadPar& set)
{
    PecSolidsToSet(static_cast<const CNormalPECDlg&>(page), set);
}

std::unique_ptr<CPropertyPage> MakeCylindricalDielectricPage(const CReadPar& set, const CParameterErrors& errors,
                                                             int circuitCode)
{
    auto page = std::make_unique<CCylindricalDielectricDlg>();
    page->m_circuitCode = circuitCode;
    // The table passed in selects the dielectric cylinders; the PEC page below uses the same
    // functions with its own table, so the table and the page class have to be changed together.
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
