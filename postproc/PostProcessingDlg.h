// The Post Processing dialog: the curves of one result in the result graph, the plot window set
// from four entries (View) or from the data (Reset), a cursor slider and a curve list whose
// chosen curve carries the cursor, with the x and curve values under the cursor.
#pragma once

#include <vector>

#include "CommonCtrl.h"
#include "Dialog.h"
#include "DrawResult.h"

// A number as the dialog shows it: "%d" when integral, else "%5.2f" for 0.01 <= |v| < 10000
// and "%5.2e" otherwise.
CString ValueText(float v);
// The legend of curve q (0 .. 9), bitmap 169 + q: 48 x 22, white, the curve's pen across rows
// 10 and 11.
void LoadLegendBitmap(int q, CBitmap& bitmap);

class CPostProcessingDlg : public CDialog {
public:
    enum { IDD = 168 };
    explicit CPostProcessingDlg(CWnd* pParent = nullptr);
    ~CPostProcessingDlg() override;

    CImageList m_imageList;
    CString m_strXLabel;
    CString m_strYLabel;
    int m_lastPoint = 0;
    int m_lastCurve = 0;
    float* m_pX = nullptr;   // the creator's arrays
    float** m_ppY = nullptr;
    CDrawResult m_resultGraph;

    CListCtrl m_curveList;
    CEdit m_cursorV;
    CEdit m_cursorH;
    CButton m_resetButton;
    CEdit m_windowYMin;
    CEdit m_windowYMax;
    CEdit m_windowXMin;
    CEdit m_windowXMax;
    CSliderCtrl m_cursorSlider;
    CEdit m_yLabel;
    CEdit m_yMinEntry;
    CEdit m_yMaxEntry;
    CEdit m_xLabel;
    CEdit m_xMinEntry;
    CEdit m_xMaxEntry;
    CButton m_viewButton;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnUpdateXMin();
    void OnUpdateXMax();
    void OnUpdateYMax();
    void OnUpdateYMin();
    void OnView();
    void OnReset();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnClickCurveList(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    // Copies the creator's data into the dialog's own arrays and gives the pane the window
    // they span.
    void CopyData();
    void ShowWindowValues();
    void ShowCursorValues();

    std::vector<float> m_x;
    std::vector<std::vector<float>> m_rows;
    std::vector<float*> m_rowPointers;
};
