#include "PageChecks.h"

#include "DeltaDlg.h"
#include "DomainDlg.h"
#include "ParameterPages.h"

namespace {

// The cell-size segments of the three axes against the Domain page's size of this OK.
bool CheckDelta(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    auto* delta = dynamic_cast<CDeltaDlg*>(pass.Page(PAGE_DELTA));
    const auto* domain = dynamic_cast<const CDomainDlg*>(pass.Page(PAGE_DOMAIN));
    if (!delta || !domain)
        return true;
    return CheckDeltaPage(*delta, domain->m_imax, domain->m_jmax, domain->m_kmax, errors);
}

struct CheckRow {
    int page;
    bool (*check)(const ParameterSheetPass&, CParameterErrors&);
};

// In the order of the lists; the rows of the other lists come with their checks.
const CheckRow kChecks[] = {
    {PAGE_DELTA, &CheckDelta},
};

} // namespace

int CheckPagesAfterOk(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    errors.ClearCodes();
    for (const CheckRow& row : kChecks)
        if (!row.check(pass, errors))
            return row.page;
    return 0;
}
