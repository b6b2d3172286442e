// The Source page: the excitation sources of a circuit, up to 20 (50 are kept when a file holds
// them), each a box of cells with its type, polarised component, waveform and band in GHz. The
// band is what the page shows; the set stores the Gaussian pulse it stands for (T, t0 = 3T, f0).
// The Reference circuit's page is shown locked.
#pragma once

#include "Capacities.h"
#include "ListPage.h"
#include "ParameterErrors.h"

class CSourceDlg : public CListPage {
public:
    CSourceDlg();
    ~CSourceDlg() override;

    int m_circuitCode = 0; // 1 Main circuit, 2 Reference circuit
    CString m_strSourceNo;
    int m_errSource = 0;
    float m_sourceStopFreq[kSourceCapacity + 1] = {};
    float m_sourceStartFreq[kSourceCapacity + 1] = {};
    int m_sourceCount = 0;
    int m_sourceType[kSourceCapacity + 1] = {};      // 1 "MS", 2 "CPW", 3 "STP", 4 "WG"
    int m_sourceDirection[kSourceCapacity + 1] = {}; // 1 x, 2 y, 3 z
    int m_sourceSign[kSourceCapacity + 1] = {};      // 1 plus, 0 minus
    int m_sourceIs[kSourceCapacity + 1] = {}, m_sourceIe[kSourceCapacity + 1] = {};
    int m_sourceJs[kSourceCapacity + 1] = {}, m_sourceJe[kSourceCapacity + 1] = {};
    int m_sourceKs[kSourceCapacity + 1] = {}, m_sourceKe[kSourceCapacity + 1] = {};
    int m_sourceWaveform[kSourceCapacity + 1] = {}; // 1 "GP", 2 "SIN"
    float m_sourcePulseWidth[kSourceCapacity + 1] = {};
    float m_sourcePulseDelay[kSourceCapacity + 1] = {};
    float m_sourceCenterFreq[kSourceCapacity + 1] = {}; // GHz, 0 for a pulse that is not modulated

protected:
    BOOL OnInitDialog() override;

    void OnDblclkSourceList() { DblclkList(0); }
    void OnChangeSource() { ChangeItem(0); }
    void OnDeleteSource() { DeleteItem(0); }
    void OnChangeSourceNumber() { ChangeNumber(0); }
    void OnUpdateSourceNo() { UpdateNo(0); }
    void OnUpdateSourceNumber() { UpdateNumber(0); }

    DECLARE_MESSAGE_MAP()
};

// The pulse a band (GHz) stands for: f0 the band's centre (0 for a band from 0), T the width
// whose spectrum falls to 0.001 at the band's edge, t0 = 3T. A band of no width has no such
// pulse: T = t0 = 0, which shows again as the band f0 to f0.
void SourcePulse(float start, float stop, float& pulseWidth, float& pulseDelay, float& centreFrequency);

// A Gaussian pulse of width T (s) around f0 (GHz) as the band that the Source page shows, in
// GHz: the half width B = sqrt(-ln 0.001) / 3.14159 / T / 1e9 around f0, or 0 to B for f0 = 0.
// The inverse of SourcePulse.
void SourceBand(float pulseWidth, float centreFrequency, float& start, float& stop);

// What the Start and Stop edits show of a source's band: "%6.3f" when a Change of those texts
// stores the source's pulse (T, t0, f0) as the parameter file keeps it (four significant
// digits), else as many digits as that takes; a pulse that no band gives again (a delay other
// than 3T read from a file) shows its band whole.
struct SourceBandTexts {
    CString start, stop;
};
SourceBandTexts SourceBandEditTexts(float start, float stop, float pulseWidth, float pulseDelay,
                                    float centreFrequency);

// The PO entry of a direction and sign (0 "+Ex" .. 5 "-Ez"), -1 for a direction outside 1..3.
int SourcePolarisationIndex(int direction, int sign);

// The check after OK against the Domain's cell counts of this OK: false on the first failing
// item (or count), with its code and the item's number ("" for a count) in the pending errors.
bool CheckSourcePage(const CSourceDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
