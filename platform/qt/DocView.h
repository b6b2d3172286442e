// Frame, view and document: the command route (view, its document, the frame, the
// application) and the guard that drops a menu, toolbar or accelerator command whose update
// handlers disable it. The classes live in Frame.h, View.h and Document.h.
#pragma once

#include "Document.h"
#include "Frame.h"
#include "View.h"
