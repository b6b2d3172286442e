#include "DielectricBoxList.h"

#include <algorithm>
#include <cmath>

#include "PageCheckRules.h"
#include "Resource.h"

const DielectricBoxList kDielectricBoxList = {
    "Normal Dielectric",
    IDC_NORMAL_DIELECTRIC_NUMBER,
    IDC_NORMAL_DIELECTRIC_NUMBER_CHANGE,
    IDC_NORMAL_DIELECTRIC_NO,
    IDC_NORMAL_DIELECTRIC_LIST,
    IDC_NORMAL_DIELECTRIC_CHANGE,
    IDC_NORMAL_DIELECTRIC_DELETE,
    {IDC_NORMAL_DIELECTRIC_IS, IDC_NORMAL_DIELECTRIC_IE, IDC_NORMAL_DIELECTRIC_JS, IDC_NORMAL_DIELECTRIC_JE,
     IDC_NORMAL_DIELECTRIC_KS, IDC_NORMAL_DIELECTRIC_KE},
    {IDC_NORMAL_DIELECTRIC_EPS, IDC_NORMAL_DIELECTRIC_LOSS},
    &CReadPar::diel_normal_no,
    &CReadPar::diel_normal_limit,
    {&CReadPar::diel_no_normal_is, &CReadPar::diel_no_normal_ie, &CReadPar::diel_no_normal_js,
     &CReadPar::diel_no_normal_je, &CReadPar::diel_no_normal_ks, &CReadPar::diel_no_normal_ke},
    {&CReadPar::diel_no_normal_eps_E, &CReadPar::diel_no_normal_loss_E, &CReadPar::diel_no_normal_mu_H,
     &CReadPar::diel_no_normal_loss_H},
    &CNormalDielectricDlg::m_normalDielectricCount,
    {&CNormalDielectricDlg::m_normalDielectricIs, &CNormalDielectricDlg::m_normalDielectricIe,
     &CNormalDielectricDlg::m_normalDielectricJs, &CNormalDielectricDlg::m_normalDielectricJe,
     &CNormalDielectricDlg::m_normalDielectricKs, &CNormalDielectricDlg::m_normalDielectricKe},
    {&CNormalDielectricDlg::m_normalDielectricEps, &CNormalDielectricDlg::m_normalDielectricLoss,
     &CNormalDielectricDlg::m_normalDielectricMu, &CNormalDielectricDlg::m_normalDielectricLossH},
    &CNormalDielectricDlg::m_errNormalDielectric,
    &CNormalDielectricDlg::m_strNormalDielectricNo,
    &CParameterErrors::m_errNormalDielectric,
    &CParameterErrors::m_strNormalDielectricNo,
    &ParameterMirror::m_normalDielectricCount,
    {&ParameterMirror::m_normalDielectricIs, &ParameterMirror::m_normalDielectricIe,
     &ParameterMirror::m_normalDielectricJs, &ParameterMirror::m_normalDielectricJe,
     &ParameterMirror::m_normalDielectricKs, &ParameterMirror::m_normalDielectricKe},
    {&ParameterMirror::m_normalDielectricEps, &ParameterMirror::m_normalDielectricLoss,
     &ParameterMirror::m_normalDielectricMu, &ParameterMirror::m_normalDielectricLossH},
    &CParameterViewDlg::m_normalDielectricCount,
    {&CParameterViewDlg::m_normalDielectricIs, &CParameterViewDlg::m_normalDielectricIe,
     &CParameterViewDlg::m_normalDielectricJs, &CParameterViewDlg::m_normalDielectricJe,
     &CParameterViewDlg::m_normalDielectricKs, &CParameterViewDlg::m_normalDielectricKe},
    {&CParameterViewDlg::m_normalDielectricEps, &CParameterViewDlg::m_normalDielectricLoss,
     &CParameterViewDlg::m_normalDielectricMu, &CParameterViewDlg::m_normalDielectricLossH},
};

int DielectricBoxCode(const DielectricBoxValues& v, bool afterOk, int imax, int jmax, int kmax)
{
    const BoxRanges box{v.index[0], v.index[1], v.index[2], v.index[3], v.index[4], v.index[5]};
    if (const int zero = BoxZeroCode(box))
        return zero;
    if (box.is == box.ie || box.js == box.je || box.ks == box.ke)
        return 5;
    // After OK a value that is no finite number fails as a zero would.
    if (v.eps == 0.0f || (afterOk && (!std::isfinite(v.eps) || !std::isfinite(v.loss))))
        return 6;
    if (v.mu == 0.0f || (afterOk && (!std::isfinite(v.mu) || !std::isfinite(v.lossH))))
        return 7;
    if (!BoxInDomain(box, imax, jmax, kmax))
        return 8;
    if (afterOk && !MaterialFits(v.eps, v.loss, v.mu, v.lossH))
        return 9;
    return 0;
}

const char* DielectricBoxText(int code)
{
    switch (code) {
    case 1: return "The number of normal dielectric should be within 1 and 200 !!";
    case 2: return "\nX-direction can't both be zero !!";
    case 3: return "\nY-direction can't both be zero !!";
    case 4: return "\nZ-direction can't both be zero !!";
    case 5: return "\nX-, Y- and Z-direction can't be all the same !!";
    case 6: return "\nEpsilon can't be zero !!";
    case 7: return "\nMu can't be zero !!";
    case 8: return "\nThe input position contains errors !!";
    case 9: return "\nEpsilon and Mu must be at least 1e-30 and the losses not negative !!";
    default: return "";
    }
}

bool DielectricBoxTextsHold(const std::vector<CString>& t)
{
    // Indices are cells of the grid, each range in order; 0 < eps <= 100, 0 <= loss <= 100.
    int index[DielectricBoxList::kInts];
    for (int f = 0; f < DielectricBoxList::kInts; ++f) {
        index[f] = ReadIntText(t[size_t(f)].c_str());
        if (index[f] < 0 || index[f] >= kMaxCells)
            return false;
    }
    const double eps = ReadRealText(t[6].c_str());
    const double loss = ReadRealText(t[7].c_str());
    if (!(float(eps) >= kSmallestPositiveValue) || !(eps <= 100.0) || !(loss >= 0.0) || !(loss <= 100.0))
        return false;
    return index[0] <= index[1] && index[2] <= index[3] && index[4] <= index[5];
}

void DielectricBoxesToPage(const CReadPar& set, const CParameterErrors& errors, CNormalDielectricDlg& page)
{
    const DielectricBoxList& l = kDielectricBoxList;
    const int count = std::clamp(set.*l.setCount, 0, kDielectricBoxCapacity);
    page.*l.pageCount = count;
    for (int n = 1; n <= count; ++n) {
        for (int f = 0; f < l.kInts; ++f)
            (page.*l.pageInts[f])[n] = (set.*l.setInts[f])[n - 1];
        for (int f = 0; f < l.kReals; ++f)
            (page.*l.pageReals[f])[n] = (set.*l.setReals[f])[n - 1];
    }
    page.*l.pageErr = errors.*l.err;
    page.*l.pageNo = errors.*l.no_;
}

void DielectricBoxesToSet(const CNormalDielectricDlg& page, CReadPar& set)
{
    const DielectricBoxList& l = kDielectricBoxList;
    const int count = std::clamp(page.*l.pageCount, 0, std::min(set.*l.setLimit, kDielectricBoxCapacity));
    set.*l.setCount = count;
    for (int n = 1; n <= count; ++n) {
        for (int f = 0; f < l.kInts; ++f)
            (set.*l.setInts[f])[n - 1] = (page.*l.pageInts[f])[n];
        for (int f = 0; f < l.kReals; ++f)
            (set.*l.setReals[f])[n - 1] = (page.*l.pageReals[f])[n];
    }
}

void DielectricBoxesToMirror(const CReadPar& set, ParameterMirror& m)
{
    const DielectricBoxList& l = kDielectricBoxList;
    const int count = std::clamp(set.*l.setCount, 0, kDielectricBoxCapacity);
    m.*l.mirrorCount = count;
    for (int n = 1; n <= count; ++n) {
        for (int f = 0; f < l.kInts; ++f)
            (m.*l.mirrorInts[f])[n] = (set.*l.setInts[f])[n - 1];
        for (int f = 0; f < l.kReals; ++f)
            (m.*l.mirrorReals[f])[n] = (set.*l.setReals[f])[n - 1];
    }
}

void DielectricBoxesToView(const ParameterMirror& m, CParameterViewDlg& d)
{
    const DielectricBoxList& l = kDielectricBoxList;
    const int count = m.*l.mirrorCount;
    d.*l.viewCount = count;
    const int copied = std::clamp(count, 0, std::min(kDielectricBoxCapacity + 1, l.kViewSlots) - 1);
    for (int n = 1; n <= copied; ++n) {
        for (int f = 0; f < l.kInts; ++f)
            (d.*l.viewInts[f])[n] = (m.*l.mirrorInts[f])[n];
        for (int f = 0; f < l.kReals; ++f)
            (d.*l.viewReals[f])[n] = (m.*l.mirrorReals[f])[n];
    }
}

void CopyDielectricBoxes(const CReadPar& from, CReadPar& to)
{
    const DielectricBoxList& l = kDielectricBoxList;
    const int count = std::clamp(from.*l.setCount, 0, to.*l.setLimit);
    to.*l.setCount = count;
    for (int f = 0; f < l.kInts; ++f)
        std::copy(from.*l.setInts[f], from.*l.setInts[f] + count, to.*l.setInts[f]);
    for (int f = 0; f < l.kReals; ++f)
        std::copy(from.*l.setReals[f], from.*l.setReals[f] + count, to.*l.setReals[f]);
}
