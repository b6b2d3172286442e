/*
 * Describes the source list to CListPage as fields and callbacks, and converts between the band a
 * user types and the Gaussian pulse that is stored. The constructor ties each field to its page
 * array and its mirror array through kSourceList. SourceBand turns stored pulses into bands when
 * the page opens, SourcePulse turns a changed band back, and SourceBandEditTexts picks texts that
 * survive that round trip. SourceRefusal judges typed texts, while CheckSourcePage judges the
 * stored values against the grid.
 */
#include "SourceDlg.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Format.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"
#include "SParameters.h"
#include "SourceDeleteDlg.h"
#include "SourceList.h"

namespace {

constexpr const char* kBadPositions = "The input positions contain errors !!";
constexpr const char* kBadFrequencies = "The input frequencies contain errors !!";

// The texts in field order: Type, PO, is, ie, js, je, ks, ke, Waveform, Start, Stop.
const char* SourceRefusal(const std::vector<CString>& t)
{
    // The six cell indices must lie in 0..kMaxCells - 1; the Domain's real cell counts come in
    // only with CheckSourcePage.
    for (int f = 2; f <= 7; ++f) {
        const int v = ReadIntText(t[size_t(f)].c_str());
        if (v < 0 || v >= kMaxCells)
            return kBadPositions;
    }
    // Each start is paired with the end behind it: 2 with 3, 4 with 5, 6 with 7. Equal ends pass,
    // so a flat box can be entered.
    for (int f = 2; f <= 6; f += 2)
        if (ReadIntText(t[size_t(f + 1)].c_str()) < ReadIntText(t[size_t(f)].c_str()))
            return kBadPositions;
    // Compared as the floats that will be stored.
    const float start = ToFloatField(ReadRealText(t[9].c_str()));
    const float stop = ToFloatField(ReadRealText(t[10].c_str()));
    // Written as a negated whole so that a NaN, which fails every comparison, is refused too.
    if (!(start >= 0.0f && start < 10000.0f && stop >= 0.001f && stop < 10000.0f && stop >= start))
        return kBadFrequencies;
    if (t[8] == "SIN")
        return SourceText(8) + 1; // without the line break
    // The pulse the band is stored as: one of no width is no pulse the solver can run.
    float width, delay, centre;
    SourcePulse(start, stop, width, delay, centre);
    // A band of 5 to 5 passes the range test above but has half width 0, hence pulse width 0, and
    // is refused here.
    if (!(width > 0.0f && std::isfinite(width) && std::isfinite(delay)))
        return SourceText(9) + 1; // a band of no width, without the line break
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
    // The lambdas below keep using this object after the constructor returns, which works because
    // kSourceList lives as long as the program.
    const SourceList& l = kSourceList;
    ListSpec s;
    SetListControls(s, l.caption, l.ids);
    s.capacity = kSourceCapacity;
    s.numberMin = 1;
    s.numberMax = kSourceLimit;
    // The 20 is kSourceLimit written out, as in SourceText(1); a new limit needs both texts
    // changed.
    s.numberRangeMessage = "Must be between 1 and 20";
    s.count = &(this->*l.pageCount);
    s.errorCode = &(this->*l.pageErr);
    s.errorItemNo = &(this->*l.pageNo);
    s.mirrorCount = [&l](CParameter& m) { return &(m.*l.mirrorCount); };
    // The column number f is captured by value, so that each accessor keeps its own column after
    // the loops that create them move on.
    const auto mirrorInt = [&l](int f) {
        return [&l, f](CParameter& m) { return static_cast<int*>(m.*l.mirrorInts[f]); };
    };
    const auto mirrorReal = [&l](int f) {
        return [&l, f](CParameter& m) { return static_cast<float*>(m.*l.mirrorReals[f]); };
    };
    const auto mirrorBand = [](SourceList::Item<ParameterMirror, float> edge) {
        return [edge](CParameter& m) { return static_cast<float*>(m.*edge); };
    };

    auto type = std::make_shared<ListChoice>();
    type->texts = {"MS", "CPW", "STP", "WG"};
    type->indexOf = [this](int n) { return CodeIndex(m_sourceType[n], 4); };
    type->store = [this](int n, int i) { m_sourceType[n] = i + 1; };
    type->textWithout = [this](int n) { return CString(Fmt("%d", m_sourceType[n])); };

    auto po = std::make_shared<ListChoice>();
    po->texts = {"+Ex", "-Ex", "+Ey", "-Ey", "+Ez", "-Ez"};
    po->indexOf = [this](int n) { return SourcePolarisationIndex(m_sourceDirection[n], m_sourceSign[n]); };
    po->store = [this](int n, int i) {
        // Without this guard an index of -1 would become direction 1 and sign 0, which is a valid
        // "-Ex".
        if (i < 0)
            return;
        // Entries go in pairs for each axis, plus before minus: entry 3, "-Ey", gives direction 3
        // / 2 + 1 = 2 and sign 0.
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

    ListField typeField{l.ids.type, "", nullptr, nullptr};
    typeField.choice = type;
    typeField.moreInts = {this->*l.pageInts[0]};
    typeField.moreMirrorInts = {mirrorInt(0)};
    ListField poField{l.ids.po, "", nullptr, nullptr};
    poField.choice = po;
    // One visible entry stands for two stored columns, direction and sign, so both are listed here
    // and for the mirror.
    poField.moreInts = {this->*l.pageInts[1], this->*l.pageInts[2]};
    poField.moreMirrorInts = {mirrorInt(1), mirrorInt(2)};
    ListField waveformField{l.ids.waveform, "", nullptr, nullptr};
    waveformField.choice = waveform;
    waveformField.moreInts = {this->*l.pageInts[9]};
    waveformField.moreMirrorInts = {mirrorInt(9)};

    const auto bandField = [this](int id, float* band, std::function<float*(CParameter&)> mirror,
                                  CString SourceBandTexts::*edge) {
        ListField f{id, "%6.3f", nullptr, band, nullptr, std::move(mirror)};
        f.editText = [this, edge](int n) {
            return SourceBandEditTexts(m_sourceStartFreq[n], m_sourceStopFreq[n], m_sourcePulseWidth[n],
                                       m_sourcePulseDelay[n], m_sourceCenterFreq[n]).*edge;
        };
        return f;
    };
    const int indexIds[6] = {l.ids.is, l.ids.ie, l.ids.js, l.ids.je, l.ids.ks, l.ids.ke};
    // The order of the fields is fixed: SourceRefusal and the messages below address them by
    // position, 2..7 for the cell indices, 8 for the waveform, 9 and 10 for the band. The pulse
    // fields therefore go behind these.
    s.fields = {typeField, poField};
    // Here f counts the integer columns of kSourceList, where is has number 3; it takes control 0
    // and ends up as field 2.
    for (int f = 3; f <= 8; ++f)
        s.fields.push_back({indexIds[f - 3], "%d", this->*l.pageInts[f], nullptr, mirrorInt(f), nullptr});
    s.fields.push_back(waveformField);
    s.fields.push_back(bandField(l.ids.start, this->*l.pageStart, mirrorBand(l.mirrorStart), &SourceBandTexts::start));
    s.fields.push_back(bandField(l.ids.stop, this->*l.pageStop, mirrorBand(l.mirrorStop), &SourceBandTexts::stop));
    for (size_t f = 2; f <= 7; ++f)
        s.fields[f].badTextMessage = kBadPositions;
    s.fields[9].badTextMessage = s.fields[10].badTextMessage = kBadFrequencies;
    // The pulse the band stands for: kept and mirrored, never shown.
    for (int f = 0; f < l.kReals; ++f)
        s.fields.push_back({0, "", nullptr, this->*l.pageReals[f], nullptr, mirrorReal(f)});
    s.itemRefusal = [](int, const std::vector<CString>& texts) { return SourceRefusal(texts); };
    // Derives the pulse from the item's band. SourcesToSet copies the pulse and not the band, so
    // without this step an edited band would not reach the set.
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
    for (int code = 1; code <= 9; ++code)
        s.pendingTexts.push_back({code, SourceText(code), code != 1});
    s.confirmDelete = [] { return CSourceDeleteDlg().DoModal(); };
    s.noTextWhenEmpty = [] { return CString("0"); };
    m_lists.push_back(std::move(s));
}

CSourceDlg::~CSourceDlg() = default;

BOOL CSourceDlg::OnInitDialog()
{
    const int count = std::clamp(m_sourceCount, 0, kSourceCapacity);
    // The bands are derived before the base class sets up the page, because the Start and Stop
    // fields read these arrays.
    for (int n = 1; n <= count; ++n)
        SourceBand(m_sourcePulseWidth[n], m_sourceCenterFreq[n], m_sourceStartFreq[n], m_sourceStopFreq[n]);
    CListPage::OnInitDialog();
    if (m_circuitCode == 2)
        EnableAllListControls(FALSE);
    // The mirror gets the same bands as the page; with a top-level parent of another type this is
    // skipped.
    if (auto* sheet = dynamic_cast<CParameter*>(GetTopLevelParent()))
        for (int n = 1; n <= count; ++n) {
            (sheet->*kSourceList.mirrorStart)[n] = m_sourceStartFreq[n];
            (sheet->*kSourceList.mirrorStop)[n] = m_sourceStopFreq[n];
        }
    return TRUE;
}

void SourcePulse(float start, float stop, float& pulseWidth, float& pulseDelay, float& centreFrequency)
{
    const double k = std::sqrt(-std::log(0.001));
    // A start of exactly 0 means a pulse without modulation, so the half width is then the whole
    // band: 0 to 10 gives centre 0 and B = 10, not 5 and 5.
    centreFrequency = start == 0.0f ? 0.0f : float((double(start) + double(stop)) * 0.5);
    const float B = float(double(stop) - double(centreFrequency));
    // B is in GHz and the width in seconds, hence the 1.0e9. A band of 2 to 6 has centre 4 and B =
    // 2, which gives a width of about 4.183e-10 and a delay of 1.255e-9.
    pulseWidth = B > 0.0f ? float(k / 3.14159 / double(B) / 1.0e9) : 0.0f;
    pulseDelay = float(3.0 * double(pulseWidth));
}

void SourceBand(float pulseWidth, float centreFrequency, float& start, float& stop)
{
    // A width that is no positive number has no band; it shows as a band of no width.
    const double T = pulseWidth;
    const float B = T > 0.0 && std::isfinite(T) ? PulseBandHalfWidth(pulseWidth) : 0.0f;
    if (centreFrequency == 0.0f) {
        start = 0.0f;
        stop = B;
        return;
    }
    // The width 4.183e-10 around 4 GHz gives 2 to 6 again. A half width above the centre makes
    // start negative, which SourceCode answers with 7.
    start = float(double(centreFrequency) - double(B));
    stop = float(double(centreFrequency) + double(B));
}

SourceBandTexts SourceBandEditTexts(float start, float stop, float pulseWidth, float pulseDelay,
                                    float centreFrequency)
{
    // Compared as the parameter file keeps a pulse: four significant digits of each value.
    const auto asFiled = [](float v) { return Fmt("%6.3e", double(v)); };
    // Replays what a Change would do with these texts, reading them, rounding to float and
    // deriving the pulse, then compares the result with the stored one.
    const auto keepsPulse = [&](const SourceBandTexts& t) {
        float T = 0.0f, t0 = 0.0f, f0 = 0.0f;
        SourcePulse(ToFloatField(ReadRealText(t.start.c_str())), ToFloatField(ReadRealText(t.stop.c_str())), T, t0,
                    f0);
        return asFiled(T) == asFiled(pulseWidth) && asFiled(t0) == asFiled(pulseDelay) &&
               asFiled(f0) == asFiled(centreFrequency);
    };
    SourceBandTexts texts{Fmt("%6.3f", double(start)), Fmt("%6.3f", double(stop))};
    // A band of 0 to 12.3456 first shows 12.346, whose width would be filed as 6.776e-11 instead
    // of 6.777e-11, so the loop goes on to six digits and 12.3456. It ends at nine because nine
    // significant digits tell any two floats apart.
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
    // Computed in long long because twice an arbitrary int sign can overflow an int. Direction 2
    // with sign 0 gives -2, entry 3.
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
    const SourceList& l = kSourceList;
    return CheckList(p.*l.pageCount, kSourceLimit, e.*l.err, e.*l.no_, [&](int n) {
        const SourceValues v = SourceAt(p, l.pageInts, l.pageReals, l.pageStart, l.pageStop, n);
        return SourceCode(v, true, imax, jmax, kmax);
    });
}
