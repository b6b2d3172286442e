/*
 * Puts the program under test on a generated project and plays the user's mouse on its view. A
 * fixture's set-up writes the project to disk, starts the program, opens the marker file and
 * delivers pending messages, in that order. Mouse input funnels into one sender of Qt events, and
 * the fixture's own methods pass the view to the free functions. Events are handled at once, but
 * repainting waits for Pump, so a test can look at the picture in between.
 */
#include "EditTestSupport.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <filesystem>

#include "AxisTables.h"
#include "Cursor.h"
#include "LayerAccess.h"
#include "Resource.h"

ParamFileBuilder EditTest::DefaultProject()
{
    ParamFileBuilder b;
    b.Grid(12, 10, 4);
    b.dx = {{0, 4, 1.0e-3f}, {4, 8, 5.0e-4f}, {8, 12, 1.0e-3f}};
    // Equal k bounds make each box flat, so the tests find four z strips and no PEC solids; a
    // strip drawn next lands at position 4.
    b.AddPecBox(1, 3, 1, 3, 0, 0);  // position 0
    b.AddPecBox(5, 8, 2, 4, 0, 0);  // position 1
    b.AddPecBox(9, 11, 6, 8, 0, 0); // position 2
    b.AddPecBox(2, 6, 5, 7, 2, 2);  // position 3, plane k = 2
    return b;
}

void EditTest::SetUp()
{
    AppTest::SetUp();
    OpenBuiltProject(DefaultProject());
}

// A failed ASSERT leaves this function only, not its caller, so a SetUp should call it last.
void EditTest::OpenBuiltProject(const ParamFileBuilder& builder)
{
    const std::string folder = dir.file("project");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(builder.Write(folder + "/in_par_m.dat"));
    ASSERT_TRUE(builder.Write(folder + "/in_par_r.dat"));
    marker = folder + "/edit.qnt";
    ASSERT_TRUE(WriteTextFile(marker, ""));
    StartApp();
    OpenProject(marker);
    ASSERT_EQ(doc()->m_geometryLoaded, 1);
    ASSERT_EQ(doc()->m_planeAxis, 3);
    Pump();
}

CQuintaraView* EditTest::view() const
{
    return app ? dynamic_cast<CQuintaraView*>(app->GetDocTemplate()->GetView()) : nullptr;
}

// The scaling is fetched at every call, so pixels taken before ShowPlane do not carry over to the
// new plane.
CPoint EditTest::Pixel(int a, int b) const
{
    const PlaneScreen s = screen();
    return CPoint(s.H(a), s.V(b));
}

CPoint EditTest::Between(int a0, int b0, int a1, int b1) const
{
    const CPoint p = Pixel(a0, b0), q = Pixel(a1, b1);
    return CPoint((p.x + q.x) / 2, (p.y + q.y) / 2);
}

void EditTest::ShowPlane(int axis, int index)
{
    CQuintaraDoc* d = doc();
    // Axis and index are stored first because the cell map and the scaling are then built for that
    // plane.
    d->m_planeAxis = axis;
    *TablesOf(*d, axis).planeIndex = index;
    d->BuildPlaneCellMap(axis);
    d->ScalePlaneView(axis);
    view()->Invalidate(TRUE);
    Pump();
}

namespace {

void SendMouse(CWnd& wnd, QEvent::Type type, CPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget* w = AfxWidget(wnd);
    ASSERT_NE(w, nullptr);
    const QPointF local(p.x, p.y);
    // `button` is the one that changed and `buttons` the state after the event, hence a release
    // carries NoButton in the latter.
    QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

void MouseMove(CWnd& wnd, CPoint p, bool buttonDown)
{
    SendMouse(wnd, QEvent::MouseMove, p, Qt::NoButton, buttonDown ? Qt::LeftButton : Qt::NoButton);
}

void MousePress(CWnd& wnd, CPoint p)
{
    SendMouse(wnd, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}

void MouseRelease(CWnd& wnd, CPoint p)
{
    SendMouse(wnd, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void MouseDrag(CWnd& wnd, CPoint from, std::initializer_list<CPoint> path)
{
    MouseMove(wnd, from);
    MousePress(wnd, from);
    CPoint last = from;
    // With an empty path the release falls on `from`, which makes a click.
    for (CPoint p : path) {
        MouseMove(wnd, p, true);
        last = p;
    }
    MouseRelease(wnd, last);
    Pump();
}

COLORREF ColorAt(const QImage& image, CPoint p)
{
    const QRgb v = image.pixel(p.x, p.y);
    // QRgb keeps red in the high colour byte and COLORREF in the lowest, so the channels are
    // repacked: opaque red 0xFFFF0000 becomes 0x000000FF.
    return RGB(qRed(v), qGreen(v), qBlue(v));
}

void EditTest::Move(CPoint p, bool buttonDown)
{
    MouseMove(*view(), p, buttonDown);
}

void EditTest::Press(CPoint p)
{
    MousePress(*view(), p);
}

void EditTest::Release(CPoint p)
{
    MouseRelease(*view(), p);
}

void EditTest::Drag(CPoint from, std::initializer_list<CPoint> path)
{
    MouseDrag(*view(), from, path);
}

void EditTest::KeyUp(UINT vk)
{
    view()->SetFocus();
    PressKey(*view(), vk);
    Pump();
}

int CurrentCursorId()
{
    return CursorId(GetCursor());
}
