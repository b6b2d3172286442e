#include "QuintaraView.h"

#include "Gdi.h"
#include "MainFrm.h"
#include "QuintaraDoc.h"
#include "Resource.h"

BEGIN_MESSAGE_MAP(CQuintaraView, CView)
    ON_WM_PAINT()
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_COMMAND(ID_POST_RADIATION_PATTERN, OnPostRadiationPattern)
    ON_COMMAND(ID_POST_CURRENT, OnPostCurrent)
    ON_MESSAGE(WM_REDRAW_VIEW, OnRedrawView)
END_MESSAGE_MAP()

CQuintaraView::CQuintaraView() = default;
CQuintaraView::~CQuintaraView() = default;

CQuintaraDoc* CQuintaraView::GetDocument() const
{
    return static_cast<CQuintaraDoc*>(m_pDocument);
}

void CQuintaraView::OnInitialUpdate()
{
    CQuintaraDoc* doc = GetDocument();
    doc->m_acceptInput = 1;
    doc->m_enableChangeLayer = 0;
    doc->m_areaSelectList1.clear();
    doc->m_areaSelectList2.clear();
    doc->m_moveOffsetList1.clear();
    doc->m_moveOffsetList2.clear();
    doc->m_polygonPoints.clear();

    m_resizeHandle = 0;
    doc->m_prevHitIndex = -1;
    doc->m_hitIndex = -1;
    doc->m_selectionState = 0;
    m_dragging = 0;
    m_pCircuitViewControl = nullptr;
    m_initialUpdateDone = 1;
    m_firstPaint = 1;

    CView::OnInitialUpdate();

    doc->m_curScrollH = doc->m_scrollPosH;
    doc->m_curScrollV = doc->m_scrollPosV;
    doc->m_hViewWnd = GetSafeHwnd();
    doc->m_planeTitle = "";
    if (auto* frame = dynamic_cast<CMainFrame*>(GetParent())) {
        frame->m_strLayerPane = "Main circuit | " + doc->m_planeTitle;
        frame->UpdateStatusPanes();
    }
}

void CQuintaraView::OnUpdate(CView*, LPARAM, void*)
{
    if (m_firstPaint == 1) {
        GetDocument()->m_extentH = 0;
        GetDocument()->m_extentV = 0;
    }
}

void CQuintaraView::OnDraw(CDC*) {}

LRESULT CQuintaraView::OnRedrawView(WPARAM, LPARAM)
{
    Invalidate(TRUE);
    return 0;
}

void CQuintaraView::OnPaint()
{
    CPaintDC dc(this);
    if (m_firstPaint == 1)
        m_firstPaint = 0;
    CRect client;
    GetClientRect(&client);
    GetDocument()->m_clientWidth = client.Width();
    GetDocument()->m_clientHeight = client.Height();
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&client, &white);
}
