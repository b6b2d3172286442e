// The checks after OK: the lists of the sheet's pages in a fixed order, stopping at the first
// failing list, whose code and texts go into the pending errors.
#pragma once

#include "ParameterErrors.h"

class ParameterSheetPass;

// Clears the codes, then checks list by list: the page number of the first failing list, or 0
// when every list passes. A list whose page is not in the pass passes.
int CheckPagesAfterOk(const ParameterSheetPass& pass, CParameterErrors& errors);
