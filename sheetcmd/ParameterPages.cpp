/*
 * Turns a parameter set into the pages of one sheet and back again. A static table pairs each page
 * number with a function that builds the page from the set and the pending errors, and one that
 * writes the page back. ParameterSheetPass walks the table to build the pages, hands them to the
 * sheet and fills the sheet's mirror from the same set. CopyBack later runs the write-back
 * functions over the built pages, then rebuilds the dielectric order, which has to come last
 * because it reads the counts of all four dielectric lists.
 */
#include "ParameterPages.h"

#include <algorithm>
#include <cmath>

#include "CylinderLists.h"
#include "DeltaDlg.h"
#include "DeltaLists.h"
#include "DielectricBoxList.h"
#include "DeviceDlg.h"
#include "DomainDlg.h"
#include "LumpedLists.h"
#include "ObservationDlg.h"
#include "ObservationList.h"
#include "OutputLists.h"
#include "OutputPageRows.h"
#include "PecSolidList.h"
#include "ReadPar.h"
#include "SourceDlg.h"
#include "SourceList.h"
#include "StripLists.h"
#include "StructurePageRows.h"
#include "ViewChecks.h"

namespace {

// How many items of a list fit an array of `size` entries with index 0 unused.
template <size_t N, class T>
int Fits(int count, const T (&)[N])
{
    return std::clamp(count, 0, int(N) - 1);
}

// ---- Domain ----

std::unique_ptr<CPropertyPage> MakeDomainPage(const CReadPar& set, const CParameterErrors& errors, int circuitCode)
{
    auto page = std::make_unique<CDomainDlg>();
    page->m_circuitCode = circuitCode;
    page->m_imax = set.imax;
    page->m_jmax = set.jmax;
    page->m_kmax = set.kmax;
    page->m_nmax = set.nmax;
    page->m_debugFlag = set.debug_flag;
    // Types 1 and 2 share radio position 0, and any other type takes position 1. The radio alone
    // cannot tell 1 from 2, so m_abcType carries the exact type along for CopyBackDomain.
    page->m_abcRadio = set.abc_type == 1 || set.abc_type == 2 ? 0 : 1;
    page->m_pmlLayers = set.pml_layers;
    page->m_abcType = set.abc_type;
    page->m_errDomain = errors.m_errDomain;
    page->m_errPMLLayers = errors.m_errPMLLayers;
    return page;
}

// The cast is unchecked: it holds because the table pairs this function with MakeDomainPage. With
// radio 0, an m_abcType of 2 comes back as 2 and a 3 becomes 1; any other radio position writes 3.
void CopyBackDomain(const CPropertyPage& p, CReadPar& set)
{
    const auto& page = static_cast<const CDomainDlg&>(p);
    set.imax = page.m_imax;
    set.jmax = page.m_jmax;
    set.kmax = page.m_kmax;
    set.nmax = page.m_nmax;
    set.debug_flag = page.m_debugFlag;
    set.pml_layers = page.m_pmlLayers;
    // Mur keeps its order (the solver runs the second order for 2); a switch to Mur is first order.
    set.abc_type = page.m_abcRadio == 0 ? (page.m_abcType == 2 ? 2 : 1) : 3;
}

// ---- Delta ----

std::unique_ptr<CPropertyPage> MakeDeltaPage(const CReadPar& set, const CParameterErrors& errors, int circuitCode)
{
    auto page = std::make_unique<CDeltaDlg>();
    page->m_circuitCode = circuitCode;
    DeltasToPage(set, errors, *page);
    return page;
}

void CopyBackDelta(const CPropertyPage& page, CReadPar& set)
{
    DeltasToSet(static_cast<const CDeltaDlg&>(page), set);
}

} // namespace

// Row r must carry number r + 1: Page() finds a page at number - 1, and CopyBack pairs pages_[r]
// with rows[r]. A row moved or inserted without renumbering would hand a page to the wrong
// function.
const std::vector<ParameterPageRow>& ParameterPageRows()
{
    static const std::vector<ParameterPageRow> rows = {
        {PAGE_DOMAIN, "Domain", &MakeDomainPage, &CopyBackDomain},
        {PAGE_DELTA, "Delta", &MakeDeltaPage, &CopyBackDelta},
        {PAGE_SOURCE, "Source", &MakeSourcePage, &CopyBackSource},
        {PAGE_NORMAL_DIELECTRIC, "Normal Dielectric", &MakeNormalDielectricPage, &CopyBackNormalDielectric},
        {PAGE_CYLINDRICAL_DIELECTRIC, "Cylindrical Dielectric", &MakeCylindricalDielectricPage,
         &CopyBackCylindricalDielectric},
        {PAGE_NORMAL_PEC, "Normal PEC", &MakeNormalPECPage, &CopyBackNormalPEC},
        {PAGE_PEC_STRIP, "PEC strip", &MakePECStripPage, &CopyBackPECStrip},
        {PAGE_CYLINDRICAL_PEC, "Cylindrical PEC", &MakeCylindricalPECPage, &CopyBackCylindricalPEC},
        {PAGE_DEVICE, "Device", &MakeDevicePage, &CopyBackDevice},
        {PAGE_OBSERVATION, "Observation", &MakeObservationPage, &CopyBackObservation},
        {PAGE_RADIATION_PATTERN, "Radiation Pattern", &MakeRadiationPatternPage, &CopyBackRadiationPattern},
        {PAGE_FIELD_PLOT, "Field Plot", &MakeFieldPlotPage, &CopyBackFieldPlot},
    };
    return rows;
}

// ---- one showing ----

ParameterSheetPass::ParameterSheetPass(const char* caption, const CReadPar& set, const CParameterErrors& errors,
                                       int circuitCode, int pageCount, int startPage)
    : sheet_(std::make_unique<CParameter>(caption, nullptr, 0))
{
    sheet_->m_circuitCode = circuitCode;
    sheet_->m_checkForView = &CheckForView;
    sheet_->m_fillStructuralView = &FillStructuralView;
    const std::vector<ParameterPageRow>& rows = ParameterPageRows();
    // A negative pageCount is raised to 0 before the cast, since as a size_t it would turn huge
    // and select every row.
    const size_t count = std::min(rows.size(), size_t(std::max(pageCount, 0)));
    for (size_t r = 0; r < count; ++r) {
        // A row without a make function still pushes a null, which keeps the later pages at index
        // number - 1.
        pages_.push_back(rows[r].make ? rows[r].make(set, errors, circuitCode) : nullptr);
        if (pages_.back())
            sheet_->AddPage(pages_.back().get());
        // The sheet gets plain pointers here and in AddPage; pages_ keeps the ownership.
        sheet_->m_pageOfNumber[rows[r].number] = pages_.back().get();
    }
    FillMirror(*sheet_, set);
    // Removes the Apply button. The flag is read when the sheet's window is created, so it has to
    // be set before the sheet is shown.
    sheet_->m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // The page of the number, or page 1 while that page is not built.
    CPropertyPage* first = Page(startPage);
    // Page(0) is null, so the default start also comes through here and opens the first page
    // added.
    if (!first)
        first = sheet_->GetPage(0);
    sheet_->SetActivePage(first);
    sheet_->m_startPage = startPage == 0 ? 1 : startPage;
}

ParameterSheetPass::~ParameterSheetPass()
{
    // Popping from the back fixes the order, last page first, which a vector's own destructor does
    // not promise. The sheet still exists meanwhile, as it holds pointers to these pages.
    while (!pages_.empty())
        pages_.pop_back();
    sheet_.reset();
}

// Numbers start at 1. With ten pages built, 0, 11 and negative numbers all give null.
CPropertyPage* ParameterSheetPass::Page(int number) const
{
    return number >= 1 && number <= int(pages_.size()) ? pages_[size_t(number - 1)].get() : nullptr;
}

void ParameterSheetPass::CopyBack(CReadPar& set) const
{
    const std::vector<ParameterPageRow>& rows = ParameterPageRows();
    for (size_t r = 0; r < pages_.size(); ++r)
        if (pages_[r] && rows[r].copyBack)
            rows[r].copyBack(*pages_[r], set);
    KeepDielectricOrder(set);
}

// ---- helpers of the rows ----

void KeepDielectricOrder(CReadPar& set)
{
    // The index is the kind stored in diel_type: 0 for boxes, 1 to 3 for cylinders normal to X, Y
    // and Z.
    const int counts[4] = {set.diel_normal_no, set.diel_cyn_no_x, set.diel_cyn_no_y, set.diel_cyn_no_z};
    std::vector<int> order;
    int placed[4] = {0, 0, 0, 0};
    // The solver paints the items in this order, so the set's own order stands: each kind's
    // items take the places its items had, and what a list grew by comes after.
    const int known = std::clamp(set.diel_no, 0, set.diel_limit);
    for (int d = 0; d < known; ++d) {
        const int kind = set.diel_type[d];
        // The kind is tested first because it indexes both arrays. With counts {2, 1, 0, 0} and
        // the old order 1, 0, 0, 0, the last 0 is dropped since both boxes are already placed.
        if (kind >= 0 && kind <= 3 && placed[kind] < counts[kind]) {
            order.push_back(kind);
            ++placed[kind];
        }
    }
    // Adds what the old order did not cover: counts {2, 0, 1, 0} with the old order 2 give 2, 0,
    // 0.
    for (int kind = 0; kind < 4; ++kind)
        for (; placed[kind] < counts[kind]; ++placed[kind])
            order.push_back(kind);
    // diel_no becomes the number of entries written, at most diel_limit.
    const int at = std::min(int(order.size()), set.diel_limit);
    std::copy(order.begin(), order.begin() + at, set.diel_type);
    set.diel_no = at;
}

// ---- the mirror ----

void FillMirror(CParameter& m, const CReadPar& s)
{
    m.m_imax = s.imax;
    m.m_jmax = s.jmax;
    m.m_kmax = s.kmax;
    m.m_nmax = s.nmax;
    m.m_abcType = s.abc_type;
    m.m_pmlLayers = s.pml_layers;

    DeltasToMirror(s, m);

    SourcesToMirror(s, m);
    DielectricBoxesToMirror(s, m);
    CylindersToMirror(kDielectricCylinderLists, s, m);

    PecSolidsToMirror(s, m);
    StripsToMirror(s, m);

    CylindersToMirror(kPecCylinderLists, s, m);

    LumpedToMirror(s, m);

    ObservationsToMirror(s, m);

    OutputListsToMirror(s, m);
}
