// The plane-navigator panes: an oblique wire drawing of the domain with the plane looked at cut
// through it, one pane per axis. The owner writes the three members, then invalidates the pane
// and updates it; the pane reads nothing else and answers no input.
#pragma once

#include "Wnd.h"

class CPlaneNavigatorView : public CWnd {
public:
    int m_planeIndex = 0; // plane to mark along the pane's own axis
    int m_planeAxis = 0;  // the owner's axis code; the pane is framed in red when it is its own
    int m_maxIndex = 1;   // cells along the pane's axis

    int Axis() const { return axis_; }

protected:
    explicit CPlaneNavigatorView(int axis) : axis_(axis) {}
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    int axis_; // 1 normal to X, 2 normal to Y, 3 normal to Z
};

// Planes normal to X (yz-planes, index i).
class CDrawNormalXView : public CPlaneNavigatorView {
public:
    CDrawNormalXView() : CPlaneNavigatorView(1) {}
};

// Planes normal to Y (xz-planes, index j).
class CDrawNormalYView : public CPlaneNavigatorView {
public:
    CDrawNormalYView() : CPlaneNavigatorView(2) {}
};

// Planes normal to Z (xy-planes, index k).
class CDrawNormalZView : public CPlaneNavigatorView {
public:
    CDrawNormalZView() : CPlaneNavigatorView(3) {}
};
