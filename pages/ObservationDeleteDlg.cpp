/*
 * Binds the shared delete confirmation to the Observation page's own dialog template.
 */
#include "ObservationDeleteDlg.h"

#include "Resource.h"

CObservationDeleteDlg::CObservationDeleteDlg(CWnd* pParent) : CListDeleteDlg(IDD_OBSERVATION_DELETE, pParent) {}
