// The checks after OK of the source, device and output lists against the Domain's cell counts
// of this OK: each answers false on the first failing item (or count), with its code and the
// item's number ("" for a count) in the pending errors.
#pragma once

#include "ParameterErrors.h"

class CSourceDlg;
class CDeviceDlg;
class CObservationDlg;
class CRadiationPatternDlg;
class CFieldPlotDlg;

bool CheckSourcePage(const CSourceDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
// Resistors, then capacitors; code 9 is a bound beyond the domain.
bool CheckDevicePage(const CDeviceDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
bool CheckObservationPage(const CObservationDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
// Frequencies, then (while the pattern is calculated) the virtual box as frequency code 3, then
// the cuts.
bool CheckRadiationPatternPage(const CRadiationPatternDlg& page, int imax, int jmax, int kmax,
                               CParameterErrors& errors);
// While the plots are performed also code 5 (an axis not 1..3) and 4 (an index past its axis).
bool CheckFieldPlotPage(const CFieldPlotDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
