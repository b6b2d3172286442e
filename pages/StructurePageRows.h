// The rows of the structure pages in the sheet's page table: each page made and filled from a
// parameter set and the pending errors, and copied back into the set after OK.
#pragma once

#include <memory>

#include "ParameterErrors.h"
#include "PropertySheet.h"

class CReadPar;

std::unique_ptr<CPropertyPage> MakeNormalDielectricPage(const CReadPar& set, const CParameterErrors& errors,
                                                        int circuitCode);
void CopyBackNormalDielectric(const CPropertyPage& page, CReadPar& set);

std::unique_ptr<CPropertyPage> MakePECStripPage(const CReadPar& set, const CParameterErrors& errors, int circuitCode);
void CopyBackPECStrip(const CPropertyPage& page, CReadPar& set);

std::unique_ptr<CPropertyPage> MakeNormalPECPage(const CReadPar& set, const CParameterErrors& errors, int circuitCode);
void CopyBackNormalPEC(const CPropertyPage& page, CReadPar& set);

std::unique_ptr<CPropertyPage> MakeCylindricalDielectricPage(const CReadPar& set, const CParameterErrors& errors,
                                                             int circuitCode);
void CopyBackCylindricalDielectric(const CPropertyPage& page, CReadPar& set);

std::unique_ptr<CPropertyPage> MakeCylindricalPECPage(const CReadPar& set, const CParameterErrors& errors,
                                                      int circuitCode);
void CopyBackCylindricalPEC(const CPropertyPage& page, CReadPar& set);
