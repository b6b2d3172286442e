// The project document: the project's folder and marker file, the menu-enable flags of the
// program's commands, the drawing tool, the circuit and plane shown, and the working copy of the
// current circuit's grid and geometry with the cell map and screen tables of the plane.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Document.h"
#include "File.h"
#include "WinDef.h"
#include "PolygonPec.h"

class CMainFrame;

// Private messages to the view, both with wParam 0 and lParam 0.
inline constexpr UINT WM_REDRAW_VIEW = WM_USER + 0x190;          // 0x590
inline constexpr UINT WM_EDIT_MAIN_PARAMETERS = WM_USER + 0x2D8; // 0x6D8

// Entries of the zoom table: the factors the view steps through.
inline constexpr int kZoomSteps = 10;

// Drawing tools held in m_tool.
inline constexpr std::uint16_t TOOL_POINTER = 101;
inline constexpr std::uint16_t TOOL_LINE = 102;
inline constexpr std::uint16_t TOOL_RECTANGLE = 103;
inline constexpr std::uint16_t TOOL_POLYGON = 104;
inline constexpr std::uint16_t TOOL_CIRCLE = 105;
inline constexpr std::uint16_t TOOL_RESIZE = 107;
inline constexpr std::uint16_t TOOL_MOVE = 108;

class CQuintaraDoc : public CDocument {
public:
    CQuintaraDoc();
    ~CQuintaraDoc() override;

    BOOL OnNewDocument() override;
    void OnCloseDocument() override;
    void Serialize() override {}
    virtual int OpenProject();

    // A marker file, or a folder holding exactly one, opened as File > Open of that marker.
    int OpenProjectFromCommandLine(const std::string& argument);

    std::uint16_t GetTool() const { return m_tool; }
    COLORREF GetShapeColor() const { return m_shapeColor; }

    // The layout of one circuit's parameter file (file names relative to the project folder).
    void ReadLayoutSizes(CString fileName);
    void AllocateLayoutArrays();
    void LoadLayout(CString fileName);
    void FreeLayoutArrays();
    // Merges the drawn strips and PEC solids into the file; FALSE (after its message) when the
    // file could not be read whole or written, so the drawn layout is not in it.
    BOOL SaveLayout(CString fileName);
    // The PEC item of drawn polygon n of m_polygonPoints, on the axis m_polygonAxes gives it.
    PolygonPec DrawnPolygonItem(size_t n) const;
    // True when the file can hold a polygon's item beside the boxes, strips and polygons held
    // now; otherwise false after the capacity message of the list it would join.
    bool PolygonFits(const PolygonPec& item, int axis);
    // The drawn polygons not saved yet that the file will hold as strips normal to `axis`.
    size_t DrawnPolygonStrips(int axis) const;
    // The axis (1 x, 2 y, 3 z) of PEC item n when the solver reads it as a plate (a saved
    // polygon), else 0; for a plate, the index of its plane and its quadrilateral (grid indices
    // of that plane, as the solver tests them).
    int PecPlate(int n, int& plane, int Q[4][2]) const;
    // Grid-line coordinates, cell map and screen tables of the current plane.
    void PrepareCircuitView();
    // The cell map, plane-strip lists and dielectric outlines of the current plane of an axis
    // (1 normal to x, 2 y, 3 z) from the current grid-line coordinates.
    void BuildPlaneCellMap(int axis);
    // The screen tables of the current plane of an axis for the client size, zoom and scroll
    // state. Skipped (tables left empty) while no layout with a plane of positive size is loaded.
    void ScalePlaneView(int axis);

    // The parameter file of the circuit being edited.
    CString CurrentCircuitFile() const;
    // "Save current project ?" while a project is open; Yes saves the drawn layout and touches
    // the marker. False when that save failed: the command that asked ends, the drawing kept.
    bool SavePrompt(const CString& markerPath);
    // The status bar's layer pane: the plane title after the circuit label.
    CString LayerPaneText() const;

    COLORREF m_shapeColor = 0;
    std::uint16_t m_tool = TOOL_POINTER;
    int m_circuit = 0;
    int m_geometryLoaded = 0;
    CString m_planeTitle;
    CString m_cursorText;
    CString m_toolName;
    CString m_zoomText;
    HWND m_hViewWnd = 0;
    int m_projectOpen = 0;
    int m_arraysNotAllocated = 0;
    int m_openCancelled = 0;
    int m_selectionState = 0;
    CString m_projectDir;
    CString m_projectFileName;
    CString m_projectPath;
    CString m_prevProjectDir;
    CString m_prevProjectFileName;
    CString m_prevProjectPath;
    CFile m_projectFile;
    CFileException m_fileException;

    int m_enableCut = 0;
    int m_enableCopy = 0;
    int m_enablePaste = 0;
    int m_enableMainEdit = 0;
    int m_enableReferenceCopy = 0;
    int m_enableReferenceEdit = 0;
    int m_enableSimulationStart = 0;
    int m_enableTimeDomainWaveform = 0;
    int m_enableSParameters = 0;
    int m_enableSave = 0;
    int m_enableSaveAs = 0;
    int m_enableCircuitViewControl = 0;
    int m_enableZoom = 0;
    int m_enableZoomIn = 0;
    int m_enableZoomOut = 0;
    int m_enableDrawRectangle = 0;
    int m_enableDrawPolygon = 0;
    int m_enableChangeLayer = 0;
    int m_enableMainView = 0;
    int m_enableReferenceView = 0;

    int m_showGrid = 0;
    int m_showPECCells = 0;
    int m_showPECOutline = 0;
    int m_showDielectrics = 0;
    int m_showDielectricsOutline = 0;

    int m_zoomBusy = 0;
    int m_planeI = 0;
    int m_planeJ = 0;
    int m_planeK = 0;
    int m_planeAxis = 0;
    int m_zoomFactor = 0;
    int m_zoomIndex = 0;
    int m_zoomTable[kZoomSteps] = {};

    int m_deltaxCount = 0;
    int m_deltayCount = 0;
    int m_deltazCount = 0;
    int* m_deltax_is = nullptr;
    int* m_deltax_ie = nullptr;
    int* m_deltay_js = nullptr;
    int* m_deltay_je = nullptr;
    int* m_deltaz_ks = nullptr;
    int* m_deltaz_ke = nullptr;
    float* m_deltax = nullptr;
    float* m_deltay = nullptr;
    float* m_deltaz = nullptr;

    int** m_mesh_j_X = nullptr;
    int** m_mesh_k_X = nullptr;
    int* m_window_start_j_X = nullptr;
    int* m_window_end_j_X = nullptr;
    int* m_window_start_k_X = nullptr;
    int* m_window_end_k_X = nullptr;
    int* m_grid_no_x_X = nullptr;
    int** m_grid_x_X = nullptr;
    int* m_grid_no_y_X = nullptr;
    int** m_grid_y_X = nullptr;

    int** m_mesh_i_Y = nullptr;
    int** m_mesh_k_Y = nullptr;
    int* m_window_start_i_Y = nullptr;
    int* m_window_end_i_Y = nullptr;
    int* m_window_start_k_Y = nullptr;
    int* m_window_end_k_Y = nullptr;
    int* m_grid_no_x_Y = nullptr;
    int** m_grid_x_Y = nullptr;
    int* m_grid_no_y_Y = nullptr;
    int** m_grid_y_Y = nullptr;

    int** m_mesh_i_Z = nullptr;
    int** m_mesh_j_Z = nullptr;
    int* m_window_start_i_Z = nullptr;
    int* m_window_end_i_Z = nullptr;
    int* m_window_start_j_Z = nullptr;
    int* m_window_end_j_Z = nullptr;
    int* m_grid_no_x_Z = nullptr;
    int** m_grid_x_Z = nullptr;
    int* m_grid_no_y_Z = nullptr;
    int** m_grid_y_Z = nullptr;

    int** m_Draw_ID = nullptr;
    float m_scaleH = 0.0f;
    float m_scaleV = 0.0f;
    int m_curScrollH = 0;
    int m_curScrollV = 0;
    int m_scrollMinH = 0;
    int m_scrollMaxH = 0;
    int m_scrollMinV = 0;
    int m_scrollMaxV = 0;
    int m_scrollPageH = 0;
    int m_scrollPageV = 0;
    int m_scrollPosH = 0;
    int m_scrollPosV = 0;
    int* m_ref_H = nullptr;
    int* m_ref_V = nullptr;
    int m_extentH = 0;
    int m_extentV = 0;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    float* m_length_i = nullptr;
    float* m_length_j = nullptr;
    float* m_length_k = nullptr;
    int m_drawLeft = 0;
    int m_drawRight = 0;
    int m_drawBottom = 0;
    int m_drawTop = 0;
    int m_imax = 0;
    int m_jmax = 0;
    int m_kmax = 0;
    int m_dielNormalCount = 0;
    int m_normalPecCount = 0;
    int** m_normal_pec_i = nullptr;
    int** m_normal_pec_j = nullptr;
    int** m_normal_pec_k = nullptr;
    int* m_diel_normal_is = nullptr;
    int* m_diel_normal_ie = nullptr;
    int* m_diel_normal_js = nullptr;
    int* m_diel_normal_je = nullptr;
    int* m_diel_normal_ks = nullptr;
    int* m_diel_normal_ke = nullptr;
    float* m_diel_normal_eps = nullptr;
    int m_snapIndexH = 0;
    int m_snapIndexV = 0;
    int m_snapPixelH = 0;
    int m_snapPixelV = 0;
    int** m_diel_cor_h = nullptr;
    int** m_diel_cor_v = nullptr;
    int m_hitIndex = 0;
    int m_prevHitIndex = 0;
    int m_acceptInput = 0;
    CString m_startupMarker;

    std::vector<CRect> m_stripRectsX;
    std::vector<int> m_stripPlanesX;
    std::vector<CRect> m_stripRectsY;
    std::vector<int> m_stripPlanesY;
    std::vector<CRect> m_stripRectsZ;
    std::vector<int> m_stripPlanesZ;
    std::vector<CRect> m_clipboardRects;
    std::vector<CPoint> m_polygonPoints;
    // The axis of the plane each polygon of m_polygonPoints was drawn on, one entry per polygon.
    std::vector<int> m_polygonAxes;
    std::vector<int> m_cellPolygonCounts;
    std::vector<CPoint> m_cellPolygonPoints;
    std::vector<CRect> m_planeStripsX;
    std::vector<CRect> m_planeStripsY;
    std::vector<CRect> m_planeStripsZ;
    // The plane index of each rectangle of the three plane-strip lists, same position: where a
    // crossing strip's trace lies in the plane.
    std::vector<int> m_planeStripPlanesX;
    std::vector<int> m_planeStripPlanesY;
    std::vector<int> m_planeStripPlanesZ;
    std::vector<int> m_hitList;
    std::vector<int> m_selectedList;
    std::vector<CPoint> m_areaSelectList1;
    std::vector<CPoint> m_areaSelectList2;
    std::vector<CPoint> m_moveOffsetList1;
    std::vector<CPoint> m_moveOffsetList2;

    // 1 while the open project was created by File > New in this session and not opened since:
    // cancelling its first parameter sheet may then delete the data files that this New made,
    // an opened project never loses any.
    int m_projectIsNew = 0;
    // 1 when the last load refused the current circuit's file (a stopped read, an item outside
    // the grid, segments that do not tile an axis, no memory): the document then holds the
    // empty default layout, and no save may write it over the file.
    int m_layoutRefused = 0;

protected:
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();

    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnUpdateEditCut(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    void OnUpdateParameterMainEdit(CCmdUI* pCmdUI);
    void OnUpdateFilePrint(CCmdUI* pCmdUI);
    void OnUpdateFilePrintPreview(CCmdUI* pCmdUI);
    void OnUpdateFilePrintSetup(CCmdUI* pCmdUI);
    void OnUpdateParameterReferenceCopy(CCmdUI* pCmdUI);
    void OnUpdateParameterReferenceEdit(CCmdUI* pCmdUI);
    void OnUpdatePostSParameters(CCmdUI* pCmdUI);
    void OnUpdatePostTimeDomainWaveform(CCmdUI* pCmdUI);
    void OnUpdateSimulationStart(CCmdUI* pCmdUI);
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    void OnUpdateFileSaveAs(CCmdUI* pCmdUI);
    void OnUpdateViewZoom(CCmdUI* pCmdUI);
    void OnUpdateViewZoomIn(CCmdUI* pCmdUI);
    void OnUpdateViewZoomOut(CCmdUI* pCmdUI);
    void OnUpdateParameterMainView(CCmdUI* pCmdUI);
    void OnUpdateParameterReferenceView(CCmdUI* pCmdUI);
    void OnUpdateViewCircuitViewControl(CCmdUI* pCmdUI);
    void OnUpdateDrawRectangle(CCmdUI* pCmdUI);
    void OnUpdateDrawPolygon(CCmdUI* pCmdUI);
    void OnUpdateDrawChangeLayer(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // The recurring steps of the project commands.
    void ProjectReset();
    void OpenFlags();
    void UpdatePlaneTitleAndLayerPane();
    void LoadMainCircuit();
    void ResetWorkingState();

    // The open steps after the marker was opened: `sendEdit` chooses between sending (File >
    // Open) and posting (OpenProject) the edit message.
    void FinishOpen(bool sendEdit);
    // The file steps of Open with the chosen path; false when the marker could not be opened.
    bool TryOpenMarker(const CString& path);
    void RestorePreviousProject();

    // The layout's own pieces.
    void UseDefaultLayoutSizes();
    void FillDefaultLayout();
    // Empties the strip lists of the three axes.
    void ClearStrips();
    // Turns the drawn polygons into the boxes and strips their items are, as the file holds
    // them once saved; false (after its message) when the lists cannot take them.
    bool AdoptPolygons();
    void RecordLayoutRows();
    // The bytes that the layout arrays of the sizes read take when made.
    unsigned long long LayoutTableBytes();
    void ClampPlaneIndices();
    // Calls f(array, rows, columns, name) for every layout array in one fixed order, the
    // make's sizes with it (columns 0 for a one-dimensional array), so that the make and the
    // free walk the same list.
    template <class F>
    void ForEachLayoutArray(F&& f);

    // Row counts of the two-dimensional layout arrays as they were made, so a free always
    // matches its make whatever the counts became since.
    struct LayoutRows {
        int pec = 0, jmax = 0, kmax = 0, imax = 0, draw = 0;
    } rows_;
};

CMainFrame* GetMainFrame();
