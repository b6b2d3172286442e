// The mirror of the parameter sheet's pages: every list as the pages hold it, kept current by the
// pages on each committed change and read by the View button (so it needs no page, also none
// whose window was never made). The mirror is not the store of the values: after OK the edit
// command reads the pages themselves.
//
// In every list array item n (1 <= n <= count) lives at index n; index 0 holds nothing. Entries
// above the count are never read.
#pragma once

#include "Capacities.h"

struct ParameterMirror {
    // Domain (written by the edit command; the View button reads the Domain page's edits).
    int m_imax, m_jmax, m_kmax, m_nmax, m_abcType, m_pmlLayers;

    // Cell-size segments per axis: first and last cell index, size in metres.
    int m_deltaXCount;
    int m_deltaXBegin[kDeltaCapacity + 1], m_deltaXEnd[kDeltaCapacity + 1];
    float m_deltaXSize[kDeltaCapacity + 1];
    int m_deltaYCount;
    int m_deltaYBegin[kDeltaCapacity + 1], m_deltaYEnd[kDeltaCapacity + 1];
    float m_deltaYSize[kDeltaCapacity + 1];
    int m_deltaZCount;
    int m_deltaZBegin[kDeltaCapacity + 1], m_deltaZEnd[kDeltaCapacity + 1];
    float m_deltaZSize[kDeltaCapacity + 1];

    // Sources.
    int m_sourceCount;
    int m_sourceType[kSourceCapacity + 1], m_sourceDirection[kSourceCapacity + 1], m_sourceSign[kSourceCapacity + 1],
        m_sourceIs[kSourceCapacity + 1], m_sourceIe[kSourceCapacity + 1], m_sourceJs[kSourceCapacity + 1],
        m_sourceJe[kSourceCapacity + 1], m_sourceKs[kSourceCapacity + 1], m_sourceKe[kSourceCapacity + 1],
        m_sourceWaveform[kSourceCapacity + 1];
    float m_sourcePulseWidth[kSourceCapacity + 1], m_sourcePulseDelay[kSourceCapacity + 1],
        m_sourceCenterFreq[kSourceCapacity + 1], m_sourceStartFreq[kSourceCapacity + 1],
        m_sourceStopFreq[kSourceCapacity + 1];

    // Box dielectrics.
    int m_normalDielectricCount;
    int m_normalDielectricIs[kDielectricBoxCapacity + 1], m_normalDielectricIe[kDielectricBoxCapacity + 1],
        m_normalDielectricJs[kDielectricBoxCapacity + 1], m_normalDielectricJe[kDielectricBoxCapacity + 1],
        m_normalDielectricKs[kDielectricBoxCapacity + 1], m_normalDielectricKe[kDielectricBoxCapacity + 1];
    float m_normalDielectricEps[kDielectricBoxCapacity + 1], m_normalDielectricLoss[kDielectricBoxCapacity + 1],
        m_normalDielectricMu[kDielectricBoxCapacity + 1], m_normalDielectricLossH[kDielectricBoxCapacity + 1];

    // Dielectric cylinders normal to X, Y and Z.
    int m_cylindricalDielectricXCount;
    float m_cylindricalDielectricXC1[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricXC2[kDielectricCylinderCapacity + 1];
    int m_cylindricalDielectricXL1[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricXL2[kDielectricCylinderCapacity + 1];
    float m_cylindricalDielectricXRadius[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricXEps[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricXLoss[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricXMu[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricXLossH[kDielectricCylinderCapacity + 1];
    int m_cylindricalDielectricYCount;
    float m_cylindricalDielectricYC1[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricYC2[kDielectricCylinderCapacity + 1];
    int m_cylindricalDielectricYL1[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricYL2[kDielectricCylinderCapacity + 1];
    float m_cylindricalDielectricYRadius[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricYEps[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricYLoss[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricYMu[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricYLossH[kDielectricCylinderCapacity + 1];
    int m_cylindricalDielectricZCount;
    float m_cylindricalDielectricZC1[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricZC2[kDielectricCylinderCapacity + 1];
    int m_cylindricalDielectricZL1[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricZL2[kDielectricCylinderCapacity + 1];
    float m_cylindricalDielectricZRadius[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricZEps[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricZLoss[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricZMu[kDielectricCylinderCapacity + 1],
        m_cylindricalDielectricZLossH[kDielectricCylinderCapacity + 1];

    // PEC solids: [vertex P1..P8][item].
    int m_normalPECCount;
    int m_normalPECI[8][kPecBoxCapacity + 1], m_normalPECJ[8][kPecBoxCapacity + 1],
        m_normalPECK[8][kPecBoxCapacity + 1];

    // PEC strips normal to X, Y and Z.
    int m_pecStripXCount;
    int m_pecStripXI[kPecStripCapacity + 1], m_pecStripXJ1[kPecStripCapacity + 1], m_pecStripXJ2[kPecStripCapacity + 1],
        m_pecStripXK1[kPecStripCapacity + 1], m_pecStripXK2[kPecStripCapacity + 1];
    int m_pecStripYCount;
    int m_pecStripYI1[kPecStripCapacity + 1], m_pecStripYI2[kPecStripCapacity + 1], m_pecStripYJ[kPecStripCapacity + 1],
        m_pecStripYK1[kPecStripCapacity + 1], m_pecStripYK2[kPecStripCapacity + 1];
    int m_pecStripZCount;
    int m_pecStripZI1[kPecStripCapacity + 1], m_pecStripZI2[kPecStripCapacity + 1],
        m_pecStripZJ1[kPecStripCapacity + 1], m_pecStripZJ2[kPecStripCapacity + 1], m_pecStripZK[kPecStripCapacity + 1];

    // PEC cylinders normal to X, Y and Z.
    int m_cylindricalPECXCount;
    float m_cylindricalPECXC1[kPecCylinderCapacity + 1], m_cylindricalPECXC2[kPecCylinderCapacity + 1];
    int m_cylindricalPECXL1[kPecCylinderCapacity + 1], m_cylindricalPECXL2[kPecCylinderCapacity + 1];
    float m_cylindricalPECXRadius[kPecCylinderCapacity + 1];
    int m_cylindricalPECYCount;
    float m_cylindricalPECYC1[kPecCylinderCapacity + 1], m_cylindricalPECYC2[kPecCylinderCapacity + 1];
    int m_cylindricalPECYL1[kPecCylinderCapacity + 1], m_cylindricalPECYL2[kPecCylinderCapacity + 1];
    float m_cylindricalPECYRadius[kPecCylinderCapacity + 1];
    int m_cylindricalPECZCount;
    float m_cylindricalPECZC1[kPecCylinderCapacity + 1], m_cylindricalPECZC2[kPecCylinderCapacity + 1];
    int m_cylindricalPECZL1[kPecCylinderCapacity + 1], m_cylindricalPECZL2[kPecCylinderCapacity + 1];
    float m_cylindricalPECZRadius[kPecCylinderCapacity + 1];

    // Lumped elements.
    int m_resistorCount;
    int m_resistorDirection[kLumpedCapacity + 1], m_resistorValue[kLumpedCapacity + 1],
        m_resistorIs[kLumpedCapacity + 1], m_resistorIe[kLumpedCapacity + 1], m_resistorJs[kLumpedCapacity + 1],
        m_resistorJe[kLumpedCapacity + 1], m_resistorKs[kLumpedCapacity + 1], m_resistorKe[kLumpedCapacity + 1];
    int m_capacitorCount;
    int m_capacitorDirection[kLumpedCapacity + 1], m_capacitorValue[kLumpedCapacity + 1],
        m_capacitorIs[kLumpedCapacity + 1], m_capacitorIe[kLumpedCapacity + 1], m_capacitorJs[kLumpedCapacity + 1],
        m_capacitorJe[kLumpedCapacity + 1], m_capacitorKs[kLumpedCapacity + 1], m_capacitorKe[kLumpedCapacity + 1];

    // Observation points.
    int m_observationCount;
    int m_observationDirection[kObservationCapacity + 1], m_observationIs[kObservationCapacity + 1],
        m_observationIe[kObservationCapacity + 1], m_observationJs[kObservationCapacity + 1],
        m_observationJe[kObservationCapacity + 1], m_observationKs[kObservationCapacity + 1],
        m_observationKe[kObservationCapacity + 1], m_observationProgress[kObservationCapacity + 1];

    // Radiation pattern.
    int m_radiationFrequencyCount, m_radiationCutCount, m_calculateRadiationPattern, m_virtualBoxImin, m_virtualBoxImax,
        m_virtualBoxJmin, m_virtualBoxJmax, m_virtualBoxKmin, m_virtualBoxKmax;
    float m_radiationFrequency[kPatternFrequencyCapacity + 1];
    int m_radiationCutPhi[kPatternCutCapacity + 1];

    // Field plots: [n][0] plane axis 1 x, 2 y, 3 z; [n][1] cell index of the plane.
    int m_fieldPlotCount, m_performFieldPlot;
    int m_fieldPlotPlane[kFieldPlotCapacity + 1][2];
    float m_fieldPlotFreq[kFieldPlotCapacity + 1];
};
