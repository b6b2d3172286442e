// The current plane's grid-line coordinates, cell map and screen tables.
#include "QuintaraDoc.h"

// Stand-in: the cell map and the screen mapping of the plane are built here once the layout
// view paints the plane.
void CQuintaraDoc::PrepareCircuitView() {}
