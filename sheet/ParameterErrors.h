// The pending errors of the parameter sheet: a code per list (0 = none) and the texts that name
// the failing item. The view keeps them between the showings of a sheet; the checks after OK
// write them and the pages show them when they open.
#pragma once

#include "Types.h"

struct CParameterErrors {
    int m_errDomain = 0;
    int m_errDeltaX = 0;
    int m_errDeltaY = 0;
    int m_errDeltaZ = 0;
    int m_errSource = 0;
    int m_errNormalDielectric = 0;
    int m_errCylindricalDielectricX = 0;
    int m_errCylindricalDielectricY = 0;
    int m_errCylindricalDielectricZ = 0;
    int m_errNormalPEC = 0;
    int m_errPECStripX = 0;
    int m_errPECStripY = 0;
    int m_errPECStripZ = 0;
    int m_errCylindricalPECX = 0;
    int m_errCylindricalPECY = 0;
    int m_errCylindricalPECZ = 0;
    int m_errPMLLayers = 0;
    int m_errCapacitor = 0;
    int m_errResistor = 0;
    int m_errObservation = 0;
    int m_errRadiationFrequency = 0;
    int m_errRadiationCut = 0;
    int m_errFieldPlot = 0;
    CString m_strDeltaXNo;
    CString m_strDeltaYNo;
    CString m_strDeltaZNo;
    CString m_strSourceNo;
    CString m_strNormalDielectricNo;
    CString m_strCylindricalDielectricXNo;
    CString m_strCylindricalDielectricYNo;
    CString m_strCylindricalDielectricZNo;
    CString m_strNormalPECNo;
    CString m_strPECStripXNo;
    CString m_strPECStripYNo;
    CString m_strPECStripZNo;
    CString m_strSpare;
    CString m_strCylindricalPECXNo;
    CString m_strCylindricalPECYNo;
    CString m_strCylindricalPECZNo;
    CString m_strCapacitorNo;
    CString m_strResistorNo;
    CString m_strObservationNo;
    CString m_strRadiationFrequencyNo;
    CString m_strRadiationCutNo;
    CString m_strFieldPlotNo;
    CString m_strDeltaXEndingOf;
    CString m_strDeltaXBeginningOf;
    CString m_strDeltaXExpectedEnd;
    CString m_strDeltaYEndingOf;
    CString m_strDeltaYBeginningOf;
    CString m_strDeltaYExpectedEnd;
    CString m_strDeltaZEndingOf;
    CString m_strDeltaZBeginningOf;
    CString m_strDeltaZExpectedEnd;

    // The 23 codes to 0.
    void ClearCodes();
    // The codes to 0 and the 31 texts to "".
    void ClearAll();
};
