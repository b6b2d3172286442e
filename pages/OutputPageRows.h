// The sheet's rows of the source, device and output pages: each page made and filled from a
// parameter set and the pending errors, and copied back into the set after OK.
#pragma once

#include <memory>

#include "ParameterErrors.h"
#include "PropertySheet.h"

class CReadPar;

std::unique_ptr<CPropertyPage> MakeSourcePage(const CReadPar& set, const CParameterErrors& errors, int circuitCode);
void CopyBackSource(const CPropertyPage& page, CReadPar& set);
std::unique_ptr<CPropertyPage> MakeObservationPage(const CReadPar& set, const CParameterErrors& errors,
                                                   int circuitCode);
void CopyBackObservation(const CPropertyPage& page, CReadPar& set);
std::unique_ptr<CPropertyPage> MakeDevicePage(const CReadPar& set, const CParameterErrors& errors, int circuitCode);
void CopyBackDevice(const CPropertyPage& page, CReadPar& set);
std::unique_ptr<CPropertyPage> MakeRadiationPatternPage(const CReadPar& set, const CParameterErrors& errors,
                                                        int circuitCode);
void CopyBackRadiationPattern(const CPropertyPage& page, CReadPar& set);
std::unique_ptr<CPropertyPage> MakeFieldPlotPage(const CReadPar& set, const CParameterErrors& errors, int circuitCode);
void CopyBackFieldPlot(const CPropertyPage& page, CReadPar& set);
