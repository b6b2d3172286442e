/*
 * Connects five property pages to a parameter set, in both directions. Each Make function
 * allocates its page, stores the circuit code and then has a list function fill in the values and
 * pending errors; the caller owns the result. The matching CopyBack function hands the page's
 * lists to the reverse list function. No values are checked here.
 */
#include "OutputPageRows.h"

#include "DeviceDlg.h"
#include "FieldPlotDlg.h"
#include "LumpedLists.h"
#include "ObservationDlg.h"
#include "ObservationList.h"
#include "OutputLists.h"
#include "RadiationPatternDlg.h"
#include "ReadPar.h"
#include "SourceDlg.h"
#include "SourceList.h"

// The circuit code is stored before the fill, so the page already carries it when SourcesToPage
// runs.
std::unique_ptr<CPropertyPage> MakeSourcePage(const CReadPar& set, const CParameterErrors& errors, int circuitCode)
{
    auto page = std::make_unique<CSourceDlg>();
    page->m_circuitCode = circuitCode;
    SourcesToPage(set, errors, *page);
    return page;
}

// The downcast is not checked at run time: the page must be the one MakeSourcePage built. The same
// pairing holds for the other CopyBack functions.
void CopyBackSource(const CPropertyPage& page, CReadPar& set)
{
    SourcesToSet(static_cast<const CSourceDlg&>(page), set);
}

std::unique_ptr<CPropertyPage> MakeObservationPage(const CReadPar& set, const CParameterErrors& errors,
                                                   int circuitCode)
{
    auto page = std::make_unique<CObservationDlg>();
    page->m_circuitCode = circuitCode;
    ObservationsToPage(set, errors, *page);
    return page;
}

void CopyBackObservation(const CPropertyPage& page, CReadPar& set)
{
    ObservationsToSet(static_cast<const CObservationDlg&>(page), set);
}

// Resistors and capacitors share this one page, so a single call fills both lists.
std::unique_ptr<CPropertyPage> MakeDevicePage(const CReadPar& set, const CParameterErrors& errors, int circuitCode)
{
    auto page = std::make_unique<CDeviceDlg>();
    page->m_circuitCode = circuitCode;
    LumpedToPage(set, errors, *page);
    return page;
}

void CopyBackDevice(const CPropertyPage& page, CReadPar& set)
{
    LumpedToSet(static_cast<const CDeviceDlg&>(page), set);
}

// The circuit code matters to this page: with code 2 its OnInitDialog disables the box and list
// controls.
std::unique_ptr<CPropertyPage> MakeRadiationPatternPage(const CReadPar& set, const CParameterErrors& errors,
                                                        int circuitCode)
{
    auto page = std::make_unique<CRadiationPatternDlg>();
    page->m_circuitCode = circuitCode;
    PatternToPage(set, errors, *page);
    return page;
}

void CopyBackRadiationPattern(const CPropertyPage& page, CReadPar& set)
{
    PatternToSet(static_cast<const CRadiationPatternDlg&>(page), set);
}

std::unique_ptr<CPropertyPage> MakeFieldPlotPage(const CReadPar& set, const CParameterErrors& errors, int circuitCode)
{
    auto page = std::make_unique<CFieldPlotDlg>();
    page->m_circuitCode = circuitCode;
    FieldPlotsToPage(set, errors, *page);
    return page;
}

void CopyBackFieldPlot(const CPropertyPage& page, CReadPar& set)
{
    FieldPlotsToSet(static_cast<const CFieldPlotDlg&>(page), set);
}
