#include "LayerAccess.h"

#include <QCoreApplication>

#include "LayerImpl.h"

const QImage& AfxBackingImage(const CWnd& wnd)
{
    static const QImage none;
    const layer::WndState* s = layer::State(&wnd);
    return s ? s->backing : none;
}

QWidget* AfxWidget(const CWnd& wnd)
{
    const layer::WndState* s = layer::State(&wnd);
    return s ? s->widget.data() : nullptr;
}

void AfxPumpMessages()
{
    // A handler may post or invalidate again; a bounded number of rounds keeps a window that
    // keeps invalidating itself from hanging the caller.
    for (int round = 0; round < 1000; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        layer::DeliverPosted();
        layer::PaintPending();
        if (!layer::HasPendingWork())
            break;
    }
}

bool AfxHasPendingWork()
{
    return layer::HasPendingWork();
}
