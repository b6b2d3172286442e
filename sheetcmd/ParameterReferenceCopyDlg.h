// "Copy Main -> Reference": which groups of structure Reference Copy takes over from the main
// circuit. Domain Size, Normal Dielectric and the three PEC strip groups start ticked.
#pragma once

#include "Dialog.h"
#include "Resource.h"

// Modal dialog whose result is its public flags, to be read after DoModal returns IDOK.
// OnInitDialog sets every flag anew, so values assigned before DoModal have no effect.
class CParameterReferenceCopyDlg : public CDialog {
public:
    enum { IDD = IDD_REFERENCE_COPY };
    explicit CParameterReferenceCopyDlg(CWnd* pParent = nullptr);
    ~CParameterReferenceCopyDlg() override = default;

    // The buttons are attached to real controls only while the dialog's window exists; after it
    // closes, use the flags.
    CButton m_pecStripZCheck;               // 1289
    CButton m_pecStripYCheck;               // 1288
    CButton m_pecStripXCheck;               // 1287
    CButton m_normalPECCheck;               // 1286
    CButton m_domainSizeCheck;              // 1283
    CButton m_normalDielectricCheck;        // 1290
    CButton m_deviceCheck;                  // 1301
    CButton m_cylindricalPECZCheck;         // 1295
    CButton m_cylindricalPECYCheck;         // 1294
    CButton m_cylindricalPECXCheck;         // 1291
    CButton m_cylindricalDielectricZCheck;  // 1298
    CButton m_cylindricalDielectricYCheck;  // 1297
    CButton m_cylindricalDielectricXCheck;  // 1296
    CButton m_copyNoneButton;               // 1300
    CButton m_copyAllButton;                // 1292

    // 1: copy the group.
    int m_copyPECStripZ;
    int m_copyPECStripY;
    int m_copyPECStripX;
    int m_copyNormalPEC;
    // With 0 the reference keeps its own default box, which CopyMainToReference stretches to the
    // reference's full cell counts.
    int m_copyNormalDielectric;
    // Covers the three cell counts and nmax; the cell sizes are copied either way.
    int m_copyDomainSize;
    int m_copyDevice;
    int m_copyCylindricalPECZ;
    int m_copyCylindricalPECY;
    int m_copyCylindricalPECX;
    int m_copyCylindricalDielectricZ;
    int m_copyCylindricalDielectricY;
    int m_copyCylindricalDielectricX;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCopyAll();
    void OnCopyNone();

    DECLARE_MESSAGE_MAP()

private:
    // Sets the flags only; the button handlers update the boxes themselves.
    void SetAll(int value);
};
