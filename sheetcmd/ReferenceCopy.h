// Parameter > Reference > Copy: the reference circuit's file made from the main circuit's, with
// the groups of structure chosen in "Copy Main -> Reference".
#pragma once

class CReadPar;
class ParameterEditHost;

// The groups the dialog offers; true copies the group from the main set.
struct ReferenceCopyGroups {
    bool domainSize = false;
    bool pecStripX = false, pecStripY = false, pecStripZ = false;
    bool normalPEC = false;
    bool cylindricalPECX = false, cylindricalPECY = false, cylindricalPECZ = false;
    bool normalDielectric = false;
    bool cylindricalDielectricX = false, cylindricalDielectricY = false, cylindricalDielectricZ = false;
    bool device = false;
};

// Fills `reference`, a default set, from `main`: the chosen groups, and always the debug flag,
// the cell sizes with the boundary type and its PML layers, the sources, the observation and
// progress points. The radiation pattern and the field plots are switched off. The dielectrics
// keep the main set's order; the default box of vacuum, when the boxes are not copied, is first.
void CopyMainToReference(const CReadPar& main, CReadPar& reference, const ReferenceCopyGroups& groups);

void RunReferenceCopy(ParameterEditHost& host);
