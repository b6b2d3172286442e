/*
 * Fills the tables that tie each cylinder list's controls to its count and fields in the parameter
 * set, page, pending errors, mirror and Structural View, and holds the rules one cylinder must
 * meet. The tables are initialised by position, so their entries must follow the member order of
 * CylinderList and CylinderControls. After OK, FirstFailingCylinderTest judges an item and
 * CylinderCode turns the result into a number; CylinderListSpec pairs the same numbers with the
 * messages of CylinderTestText. Both sides number the tests by their place in CylinderTestsOf.
 * CylinderTextsHold separately judges the edit texts of an item Change.
 */
#include "CylinderLists.h"

#include <cmath>

#include "PageCheckRules.h"
#include "Resource.h"

// Dielectric: c_1, c_2, radius, eps, loss, mu, magnetic loss; l_1, l_2. The centre of a list
// normal to X is (j, k), its ends along i; normal to Y (i, k) along j; normal to Z (i, j) along k.
const DielectricCylinderList kDielectricCylinderLists[3] = {
    {"Normal-to-X cylindrical dielectric",
     {IDC_CYL_DIEL_X_NUMBER, IDC_CYL_DIEL_X_NUMBER_CHANGE, IDC_CYL_DIEL_X_NO, IDC_CYL_DIEL_X_LIST, IDC_CYL_DIEL_X_C1,
      IDC_CYL_DIEL_X_C2, IDC_CYL_DIEL_X_RADIUS, IDC_CYL_DIEL_X_L1, IDC_CYL_DIEL_X_L2, IDC_CYL_DIEL_X_CHANGE,
      IDC_CYL_DIEL_X_DELETE, IDC_CYL_DIEL_X_EPS, IDC_CYL_DIEL_X_LOSS},
     &CReadPar::diel_cyn_no_x,
     &CReadPar::diel_cyn_limit_x,
     {&CReadPar::diel_cyn_jc_x, &CReadPar::diel_cyn_kc_x, &CReadPar::diel_cyn_radius_x, &CReadPar::diel_cyn_eps_x_E,
      &CReadPar::diel_cyn_loss_x_E, &CReadPar::diel_cyn_mu_x_H, &CReadPar::diel_cyn_loss_x_H},
     {&CReadPar::diel_cyn_is_x, &CReadPar::diel_cyn_ie_x},
     &CCylindricalDielectricDlg::m_cylindricalDielectricXCount,
     {&CCylindricalDielectricDlg::m_cylindricalDielectricXC1, &CCylindricalDielectricDlg::m_cylindricalDielectricXC2,
      &CCylindricalDielectricDlg::m_cylindricalDielectricXRadius,
      &CCylindricalDielectricDlg::m_cylindricalDielectricXEps,
      &CCylindricalDielectricDlg::m_cylindricalDielectricXLoss, &CCylindricalDielectricDlg::m_cylindricalDielectricXMu,
      &CCylindricalDielectricDlg::m_cylindricalDielectricXLossH},
     {&CCylindricalDielectricDlg::m_cylindricalDielectricXL1, &CCylindricalDielectricDlg::m_cylindricalDielectricXL2},
     &CCylindricalDielectricDlg::m_errCylindricalDielectricX,
     &CCylindricalDielectricDlg::m_strCylindricalDielectricXNo,
     &CParameterErrors::m_errCylindricalDielectricX,
     &CParameterErrors::m_strCylindricalDielectricXNo,
     &ParameterMirror::m_cylindricalDielectricXCount,
     {&ParameterMirror::m_cylindricalDielectricXC1, &ParameterMirror::m_cylindricalDielectricXC2,
      &ParameterMirror::m_cylindricalDielectricXRadius, &ParameterMirror::m_cylindricalDielectricXEps,
      &ParameterMirror::m_cylindricalDielectricXLoss, &ParameterMirror::m_cylindricalDielectricXMu,
      &ParameterMirror::m_cylindricalDielectricXLossH},
     {&ParameterMirror::m_cylindricalDielectricXL1, &ParameterMirror::m_cylindricalDielectricXL2},
     &CParameterViewDlg::m_cylindricalDielectricXCount,
     {&CParameterViewDlg::m_cylindricalDielectricXC1, &CParameterViewDlg::m_cylindricalDielectricXC2,
      &CParameterViewDlg::m_cylindricalDielectricXRadius, &CParameterViewDlg::m_cylindricalDielectricXEps,
      &CParameterViewDlg::m_cylindricalDielectricXLoss, &CParameterViewDlg::m_cylindricalDielectricXMu,
      &CParameterViewDlg::m_cylindricalDielectricXLossH},
     {&CParameterViewDlg::m_cylindricalDielectricXL1, &CParameterViewDlg::m_cylindricalDielectricXL2}},
    {"Normal-to-Y cylindrical dielectric",
     {IDC_CYL_DIEL_Y_NUMBER, IDC_CYL_DIEL_Y_NUMBER_CHANGE, IDC_CYL_DIEL_Y_NO, IDC_CYL_DIEL_Y_LIST, IDC_CYL_DIEL_Y_C1,
      IDC_CYL_DIEL_Y_C2, IDC_CYL_DIEL_Y_RADIUS, IDC_CYL_DIEL_Y_L1, IDC_CYL_DIEL_Y_L2, IDC_CYL_DIEL_Y_CHANGE,
      IDC_CYL_DIEL_Y_DELETE, IDC_CYL_DIEL_Y_EPS, IDC_CYL_DIEL_Y_LOSS},
     &CReadPar::diel_cyn_no_y,
     &CReadPar::diel_cyn_limit_y,
     {&CReadPar::diel_cyn_ic_y, &CReadPar::diel_cyn_kc_y, &CReadPar::diel_cyn_radius_y, &CReadPar::diel_cyn_eps_y_E,
      &CReadPar::diel_cyn_loss_y_E, &CReadPar::diel_cyn_mu_y_H, &CReadPar::diel_cyn_loss_y_H},
     {&CReadPar::diel_cyn_js_y, &CReadPar::diel_cyn_je_y},
     &CCylindricalDielectricDlg::m_cylindricalDielectricYCount,
     {&CCylindricalDielectricDlg::m_cylindricalDielectricYC1, &CCylindricalDielectricDlg::m_cylindricalDielectricYC2,
      &CCylindricalDielectricDlg::m_cylindricalDielectricYRadius,
      &CCylindricalDielectricDlg::m_cylindricalDielectricYEps,
      &CCylindricalDielectricDlg::m_cylindricalDielectricYLoss, &CCylindricalDielectricDlg::m_cylindricalDielectricYMu,
      &CCylindricalDielectricDlg::m_cylindricalDielectricYLossH},
     {&CCylindricalDielectricDlg::m_cylindricalDielectricYL1, &CCylindricalDielectricDlg::m_cylindricalDielectricYL2},
     &CCylindricalDielectricDlg::m_errCylindricalDielectricY,
     &CCylindricalDielectricDlg::m_strCylindricalDielectricYNo,
     &CParameterErrors::m_errCylindricalDielectricY,
     &CParameterErrors::m_strCylindricalDielectricYNo,
     &ParameterMirror::m_cylindricalDielectricYCount,
     {&ParameterMirror::m_cylindricalDielectricYC1, &ParameterMirror::m_cylindricalDielectricYC2,
      &ParameterMirror::m_cylindricalDielectricYRadius, &ParameterMirror::m_cylindricalDielectricYEps,
      &ParameterMirror::m_cylindricalDielectricYLoss, &ParameterMirror::m_cylindricalDielectricYMu,
      &ParameterMirror::m_cylindricalDielectricYLossH},
     {&ParameterMirror::m_cylindricalDielectricYL1, &ParameterMirror::m_cylindricalDielectricYL2},
     &CParameterViewDlg::m_cylindricalDielectricYCount,
     {&CParameterViewDlg::m_cylindricalDielectricYC1, &CParameterViewDlg::m_cylindricalDielectricYC2,
      &CParameterViewDlg::m_cylindricalDielectricYRadius, &CParameterViewDlg::m_cylindricalDielectricYEps,
      &CParameterViewDlg::m_cylindricalDielectricYLoss, &CParameterViewDlg::m_cylindricalDielectricYMu,
      &CParameterViewDlg::m_cylindricalDielectricYLossH},
     {&CParameterViewDlg::m_cylindricalDielectricYL1, &CParameterViewDlg::m_cylindricalDielectricYL2}},
    {"Normal-to-Z cylindrical dielectric",
     {IDC_CYL_DIEL_Z_NUMBER, IDC_CYL_DIEL_Z_NUMBER_CHANGE, IDC_CYL_DIEL_Z_NO, IDC_CYL_DIEL_Z_LIST, IDC_CYL_DIEL_Z_C1,
      IDC_CYL_DIEL_Z_C2, IDC_CYL_DIEL_Z_RADIUS, IDC_CYL_DIEL_Z_L1, IDC_CYL_DIEL_Z_L2, IDC_CYL_DIEL_Z_CHANGE,
      IDC_CYL_DIEL_Z_DELETE, IDC_CYL_DIEL_Z_EPS, IDC_CYL_DIEL_Z_LOSS},
     &CReadPar::diel_cyn_no_z,
     &CReadPar::diel_cyn_limit_z,
     {&CReadPar::diel_cyn_ic_z, &CReadPar::diel_cyn_jc_z, &CReadPar::diel_cyn_radius_z, &CReadPar::diel_cyn_eps_z_E,
      &CReadPar::diel_cyn_loss_z_E, &CReadPar::diel_cyn_mu_z_H, &CReadPar::diel_cyn_loss_z_H},
     {&CReadPar::diel_cyn_ks_z, &CReadPar::diel_cyn_ke_z},
     &CCylindricalDielectricDlg::m_cylindricalDielectricZCount,
     {&CCylindricalDielectricDlg::m_cylindricalDielectricZC1, &CCylindricalDielectricDlg::m_cylindricalDielectricZC2,
      &CCylindricalDielectricDlg::m_cylindricalDielectricZRadius,
      &CCylindricalDielectricDlg::m_cylindricalDielectricZEps,
      &CCylindricalDielectricDlg::m_cylindricalDielectricZLoss, &CCylindricalDielectricDlg::m_cylindricalDielectricZMu,
      &CCylindricalDielectricDlg::m_cylindricalDielectricZLossH},
     {&CCylindricalDielectricDlg::m_cylindricalDielectricZL1, &CCylindricalDielectricDlg::m_cylindricalDielectricZL2},
     &CCylindricalDielectricDlg::m_errCylindricalDielectricZ,
     &CCylindricalDielectricDlg::m_strCylindricalDielectricZNo,
     &CParameterErrors::m_errCylindricalDielectricZ,
     &CParameterErrors::m_strCylindricalDielectricZNo,
     &ParameterMirror::m_cylindricalDielectricZCount,
     {&ParameterMirror::m_cylindricalDielectricZC1, &ParameterMirror::m_cylindricalDielectricZC2,
      &ParameterMirror::m_cylindricalDielectricZRadius, &ParameterMirror::m_cylindricalDielectricZEps,
      &ParameterMirror::m_cylindricalDielectricZLoss, &ParameterMirror::m_cylindricalDielectricZMu,
      &ParameterMirror::m_cylindricalDielectricZLossH},
     {&ParameterMirror::m_cylindricalDielectricZL1, &ParameterMirror::m_cylindricalDielectricZL2},
     &CParameterViewDlg::m_cylindricalDielectricZCount,
     {&CParameterViewDlg::m_cylindricalDielectricZC1, &CParameterViewDlg::m_cylindricalDielectricZC2,
      &CParameterViewDlg::m_cylindricalDielectricZRadius, &CParameterViewDlg::m_cylindricalDielectricZEps,
      &CParameterViewDlg::m_cylindricalDielectricZLoss, &CParameterViewDlg::m_cylindricalDielectricZMu,
      &CParameterViewDlg::m_cylindricalDielectricZLossH},
     {&CParameterViewDlg::m_cylindricalDielectricZL1, &CParameterViewDlg::m_cylindricalDielectricZL2}},
};

// PEC: c_1, c_2, radius; l_1, l_2; the axes as above.
const PecCylinderList kPecCylinderLists[3] = {
    {"Normal-to-X cylindrical PEC",
     {IDC_CYL_PEC_X_NUMBER, IDC_CYL_PEC_X_NUMBER_CHANGE, IDC_CYL_PEC_X_NO, IDC_CYL_PEC_X_LIST, IDC_CYL_PEC_X_C1,
      IDC_CYL_PEC_X_C2, IDC_CYL_PEC_X_RADIUS, IDC_CYL_PEC_X_L1, IDC_CYL_PEC_X_L2, IDC_CYL_PEC_X_CHANGE,
      IDC_CYL_PEC_X_DELETE},
     &CReadPar::PEC_cyn_no_x,
     &CReadPar::PEC_cyn_limit_x,
     {&CReadPar::PEC_cyn_jc_x, &CReadPar::PEC_cyn_kc_x, &CReadPar::PEC_cyn_radius_x},
     {&CReadPar::PEC_cyn_is_x, &CReadPar::PEC_cyn_ie_x},
     &CCylindricalPECDlg::m_cylindricalPECXCount,
     {&CCylindricalPECDlg::m_cylindricalPECXC1, &CCylindricalPECDlg::m_cylindricalPECXC2,
      &CCylindricalPECDlg::m_cylindricalPECXRadius},
     {&CCylindricalPECDlg::m_cylindricalPECXL1, &CCylindricalPECDlg::m_cylindricalPECXL2},
     &CCylindricalPECDlg::m_errCylindricalPECX,
     &CCylindricalPECDlg::m_strCylindricalPECXNo,
     &CParameterErrors::m_errCylindricalPECX,
     &CParameterErrors::m_strCylindricalPECXNo,
     &ParameterMirror::m_cylindricalPECXCount,
     {&ParameterMirror::m_cylindricalPECXC1, &ParameterMirror::m_cylindricalPECXC2,
      &ParameterMirror::m_cylindricalPECXRadius},
     {&ParameterMirror::m_cylindricalPECXL1, &ParameterMirror::m_cylindricalPECXL2},
     &CParameterViewDlg::m_cylindricalPECXCount,
     {&CParameterViewDlg::m_cylindricalPECXC1, &CParameterViewDlg::m_cylindricalPECXC2,
      &CParameterViewDlg::m_cylindricalPECXRadius},
     {&CParameterViewDlg::m_cylindricalPECXL1, &CParameterViewDlg::m_cylindricalPECXL2}},
    {"Normal-to-Y cylindrical PEC",
     {IDC_CYL_PEC_Y_NUMBER, IDC_CYL_PEC_Y_NUMBER_CHANGE, IDC_CYL_PEC_Y_NO, IDC_CYL_PEC_Y_LIST, IDC_CYL_PEC_Y_C1,
      IDC_CYL_PEC_Y_C2, IDC_CYL_PEC_Y_RADIUS, IDC_CYL_PEC_Y_L1, IDC_CYL_PEC_Y_L2, IDC_CYL_PEC_Y_CHANGE,
      IDC_CYL_PEC_Y_DELETE},
     &CReadPar::PEC_cyn_no_y,
     &CReadPar::PEC_cyn_limit_y,
     {&CReadPar::PEC_cyn_ic_y, &CReadPar::PEC_cyn_kc_y, &CReadPar::PEC_cyn_radius_y},
     {&CReadPar::PEC_cyn_js_y, &CReadPar::PEC_cyn_je_y},
     &CCylindricalPECDlg::m_cylindricalPECYCount,
     {&CCylindricalPECDlg::m_cylindricalPECYC1, &CCylindricalPECDlg::m_cylindricalPECYC2,
      &CCylindricalPECDlg::m_cylindricalPECYRadius},
     {&CCylindricalPECDlg::m_cylindricalPECYL1, &CCylindricalPECDlg::m_cylindricalPECYL2},
     &CCylindricalPECDlg::m_errCylindricalPECY,
     &CCylindricalPECDlg::m_strCylindricalPECYNo,
     &CParameterErrors::m_errCylindricalPECY,
     &CParameterErrors::m_strCylindricalPECYNo,
     &ParameterMirror::m_cylindricalPECYCount,
     {&ParameterMirror::m_cylindricalPECYC1, &ParameterMirror::m_cylindricalPECYC2,
      &ParameterMirror::m_cylindricalPECYRadius},
     {&ParameterMirror::m_cylindricalPECYL1, &ParameterMirror::m_cylindricalPECYL2},
     &CParameterViewDlg::m_cylindricalPECYCount,
     {&CParameterViewDlg::m_cylindricalPECYC1, &CParameterViewDlg::m_cylindricalPECYC2,
      &CParameterViewDlg::m_cylindricalPECYRadius},
     {&CParameterViewDlg::m_cylindricalPECYL1, &CParameterViewDlg::m_cylindricalPECYL2}},
    {"Normal-to-Z cylindrical PEC",
     {IDC_CYL_PEC_Z_NUMBER, IDC_CYL_PEC_Z_NUMBER_CHANGE, IDC_CYL_PEC_Z_NO, IDC_CYL_PEC_Z_LIST, IDC_CYL_PEC_Z_C1,
      IDC_CYL_PEC_Z_C2, IDC_CYL_PEC_Z_RADIUS, IDC_CYL_PEC_Z_L1, IDC_CYL_PEC_Z_L2, IDC_CYL_PEC_Z_CHANGE,
      IDC_CYL_PEC_Z_DELETE},
     &CReadPar::PEC_cyn_no_z,
     &CReadPar::PEC_cyn_limit_z,
     {&CReadPar::PEC_cyn_ic_z, &CReadPar::PEC_cyn_jc_z, &CReadPar::PEC_cyn_radius_z},
     {&CReadPar::PEC_cyn_ks_z, &CReadPar::PEC_cyn_ke_z},
     &CCylindricalPECDlg::m_cylindricalPECZCount,
     {&CCylindricalPECDlg::m_cylindricalPECZC1, &CCylindricalPECDlg::m_cylindricalPECZC2,
      &CCylindricalPECDlg::m_cylindricalPECZRadius},
     {&CCylindricalPECDlg::m_cylindricalPECZL1, &CCylindricalPECDlg::m_cylindricalPECZL2},
     &CCylindricalPECDlg::m_errCylindricalPECZ,
     &CCylindricalPECDlg::m_strCylindricalPECZNo,
     &CParameterErrors::m_errCylindricalPECZ,
     &CParameterErrors::m_strCylindricalPECZNo,
     &ParameterMirror::m_cylindricalPECZCount,
     {&ParameterMirror::m_cylindricalPECZC1, &ParameterMirror::m_cylindricalPECZC2,
      &ParameterMirror::m_cylindricalPECZRadius},
     {&ParameterMirror::m_cylindricalPECZL1, &ParameterMirror::m_cylindricalPECZL2},
     &CParameterViewDlg::m_cylindricalPECZCount,
     {&CParameterViewDlg::m_cylindricalPECZC1, &CParameterViewDlg::m_cylindricalPECZC2,
      &CParameterViewDlg::m_cylindricalPECZRadius},
     {&CParameterViewDlg::m_cylindricalPECZL1, &CParameterViewDlg::m_cylindricalPECZL2}},
};

// Runs the tests one after another and stops at the first failure, so the order decides which
// message a cylinder with several faults gets, and later tests can rely on what earlier ones ruled
// out. For a PEC cylinder with c_1 = 1000, c_2 = 20, radius 5, l_1 = 2 and l_2 = 8, the zero
// tests, the order of the ends and both cell ranges pass; then 1000 >= 1000 makes the result
// C1Range.
CylinderTest FirstFailingCylinderTest(const CylinderValues& c, bool afterOk, int axisCells)
{
    using T = CylinderTest;
    // A range test fails a value that is no finite number too; the upper limit is refused.
    const auto outside = [](float v, double limit) { return !std::isfinite(v) || v < 0.0f || double(v) >= limit; };
    // Cell 0 is allowed and kMaxCells itself is refused, so the last accepted value is kMaxCells -
    // 1.
    const auto cellOutside = [](int l) { return l < 0 || l >= kMaxCells; };
    // Only an exact zero stops here. A negative or non-finite centre gets past this test and is
    // caught by C1Range or C2Range further down.
    if (c.c1 == 0.0f || c.c2 == 0.0f)
        return T::CentreZero;
    // Fails only when both ends are zero: l_1 = 0 with l_2 = 5 is a valid extent. Equal ends other
    // than zero also pass, here and in the EndsReversed test.
    if (c.l1 == 0 && c.l2 == 0)
        return T::EndsZero;
    // A negative or non-finite radius is left to RadiusRange.
    if (c.radius == 0.0f)
        return T::RadiusZero;
    // The material flag is needed because CylinderAt fills eps, loss, mu and magnetic loss with 0
    // for a PEC cylinder; without it every PEC item would fail at this point.
    if (c.material && c.eps == 0.0f)
        return T::EpsZero;
    // After OK this result also covers a mu or magnetic loss that is infinite or not a number, so
    // such a value is reported with the message about a zero Mu. The View button's check tests mu
    // for zero alone and does not look at the magnetic loss at all.
    if (c.material && (c.mu == 0.0f || (afterOk && (!std::isfinite(c.mu) || !std::isfinite(c.lossH)))))
        return T::MuZero;
    // Runs ahead of the cell ranges, so l_1 = 5 with l_2 = -1 is reported as reversed ends and not
    // as a bad l_2.
    if (c.l1 > c.l2)
        return T::EndsReversed;
    if (cellOutside(c.l1))
        return T::L1Range;
    // By now 0 <= l_1 <= l_2 holds, so only the upper bound can still fail here.
    if (cellOutside(c.l2))
        return T::L2Range;
    // Zero has already been refused, so the values that pass lie strictly between 0 and the limit:
    // 999.5 passes, while 1000, -1 and a value that is not a number all fail.
    if (outside(c.c1, kCylinderCoordinateLimit))
        return T::C1Range;
    if (outside(c.c2, kCylinderCoordinateLimit))
        return T::C2Range;
    if (outside(c.radius, kCylinderCoordinateLimit))
        return T::RadiusRange;
    // Without the material flag this would do no harm to a PEC cylinder, whose eps is 0, but the
    // flag keeps the results within the tests that CylinderTestsOf lists for the kind.
    if (c.material && outside(c.eps, kCylinderEpsLimit))
        return T::EpsRange;
    // Unlike eps, a loss of 0 is accepted, since no zero test precedes this one; 10 is refused.
    if (c.material && outside(c.loss, kCylinderLossLimit))
        return T::LossRange;
    // The View button's check ends here, so axisCells has no effect on its result.
    if (!afterOk)
        return T::None;
    // Comes after the range tests, so eps and loss are finite and within their limits when they
    // are handed over. For mu, whose sign and size have not been tested so far, and for the sign
    // of the magnetic loss, this is the only test.
    if (c.material && !MaterialFits(c.eps, c.loss, c.mu, c.lossH))
        return T::Material;
    // The cylinder's extent runs along its own axis, whose cells the domain bounds.
    if (c.l2 > axisCells)
        return T::PastDomain;
    // An end may lie on the far boundary of the domain: on an axis of 8 cells, l_2 = 8 reaches
    // this line and l_2 = 9 does not.
    return T::None;
}

// Each message starts with a line break because it is shown below the item's number. The texts are
// string literals, so the pointer stays valid for the whole run and the caller must not free it.
const char* CylinderTestText(CylinderTest test)
{
    // There is no default branch, so a new enumerator without a case of its own would fall through
    // to the empty text at the end. The numbers in the messages are written out and do not follow
    // the constants that the tests use.
    switch (test) {
    case CylinderTest::CentreZero: return "\nc_1 or c_2 can't be zero !!";
    case CylinderTest::EndsZero: return "\nl_1 and l_2 can't both be zero !!";
    case CylinderTest::RadiusZero: return "\nRadius can't be zero !!";
    case CylinderTest::EpsZero: return "\nEpsilon can't be zero !!";
    case CylinderTest::MuZero: return "\nMu can't be zero !!";
    case CylinderTest::EndsReversed: return "\nl_1 can't be greater than l_2 !!";
    case CylinderTest::L1Range: return "\nl_1 must be within 0 and 1000 !!";
    case CylinderTest::L2Range: return "\nl_2 must be within 0 and 1000 !!";
    case CylinderTest::C1Range: return "\nc_1 must be within 0 and 1000 !!";
    case CylinderTest::C2Range: return "\nc_2 must be within 0 and 1000 !!";
    case CylinderTest::RadiusRange: return "\nRadius must be within 0 and 1000 !!";
    case CylinderTest::EpsRange: return "\nEpsilon must be within 0 and 100 !!";
    case CylinderTest::LossRange: return "\nMetal loss must be within 0 and 10 !!";
    case CylinderTest::Material: return "\nEpsilon and Mu must be at least 1e-30 and the losses not negative !!";
    case CylinderTest::PastDomain: return "\nl_2 must not be beyond the domain !!";
    case CylinderTest::None: break;
    }
    // Reached for None; the result is an empty string and not a null pointer, so callers can use
    // it without a test.
    return "";
}

// Reads the texts by position: c_1, c_2, radius, l_1, l_2, then eps and loss. The vector must hold
// at least five entries, or seven for a dielectric, because the indexes are not checked. The rules
// differ from those of FirstFailingCylinderTest: upper limits are included, and a centre at 0 or
// both ends at 0 are accepted here but refused after OK.
bool CylinderTextsHold(const std::vector<CString>& t, bool material)
{
    const double c1 = ReadRealText(t[0].c_str()), c2 = ReadRealText(t[1].c_str());
    const double radius = ReadRealText(t[2].c_str());
    const int l1 = ReadIntText(t[3].c_str()), l2 = ReadIntText(t[4].c_str());
    const auto cell = [](int l) { return l >= 0 && l < kMaxCells; };
    // Written as what is allowed, so a value that is not a number fails both comparisons and is
    // refused. With the limit included, 1000 passes and 1000.5 does not.
    const auto coordinate = [](double v) { return v >= 0.0 && v <= kCylinderCoordinateLimit; };
    // Radius has its own comparison because it must be above 0, while a centre coordinate may be
    // 0. Equal ends are accepted.
    if (!(cell(l1) && cell(l2) && coordinate(c1) && coordinate(c2) && radius > 0.0 &&
          radius <= kCylinderCoordinateLimit && l1 <= l2))
        return false;
    // A PEC list supplies only the first five texts, so this return has to come before t[5] and
    // t[6] are read.
    if (!material)
        return true;
    // Mu and magnetic loss have no text to read; CylinderListSpec sets them to 1 and 0 on every
    // Change.
    const double eps = ReadRealText(t[5].c_str()), loss = ReadRealText(t[6].c_str());
    // The lower limit is tested on eps narrowed to float, the type the page stores. A text such as
    // 1e-50 is positive as a double but becomes 0 as a float, and a zero eps would be refused
    // after OK.
    return float(eps) >= kSmallestPositiveValue && eps <= kCylinderEpsLimit && loss >= 0.0 &&
           loss <= kCylinderLossLimit;
}

// The place of a test in this list fixes its code, so inserting or moving an entry renumbers those
// behind it. The check and the page's messages both derive their codes from here and therefore
// stay in step. Keep the order the same as in FirstFailingCylinderTest, and list every test that
// function can return for the kind.
std::vector<CylinderTest> CylinderTestsOf(bool material)
{
    using T = CylinderTest;
    // Fifteen tests, which CylinderCode numbers 2 to 16.
    if (material)
        return {T::CentreZero, T::EndsZero,  T::RadiusZero, T::EpsZero,     T::MuZero,
                T::EndsReversed, T::L1Range, T::L2Range,    T::C1Range,     T::C2Range,
                T::RadiusRange, T::EpsRange, T::LossRange,  T::Material,    T::PastDomain};
    // The same order without EpsZero, MuZero, EpsRange, LossRange and Material; the ten that
    // remain get the codes 2 to 11.
    return {T::CentreZero, T::EndsZero, T::RadiusZero, T::EndsReversed, T::L1Range,
            T::L2Range,    T::C1Range,  T::C2Range,    T::RadiusRange,  T::PastDomain};
}

// Derives the code from the position in CylinderTestsOf, so one test can have different codes in
// the two kinds. C1Range stands at index 8 for a dielectric and gets 10; for PEC it stands at
// index 6 and gets 8.
int CylinderCode(CylinderTest test, bool material)
{
    // None is not part of the lists, and 0 is the code for an item without a failure.
    if (test == CylinderTest::None)
        return 0;
    const std::vector<CylinderTest> tests = CylinderTestsOf(material);
    const auto at = std::find(tests.begin(), tests.end(), test);
    // Adds 2 because the positions start at 0 and code 1 belongs to the count. A test missing from
    // the kind's list also gives 0, the same as no failure, so an unlisted test would go
    // unreported.
    return at == tests.end() ? 0 : int(at - tests.begin()) + 2;
}

// Goes with code 1 in CylinderListSpec. The 30 is part of the text and is not taken from the
// list's capacity, so a change of either capacity needs a change here and in the number message of
// CylinderListSpec.
const char* CylinderCountText(bool material)
{
    return material ? "The number of cylindrical dielectric should be within 1 and 30 !!"
                    : "The number of cylindrical PEC should be within 1 and 30 !!";
}
