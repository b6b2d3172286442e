/*
 * Describes the box list to the CListPage engine from kDielectricBoxList: six index fields, two
 * shown reals and two hidden ones, each with its page array and its mirror array. The engine works
 * on the page's arrays through these pointers, and the handlers name the list by its index 0.
 * After OK, CheckNormalDielectricPage gathers each box from the same arrays and has
 * DielectricBoxCode judge it.
 */
#include "NormalDielectricDlg.h"

#include "DielectricBoxList.h"
#include "NormalDielectricDeleteDlg.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"

BEGIN_MESSAGE_MAP(CNormalDielectricDlg, CListPage)
    ON_LBN_DBLCLK(IDC_NORMAL_DIELECTRIC_LIST, OnDblclkNormalDielectricList)
    ON_BN_CLICKED(IDC_NORMAL_DIELECTRIC_CHANGE, OnChangeNormalDielectric)
    ON_BN_CLICKED(IDC_NORMAL_DIELECTRIC_DELETE, OnDeleteNormalDielectric)
    ON_BN_CLICKED(IDC_NORMAL_DIELECTRIC_NUMBER_CHANGE, OnChangeNormalDielectricNumber)
    ON_EN_UPDATE(IDC_NORMAL_DIELECTRIC_NO, OnUpdateNormalDielectricNo)
    ON_EN_UPDATE(IDC_NORMAL_DIELECTRIC_NUMBER, OnUpdateNormalDielectricNumber)
END_MESSAGE_MAP()

CNormalDielectricDlg::CNormalDielectricDlg() : CListPage(IDD_NORMAL_DIELECTRIC)
{
    const DielectricBoxList& l = kDielectricBoxList;
    ListSpec s;
    SetListControls(s, l.caption, l);
    s.capacity = kDielectricBoxCapacity;
    s.numberMin = 1;
    s.numberMax = kDielectricBoxCapacity;
    s.numberRangeMessage = "Must be between 1 and 200";
    s.itemMessage = "The input parameters contain errors !!";
    s.count = &(this->*l.pageCount);
    s.errorCode = &(this->*l.pageErr);
    s.errorItemNo = &(this->*l.pageNo);
    // This helper captures by reference because it is used only inside the constructor. The lambda
    // it returns is stored in the list, so it takes f by value; the loop counter is gone when it
    // runs.
    const auto real = [&](int f, int id, const char* format) {
        return ListField{id, format, nullptr, this->*l.pageReals[f], nullptr,
                         [&l, f](CParameter& m) { return static_cast<float*>(m.*l.mirrorReals[f]); }};
    };
    for (int f = 0; f < l.kInts; ++f)
        s.fields.push_back({l.intIds[f], "%d", this->*l.pageInts[f], nullptr,
                            [&l, f](CParameter& m) { return static_cast<int*>(m.*l.mirrorInts[f]); }});
    for (int f = 0; f < l.kShownReals; ++f)
        s.fields.push_back(real(f, l.realIds[f], "%5.2f"));
    // Permeability and magnetic loss have no control, hence id 0 and an empty format, but their
    // page and mirror arrays are still made known to the engine.
    for (int f = l.kShownReals; f < l.kReals; ++f)
        s.hiddenFields.push_back(real(f, 0, ""));
    s.mirrorCount = [&l](CParameter& m) { return &(m.*l.mirrorCount); };
    s.itemCheck = &DielectricBoxTextsHold;
    s.fixedFields = [this](int n) {
        m_normalDielectricMu[n] = 1.0f;
        m_normalDielectricLossH[n] = 0.0f;
    };
    // Code 1 is about the count and no particular box, so its flag differs from that of codes 2 to
    // 9.
    for (int code = 1; code <= 9; ++code)
        s.pendingTexts.push_back({code, DielectricBoxText(code), code != 1});
    s.pendingTexts.push_back({kNoDielectric, "There must be at least one dielectric !!", false});
    s.confirmDelete = [] { return CNormalDielectricDeleteDlg().DoModal(); };
    s.noEditOpensEditsOnly = true;
    s.numberRefusalShowsTyped = true;
    m_lists.push_back(std::move(s));
}

CNormalDielectricDlg::~CNormalDielectricDlg() = default;

bool CheckNormalDielectricPage(const CNormalDielectricDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    const DielectricBoxList& l = kDielectricBoxList;
    // Passing true selects the stricter form of the box test, which also looks at the real
    // numbers.
    return CheckList(p.*l.pageCount, kDielectricBoxCapacity, e.*l.err, e.*l.no_, [&](int n) {
        return DielectricBoxCode(DielectricBoxAt(p, l.pageInts, l.pageReals, n), true, imax, jmax, kmax);
    });
}
