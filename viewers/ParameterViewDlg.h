// The Structural View: a modal look at one plane of the parameter values being edited, with the
// PEC boxes, strips and box dielectrics in a large cross-section pane, the plane's place in
// three navigator panes, plane stepping, a choice of axis, panning, zoom, two cursor sliders
// that read off grid indices and four display switches.
//
// The caller fills the data block (the public members from m_imax on) and runs DoModal; nothing
// the dialog does goes back. The dialog makes its tables when it opens; when one cannot be made
// it says which and closes.
#pragma once

#include <string>
#include <vector>

#include "Capacities.h"
#include "Dialog.h"
#include "DrawBigView.h"
#include "PlaneBuilder.h"
#include "PlaneNavigator.h"
#include "ScrollControls.h"

class CParameterViewDlg : public CDialog {
public:
    // Slots of the data block's 1-based lists (entry 0 stays empty).
    static constexpr int kSegmentSlots = 105;
    static constexpr int kSourceSlots = 25;
    static constexpr int kBoxDielectricSlots = 205;
    static constexpr int kCylinderSlots = 35;
    // 200 PEC solids and 1000 strips on each axis, as a parameter set holds them.
    static constexpr int kPecItemSlots = kPecItemCapacity + 5;
    static constexpr int kLumpedSlots = 35;
    static constexpr int kObservationSlots = 55;
    // Scroll positions of each direction: 0 to 159.
    static constexpr int kScrollPositions = 160;

    explicit CParameterViewDlg(CWnd* pParent = nullptr);
    ~CParameterViewDlg() override;

    // Grid-line coordinates in metres, made when the dialog opens.
    std::vector<float> m_length_i, m_length_j, m_length_k;
    int m_scrollMinH = 0, m_scrollMaxH = kScrollPositions - 1, m_scrollPageH = kScrollPositions, m_scrollPosH = 0;
    int m_scrollMinV = 0, m_scrollMaxV = kScrollPositions - 1, m_scrollPageV = kScrollPositions, m_scrollPosV = 0;
    int m_drawLeft = 0, m_drawRight = 0, m_drawBottom = 0, m_drawTop = 0;
    float m_scaleH = 0.0f, m_scaleV = 0.0f;
    int m_clientHeight = 0, m_clientWidth = 0; // of the cross-section pane
    int m_planeI = 0, m_planeJ = 0, m_planeK = 0;
    int m_planeAxis = 3; // 1 normal to X, 2 normal to Y, 3 normal to Z
    int m_zoomFactor = 1;

    // ---- the data block ----
    int m_imax = 0, m_jmax = 0, m_kmax = 0;
    // Cell-size segments: first and last grid index and the cell size in metres.
    int m_deltaXCount = 0;
    int m_deltaXBegin[kSegmentSlots] = {}, m_deltaXEnd[kSegmentSlots] = {};
    float m_deltaXSize[kSegmentSlots] = {};
    int m_deltaYCount = 0;
    int m_deltaYBegin[kSegmentSlots] = {}, m_deltaYEnd[kSegmentSlots] = {};
    float m_deltaYSize[kSegmentSlots] = {};
    int m_deltaZCount = 0;
    int m_deltaZBegin[kSegmentSlots] = {}, m_deltaZEnd[kSegmentSlots] = {};
    float m_deltaZSize[kSegmentSlots] = {};
    // Sources (held, not shown).
    int m_sourceCount = 0;
    int m_sourceType[kSourceSlots] = {}, m_sourceDirection[kSourceSlots] = {}, m_sourceSign[kSourceSlots] = {};
    int m_sourceIs[kSourceSlots] = {}, m_sourceIe[kSourceSlots] = {}, m_sourceJs[kSourceSlots] = {};
    int m_sourceJe[kSourceSlots] = {}, m_sourceKs[kSourceSlots] = {}, m_sourceKe[kSourceSlots] = {};
    int m_sourceWaveform[kSourceSlots] = {};
    float m_sourcePulseWidth[kSourceSlots] = {}, m_sourcePulseDelay[kSourceSlots] = {};
    float m_sourceCenterFreq[kSourceSlots] = {};
    // Box dielectrics.
    int m_normalDielectricCount = 0;
    int m_normalDielectricIs[kBoxDielectricSlots] = {}, m_normalDielectricIe[kBoxDielectricSlots] = {};
    int m_normalDielectricJs[kBoxDielectricSlots] = {}, m_normalDielectricJe[kBoxDielectricSlots] = {};
    int m_normalDielectricKs[kBoxDielectricSlots] = {}, m_normalDielectricKe[kBoxDielectricSlots] = {};
    float m_normalDielectricEps[kBoxDielectricSlots] = {}, m_normalDielectricLoss[kBoxDielectricSlots] = {};
    float m_normalDielectricMu[kBoxDielectricSlots] = {}, m_normalDielectricLossH[kBoxDielectricSlots] = {};
    // Cylindrical dielectrics along X, Y and Z (held, not shown).
    int m_cylindricalDielectricXCount = 0;
    float m_cylindricalDielectricXC1[kCylinderSlots] = {}, m_cylindricalDielectricXC2[kCylinderSlots] = {};
    int m_cylindricalDielectricXL1[kCylinderSlots] = {}, m_cylindricalDielectricXL2[kCylinderSlots] = {};
    float m_cylindricalDielectricXRadius[kCylinderSlots] = {}, m_cylindricalDielectricXEps[kCylinderSlots] = {};
    float m_cylindricalDielectricXLoss[kCylinderSlots] = {}, m_cylindricalDielectricXMu[kCylinderSlots] = {};
    float m_cylindricalDielectricXLossH[kCylinderSlots] = {};
    int m_cylindricalDielectricYCount = 0;
    float m_cylindricalDielectricYC1[kCylinderSlots] = {}, m_cylindricalDielectricYC2[kCylinderSlots] = {};
    int m_cylindricalDielectricYL1[kCylinderSlots] = {}, m_cylindricalDielectricYL2[kCylinderSlots] = {};
    float m_cylindricalDielectricYRadius[kCylinderSlots] = {}, m_cylindricalDielectricYEps[kCylinderSlots] = {};
    float m_cylindricalDielectricYLoss[kCylinderSlots] = {}, m_cylindricalDielectricYMu[kCylinderSlots] = {};
    float m_cylindricalDielectricYLossH[kCylinderSlots] = {};
    int m_cylindricalDielectricZCount = 0;
    float m_cylindricalDielectricZC1[kCylinderSlots] = {}, m_cylindricalDielectricZC2[kCylinderSlots] = {};
    int m_cylindricalDielectricZL1[kCylinderSlots] = {}, m_cylindricalDielectricZL2[kCylinderSlots] = {};
    float m_cylindricalDielectricZRadius[kCylinderSlots] = {}, m_cylindricalDielectricZEps[kCylinderSlots] = {};
    float m_cylindricalDielectricZLoss[kCylinderSlots] = {}, m_cylindricalDielectricZMu[kCylinderSlots] = {};
    float m_cylindricalDielectricZLossH[kCylinderSlots] = {};
    // The merged PEC items: the boxes, then the strips normal to X, Y and Z in corner form;
    // corner c of item n is (m_pecI[c][n], m_pecJ[c][n], m_pecK[c][n]).
    int m_pecCount = 0;
    int m_pecI[8][kPecItemSlots] = {}, m_pecJ[8][kPecItemSlots] = {}, m_pecK[8][kPecItemSlots] = {};
    // Cylindrical PEC objects along X, Y and Z (held, not shown).
    int m_cylindricalPECXCount = 0;
    float m_cylindricalPECXC1[kCylinderSlots] = {}, m_cylindricalPECXC2[kCylinderSlots] = {};
    int m_cylindricalPECXL1[kCylinderSlots] = {}, m_cylindricalPECXL2[kCylinderSlots] = {};
    float m_cylindricalPECXRadius[kCylinderSlots] = {};
    int m_cylindricalPECYCount = 0;
    float m_cylindricalPECYC1[kCylinderSlots] = {}, m_cylindricalPECYC2[kCylinderSlots] = {};
    int m_cylindricalPECYL1[kCylinderSlots] = {}, m_cylindricalPECYL2[kCylinderSlots] = {};
    float m_cylindricalPECYRadius[kCylinderSlots] = {};
    int m_cylindricalPECZCount = 0;
    float m_cylindricalPECZC1[kCylinderSlots] = {}, m_cylindricalPECZC2[kCylinderSlots] = {};
    int m_cylindricalPECZL1[kCylinderSlots] = {}, m_cylindricalPECZL2[kCylinderSlots] = {};
    float m_cylindricalPECZRadius[kCylinderSlots] = {};
    // Lumped resistors and capacitors (held, not shown).
    int m_resistorCount = 0;
    int m_resistorDirection[kLumpedSlots] = {}, m_resistorValue[kLumpedSlots] = {};
    int m_resistorIs[kLumpedSlots] = {}, m_resistorIe[kLumpedSlots] = {}, m_resistorJs[kLumpedSlots] = {};
    int m_resistorJe[kLumpedSlots] = {}, m_resistorKs[kLumpedSlots] = {}, m_resistorKe[kLumpedSlots] = {};
    int m_capacitorCount = 0;
    int m_capacitorDirection[kLumpedSlots] = {}, m_capacitorValue[kLumpedSlots] = {};
    int m_capacitorIs[kLumpedSlots] = {}, m_capacitorIe[kLumpedSlots] = {}, m_capacitorJs[kLumpedSlots] = {};
    int m_capacitorJe[kLumpedSlots] = {}, m_capacitorKs[kLumpedSlots] = {}, m_capacitorKe[kLumpedSlots] = {};
    // Observation points (held, not shown).
    int m_observationCount = 0;
    int m_observationDirection[kObservationSlots] = {};
    int m_observationIs[kObservationSlots] = {}, m_observationIe[kObservationSlots] = {};
    int m_observationJs[kObservationSlots] = {}, m_observationJe[kObservationSlots] = {};
    int m_observationKs[kObservationSlots] = {}, m_observationKe[kObservationSlots] = {};
    int m_observationProgress[kObservationSlots] = {};

    // ---- panes and controls ----
    CDrawBigView m_bigView;
    CDrawNormalZView m_navZ;
    CDrawNormalYView m_navY;
    CDrawNormalXView m_navX;
    CButton m_dielectricsOutlineCheck, m_dielectricsCheck, m_pecOutlineCheck, m_pecCellsCheck;
    CSliderCtrl m_sliderV, m_sliderH;
    CEdit m_cursorVEdit, m_cursorHEdit;
    CComboBox m_zoomList;
    CScrollBar m_scrollV, m_scrollH;
    CStatic m_navZFrame;
    CButton m_viewZButton, m_viewYButton, m_viewXButton;
    CEdit m_kmaxEdit, m_kEdit, m_jmaxEdit, m_jEdit, m_imaxEdit, m_iEdit;
    CButton m_kUpButton, m_kDownButton, m_jDownButton, m_jUpButton, m_iRightButton, m_iLeftButton;

    BOOL OnInitDialog() override;

    // The plane builders for one axis (1, 2, 3) on the dialog's values and tables.
    void BuildPlaneCellMap(int axis);
    void ScalePlaneView(int axis);

    // What the pane draws from (for tests and the pane).
    const PlaneCellMap& CellMap() const { return m_cellMap; }
    const ScreenTables& Screen() const { return m_screen; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnPlaneZUp();
    void OnPlaneZDown();
    void OnPlaneXLeft();
    void OnPlaneXRight();
    void OnPlaneYUp();
    void OnPlaneYDown();
    void OnViewX();
    void OnViewY();
    void OnViewZ();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnCloseupZoom();
    void OnDielectrics();
    void OnDielectricsOutline();
    void OnPECCells();
    void OnPECOutline();

    DECLARE_MESSAGE_MAP()

private:
    // Makes the tables and the panes; false (after the message naming what failed) when one
    // cannot be made.
    bool MakeTables();
    bool MakePanes();
    void Refuse(const std::string& what);
    PlaneGrid Grid() const;
    PlaneWindow Window() const;
    int MaxOf(int axis) const;
    CPlaneNavigatorView& NavigatorOf(int axis);
    void StepPlane(int axis, int delta);
    void ShowAxis(int axis);
    void SetScrollBars();
    void ResetCursor();
    void Repaint(CWnd& wnd);
    void TrackCursor(bool horizontal);

    PlaneCellMap m_cellMap;
    ScreenTables m_screen; // with the picture offsets per scroll position (m_ref_H, m_ref_V)
    std::vector<PecCorners> m_items;        // PEC item n at n - 1
    std::vector<DielectricBox> m_boxes;     // box dielectric n at n - 1
    bool m_tablesMade = false;
};
