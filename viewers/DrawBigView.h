// The cross-section pane of the Structural View: the domain rectangle, the box dielectrics the
// plane cuts, the plane cell map, the outlines of the strips lying in the plane, grid dots at
// high zoom and a cursor cross. It computes nothing: it draws the tables its dialog builds, at
// the dialog's scroll columns and with the dialog's display switches, into a memory bitmap that
// goes to the screen in one copy.
#pragma once

#include "PlaneBuilder.h"
#include "Wnd.h"

class CDrawBigView : public CWnd {
public:
    int m_imax = 0, m_jmax = 0, m_kmax = 0;
    int m_pecCount = 0;              // PEC items, corner columns 1 to m_pecCount
    int m_normalDielectricCount = 0; // box dielectrics, corner columns 1 to the count
    // The mesh and window tables of the three axes (m_mesh_j_X ... m_window_end_j_Z), owned by
    // the dialog.
    const ScreenTables* m_screen = nullptr;
    int m_planeAxis = 0; // 1 normal to X, 2 normal to Y, 3 normal to Z
    int m_curScrollH = 0, m_curScrollV = 0;
    int m_zoomFactor = 1;
    // The plane cell map m_Draw_ID with the corner tables m_pec_cor_h/v and m_diel_cor_h/v,
    // owned by the dialog.
    const PlaneCellMap* m_cellMap = nullptr;
    int m_cursorH = 0, m_cursorV = 0; // grid lines of the cursor cross
    int m_showDielectrics = 1, m_showDielectricsOutline = 1, m_showPECCells = 1, m_showPECOutline = 1;
    int m_showGrid = 0; // set by every paint: dots at zoom 4 and above

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
