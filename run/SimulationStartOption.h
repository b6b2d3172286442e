// "Simulation Option": which circuits Simulation Start runs. Both boxes start ticked; a click on
// a box copies its state into its member.
#pragma once

#include "Dialog.h"
#include "Resource.h"

class CSimulationStartOption : public CDialog {
public:
    enum { IDD = IDD_SIMULATION_OPTION };
    explicit CSimulationStartOption(CWnd* pParent = nullptr);

    int m_mainCircuit;        // 1: run the main circuit (box 1295)
    int m_referenceCircuit;   // 1: run the reference circuit (box 1296)
    CButton m_referenceCheck; // 1296
    CButton m_mainCheck;      // 1295

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnReferenceCircuit();
    void OnMainCircuit();

    DECLARE_MESSAGE_MAP()
};
