#include "StructurePageRows.h"

#include <algorithm>

#include "NormalDielectricDlg.h"
#include "ReadPar.h"

namespace {

// How many items the page takes from a set's count: within the page's arrays.
int PageCount(int setCount, int capacity) { return std::clamp(setCount, 0, capacity); }

// How many items go back into a set: within the set's arrays and the page's.
int SetCount(int pageCount, int setLimit, int capacity) { return std::clamp(pageCount, 0, std::min(setLimit, capacity)); }

} // namespace

std::unique_ptr<CPropertyPage> MakeNormalDielectricPage(const CReadPar& set, const CParameterErrors& errors,
                                                        int circuitCode)
{
    auto page = std::make_unique<CNormalDielectricDlg>();
    CNormalDielectricDlg& p = *page;
    p.m_circuitCode = circuitCode;
    p.m_normalDielectricCount = PageCount(set.diel_normal_no, kNormalDielectricCapacity);
    for (int n = 1; n <= p.m_normalDielectricCount; ++n) {
        p.m_normalDielectricIs[n] = set.diel_no_normal_is[n - 1];
        p.m_normalDielectricIe[n] = set.diel_no_normal_ie[n - 1];
        p.m_normalDielectricJs[n] = set.diel_no_normal_js[n - 1];
        p.m_normalDielectricJe[n] = set.diel_no_normal_je[n - 1];
        p.m_normalDielectricKs[n] = set.diel_no_normal_ks[n - 1];
        p.m_normalDielectricKe[n] = set.diel_no_normal_ke[n - 1];
        p.m_normalDielectricEps[n] = set.diel_no_normal_eps_E[n - 1];
        p.m_normalDielectricLoss[n] = set.diel_no_normal_loss_E[n - 1];
        p.m_normalDielectricMu[n] = set.diel_no_normal_mu_H[n - 1];
        p.m_normalDielectricLossH[n] = set.diel_no_normal_loss_H[n - 1];
    }
    p.m_errNormalDielectric = errors.m_errNormalDielectric;
    p.m_strNormalDielectricNo = errors.m_strNormalDielectricNo;
    return page;
}

void CopyBackNormalDielectric(const CPropertyPage& page, CReadPar& set)
{
    const auto& p = static_cast<const CNormalDielectricDlg&>(page);
    set.diel_normal_no = SetCount(p.m_normalDielectricCount, set.diel_normal_limit, kNormalDielectricCapacity);
    for (int n = 1; n <= set.diel_normal_no; ++n) {
        set.diel_no_normal_is[n - 1] = p.m_normalDielectricIs[n];
        set.diel_no_normal_ie[n - 1] = p.m_normalDielectricIe[n];
        set.diel_no_normal_js[n - 1] = p.m_normalDielectricJs[n];
        set.diel_no_normal_je[n - 1] = p.m_normalDielectricJe[n];
        set.diel_no_normal_ks[n - 1] = p.m_normalDielectricKs[n];
        set.diel_no_normal_ke[n - 1] = p.m_normalDielectricKe[n];
        set.diel_no_normal_eps_E[n - 1] = p.m_normalDielectricEps[n];
        set.diel_no_normal_loss_E[n - 1] = p.m_normalDielectricLoss[n];
        set.diel_no_normal_mu_H[n - 1] = p.m_normalDielectricMu[n];
        set.diel_no_normal_loss_H[n - 1] = p.m_normalDielectricLossH[n];
    }
}
