/*
 * Runs the checks of the sheet's pages after OK and reports the first page that fails.
 * CheckPagesAfterOk walks a table that pairs a page number with a check; a check fetches its page
 * from the pass, records a failure in the shared CParameterErrors and returns false. Domain rows
 * stand first, so the later checks that take the cell counts see them only after they passed.
 */
#include "PageChecks.h"

#include "CylindricalDielectricDlg.h"
#include "CylindricalPECDlg.h"
#include "DeltaDlg.h"
#include "DomainDlg.h"
#include "NormalDielectricDlg.h"
#include "NormalPECDlg.h"
#include "PECStripDlg.h"
#include "ParameterPages.h"

namespace {

// The grid and the steps, then the PML layers, as the Domain page holds them after OK.
bool CheckDomain(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    const auto* d = dynamic_cast<const CDomainDlg*>(pass.Page(PAGE_DOMAIN));
    // A null page counts as passed, so a page that is not built cannot hold up the OK.
    if (!d)
        return true;
    const auto outside = [](int v, int lo, int hi) { return v < lo || v > hi; };
    int code = 0;
    // The first failure decides the code: with both m_imax and m_nmax at 0 the result is 1. The
    // ranges must be tested before the product, as they bound it to 1001 * 1001 * 1001 =
    // 1003003001, which still fits a 32-bit int. A grid of 86 cells per axis gives 87 * 87 * 87 =
    // 658503 and passes; 87 per axis gives 681472 and code 5.
    if (outside(d->m_imax, 1, 1000))
        code = 1;
    else if (outside(d->m_jmax, 1, 1000))
        code = 2;
    else if (outside(d->m_kmax, 1, 1000))
        code = 3;
    else if (outside(d->m_nmax, 1, 1000000))
        code = 4;
    else if ((d->m_imax + 1) * (d->m_jmax + 1) * (d->m_kmax + 1) > 666666)
        code = 5;
    if (code != 0) {
        errors.m_errDomain = code;
        return false;
    }
    return true;
}

bool CheckPmlLayers(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    const auto* d = dynamic_cast<const CDomainDlg*>(pass.Page(PAGE_DOMAIN));
    // 12 layers still pass, 13 set the code.
    if (!d || d->m_pmlLayers <= 12)
        return true;
    errors.m_errPMLLayers = 1;
    return false;
}

// The Domain page's cell counts of this OK; null while the page is not built.
const CDomainDlg* Domain(const ParameterSheetPass& pass)
{
    return dynamic_cast<const CDomainDlg*>(pass.Page(PAGE_DOMAIN));
}

// The cell-size segments of the three axes against the Domain page's size of this OK.
bool CheckDelta(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    auto* delta = dynamic_cast<CDeltaDlg*>(pass.Page(PAGE_DELTA));
    const auto* domain = dynamic_cast<const CDomainDlg*>(pass.Page(PAGE_DOMAIN));
    if (!delta || !domain)
        return true;
    return CheckDeltaPage(*delta, domain->m_imax, domain->m_jmax, domain->m_kmax, errors);
}

bool CheckNormalDielectric(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    const auto* page = dynamic_cast<const CNormalDielectricDlg*>(pass.Page(PAGE_NORMAL_DIELECTRIC));
    const CDomainDlg* d = Domain(pass);
    // Without the Domain page there is no grid to compare with, so the boxes go unchecked.
    if (!page || !d)
        return true;
    return CheckNormalDielectricPage(*page, d->m_imax, d->m_jmax, d->m_kmax, errors);
}

bool CheckCylindricalDielectric(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    const auto* page = dynamic_cast<const CCylindricalDielectricDlg*>(pass.Page(PAGE_CYLINDRICAL_DIELECTRIC));
    // No cell counts are passed here, so this check runs even when the Domain page is not built.
    return !page || CheckCylindricalDielectricPage(*page, errors);
}

bool CheckNormalPEC(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    const auto* page = dynamic_cast<const CNormalPECDlg*>(pass.Page(PAGE_NORMAL_PEC));
    const CDomainDlg* d = Domain(pass);
    if (!page || !d)
        return true;
    return CheckNormalPECPage(*page, d->m_imax, d->m_jmax, d->m_kmax, errors);
}

bool CheckPECStrip(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    const auto* page = dynamic_cast<const CPECStripDlg*>(pass.Page(PAGE_PEC_STRIP));
    const CDomainDlg* d = Domain(pass);
    if (!page || !d)
        return true;
    return CheckPECStripPage(*page, d->m_imax, d->m_jmax, d->m_kmax, errors);
}

bool CheckCylindricalPEC(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    const auto* page = dynamic_cast<const CCylindricalPECDlg*>(pass.Page(PAGE_CYLINDRICAL_PEC));
    return !page || CheckCylindricalPECPage(*page, errors);
}

struct CheckRow {
    int page;
    bool (*check)(const ParameterSheetPass&, CParameterErrors&);
};

// In the order of the lists; the rows of the other lists come with their checks.
const CheckRow kChecks[] = {
    {PAGE_DOMAIN, &CheckDomain},
    {PAGE_DOMAIN, &CheckPmlLayers},
    {PAGE_DELTA, &CheckDelta},
    {PAGE_NORMAL_DIELECTRIC, &CheckNormalDielectric},
    {PAGE_CYLINDRICAL_DIELECTRIC, &CheckCylindricalDielectric},
    {PAGE_NORMAL_PEC, &CheckNormalPEC},
    {PAGE_PEC_STRIP, &CheckPECStrip},
    {PAGE_CYLINDRICAL_PEC, &CheckCylindricalPEC},
};

} // namespace

int CheckPagesAfterOk(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    // Codes of the previous OK must go first, or a corrected page would keep its old error; the
    // texts stay.
    errors.ClearCodes();
    // Stops at the first failure, so the codes of later rows remain 0.
    for (const CheckRow& row : kChecks)
        if (!row.check(pass, errors))
            return row.page;
    // Page numbers start at 1, so 0 is free to mean that no check failed.
    return 0;
}
