// Qt-level access to the layer's windows for tests and developer tools (never for program code):
// the backing images, the Qt widgets, and pumping the posted-message queue.
#pragma once

#include <functional>

class QImage;
class QWidget;
class CWnd;

// The picture a custom-drawn window holds (null image for a control).
const QImage& AfxBackingImage(const CWnd& wnd);
QWidget* AfxWidget(const CWnd& wnd);
// Delivers every posted message and runs the pending paints, until nothing waits.
void AfxPumpMessages();
// Posted messages or paints are waiting.
bool AfxHasPendingWork();
