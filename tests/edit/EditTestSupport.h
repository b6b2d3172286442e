// Fixtures of the editing tests: the program with a project of its own open on a graded grid,
// and mouse and key input that goes the way the user's goes (Qt events to the view's widget,
// through the layer's capture and cursor handling).
#pragma once

#include <ostream>
#include <string>

#include "AppTestSupport.h"
#include "ParamFileBuilder.h"
#include "PlaneEdit.h"
#include "QuintaraView.h"

class EditTest : public AppTest {
protected:
    // The program started with a project of `builder` open (main and reference circuit the
    // same); the xy plane k = 0 is shown.
    void OpenBuiltProject(const ParamFileBuilder& builder);
    // The default project: 12 x 10 x 4 cells, x graded (1 mm, 0.5 mm, 1 mm), three strips in
    // the plane k = 0 (positions 0, 1, 2) and one in k = 2.
    static ParamFileBuilder DefaultProject();
    void SetUp() override;

    CQuintaraView* view() const;
    PlaneScreen screen() const { return CurrentPlaneScreen(*doc()); }
    // The client pixel of a grid point of the plane shown.
    CPoint Pixel(int a, int b) const;
    // The pixel halfway between two grid points (inside the cells between them).
    CPoint Between(int a0, int b0, int a1, int b1) const;
    // Shows another plane of the same axis, or another axis, as the view-control dialog does.
    void ShowPlane(int axis, int index);

    void Move(CPoint p, bool buttonDown = false);
    void Press(CPoint p);
    void Release(CPoint p);
    // Move to `from`, press, move to each point with the button down, release at the last.
    void Drag(CPoint from, std::initializer_list<CPoint> path);
    void Click(CPoint p) { Drag(p, {}); }
    void KeyUp(UINT vk);
    bool Command(UINT id) { return frame()->ExecuteCommand(id); }

    std::vector<CRect>& stripsZ() const { return doc()->m_stripRectsZ; }
    std::vector<int>& planesZ() const { return doc()->m_stripPlanesZ; }
    std::string marker;
};

// Mouse input to a window's widget, in client pixels.
void MouseMove(CWnd& wnd, CPoint p, bool buttonDown = false);
void MousePress(CWnd& wnd, CPoint p);
void MouseRelease(CWnd& wnd, CPoint p);
// Move to `from`, press, move to each point with the button down, release at the last; then
// the posted messages and paints are delivered.
void MouseDrag(CWnd& wnd, CPoint from, std::initializer_list<CPoint> path);

// The standard cursor shown now (IDC_ARROW, IDC_SIZEWE, ...).
int CurrentCursorId();
// A pixel of a picture as a colour.
COLORREF ColorAt(const QImage& image, CPoint p);

// Readable failures of grid rectangles and points.
inline void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const CPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}
