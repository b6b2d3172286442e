// Stand-ins of the view's commands whose handlers come with later work: each keeps its place
// on the message map and its enable rule, and does nothing yet. Whoever builds a handler
// removes its stand-in here and in the stand-in block of QuintaraView.h.
#include "QuintaraView.h"
