// The mirror of the parameter sheet's pages: every list as the pages hold it, kept current by the
// pages on each committed change and read by the View button (so it needs no page, also none
// whose window was never made). The mirror is not the store of the values: after OK the edit
// command reads the pages themselves.
//
// In every list array item n (1 <= n <= count) lives at index n; index 0 holds nothing. Entries
// above the count are never read.
#pragma once

struct ParameterMirror {
    // Domain (written by the edit command; the View button reads the Domain page's edits).
    int m_imax, m_jmax, m_kmax, m_nmax, m_abcType, m_pmlLayers;

    // Cell-size segments per axis: first and last cell index, size in metres.
    int m_deltaXCount;
    int m_deltaXBegin[101], m_deltaXEnd[101];
    float m_deltaXSize[101];
    int m_deltaYCount;
    int m_deltaYBegin[101], m_deltaYEnd[101];
    float m_deltaYSize[101];
    int m_deltaZCount;
    int m_deltaZBegin[101], m_deltaZEnd[101];
    float m_deltaZSize[101];

    // Sources.
    int m_sourceCount;
    int m_sourceType[51], m_sourceDirection[51], m_sourceSign[51], m_sourceIs[51], m_sourceIe[51], m_sourceJs[51],
        m_sourceJe[51], m_sourceKs[51], m_sourceKe[51], m_sourceWaveform[51];
    float m_sourcePulseWidth[51], m_sourcePulseDelay[51], m_sourceCenterFreq[51], m_sourceStartFreq[51],
        m_sourceStopFreq[51];

    // Box dielectrics.
    int m_normalDielectricCount;
    int m_normalDielectricIs[201], m_normalDielectricIe[201], m_normalDielectricJs[201], m_normalDielectricJe[201],
        m_normalDielectricKs[201], m_normalDielectricKe[201];
    float m_normalDielectricEps[201], m_normalDielectricLoss[201], m_normalDielectricMu[201],
        m_normalDielectricLossH[201];

    // Dielectric cylinders normal to X, Y and Z.
    int m_cylindricalDielectricXCount;
    float m_cylindricalDielectricXC1[31], m_cylindricalDielectricXC2[31];
    int m_cylindricalDielectricXL1[31], m_cylindricalDielectricXL2[31];
    float m_cylindricalDielectricXRadius[31], m_cylindricalDielectricXEps[31], m_cylindricalDielectricXLoss[31],
        m_cylindricalDielectricXMu[31], m_cylindricalDielectricXLossH[31];
    int m_cylindricalDielectricYCount;
    float m_cylindricalDielectricYC1[31], m_cylindricalDielectricYC2[31];
    int m_cylindricalDielectricYL1[31], m_cylindricalDielectricYL2[31];
    float m_cylindricalDielectricYRadius[31], m_cylindricalDielectricYEps[31], m_cylindricalDielectricYLoss[31],
        m_cylindricalDielectricYMu[31], m_cylindricalDielectricYLossH[31];
    int m_cylindricalDielectricZCount;
    float m_cylindricalDielectricZC1[31], m_cylindricalDielectricZC2[31];
    int m_cylindricalDielectricZL1[31], m_cylindricalDielectricZL2[31];
    float m_cylindricalDielectricZRadius[31], m_cylindricalDielectricZEps[31], m_cylindricalDielectricZLoss[31],
        m_cylindricalDielectricZMu[31], m_cylindricalDielectricZLossH[31];

    // PEC solids: [vertex P1..P8][item].
    int m_normalPECCount;
    int m_normalPECI[8][201], m_normalPECJ[8][201], m_normalPECK[8][201];

    // PEC strips normal to X, Y and Z.
    int m_pecStripXCount;
    int m_pecStripXI[1001], m_pecStripXJ1[1001], m_pecStripXJ2[1001], m_pecStripXK1[1001], m_pecStripXK2[1001];
    int m_pecStripYCount;
    int m_pecStripYI1[1001], m_pecStripYI2[1001], m_pecStripYJ[1001], m_pecStripYK1[1001], m_pecStripYK2[1001];
    int m_pecStripZCount;
    int m_pecStripZI1[1001], m_pecStripZI2[1001], m_pecStripZJ1[1001], m_pecStripZJ2[1001], m_pecStripZK[1001];

    // PEC cylinders normal to X, Y and Z.
    int m_cylindricalPECXCount;
    float m_cylindricalPECXC1[31], m_cylindricalPECXC2[31];
    int m_cylindricalPECXL1[31], m_cylindricalPECXL2[31];
    float m_cylindricalPECXRadius[31];
    int m_cylindricalPECYCount;
    float m_cylindricalPECYC1[31], m_cylindricalPECYC2[31];
    int m_cylindricalPECYL1[31], m_cylindricalPECYL2[31];
    float m_cylindricalPECYRadius[31];
    int m_cylindricalPECZCount;
    float m_cylindricalPECZC1[31], m_cylindricalPECZC2[31];
    int m_cylindricalPECZL1[31], m_cylindricalPECZL2[31];
    float m_cylindricalPECZRadius[31];

    // Lumped elements.
    int m_resistorCount;
    int m_resistorDirection[31], m_resistorValue[31], m_resistorIs[31], m_resistorIe[31], m_resistorJs[31],
        m_resistorJe[31], m_resistorKs[31], m_resistorKe[31];
    int m_capacitorCount;
    int m_capacitorDirection[31], m_capacitorValue[31], m_capacitorIs[31], m_capacitorIe[31], m_capacitorJs[31],
        m_capacitorJe[31], m_capacitorKs[31], m_capacitorKe[31];

    // Observation points.
    int m_observationCount;
    int m_observationDirection[51], m_observationIs[51], m_observationIe[51], m_observationJs[51],
        m_observationJe[51], m_observationKs[51], m_observationKe[51], m_observationProgress[51];

    // Radiation pattern.
    int m_radiationFrequencyCount, m_radiationCutCount, m_calculateRadiationPattern, m_virtualBoxImin,
        m_virtualBoxImax, m_virtualBoxJmin, m_virtualBoxJmax, m_virtualBoxKmin, m_virtualBoxKmax;
    float m_radiationFrequency[11];
    int m_radiationCutPhi[11];

    // Field plots: [n][0] plane axis 1 x, 2 y, 3 z; [n][1] cell index of the plane.
    int m_fieldPlotCount, m_performFieldPlot;
    int m_fieldPlotPlane[21][2];
    float m_fieldPlotFreq[21];
};
