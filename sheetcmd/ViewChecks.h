// The sheet's View button: the tests of the values being edited, run on the sheet's mirror list
// by list, and the copy of the mirror that the Structural View shows, with the PEC solids and
// the strips of the three axes merged into one list of eight-corner items.
#pragma once

#include "Parameter.h"

class CParameterViewDlg;

// The tests in their order, stopping at the first failure. An axis's cell-size segments that
// pass their item and rank tests are written back into the mirror sorted by Begin.
ViewFailure CheckForView(ParameterMirror& mirror);

// The Structural View's data block from the mirror, the segments as they stand now.
void FillStructuralView(const ParameterMirror& mirror, CParameterViewDlg& dlg);
