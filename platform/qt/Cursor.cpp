// The standard cursors and the show count. The cursor set last is shown over the window that
// the pointer messages go to (the capturing window, else the one under the pointer).
#include "Cursor.h"

#include <QCursor>
#include <QWidget>

#include "LayerImpl.h"

struct CCursorData {
    int id;
    Qt::CursorShape shape;
};

namespace {

const CCursorData kCursors[] = {
    {IDC_ARROW, Qt::ArrowCursor},      {IDC_SIZENWSE, Qt::SizeFDiagCursor},
    {IDC_SIZENESW, Qt::SizeBDiagCursor}, {IDC_SIZEWE, Qt::SizeHorCursor},
    {IDC_SIZENS, Qt::SizeVerCursor},
};

HCURSOR g_current = nullptr;
HWND g_pointerWindow = 0;
int g_showCount = 0;

void Apply()
{
    CWnd* target = layer::Capture();
    if (!target)
        target = layer::Lookup(g_pointerWindow);
    layer::WndState* s = layer::State(target);
    if (s && s->widget)
        s->widget->setCursor(QCursor(g_current ? g_current->shape : Qt::ArrowCursor));
}

} // namespace

namespace layer {
void SetPointerWindow(CWnd* wnd)
{
    g_pointerWindow = wnd ? wnd->m_hWnd : 0;
}
} // namespace layer

HCURSOR LoadCursor(const void* hInstance, int nCursorId)
{
    if (hInstance)
        return nullptr;
    for (const CCursorData& c : kCursors)
        if (c.id == nCursorId)
            return &c;
    return nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    const HCURSOR previous = g_current;
    g_current = hCursor;
    Apply();
    return previous;
}

HCURSOR GetCursor()
{
    return g_current;
}

int CursorId(HCURSOR hCursor)
{
    return hCursor ? hCursor->id : 0;
}

int ShowCursor(BOOL bShow)
{
    g_showCount += bShow ? 1 : -1;
    return g_showCount;
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return BOOL(Default());
}
