#include "PageChecks.h"

#include "CylindricalDielectricDlg.h"
#include "CylindricalPECDlg.h"
#include "DeltaDlg.h"
#include "DeviceDlg.h"
#include "DomainDlg.h"
#include "FieldPlotDlg.h"
#include "NormalDielectricDlg.h"
#include "NormalPECDlg.h"
#include "ObservationDlg.h"
#include "PECStripDlg.h"
#include "ParameterPages.h"
#include "RadiationPatternDlg.h"
#include "SourceDlg.h"

namespace {

// The Domain page's cell counts of this OK; null while the page is not built.
const CDomainDlg* Domain(const ParameterSheetPass& pass)
{
    return dynamic_cast<const CDomainDlg*>(pass.Page(PAGE_DOMAIN));
}

// The grid and the steps, then the PML layers, as the Domain page holds them after OK.
bool CheckDomain(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    const CDomainDlg* d = Domain(pass);
    if (!d)
        return true;
    const int code = DomainErrorCode(d->m_imax, d->m_jmax, d->m_kmax, d->m_nmax);
    if (code != 0) {
        errors.m_errDomain = code;
        return false;
    }
    return true;
}

bool CheckPmlLayers(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    const CDomainDlg* d = Domain(pass);
    if (!d || !PmlLayersExceed(d->m_pmlLayers))
        return true;
    errors.m_errPMLLayers = 1;
    return false;
}

// The cell-size segments of the three axes against the Domain page's size of this OK.
bool CheckDelta(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    auto* delta = dynamic_cast<CDeltaDlg*>(pass.Page(PAGE_DELTA));
    const CDomainDlg* domain = Domain(pass);
    if (!delta || !domain)
        return true;
    return CheckDeltaPage(*delta, domain->m_imax, domain->m_jmax, domain->m_kmax, errors);
}

// A list checked against the Domain page's cell counts of this OK; passes while either page is
// not in the pass (the Reference circuit's sheet has no Radiation Pattern or Field Plot page).
template <int kPage, class Page, bool (*Check)(const Page&, int, int, int, CParameterErrors&)>
bool AgainstDomain(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    const auto* page = dynamic_cast<const Page*>(pass.Page(kPage));
    const CDomainDlg* d = Domain(pass);
    return !page || !d || Check(*page, d->m_imax, d->m_jmax, d->m_kmax, errors);
}

// The solver paints the grid from the dielectric list and refuses an empty one.
bool CheckDielectricsExist(const ParameterSheetPass& pass, CParameterErrors& errors)
{
    const auto* boxes = dynamic_cast<const CNormalDielectricDlg*>(pass.Page(PAGE_NORMAL_DIELECTRIC));
    const auto* cylinders = dynamic_cast<const CCylindricalDielectricDlg*>(pass.Page(PAGE_CYLINDRICAL_DIELECTRIC));
    if (!boxes || !cylinders || boxes->m_normalDielectricCount > 0 || cylinders->m_cylindricalDielectricXCount > 0 ||
        cylinders->m_cylindricalDielectricYCount > 0 || cylinders->m_cylindricalDielectricZCount > 0)
        return true;
    errors.m_errNormalDielectric = kNoDielectric;
    errors.m_strNormalDielectricNo = "";
    return false;
}

struct CheckRow {
    int page;
    bool (*check)(const ParameterSheetPass&, CParameterErrors&);
};

// In the order of the lists.
const CheckRow kChecks[] = {
    {PAGE_DOMAIN, &CheckDomain},
    {PAGE_DOMAIN, &CheckPmlLayers},
    {PAGE_DELTA, &CheckDelta},
    {PAGE_SOURCE, &AgainstDomain<PAGE_SOURCE, CSourceDlg, &CheckSourcePage>},
    {PAGE_NORMAL_DIELECTRIC, &AgainstDomain<PAGE_NORMAL_DIELECTRIC, CNormalDielectricDlg, &CheckNormalDielectricPage>},
    {PAGE_CYLINDRICAL_DIELECTRIC,
     &AgainstDomain<PAGE_CYLINDRICAL_DIELECTRIC, CCylindricalDielectricDlg, &CheckCylindricalDielectricPage>},
    {PAGE_NORMAL_DIELECTRIC, &CheckDielectricsExist},
    {PAGE_NORMAL_PEC, &AgainstDomain<PAGE_NORMAL_PEC, CNormalPECDlg, &CheckNormalPECPage>},
    {PAGE_PEC_STRIP, &AgainstDomain<PAGE_PEC_STRIP, CPECStripDlg, &CheckPECStripPage>},
    {PAGE_CYLINDRICAL_PEC, &AgainstDomain<PAGE_CYLINDRICAL_PEC, CCylindricalPECDlg, &CheckCylindricalPECPage>},
    {PAGE_DEVICE, &AgainstDomain<PAGE_DEVICE, CDeviceDlg, &CheckDevicePage>},
    {PAGE_OBSERVATION, &AgainstDomain<PAGE_OBSERVATION, CObservationDlg, &CheckObservationPage>},
    {PAGE_RADIATION_PATTERN, &AgainstDomain<PAGE_RADIATION_PATTERN, CRadiationPatternDlg, &CheckRadiationPatternPage>},
    {PAGE_FIELD_PLOT, &AgainstDomain<PAGE_FIELD_PLOT, CFieldPlotDlg, &CheckFieldPlotPage>},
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
