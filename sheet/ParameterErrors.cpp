/*
 * Resets the pending errors at two depths: ClearCodes before each round of checks, ClearAll once
 * before an edit command first shows its sheet.
 */
#include "ParameterErrors.h"

void CParameterErrors::ClearCodes()
{
    // The list holds addresses, so the loop writes to the members themselves. A code added to the
    // struct must be added here too, or it would survive into the next round.
    for (int* code : {&m_errDomain, &m_errDeltaX, &m_errDeltaY, &m_errDeltaZ, &m_errSource, &m_errNormalDielectric,
                      &m_errCylindricalDielectricX, &m_errCylindricalDielectricY, &m_errCylindricalDielectricZ,
                      &m_errNormalPEC, &m_errPECStripX, &m_errPECStripY, &m_errPECStripZ, &m_errCylindricalPECX,
                      &m_errCylindricalPECY, &m_errCylindricalPECZ, &m_errPMLLayers, &m_errCapacitor, &m_errResistor,
                      &m_errObservation, &m_errRadiationFrequency, &m_errRadiationCut, &m_errFieldPlot})
        *code = 0;
}

void CParameterErrors::ClearAll()
{
    // Goes through ClearCodes so that the codes are listed in one place only.
    ClearCodes();
    // A text left out here would carry over into the next edit.
    for (CString* text :
         {&m_strDeltaXNo, &m_strDeltaYNo, &m_strDeltaZNo, &m_strSourceNo, &m_strNormalDielectricNo,
          &m_strCylindricalDielectricXNo, &m_strCylindricalDielectricYNo, &m_strCylindricalDielectricZNo,
          &m_strNormalPECNo, &m_strPECStripXNo, &m_strPECStripYNo, &m_strPECStripZNo, &m_strSpare,
          &m_strCylindricalPECXNo, &m_strCylindricalPECYNo, &m_strCylindricalPECZNo, &m_strCapacitorNo,
          &m_strResistorNo, &m_strObservationNo, &m_strRadiationFrequencyNo, &m_strRadiationCutNo, &m_strFieldPlotNo,
          &m_strDeltaXEndingOf, &m_strDeltaXBeginningOf, &m_strDeltaXExpectedEnd, &m_strDeltaYEndingOf,
          &m_strDeltaYBeginningOf, &m_strDeltaYExpectedEnd, &m_strDeltaZEndingOf, &m_strDeltaZBeginningOf,
          &m_strDeltaZExpectedEnd})
        text->clear();
}
