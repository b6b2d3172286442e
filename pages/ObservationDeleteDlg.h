// The Observation page's delete confirmation ("Observation Deleting !!").
#pragma once

#include "ListPage.h"

class CObservationDeleteDlg : public CListDeleteDlg {
public:
    explicit CObservationDeleteDlg(CWnd* pParent = nullptr);
};
