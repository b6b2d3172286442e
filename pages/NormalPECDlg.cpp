#include "NormalPECDlg.h"

#include <algorithm>
#include <cmath>

#include "Format.h"
#include "NormalPECDeleteDlg.h"
#include "NormalPECMakeStr.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"

namespace {

constexpr const char* kRowLetters[3] = {"i", "j", "k"};
constexpr int kLinesPerSolid = 4;

// Per row the vertex pairs (first, second) whose first may not exceed the second: the faces of
// lower and higher i, j and k.
constexpr int kOrdered[3][4][2] = {
    {{0, 4}, {1, 5}, {2, 6}, {3, 7}},
    {{0, 3}, {1, 2}, {5, 6}, {4, 7}},
    {{0, 1}, {3, 2}, {7, 6}, {4, 5}},
};

bool RowHolds(int row, const int (&c)[8])
{
    for (int v = 0; v < 8; ++v)
        if (c[v] < 0 || c[v] >= 1000)
            return false;
    for (const auto& p : kOrdered[row])
        if (c[p[0]] > c[p[1]])
            return false;
    return true;
}

} // namespace

BEGIN_MESSAGE_MAP(CNormalPECDlg, CPropertyPage)
    ON_LBN_DBLCLK(IDC_NORMAL_PEC_LIST, OnDblclkNormalPECList)
    ON_BN_CLICKED(IDC_NORMAL_PEC_CHANGE, OnChangeNormalPEC)
    ON_BN_CLICKED(IDC_NORMAL_PEC_DELETE, OnDeleteNormalPEC)
    ON_BN_CLICKED(IDC_NORMAL_PEC_NUMBER_CHANGE, OnChangeNormalPECNumber)
    ON_EN_UPDATE(IDC_NORMAL_PEC_NO, OnUpdateNormalPECNo)
    ON_EN_UPDATE(IDC_NORMAL_PEC_NUMBER, OnUpdateNormalPECNumber)
END_MESSAGE_MAP()

CNormalPECDlg::CNormalPECDlg() : CPropertyPage(IDD_NORMAL_PEC) {}

CNormalPECDlg::~CNormalPECDlg() = default;

int (*CNormalPECDlg::Row(int row))[201]
{
    return row == 0 ? m_normalPECI : row == 1 ? m_normalPECJ : m_normalPECK;
}

const int (*CNormalPECDlg::Row(int row) const)[201]
{
    return row == 0 ? m_normalPECI : row == 1 ? m_normalPECJ : m_normalPECK;
}

CString CNormalPECDlg::Line(int n, int row) const
{
    if (row == 3)
        return CString(9, '\t');
    const int(*c)[201] = Row(row);
    const auto v = [&](int vertex) { return CString(Fmt("%d", c[vertex][n])); };
    CString line;
    CNormalPECMakeStr(row == 0 ? CString(Fmt("%d", n)) : CString("-"), kRowLetters[row], v(0), v(1), v(2), v(3), v(4),
                      v(5), v(6), v(7))
        .MakeStr(line);
    return line;
}

void CNormalPECDlg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NORMAL_PEC_NUMBER, m_number);
    DDX_Control(pDX, IDC_NORMAL_PEC_NUMBER_CHANGE, m_numberChange);
    DDX_Control(pDX, IDC_NORMAL_PEC_PO, m_po);
    DDX_Control(pDX, IDC_NORMAL_PEC_NO, m_no);
    DDX_Control(pDX, IDC_NORMAL_PEC_LIST, m_list);
    DDX_Control(pDX, IDC_NORMAL_PEC_DELETE, m_delete);
    DDX_Control(pDX, IDC_NORMAL_PEC_CHANGE, m_change);
    for (int v = 7; v >= 1; --v)
        DDX_Control(pDX, IDC_NORMAL_PEC_P2 + v - 1, m_vertex[v]);
    DDX_Control(pDX, IDC_NORMAL_PEC_P1, m_vertex[0]);
}

void CNormalPECDlg::EnableItemControls(BOOL enable)
{
    m_change.EnableWindow(enable);
    m_delete.EnableWindow(enable);
    for (CEdit& e : m_vertex)
        e.EnableWindow(enable);
}

void CNormalPECDlg::ShowCount()
{
    m_number.SetWindowText(Fmt("%d", m_normalPECCount));
    m_numberChange.EnableWindow(FALSE);
}

void CNormalPECDlg::ShowRow(int n, int row)
{
    m_no.SetWindowText(Fmt("%d", n));
    m_po.SetCurSel(row);
    const int(*c)[201] = Row(row);
    for (int v = 0; v < 8; ++v)
        m_vertex[v].SetWindowText(Fmt("%d", c[v][n]));
}

void CNormalPECDlg::AppendLines(int n)
{
    for (int row = 0; row < kLinesPerSolid; ++row)
        m_list.AddString(Line(n, row).c_str());
}

void CNormalPECDlg::WriteMirror()
{
    auto* sheet = dynamic_cast<CParameter*>(GetTopLevelParent());
    if (!sheet)
        return;
    const int count = std::clamp(m_normalPECCount, 0, kNormalPECCapacity);
    sheet->m_normalPECCount = count;
    for (int v = 0; v < 8; ++v) {
        std::copy(m_normalPECI[v] + 1, m_normalPECI[v] + count + 1, sheet->m_normalPECI[v] + 1);
        std::copy(m_normalPECJ[v] + 1, m_normalPECJ[v] + count + 1, sheet->m_normalPECJ[v] + 1);
        std::copy(m_normalPECK[v] + 1, m_normalPECK[v] + count + 1, sheet->m_normalPECK[v] + 1);
    }
}

BOOL CNormalPECDlg::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Stops under the PO list (the row letter) and under each vertex edit.
    CRect list, no, po;
    m_list.GetWindowRect(&list);
    m_no.GetWindowRect(&no);
    m_po.GetWindowRect(&po);
    std::vector<int> lefts{po.left};
    for (CEdit& e : m_vertex) {
        CRect r;
        e.GetWindowRect(&r);
        lefts.push_back(r.left);
    }
    LOGFONT font;
    m_list.GetFont()->GetLogFont(&font);
    const std::vector<int> stops = ListTabStops(list.right - list.left, font.lfWidth, no, lefts);
    m_list.SetTabStops(int(stops.size()), stops.data());

    for (const char* letter : kRowLetters)
        m_po.AddString(letter);
    const int count = std::clamp(m_normalPECCount, 0, kNormalPECCapacity);
    for (int n = 1; n <= count; ++n) {
        m_number.SetWindowText(Fmt("%d", n));
        ShowRow(n, 0);
        AppendLines(n);
    }
    static const char* const kPending[6] = {
        nullptr,
        "The number of normal PECs should be within 1 and 200 !!",
        "\nX-direction input contains errors !!",
        "\nY-direction input contains errors !!",
        "\nZ-direction input contains errors !!",
        "\nX-, Y- and Z-direction are all the same !!",
    };
    if (m_errNormalPEC >= 1 && m_errNormalPEC <= 5) {
        const CString text = m_errNormalPEC == 1 ? CString(kPending[1]) : "No. " + m_strNormalPECNo + kPending[m_errNormalPEC];
        MessageBox(text.c_str(), "Normal PEC", MB_ICONERROR);
    }
    if (count != 0) {
        ShowRow(count, 0);
        m_list.SetCurSel(kLinesPerSolid * (count - 1));
    }
    m_numberChange.EnableWindow(FALSE);
    EnableItemControls(m_errNormalPEC != 0);
    m_po.EnableWindow(m_errNormalPEC != 0);
    return TRUE;
}

void CNormalPECDlg::OnUpdateNormalPECNumber()
{
    m_numberChange.EnableWindow(TRUE);
}

void CNormalPECDlg::OnUpdateNormalPECNo()
{
    ShowCount();
    EnableItemControls(TRUE);
}

void CNormalPECDlg::OnDblclkNormalPECList()
{
    EnableItemControls(TRUE);
    const int line = m_list.GetCurSel();
    if (line != LB_ERR) {
        const int n = line / kLinesPerSolid + 1;
        const int row = line % kLinesPerSolid;
        if (row == 3) {
            EnableItemControls(FALSE);
            m_list.SetCurSel(-1);
        } else if (n <= m_normalPECCount) {
            ShowRow(n, row);
        }
    }
    ShowCount();
}

void CNormalPECDlg::OnChangeNormalPECNumber()
{
    const int n = ReadIntText(m_number.GetWindowText().c_str());
    if (n < 1 || n > kNormalPECCapacity) {
        AfxMessageBox("Must be between 1 and 200");
        ShowCount();
        return;
    }
    const int count = m_normalPECCount;
    if (n == count) {
        ShowCount();
        return;
    }
    if (n > count) {
        for (int i = count + 1; i <= n; ++i) {
            for (int v = 0; v < 8; ++v)
                m_normalPECI[v][i] = m_normalPECJ[v][i] = m_normalPECK[v][i] = 0;
            AppendLines(i);
        }
        m_normalPECCount = n;
        ShowRow(count + 1, 0);
        m_list.SetCurSel(kLinesPerSolid * count);
    } else if (CNormalPECDeleteDlg().DoModal() == IDOK) {
        for (int d = count; d >= n + 1; --d)
            for (int k = 0; k < kLinesPerSolid; ++k)
                m_list.DeleteString(UINT(kLinesPerSolid * (d - 1)));
        m_normalPECCount = n;
        ShowRow(n, 0);
        m_list.SetCurSel(kLinesPerSolid * (n - 1));
    }
    ShowCount();
    WriteMirror();
}

void CNormalPECDlg::OnChangeNormalPEC()
{
    const int row = m_po.GetCurSel();
    // No row chosen: the edits hold no known row, so nothing is stored.
    if (row < 0 || row > 2) {
        ShowCount();
        return;
    }
    const int n = ReadIntText(m_no.GetWindowText().c_str());
    if (n < 1 || n > m_normalPECCount) {
        AfxMessageBox("The input number is not on the list !!");
        ShowCount();
        return;
    }
    int c[8];
    for (int v = 0; v < 8; ++v)
        c[v] = ReadIntText(m_vertex[v].GetWindowText().c_str());
    if (!RowHolds(row, c)) {
        AfxMessageBox("The input positions contain errors !!");
        ShowCount();
        return;
    }
    int(*to)[201] = Row(row);
    for (int v = 0; v < 8; ++v)
        to[v][n] = c[v];
    const int line = kLinesPerSolid * (n - 1) + row;
    m_list.DeleteString(UINT(line));
    m_list.InsertString(line, Line(n, row).c_str());
    ShowCount();
    m_list.SetCurSel(kLinesPerSolid * (n - 1));
    EnableItemControls(FALSE);
    m_po.EnableWindow(FALSE);
    WriteMirror();
}

void CNormalPECDlg::OnDeleteNormalPEC()
{
    if (CNormalPECDeleteDlg().DoModal() != IDOK) {
        ShowCount();
        return;
    }
    int n = ReadIntText(m_no.GetWindowText().c_str());
    const int count = m_normalPECCount;
    if (n < 1 || n > count) {
        AfxMessageBox("The input number is not on the list !!");
        ShowCount();
        return;
    }
    for (int k = 0; k < kLinesPerSolid * (count - n + 1); ++k)
        m_list.DeleteString(UINT(kLinesPerSolid * (n - 1)));
    for (int i = n; i <= count - 1; ++i) {
        for (int v = 0; v < 8; ++v) {
            m_normalPECI[v][i] = m_normalPECI[v][i + 1];
            m_normalPECJ[v][i] = m_normalPECJ[v][i + 1];
            m_normalPECK[v][i] = m_normalPECK[v][i + 1];
        }
        AppendLines(i);
    }
    if (n == count)
        n = count - 1;
    m_normalPECCount = count - 1;
    if (n != 0) {
        m_number.SetWindowText(Fmt("%d", m_normalPECCount));
        ShowRow(n, 0);
        m_list.SetCurSel(kLinesPerSolid * (n - 1));
    } else {
        m_number.SetWindowText("");
        m_no.SetWindowText("");
        for (CEdit& e : m_vertex)
            e.SetWindowText("");
    }
    m_numberChange.EnableWindow(FALSE);
    EnableItemControls(FALSE);
    m_po.EnableWindow(FALSE);
    WriteMirror();
}

bool CheckNormalPECPage(const CNormalPECDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    if (p.m_normalPECCount < 0 || p.m_normalPECCount > kNormalPECCapacity) {
        e.m_errNormalPEC = 1;
        e.m_strNormalPECNo = "";
        return false;
    }
    const int(*rows[3])[201] = {p.m_normalPECI, p.m_normalPECJ, p.m_normalPECK};
    const int max[3] = {imax, jmax, kmax};
    for (int n = 1; n <= p.m_normalPECCount; ++n) {
        int code = 0;
        for (int row = 0; row < 3 && code == 0; ++row) {
            for (int v = 0; v < 8; ++v)
                if (!IndexInDomain(rows[row][v][n], max[row]))
                    code = 2 + row;
            for (const auto& o : kOrdered[row])
                if (rows[row][o[0]][n] > rows[row][o[1]][n])
                    code = 2 + row;
        }
        if (code == 0) {
            bool point = true;
            for (int row = 0; row < 3; ++row)
                for (int v = 1; v < 8; ++v)
                    point = point && rows[row][v][n] == rows[row][0][n];
            if (point)
                code = 5;
        }
        if (code != 0) {
            e.m_errNormalPEC = code;
            e.m_strNormalPECNo = Fmt("%d", n);
            return false;
        }
    }
    return true;
}
