/*
 * Runs pages that edit numbered lists, each described by a ListSpec naming its controls, arrays
 * and hooks. Item n lives at index n of the arrays and takes a fixed block of list box lines, so
 * count, arrays and lines must change together. OnInitDialog fills the lists and shows pending
 * errors; later a new count, a changed item or a deletion each has its own method. These check the
 * typed text before they store it, then call the committed hook and copy the list to the sheet's
 * mirror. The helpers for numbers and texts come first.
 */
#include "ListPage.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Format.h"
#include "MessageBox.h"
#include "Parameter.h"

namespace {
constexpr const char* kNotOnList = "The input number is not on the list !!";
constexpr const char* kBadInput = "The input parameters contain errors !!";

int RowCount(const ListSpec& s)
{
    return s.rowTexts.empty() ? 1 : int(s.rowTexts.size());
}

// The lines one item takes in the list box: a line per row and the separator line.
int LinesPerItem(const ListSpec& s)
{
    // Two row texts and a separator make 3 lines per item.
    return RowCount(s) + (s.separatorLine ? 1 : 0);
}

// The list box line of item n's first row.
int FirstLine(const ListSpec& s, int n)
{
    return LinesPerItem(s) * (n - 1);
}
} // namespace

// ---- numbers ----

int ReadIntText(const char* text)
{
    if (!text)
        return 0;
    errno = 0;
    char* end = nullptr;
    // Reading stops at the first character that does not fit, so "12abc" gives 12 and a word gives
    // 0. Refusing such text is left to NumberTextTaken.
    const long long v = std::strtoll(text, &end, 10);
    // strtoll saturates at its own range; the int range is narrower.
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Text without a number reads as 0, and "1e999" becomes DBL_MAX. An underflow keeps strtod's
// result, since only an infinity is replaced.
double ReadRealText(const char* text)
{
    if (!text)
        return 0.0;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    if (end == text)
        return 0.0;
    // An overflowing number comes back as an infinity with ERANGE; text that spells "inf" stays.
    if (errno == ERANGE && std::isinf(v))
        return v > 0 ? DBL_MAX : -DBL_MAX;
    return v;
}

// Tells whether the whole text is one number, apart from blanks around it: "12 " is taken and
// "12abc" is not. Null counts as an empty field and is taken.
bool NumberTextTaken(const char* text, bool integer)
{
    if (!text)
        return true;
    const auto onlyBlanksAfter = [](const char* end) {
        // isspace is undefined for negative values, which a plain char can have, hence the cast.
        while (std::isspace(static_cast<unsigned char>(*end)))
            ++end;
        return *end == '\0';
    };
    char* end = nullptr;
    if (integer) {
        std::strtoll(text, &end, 10);
        if (end != text && onlyBlanksAfter(end))
            return true;
    }
    // A real is a number too: in an integer field it is refused (".5", "1e3"), not read as 0.
    std::strtod(text, &end);
    // No number at all: an empty or blank field reads 0 for its range check; a word is refused.
    if (end == text)
        return onlyBlanksAfter(text);
    // For an integer field this point is reached only with text that strtoll did not read to its
    // end, so it is refused.
    return !integer && onlyBlanksAfter(end);
}

// Converting a double beyond the float range is undefined, so 1e39 is limited to FLT_MAX first.
// Infinities and NaN pass through unchanged.
float ToFloatField(double value)
{
    if (!std::isfinite(value))
        return float(value);
    return float(std::clamp(value, double(-FLT_MAX), double(FLT_MAX)));
}

// Keeps the shown text if it reads back as the same float, else finds the shortest one that does.
// For 0.00012345 shown as "0.000", one to four digits fail and five give "0.00012345".
CString LosslessRealText(const CString& shown, float value)
{
    // The sign is compared as well because -0.0 == 0.0 holds.
    const auto same = [value](float v) { return v == value && std::signbit(v) == std::signbit(value); };
    if (!std::isfinite(value) || same(ToFloatField(ReadRealText(shown.c_str()))))
        return shown;
    // Nine significant digits read back as every float.
    for (int digits = 1; digits < 9; ++digits) {
        CString text = Fmt("%.*g", digits, double(value));
        if (same(ToFloatField(ReadRealText(text.c_str()))))
            return text;
    }
    return Fmt("%.9g", double(value));
}

// ---- the list line ----

CListMakeStr::CListMakeStr(std::vector<CString> columns) : m_columns(std::move(columns)) {}

CListMakeStr::~CListMakeStr() = default;

void CListMakeStr::MakeStr(CString& line) const
{
    // An empty column still gets its tab, so the columns after it stay under their own stops.
    line = m_columns.empty() ? CString() : m_columns.front();
    for (size_t c = 1; c < m_columns.size(); ++c) {
        line += '\t';
        line += m_columns[c];
    }
}

// ---- the delete confirmation ----

CListDeleteDlg::CListDeleteDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

// ---- tab stops ----

std::vector<int> ListTabStops(int listWidth, int fontWidth, const CRect& noEdit, const std::vector<int>& editLefts)
{
    // The lower bounds of 1 here and on cw keep both divisions below from dividing by zero.
    const int W = std::max(1, listWidth);
    // A font width of 0 falls back on the system's dialog base unit.
    int cw = fontWidth != 0 ? fontWidth : int(LOWORD(std::uintptr_t(GetDialogBaseUnits())));
    cw = std::max(1, cw - 2);
    const int offset = (noEdit.right - noEdit.left) / 20;
    std::vector<int> stops;
    // For a list 200 wide, a font width of 8 (cw 6), an edit 50 to the right of the No edit and a
    // No edit 40 wide: 800 / 6 = 133, 133 * 50 / 200 = 33, plus an offset of 2 gives 35. Each
    // division drops its remainder, so the order of the operations matters.
    for (int left : editLefts)
        stops.push_back(((W * 4) / cw) * (left - noEdit.left) / W + offset);
    return stops;
}

// ---- the page ----

CListPage::CListPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

CListPage::~CListPage() = default;

// Every field adds one entry to each of the three vectors, and at most one of them is not null.
// The index of a field is therefore also the index of its control, and a field with editId 0 has
// none.
std::unique_ptr<CListPage::ListControls> CListPage::MakeControls(const ListSpec& s)
{
    auto c = std::make_unique<ListControls>();
    for (const ListField& f : s.fields) {
        const bool shown = f.editId != 0;
        const bool check = shown && f.choice && f.choice->checkBox;
        c->edits.push_back(shown && !f.choice ? std::make_unique<CEdit>() : nullptr);
        c->selectors.push_back(shown && f.choice && !check ? std::make_unique<CListBox>() : nullptr);
        c->checks.push_back(check ? std::make_unique<CButton>() : nullptr);
    }
    return c;
}

// The controls sit behind a pointer, so the returned reference stays valid when further lists are
// added.
CListPage::ListControls& CListPage::AddList(ListSpec spec)
{
    // Lists put into m_lists without this method get their controls first, which keeps both
    // vectors in step.
    while (m_controls.size() < m_lists.size())
        m_controls.push_back(MakeControls(m_lists[m_controls.size()]));
    m_lists.push_back(std::move(spec));
    m_controls.push_back(MakeControls(m_lists.back()));
    return *m_controls.back();
}

void CListPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // Every list must have its controls before the loop below indexes them.
    while (m_controls.size() < m_lists.size())
        m_controls.push_back(MakeControls(m_lists[m_controls.size()]));
    for (size_t l = 0; l < m_lists.size(); ++l) {
        const ListSpec& s = m_lists[l];
        ListControls& c = *m_controls[l];
        DDX_Control(pDX, s.numberEditId, c.number);
        DDX_Control(pDX, s.numberChangeId, c.numberChange);
        DDX_Control(pDX, s.noEditId, c.no);
        DDX_Control(pDX, s.listBoxId, c.list);
        DDX_Control(pDX, s.changeId, c.change);
        DDX_Control(pDX, s.deleteId, c.remove);
        if (s.rowSelectorId != 0)
            DDX_Control(pDX, s.rowSelectorId, c.rowSelector);
        for (size_t f = 0; f < s.fields.size(); ++f) {
            if (c.edits[f])
                DDX_Control(pDX, s.fields[f].editId, *c.edits[f]);
            else if (c.selectors[f])
                DDX_Control(pDX, s.fields[f].editId, *c.selectors[f]);
            else if (c.checks[f])
                DDX_Control(pDX, s.fields[f].editId, *c.checks[f]);
        }
    }
}

// The text of a field as its list column shows it. Rows above 0 exist only for integers, so any
// other field is blank there.
CString CListPage::FieldText(const ListField& f, int n, int row)
{
    if (row != 0) {
        const int* v = IntSlot(f, n, row);
        return v ? CString(Fmt(f.format, *v)) : CString();
    }
    if (f.choice) {
        // An index outside the texts means that the item's value matches no choice; textWithout
        // may then supply a text.
        const int i = f.choice->indexOf(n);
        if (i >= 0 && size_t(i) < f.choice->texts.size())
            return f.choice->texts[size_t(i)];
        return f.choice->textWithout ? f.choice->textWithout(n) : CString();
    }
    if (const int* v = IntSlot(f, n))
        return Fmt(f.format, *v);
    if (!f.reals)
        return CString();
    return f.realText ? f.realText(double(f.reals[n])) : CString(Fmt(f.format, double(f.reals[n])));
}

// Differs from the list column only for a real in row 0. ChangeItem stores every field again, so a
// rounded text in the edit would alter a value that the user never touched.
CString CListPage::EditText(const ListField& f, int n, int row)
{
    if (row != 0 || f.choice || IntSlot(f, n) || !f.reals)
        return FieldText(f, n, row);
    if (f.editText)
        return f.editText(n);
    return LosslessRealText(FieldText(f, n, row), f.reals[n]);
}

// Builds the line after a change from the typed texts, where LineOf uses the stored values. Call
// it after storing, because it compares the two.
CString CListPage::ChangedLineOf(const ListSpec& s, int n, int row, const std::vector<CString>& texts)
{
    std::vector<CString> columns{row == 0 ? CString(Fmt("%d", n)) : CString(s.laterRowNo)};
    if (!s.rowTexts.empty())
        columns.push_back(s.rowTexts[size_t(row)]);
    for (size_t i = 0; i < s.fields.size(); ++i) {
        const ListField& f = s.fields[i];
        if (f.editId == 0)
            continue;
        // The typed number is formatted as a double, without the rounding that storing it as a
        // float brings. If the stored float is not the one typed, a hook has replaced it and the
        // stored value is shown.
        const double v = f.reals && row == 0 ? ReadRealText(texts[i].c_str()) : 0.0;
        // A value the page set itself after the typed ones shows as stored.
        if (f.choice && f.choice->lineShowsSelection && row == 0)
            columns.push_back(texts[i]);
        else if (f.choice || IntSlot(f, n, row) || !f.reals || row != 0 || ToFloatField(v) != f.reals[n])
            columns.push_back(FieldText(f, n, row));
        else
            columns.push_back(f.realText ? f.realText(v) : CString(Fmt(f.format, v)));
    }
    CString line;
    CListMakeStr(std::move(columns)).MakeStr(line);
    return line;
}

// Points at the integer that a field holds for item n, or is null if the field has none in that
// row. Callers take null in row 0 as the sign to try the reals.
int* CListPage::IntSlot(const ListField& f, int n, int row)
{
    // Row 1 uses moreInts[0], row 2 moreInts[1], and so on; row 0 has its own storage below.
    if (row != 0)
        return row > 0 && size_t(row - 1) < f.moreInts.size() ? &f.moreInts[size_t(row - 1)][n] : nullptr;
    if (f.intAt)
        return &f.intAt(n);
    return f.ints ? &f.ints[n] : nullptr;
}

// Rows from RowCount on give the separator, which has as many columns as the others.
CString CListPage::LineOf(const ListSpec& s, int n, int row)
{
    // The separator line has every column empty.
    const bool separator = row >= RowCount(s);
    std::vector<CString> columns{separator ? CString() : row == 0 ? CString(Fmt("%d", n)) : CString(s.laterRowNo)};
    if (!s.rowTexts.empty())
        columns.push_back(separator ? CString() : CString(s.rowTexts[size_t(row)]));
    for (const ListField& f : s.fields)
        if (f.editId != 0)
            columns.push_back(separator ? CString() : FieldText(f, n, row));
    CString line;
    CListMakeStr(std::move(columns)).MakeStr(line);
    return line;
}

// Adds the item's complete block of lines. FirstLine counts on this, and on the list box keeping
// lines in the order they were added.
void CListPage::AppendLines(const ListSpec& s, CListBox& list, int n)
{
    for (int row = 0; row < LinesPerItem(s); ++row)
        list.AddString(LineOf(s, n, row).c_str());
}

void CListPage::ShowItem(int l, int n, int row)
{
    const ListSpec& s = m_lists[size_t(l)];
    ListControls& c = Controls(l);
    // Writing an edit notifies its parent, so a handler for the No edit may run here and open the
    // item controls. Callers that want them closed must disable them after this call.
    c.no.SetWindowText(Fmt("%d", n));
    if (s.rowSelectorId != 0)
        c.rowSelector.SetCurSel(row);
    for (size_t f = 0; f < s.fields.size(); ++f) {
        if (c.edits[f]) {
            c.edits[f]->SetWindowText(EditText(s.fields[f], n, row));
        } else if (c.selectors[f]) {
            const int i = s.fields[f].choice->indexOf(n);
            // -1 clears the selection when the item's value is not among the choices.
            c.selectors[f]->SetCurSel(i >= 0 && size_t(i) < s.fields[f].choice->texts.size() ? i : -1);
        } else if (c.checks[f]) {
            c.checks[f]->SetCheck(s.fields[f].choice->indexOf(n) == 1 ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

void CListPage::ClearItemControls(int l)
{
    ListControls& c = Controls(l);
    for (auto& e : c.edits)
        if (e)
            e->SetWindowText("");
    for (auto& b : c.selectors)
        if (b)
            b->SetCurSel(-1);
    for (auto& b : c.checks)
        if (b)
            b->SetCheck(BST_UNCHECKED);
}

// Puts the stored count back over anything typed. The button is disabled after the write because
// the write itself can enable it through UpdateNumber.
void CListPage::ShowCount(int l)
{
    Controls(l).number.SetWindowText(Fmt("%d", *m_lists[size_t(l)].count));
    Controls(l).numberChange.EnableWindow(FALSE);
}

// Covers the item's fields with Change and Delete; the row selector is switched separately by
// EnableRowSelector.
void CListPage::EnableItemControls(int l, BOOL enable)
{
    ListControls& c = Controls(l);
    std::vector<CWnd*> item;
    for (auto& e : c.edits)
        if (e)
            item.push_back(e.get());
    for (auto& b : c.selectors)
        if (b)
            item.push_back(b.get());
    for (auto& b : c.checks)
        if (b)
            item.push_back(b.get());
    item.push_back(&c.change);
    item.push_back(&c.remove);
    // A disabled control hands the focus on to the next one of the sheet, which may be a button
    // that the next Enter would press: the list takes it instead.
    const CWnd* focus = enable ? nullptr : CWnd::GetFocus();
    // The focus has to move before the loop below disables the control that holds it.
    if (focus && std::any_of(item.begin(), item.end(), [focus](const CWnd* w) { return w->m_hWnd == focus->m_hWnd; }))
        c.list.SetFocus();
    for (CWnd* w : item)
        w->EnableWindow(enable);
}

void CListPage::EnableRowSelector(int l, BOOL enable)
{
    if (m_lists[size_t(l)].rowSelectorId != 0)
        Controls(l).rowSelector.EnableWindow(enable);
}

void CListPage::EnableAllListControls(BOOL enable)
{
    for (size_t l = 0; l < m_lists.size(); ++l) {
        ListControls& c = Controls(int(l));
        c.number.EnableWindow(enable);
        c.numberChange.EnableWindow(enable);
        c.no.EnableWindow(enable);
        c.list.EnableWindow(enable);
        EnableItemControls(int(l), enable);
        EnableRowSelector(int(l), enable);
    }
}

// Measures one list, chosen by m_tabStopList, and gives its stops to every list on the page.
void CListPage::ApplyTabStops()
{
    if (m_lists.empty())
        return;
    const size_t from = size_t(std::clamp(m_tabStopList, 0, int(m_lists.size()) - 1));
    ListControls& c = Controls(int(from));
    CRect list;
    CRect no;
    c.list.GetWindowRect(&list);
    c.no.GetWindowRect(&no);
    // The left edges are gathered in the order in which LineOf adds its columns. The No column
    // starts the line and needs no stop.
    LOGFONT font;
    c.list.GetFont()->GetLogFont(&font);
    std::vector<int> lefts;
    // The row column sits under the row selector.
    if (m_lists[from].rowSelectorId != 0) {
        CRect r;
        c.rowSelector.GetWindowRect(&r);
        lefts.push_back(r.left);
    }
    for (size_t f = 0; f < c.edits.size(); ++f) {
        CWnd* w = c.edits[f]       ? static_cast<CWnd*>(c.edits[f].get())
                  : c.selectors[f] ? static_cast<CWnd*>(c.selectors[f].get())
                                   : static_cast<CWnd*>(c.checks[f].get());
        if (!w)
            continue;
        CRect r;
        w->GetWindowRect(&r);
        lefts.push_back(r.left);
    }
    std::vector<int> stops = ListTabStops(list.right - list.left, font.lfWidth, no, lefts);
    // A negative m_tabStopCount keeps all stops; otherwise only the first ones are set.
    if (m_tabStopCount >= 0 && size_t(m_tabStopCount) < stops.size())
        stops.resize(size_t(m_tabStopCount));
    for (size_t l = 0; l < m_lists.size(); ++l)
        Controls(int(l)).list.SetTabStops(int(stops.size()), stops.data());
}

BOOL CListPage::OnInitDialog()
{
    // The base call attaches the controls that everything below uses.
    CPropertyPage::OnInitDialog();
    ApplyTabStops();
    // The selectors need their texts before ShowItem can select one of them.
    for (size_t l = 0; l < m_lists.size(); ++l)
        for (size_t f = 0; f < m_lists[l].fields.size(); ++f)
            if (CListBox* b = Controls(int(l)).selectors[f].get())
                for (const char* t : m_lists[l].fields[f].choice->texts)
                    b->AddString(t);
    for (size_t l = 0; l < m_lists.size(); ++l)
        if (m_lists[l].rowSelectorId != 0)
            for (const char* t : m_lists[l].rowTexts)
                Controls(int(l)).rowSelector.AddString(t);

    for (size_t li = 0; li < m_lists.size(); ++li) {
        const int l = int(li);
        const ListSpec& s = m_lists[li];
        ListControls& c = Controls(l);
        // The count may come from outside the page, so it is held within the arrays before any
        // item is read.
        const int count = std::clamp(*s.count, 0, s.capacity);
        for (int n = 1; n <= count; ++n) {
            ShowItem(l, n);
            c.number.SetWindowText(Fmt("%d", n));
            AppendLines(s, c.list, n);
        }
        if (s.filled)
            s.filled();

        int shown = count;
        const int code = *s.errorCode;
        if (code != 0) {
            CString text;
            if (s.pendingMessage) {
                text = s.pendingMessage(code);
            } else {
                // If several entries have this code, the last one wins. An entry about an item
                // reads "No. 3" followed by its text when errorItemNo holds 3.
                for (const PendingText& p : s.pendingTexts)
                    if (p.code == code)
                        text = p.aboutItem ? "No. " + (s.errorItemNo ? *s.errorItemNo : CString()) + p.text
                                           : CString(p.text);
            }
            if (!text.empty())
                MessageBox(text.c_str(), s.caption, MB_ICONERROR);
            if (s.pendingItem)
                shown = s.pendingItem(code);
            // A pending number that names no item shows the last one.
            if (shown < 0 || shown > count)
                shown = count;
        }
        // An empty list has no item to show or select.
        if (shown != 0) {
            ShowItem(l, shown);
            c.list.SetCurSel(FirstLine(s, shown));
        }
        c.numberChange.EnableWindow(FALSE);
        // After a pending error the item is open for correction at once; otherwise it stays closed
        // until the user picks one. This comes after ShowItem, which may have opened the controls.
        EnableItemControls(l, code != 0);
        EnableRowSelector(l, code != 0);
    }
    return TRUE;
}

// Makes Enter in an item's field press that list's Change button.
BOOL CListPage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
        for (const ListSpec& s : m_lists)
            for (const ListField& f : s.fields) {
                const CWnd* field = f.editId != 0 ? GetDlgItem(f.editId) : nullptr;
                if (!field || field->m_hWnd != pMsg->hwnd)
                    continue;
                CWnd* change = GetDlgItem(s.changeId);
                // Sends the same message as a click. With Change disabled the key is still
                // consumed, so it does not reach the sheet's default button.
                if (change && change->IsWindowEnabled())
                    SendMessage(WM_COMMAND, MAKEWPARAM(unsigned(s.changeId), BN_CLICKED), LPARAM(change->m_hWnd));
                return TRUE;
            }
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void CListPage::UpdateNumber(int l)
{
    Controls(l).numberChange.EnableWindow(TRUE);
}

// Writing a No drops a count that was typed but not applied, then opens the item for editing.
void CListPage::UpdateNo(int l)
{
    const ListSpec& s = m_lists[size_t(l)];
    ListControls& c = Controls(l);
    c.number.SetWindowText(Fmt("%d", *s.count));
    c.numberChange.EnableWindow(FALSE);
    OpenAsNoWritten(l);
}

void CListPage::OpenAsNoWritten(int l)
{
    // In this mode Change, Delete and the selectors keep their state.
    if (m_lists[size_t(l)].noEditOpensEditsOnly) {
        for (auto& e : Controls(l).edits)
            if (e)
                e->EnableWindow(TRUE);
    } else {
        EnableItemControls(l, TRUE);
    }
}

void CListPage::DblclkList(int l)
{
    const ListSpec& s = m_lists[size_t(l)];
    ListControls& c = Controls(l);
    EnableItemControls(l, TRUE);
    const int i = c.list.GetCurSel();
    bool separator = false;
    if (i != LB_ERR) {
        const int n = i / LinesPerItem(s) + 1;
        const int row = i % LinesPerItem(s);
        if (row >= RowCount(s)) {
            // A separator line names no row: it closes the item controls and drops the selection.
            separator = true;
            EnableItemControls(l, FALSE);
            c.list.SetCurSel(-1);
        } else if (n <= *s.count) {
            ShowItem(l, n, row);
        }
    }
    // Restores the stored count in case a new one was typed but not applied.
    c.number.SetWindowText(Fmt("%d", *s.count));
    c.numberChange.EnableWindow(FALSE);
    // Writing the No edit opened the item controls its own way; a double-click opens them all.
    if (!separator)
        EnableItemControls(l, TRUE);
}

// Grows or shrinks the list to the typed count.
void CListPage::ChangeNumber(int l)
{
    ListSpec& s = m_lists[size_t(l)];
    ListControls& c = Controls(l);
    const CString typed = c.number.GetWindowText();
    const int n = ReadIntText(typed.c_str());
    // An empty field counts as 0 and is then judged by numberMin. The capacity is checked apart
    // from numberMax because it is what the arrays can hold.
    if (!NumberTextTaken(typed.c_str(), true) || n < s.numberMin || n > s.numberMax || n > s.capacity) {
        AfxMessageBox(s.numberRangeMessage);
        c.number.SetWindowText(Fmt("%d", s.numberRefusalShowsTyped ? n : *s.count));
        c.numberChange.EnableWindow(FALSE);
        return;
    }
    const int count = *s.count;
    // An unchanged count ends here, without the committed hook or a mirror update.
    if (n == count) {
        ShowCount(l);
        return;
    }
    if (n > count) {
        // Slots above the count can still hold items removed earlier, so each new one is zeroed,
        // hidden fields included.
        for (int i = count + 1; i <= n; ++i) {
            for (const auto* fields : {&s.fields, &s.hiddenFields})
                for (const ListField& f : *fields) {
                    if (int* v = IntSlot(f, i))
                        *v = 0;
                    else if (f.reals)
                        f.reals[i] = 0.0f;
                    for (int* more : f.moreInts)
                        more[i] = 0;
                }
            // Runs after the zeroing, which would wipe its defaults, and before the line is built,
            // so that the line shows them.
            if (s.newItem)
                s.newItem(i);
            AppendLines(s, c.list, i);
        }
        // The first of the new items is shown, ready to be filled in.
        ShowItem(l, count + 1);
        c.list.SetCurSel(FirstLine(s, count + 1));
        *s.count = n;
        OpenAsNoWritten(l);
    } else {
        // Without a confirmation hook the items go at once. If the user declines, ShowCount below
        // puts the old count back.
        const INT_PTR answer = s.confirmDelete ? s.confirmDelete() : IDOK;
        if (answer == IDOK) {
            for (int line = FirstLine(s, count + 1) - 1; line >= FirstLine(s, n + 1); --line)
                c.list.DeleteString(UINT(line));
            ShowItem(l, n);
            if (s.shrunk)
                s.shrunk(n);
            c.list.SetCurSel(FirstLine(s, n));
            *s.count = n;
            OpenAsNoWritten(l);
        }
    }
    ShowCount(l);
    if (s.committed)
        s.committed();
    WriteMirror(s);
}

// Reads all controls, runs every check and only then stores, so a refused change leaves the item
// as it was.
void CListPage::ChangeItem(int l)
{
    ListSpec& s = m_lists[size_t(l)];
    ListControls& c = Controls(l);
    const CString noText = c.no.GetWindowText();
    // Both vectors get an entry for every field, even one without a control, so they can be
    // indexed like s.fields.
    std::vector<CString> texts;
    std::vector<int> selected;
    for (size_t f = 0; f < s.fields.size(); ++f) {
        int sel = -1;
        CString text;
        if (c.edits[f]) {
            text = c.edits[f]->GetWindowText();
        } else if (c.checks[f]) {
            // A check box acts as a choice of two: 0 unchecked, 1 checked, as in ShowItem.
            sel = c.checks[f]->GetCheck() == BST_CHECKED ? 1 : 0;
            if (size_t(sel) < s.fields[f].choice->texts.size())
                text = s.fields[f].choice->texts[size_t(sel)];
        } else if (c.selectors[f]) {
            sel = c.selectors[f]->GetCurSel();
            if (sel < 0 || size_t(sel) >= s.fields[f].choice->texts.size())
                sel = -1;
            else
                text = s.fields[f].choice->texts[size_t(sel)];
        }
        texts.push_back(text);
        selected.push_back(sel);
    }
    // Lists without a row selector have their edits in row 0.
    int row = 0;
    if (s.rowSelectorId != 0) {
        row = c.rowSelector.GetCurSel();
        // No row chosen: the edits hold no known row, so nothing is stored.
        if (row < 0 || row >= RowCount(s)) {
            ShowCount(l);
            return;
        }
    }
    const int n = ReadIntText(noText.c_str());
    // An empty No reads as 0 and is therefore refused here as well.
    if (!NumberTextTaken(noText.c_str(), true) || n < 1 || n > *s.count) {
        AfxMessageBox(s.notOnListMessage ? s.notOnListMessage : kNotOnList);
        ShowCount(l);
        return;
    }
    // A number with more after it, or a word, is no input the checks could read: refused before
    // them.
    for (size_t f = 0; f < s.fields.size(); ++f) {
        const ListField& field = s.fields[f];
        if (field.editId == 0 || field.choice)
            continue;
        // Decides by the chosen row: a real field has no value in a later row, so its text is not
        // checked there.
        const bool integer = IntSlot(field, n, row) != nullptr;
        if (!integer && !(field.reals && row == 0))
            continue;
        if (!NumberTextTaken(texts[f].c_str(), integer)) {
            AfxMessageBox(field.badTextMessage ? field.badTextMessage : s.itemMessage ? s.itemMessage : kBadInput);
            ShowCount(l);
            return;
        }
    }
    // These hooks get all texts at once and can compare fields; rowCheck also learns which row is
    // being changed.
    if ((s.itemCheck && !s.itemCheck(texts)) || (s.rowCheck && !s.rowCheck(row, texts))) {
        AfxMessageBox(s.itemMessage);
        ShowCount(l);
        return;
    }
    if (s.itemRefusal) {
        // This hook also knows the item number and supplies its own message, null meaning that the
        // change is accepted.
        if (const char* refusal = s.itemRefusal(n, texts)) {
            AfxMessageBox(refusal);
            ShowCount(l);
            return;
        }
    }
    for (size_t f = 0; f < s.fields.size(); ++f) {
        if (s.fields[f].editId == 0)
            continue;
        // A choice is written through its own hook, which receives -1 when nothing is selected.
        if (s.fields[f].choice)
            s.fields[f].choice->store(n, selected[f]);
        else if (int* v = IntSlot(s.fields[f], n, row))
            *v = ReadIntText(texts[f].c_str());
        else if (row == 0)
            s.fields[f].reals[n] = ToFloatField(ReadRealText(texts[f].c_str()));
    }
    // May set fields that depend on the stored ones, so it runs after them and before the line is
    // rebuilt.
    if (s.fixedFields)
        s.fixedFields(n);
    // The line shows the numbers as read ("07" becomes "7"); the item's first line is selected.
    const int line = FirstLine(s, n) + row;
    // A list box cannot change a line in place, so the line is removed and a new one put at the
    // same index.
    c.list.DeleteString(UINT(line));
    c.list.InsertString(line, ChangedLineOf(s, n, row, texts).c_str());
    ShowCount(l);
    c.list.SetCurSel(FirstLine(s, n));
    // Closes the item only now, as earlier calls may have opened its controls.
    EnableItemControls(l, FALSE);
    EnableRowSelector(l, FALSE);
    if (s.committed)
        s.committed();
    WriteMirror(s);
}

// Removes the item named in the No edit and renumbers those after it.
void CListPage::DeleteItem(int l)
{
    ListSpec& s = m_lists[size_t(l)];
    ListControls& c = Controls(l);
    // The question comes before the No is checked, so declining never raises the "not on the list"
    // message.
    const INT_PTR answer = s.confirmDelete ? s.confirmDelete() : IDOK;
    if (answer != IDOK) {
        ShowCount(l);
        return;
    }
    const CString noText = c.no.GetWindowText();
    int n = ReadIntText(noText.c_str());
    const int count = *s.count;
    if (!NumberTextTaken(noText.c_str(), true) || n < 1 || n > count) {
        AfxMessageBox(s.notOnListMessage ? s.notOnListMessage : kNotOnList);
        ShowCount(l);
        return;
    }
    // The lines of items n..count.
    for (int k = FirstLine(s, n); k < FirstLine(s, count + 1); ++k)
        c.list.DeleteString(UINT(FirstLine(s, n)));
    // Deleting 2 of 5 moves 3 to 2, 4 to 3 and 5 to 4. All their lines were removed above because
    // each shows its number; they are built again here, after the move. Slot 5 keeps its old value
    // beyond the new count.
    for (int i = n; i <= count - 1; ++i) {
        for (const auto* fields : {&s.fields, &s.hiddenFields})
            for (const ListField& f : *fields) {
                if (int* v = IntSlot(f, i))
                    *v = *IntSlot(f, i + 1);
                else if (f.reals)
                    f.reals[i] = f.reals[i + 1];
                for (int* more : f.moreInts)
                    more[i] = more[i + 1];
            }
        AppendLines(s, c.list, i);
    }
    // Deleting the last item moves on to the one before it; with a single item n becomes 0, which
    // means an empty list below.
    if (n == count)
        n = count - 1;
    *s.count = count - 1;

    c.number.SetWindowText(Fmt("%d", *s.count));
    if (n != 0) {
        ShowItem(l, n);
    } else {
        c.no.SetWindowText(s.noTextWhenEmpty ? s.noTextWhenEmpty() : CString());
        if (s.numberEmptyWhenEmpty)
            c.number.SetWindowText("");
        ClearItemControls(l);
    }
    c.list.SetCurSel(n != 0 ? FirstLine(s, n) : -1);
    c.numberChange.EnableWindow(FALSE);
    // Closes the item even though the writes above may have opened it, so the next deletion needs
    // a new choice.
    EnableItemControls(l, FALSE);
    EnableRowSelector(l, FALSE);
    if (s.committed)
        s.committed();
    WriteMirror(s);
}

// Copies the whole list, not just the changed item, after each commit. Nothing happens if the
// top-level parent is not the parameter sheet or the list has no mirror.
void CListPage::WriteMirror(const ListSpec& s)
{
    auto* sheet = dynamic_cast<CParameter*>(GetTopLevelParent());
    if (!sheet || !s.mirrorCount)
        return;
    const int count = std::clamp(*s.count, 0, s.capacity);
    *s.mirrorCount(*sheet) = count;
    for (const auto* fields : {&s.fields, &s.hiddenFields})
        for (const ListField& f : *fields) {
            if (f.ints && f.mirrorInts) {
                int* to = f.mirrorInts(*sheet);
                // Item 1 sits at index 1 on both sides, and the end pointer lies one past item
                // count. Slot 0 is not copied.
                std::copy(f.ints + 1, f.ints + count + 1, to + 1);
            } else if (f.reals && f.mirrorReals) {
                float* to = f.mirrorReals(*sheet);
                std::copy(f.reals + 1, f.reals + count + 1, to + 1);
            }
            // Fields reached through a function need not be contiguous, so they are copied one by
            // one.
            if (f.intAt && f.mirrorIntAt)
                for (int n = 1; n <= count; ++n)
                    f.mirrorIntAt(*sheet, n) = f.intAt(n);
            // Rows without a mirror counterpart are passed over.
            for (size_t m = 0; m < f.moreInts.size() && m < f.moreMirrorInts.size(); ++m)
                std::copy(f.moreInts[m] + 1, f.moreInts[m] + count + 1, f.moreMirrorInts[m](*sheet) + 1);
        }
}
