/*
 * Lists the planes in ascending order, so list index and plane number agree, and parses the chosen
 * text back into m_layer; both m_maxLayer and m_layer must be set before OnInitDialog runs.
 */
#include "LayerChangeDlg.h"

#include <cstdlib>

#include "Format.h"

BEGIN_MESSAGE_MAP(CLayerChangeDlg, CDialog)
    ON_CBN_CLOSEUP(IDC_LAYER_NO, OnCloseupLayerNo)
END_MESSAGE_MAP()

CLayerChangeDlg::CLayerChangeDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    m_strLayerText = "";
}

void CLayerChangeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAX_LAYER, m_editMaxLayer);
    DDX_Control(pDX, IDC_CURRENT_LAYER, m_editCurrentLayer);
    DDX_Control(pDX, IDC_LAYER_NO, m_comboLayer);
    DDX_CBString(pDX, IDC_LAYER_NO, m_strLayerText);
}

BOOL CLayerChangeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_editMaxLayer.SetWindowText(Fmt("%d", m_maxLayer));
    m_editCurrentLayer.SetWindowText(Fmt("%d", m_layer));
    for (int layer = 0; layer <= m_maxLayer; ++layer)
        m_comboLayer.AddString(Fmt("%d", layer).c_str());
    m_comboLayer.SetCurSel(m_layer);
    return TRUE;
}

void CLayerChangeDlg::OnCloseupLayerNo()
{
    CString text;
    m_comboLayer.GetWindowText(text);
    // Taken as soon as the list closes, before the dialog itself ends; text without a leading
    // number gives 0.
    m_layer = std::atoi(text.c_str());
}
