// "Change Layer": shows the current and the highest plane index of the shown axis and offers
// every plane from 0 to the highest in a drop-down list; the choice is taken when the list
// closes.
#pragma once

#include "Dialog.h"
#include "Resource.h"

class CLayerChangeDlg : public CDialog {
public:
    enum { IDD = IDD_LAYER_CHANGE };
    explicit CLayerChangeDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    int m_maxLayer = 0;
    int m_layer = 0;
    CEdit m_editMaxLayer;
    CEdit m_editCurrentLayer;
    CComboBox m_comboLayer;
    CString m_strLayerText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCloseupLayerNo();

    DECLARE_MESSAGE_MAP()
};
