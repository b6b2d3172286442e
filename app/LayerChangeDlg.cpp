#include "LayerChangeDlg.h"

#include <cstdlib>

#include "Format.h"

namespace {

constexpr int IDC_LAYER_NO = 1177;
constexpr int IDC_CURRENT_LAYER = 1336;
constexpr int IDC_MAX_LAYER = 1337;

const DLGTEMPLATE kLayerChangeTemplate = {
    CLayerChangeDlg::IDD,
    "Change Layer",
    133,
    98,
    WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::DefPushButton, IDOK, "OK", 7, 71, 50, 14, WS_TABSTOP},
        {DlgCtrl::PushButton, IDCANCEL, "Cancel", 76, 71, 50, 14, WS_TABSTOP},
        {DlgCtrl::ComboBox, IDC_LAYER_NO, "", 77, 19, 39, 58, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {DlgCtrl::Edit, IDC_CURRENT_LAYER, "", 15, 19, 34, 12, WS_DISABLED},
        {DlgCtrl::LText, -1, "Current Layer", 13, 9, 43, 8},
        {DlgCtrl::LText, -1, "Layer No", 83, 9, 30, 8},
        {DlgCtrl::Edit, IDC_MAX_LAYER, "", 15, 50, 34, 12, WS_DISABLED},
        {DlgCtrl::LText, -1, "Maximum Layer", 7, 39, 50, 8},
    },
};

} // namespace

BEGIN_MESSAGE_MAP(CLayerChangeDlg, CDialog)
    ON_CBN_CLOSEUP(IDC_LAYER_NO, OnCloseupLayerNo)
END_MESSAGE_MAP()

CLayerChangeDlg::CLayerChangeDlg(CWnd* pParent) : CDialog(kLayerChangeTemplate, pParent)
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
    m_layer = std::atoi(text.c_str());
}
