#include "SourceDlg.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Format.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"
#include "SourceDeleteDlg.h"

namespace {

// A band of no width, as the checks after OK show it under the item's number; Change shows it
// without the line break.
constexpr const char* kNoWidthText = "\nThe start and stop freq give a pulse of no width: the band must have a width !!";

// The texts in field order: Type, PO, is, ie, js, je, ks, ke, Waveform, Start, Stop.
const char* SourceRefusal(const std::vector<CString>& t)
{
    for (int f = 2; f <= 7; ++f) {
        const int v = ReadIntText(t[size_t(f)].c_str());
        if (v < 0 || v >= kMaxCells)
            return "The input positions contain errors !!";
    }
    for (int f = 2; f <= 6; f += 2)
        if (ReadIntText(t[size_t(f + 1)].c_str()) < ReadIntText(t[size_t(f)].c_str()))
            return "The input positions contain errors !!";
    // Compared as the floats that will be stored.
    const float start = ToFloatField(ReadRealText(t[9].c_str()));
    const float stop = ToFloatField(ReadRealText(t[10].c_str()));
    if (!(start >= 0.0f && start < 10000.0f && stop >= 0.001f && stop < 10000.0f && stop >= start))
        return "The input frequencies contain errors !!";
    if (t[8] == "SIN" && stop != start)
        return "The start freq must be the same as stop freq for SIN wave !!";
    // The pulse the band is stored as: one of no width is no pulse the solver can run.
    float width, delay, centre;
    SourcePulse(start, stop, width, delay, centre);
    if (!(width > 0.0f && std::isfinite(width) && std::isfinite(delay)))
        return kNoWidthText + 1;
    return nullptr;
}

// A code 1..size as its entry, -1 otherwise.
int CodeIndex(int code, int size)
{
    return code >= 1 && code <= size ? code - 1 : -1;
}

} // namespace

BEGIN_MESSAGE_MAP(CSourceDlg, CListPage)
    ON_LBN_DBLCLK(IDC_SOURCE_LIST, OnDblclkSourceList)
    ON_BN_CLICKED(IDC_SOURCE_CHANGE, OnChangeSource)
    ON_BN_CLICKED(IDC_SOURCE_DELETE, OnDeleteSource)
    ON_BN_CLICKED(IDC_SOURCE_NUMBER_CHANGE, OnChangeSourceNumber)
    ON_EN_UPDATE(IDC_SOURCE_NO, OnUpdateSourceNo)
    ON_EN_UPDATE(IDC_SOURCE_NUMBER, OnUpdateSourceNumber)
END_MESSAGE_MAP()

CSourceDlg::CSourceDlg() : CListPage(IDD_SOURCE)
{
    ListSpec s;
    s.caption = "Source";
    s.numberEditId = IDC_SOURCE_NUMBER;
    s.numberChangeId = IDC_SOURCE_NUMBER_CHANGE;
    s.noEditId = IDC_SOURCE_NO;
    s.listBoxId = IDC_SOURCE_LIST;
    s.changeId = IDC_SOURCE_CHANGE;
    s.deleteId = IDC_SOURCE_DELETE;
    s.capacity = kSourceCapacity;
    s.numberMin = 1;
    s.numberMax = kSourceLimit;
    s.numberRangeMessage = "Must be between 1 and 20";
    s.count = &m_sourceCount;
    s.errorCode = &m_errSource;
    s.errorItemNo = &m_strSourceNo;
    s.mirrorCount = [](CParameter& m) { return &m.m_sourceCount; };

    auto type = std::make_shared<ListChoice>();
    type->texts = {"MS", "CPW", "STP", "WG"};
    type->indexOf = [this](int n) { return CodeIndex(m_sourceType[n], 4); };
    type->store = [this](int n, int i) { m_sourceType[n] = i + 1; };
    type->textWithout = [this](int n) { return CString(Fmt("%d", m_sourceType[n])); };

    auto po = std::make_shared<ListChoice>();
    po->texts = {"+Ex", "-Ex", "+Ey", "-Ey", "+Ez", "-Ez"};
    po->indexOf = [this](int n) { return SourcePolarisationIndex(m_sourceDirection[n], m_sourceSign[n]); };
    po->store = [this](int n, int i) {
        if (i < 0)
            return;
        m_sourceDirection[n] = i / 2 + 1;
        m_sourceSign[n] = i % 2 == 0 ? 1 : 0;
    };
    po->textWithout = [this](int n) {
        return CString(Fmt("%d", (2 * m_sourceSign[n] - 1) * m_sourceDirection[n]));
    };

    auto waveform = std::make_shared<ListChoice>();
    waveform->texts = {"GP", "SIN"};
    waveform->indexOf = [this](int n) { return CodeIndex(m_sourceWaveform[n], 2); };
    waveform->store = [this](int n, int i) { m_sourceWaveform[n] = i + 1; };
    waveform->textWithout = [this](int n) { return CString(Fmt("%d", m_sourceWaveform[n])); };

    ListField typeField{IDC_SOURCE_TYPE, "", nullptr, nullptr};
    typeField.choice = type;
    typeField.moreInts = {m_sourceType};
    typeField.moreMirrorInts = {[](CParameter& m) { return m.m_sourceType; }};
    ListField poField{IDC_SOURCE_PO, "", nullptr, nullptr};
    poField.choice = po;
    poField.moreInts = {m_sourceDirection, m_sourceSign};
    poField.moreMirrorInts = {[](CParameter& m) { return m.m_sourceDirection; },
                              [](CParameter& m) { return m.m_sourceSign; }};
    ListField waveformField{IDC_SOURCE_WAVEFORM, "", nullptr, nullptr};
    waveformField.choice = waveform;
    waveformField.moreInts = {m_sourceWaveform};
    waveformField.moreMirrorInts = {[](CParameter& m) { return m.m_sourceWaveform; }};

    const auto bandField = [this](int id, float* band, float* (*mirror)(CParameter&), CString SourceBandTexts::*edge) {
        ListField f{id, "%6.3f", nullptr, band, nullptr, mirror};
        f.editText = [this, edge](int n) {
            return SourceBandEditTexts(m_sourceStartFreq[n], m_sourceStopFreq[n], m_sourcePulseWidth[n],
                                       m_sourcePulseDelay[n], m_sourceCenterFreq[n]).*edge;
        };
        return f;
    };
    s.fields = {
        typeField,
        poField,
        {IDC_SOURCE_IS, "%d", m_sourceIs, nullptr, [](CParameter& m) { return m.m_sourceIs; }, nullptr},
        {IDC_SOURCE_IE, "%d", m_sourceIe, nullptr, [](CParameter& m) { return m.m_sourceIe; }, nullptr},
        {IDC_SOURCE_JS, "%d", m_sourceJs, nullptr, [](CParameter& m) { return m.m_sourceJs; }, nullptr},
        {IDC_SOURCE_JE, "%d", m_sourceJe, nullptr, [](CParameter& m) { return m.m_sourceJe; }, nullptr},
        {IDC_SOURCE_KS, "%d", m_sourceKs, nullptr, [](CParameter& m) { return m.m_sourceKs; }, nullptr},
        {IDC_SOURCE_KE, "%d", m_sourceKe, nullptr, [](CParameter& m) { return m.m_sourceKe; }, nullptr},
        waveformField,
        bandField(IDC_SOURCE_START, m_sourceStartFreq, [](CParameter& m) { return m.m_sourceStartFreq; },
                  &SourceBandTexts::start),
        bandField(IDC_SOURCE_STOP, m_sourceStopFreq, [](CParameter& m) { return m.m_sourceStopFreq; },
                  &SourceBandTexts::stop),
        // The pulse the band stands for: kept and mirrored, never shown.
        {0, "", nullptr, m_sourcePulseWidth, nullptr, [](CParameter& m) { return m.m_sourcePulseWidth; }},
        {0, "", nullptr, m_sourcePulseDelay, nullptr, [](CParameter& m) { return m.m_sourcePulseDelay; }},
        {0, "", nullptr, m_sourceCenterFreq, nullptr, [](CParameter& m) { return m.m_sourceCenterFreq; }},
    };
    s.itemRefusal = [](int, const std::vector<CString>& texts) { return SourceRefusal(texts); };
    s.fixedFields = [this](int n) {
        SourcePulse(m_sourceStartFreq[n], m_sourceStopFreq[n], m_sourcePulseWidth[n], m_sourcePulseDelay[n],
                    m_sourceCenterFreq[n]);
    };
    s.newItem = [this](int n) {
        m_sourceType[n] = 1;
        m_sourceDirection[n] = 3;
        m_sourceSign[n] = 1;
        m_sourceWaveform[n] = 1;
    };
    s.pendingTexts = {
        {1, "The number of sources should be within 1 and 20 !!", false},
        {2, "\nX-direction are all zero !!", true},
        {3, "\nY-direction are all zero !!", true},
        {4, "\nZ-direction are all zero !!", true},
        {5, "\nX-, Y- and Z-direction can not be all the same !!", true},
        {6, "\nThe input position is not valid !!", true},
        {7, "\nThe input frequency is not valid !!", true},
        {8, "\nThe start freq must be the same as stop freq for SIN wave !!", true},
        {9, kNoWidthText, true},
    };
    s.confirmDelete = [] { return CSourceDeleteDlg().DoModal(); };
    s.noTextWhenEmpty = [] { return CString("0"); };
    m_lists.push_back(std::move(s));
}

CSourceDlg::~CSourceDlg() = default;

BOOL CSourceDlg::OnInitDialog()
{
    const int count = std::clamp(m_sourceCount, 0, kSourceCapacity);
    for (int n = 1; n <= count; ++n)
        SourceBand(m_sourcePulseWidth[n], m_sourceCenterFreq[n], m_sourceStartFreq[n], m_sourceStopFreq[n]);
    CListPage::OnInitDialog();
    if (m_circuitCode == 2)
        EnableAllListControls(FALSE);
    if (auto* sheet = dynamic_cast<CParameter*>(GetTopLevelParent()))
        for (int n = 1; n <= count; ++n) {
            sheet->m_sourceStartFreq[n] = m_sourceStartFreq[n];
            sheet->m_sourceStopFreq[n] = m_sourceStopFreq[n];
        }
    return TRUE;
}

void SourcePulse(float start, float stop, float& pulseWidth, float& pulseDelay, float& centreFrequency)
{
    const double k = std::sqrt(-std::log(0.001));
    centreFrequency = start == 0.0f ? 0.0f : float((double(start) + double(stop)) * 0.5);
    const float B = float(double(stop) - double(centreFrequency));
    pulseWidth = B > 0.0f ? float(k / 3.14159 / double(B) / 1.0e9) : 0.0f;
    pulseDelay = float(3.0 * double(pulseWidth));
}

void SourceBand(float pulseWidth, float centreFrequency, float& start, float& stop)
{
    // A width that is no positive number has no band; it shows as a band of no width.
    const double T = pulseWidth;
    const float B = T > 0.0 && std::isfinite(T) ? float(std::sqrt(-std::log(0.001)) / 3.14159 / T / 1e9) : 0.0f;
    if (centreFrequency == 0.0f) {
        start = 0.0f;
        stop = B;
        return;
    }
    start = float(double(centreFrequency) - double(B));
    stop = float(double(centreFrequency) + double(B));
}

SourceBandTexts SourceBandEditTexts(float start, float stop, float pulseWidth, float pulseDelay,
                                    float centreFrequency)
{
    // Compared as the parameter file keeps a pulse: four significant digits of each value.
    const auto asFiled = [](float v) { return Fmt("%6.3e", double(v)); };
    const auto keepsPulse = [&](const SourceBandTexts& t) {
        float T = 0.0f, t0 = 0.0f, f0 = 0.0f;
        SourcePulse(ToFloatField(ReadRealText(t.start.c_str())), ToFloatField(ReadRealText(t.stop.c_str())), T, t0,
                    f0);
        return asFiled(T) == asFiled(pulseWidth) && asFiled(t0) == asFiled(pulseDelay) &&
               asFiled(f0) == asFiled(centreFrequency);
    };
    SourceBandTexts texts{Fmt("%6.3f", double(start)), Fmt("%6.3f", double(stop))};
    for (int digits = 4; digits <= 9 && !keepsPulse(texts); ++digits)
        texts = {Fmt("%.*g", digits, double(start)), Fmt("%.*g", digits, double(stop))};
    if (!keepsPulse(texts))
        texts = {LosslessRealText(Fmt("%6.3f", double(start)), start), LosslessRealText(Fmt("%6.3f", double(stop)), stop)};
    return texts;
}

int SourcePolarisationIndex(int direction, int sign)
{
    if (direction < 1 || direction > 3)
        return -1;
    const long long p = (2LL * sign - 1) * direction;
    switch (p) {
    case 1: return 0;
    case -1: return 1;
    case 2: return 2;
    case -2: return 3;
    case 3: return 4;
    case -3: return 5;
    default: return -1;
    }
}

bool CheckSourcePage(const CSourceDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    return CheckList(p.m_sourceCount, kSourceLimit, e.m_errSource, e.m_strSourceNo, [&](int n) {
        const BoxRanges b{p.m_sourceIs[n], p.m_sourceIe[n], p.m_sourceJs[n],
                          p.m_sourceJe[n], p.m_sourceKs[n], p.m_sourceKe[n]};
        if (const int code = PlacedBoxCode(b, imax, jmax, kmax))
            return code;
        const float start = p.m_sourceStartFreq[n];
        const float stop = p.m_sourceStopFreq[n];
        if (!(start >= 0.0f && start < 10000.0f && stop >= 0.0f && stop < 10000.0f && start <= stop))
            return 7;
        if (p.m_sourceWaveform[n] == 2 && start != stop)
            return 8;
        // The pulse as it is stored: a band of no width gives T = 0, which the solver refuses.
        const float T = p.m_sourcePulseWidth[n];
        if (!(std::isfinite(T) && T > 0.0f && std::isfinite(p.m_sourcePulseDelay[n]) &&
              std::isfinite(p.m_sourceCenterFreq[n])))
            return 9;
        return 0;
    });
}
