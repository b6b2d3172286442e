// The list pages of the parameter sheet: one engine for every page that edits numbered lists.
// A page describes each of its lists in a ListSpec (its controls, fields and formats, capacity,
// messages, item check and pending-error texts) and forwards the six notifications of each list
// to the engine; what a page does differently are the hooks of its ListSpec.
//
// Per list: a count, 1-based item arrays (item n at index n), a Number edit with its "Change"
// button, a No edit, the list box (line n - 1 shows item n; on a list of rows, the item's lines
// follow one another), one edit per field, and the item "Change" and "Delete" buttons. Values
// move between the controls and the arrays only through the handlers; every committed change
// rewrites the list's block of the sheet's mirror.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Dialog.h"
#include "PropertySheet.h"

class CParameter;

// ---- numbers typed into edits ----

// The integer at the start of the text as atoi reads it (blanks, a sign, digits; anything else
// ends it, no digit reads 0), saturated at the int range instead of overflowing.
int ReadIntText(const char* text);
// The real at the start of the text as atof reads it (also "inf", "nan" and hex forms), 0 when
// there is none. A magnitude beyond double saturates at the largest finite double.
double ReadRealText(const char* text);
// Whether a typed text is taken as the number ReadIntText (integer) or ReadRealText (real)
// reads of it: when nothing but blanks follows that number. Text with more after its number
// ("4,5e-4", "2.4GHz", in an integer field also "1.5" and ".5") is refused, and so is a word
// without a number ("abc", "-"); an empty or blank text reads 0 and is left to the field's
// range check.
bool NumberTextTaken(const char* text, bool integer);
// A real kept in a float field: saturated at the float range; non-finite stays so.
float ToFloatField(double value);
// What an item edit shows of a real kept as `value`: `shown` (the field's own format) when it
// reads back as that float, else the shortest text that does, so that a Change pressed without
// an edit stores the value again instead of what a short format left of it.
CString LosslessRealText(const CString& shown, float value);

// ---- the list line ----

// A line of a list box: the column texts joined by single tabs, no tab at the end. Every list
// line of every page is built by it, from the page's description of its fields.
class CListMakeStr {
public:
    explicit CListMakeStr(std::vector<CString> columns);
    ~CListMakeStr();
    void MakeStr(CString& line) const;

private:
    std::vector<CString> m_columns;
};

// ---- the delete confirmation ----

// A modal "Warning !! You are deleting ..." dialog of the template; only IDOK proceeds. The
// pages' own confirmations are thin types of this one.
class CListDeleteDlg : public CDialog {
public:
    explicit CListDeleteDlg(UINT nIDTemplate, CWnd* pParent = nullptr);
};

// ---- tab stops ----

// The tab stops (dialog units) under the item edits: W = the list box's width, cw = the font's
// character width (the dialog base width when 0) less 2, offset = the No edit's width / 20, and
// stop k = ((W * 4) / cw) * (left of edit k - left of the No edit) / W + offset. Both divisors
// are at least 1, so a narrow list box or a font without width cannot divide by zero.
std::vector<int> ListTabStops(int listWidth, int fontWidth, const CRect& noEdit, const std::vector<int>& editLefts);

// ---- one list ----

// A field shown in a one-line list box whose entries the user steps through: item n's entry
// index (-1 for none) and what storing a selection (-1 for none) does to the item.
struct ListChoice {
    std::vector<const char*> texts; // the entries, list order
    std::function<int(int n)> indexOf;
    std::function<void(int n, int index)> store;
    // The column text of an item that no entry shows (default empty).
    std::function<CString(int n)> textWithout;
    // A check box in place of the list: entry 1 ticked, 0 not.
    bool checkBox = false;
    // The line an item "Change" builds shows the entry selected then, nothing with none
    // (default: the item's entry as stored).
    bool lineShowsSelection = false;
};

struct ListField {
    int editId; // the field's edit or selector list; 0 for a value the page keeps unshown
    const char* format; // "%d" for an int field, a real format otherwise
    int* ints;          // the page's array of an int field (1-based), or null
    float* reals;       // the page's array of a real field, or null
    // The field's array in the sheet's mirror.
    std::function<int*(CParameter&)> mirrorInts = nullptr;
    std::function<float*(CParameter&)> mirrorReals = nullptr;
    // A selector field (editId is then a one-line list box); its arrays are reached through it.
    std::shared_ptr<const ListChoice> choice = nullptr;
    // The arrays beyond the first that the field's value lives in (a selector's second array),
    // shifted on a delete and mirrored with it.
    std::vector<int*> moreInts = {};
    std::vector<std::function<int*(CParameter&)>> moreMirrorInts = {};
    // In place of the format: the text of a real value in the line and the edit.
    std::function<CString(double value)> realText = nullptr;
    // In place of the lossless text of the real: what item n's edit shows.
    std::function<CString(int n)> editText = nullptr;
    // In place of `ints`: item n's int where the page keeps it (a column of a table), and its
    // place in the mirror.
    std::function<int&(int n)> intAt = nullptr;
    std::function<int&(CParameter&, int n)> mirrorIntAt = nullptr;
    // The refusal of a text with more after its number (default: the list's itemMessage).
    const char* badTextMessage = nullptr;
};

// A pending code's message: "No. " + the item's number + reason for a code about one item
// (every such reason begins with a line break), the text alone for a code about the list.
struct PendingText {
    int code;
    const char* text;
    bool aboutItem;
};

struct ListSpec {
    const char* caption; // the caption of the pending-error messages, the list's name
    int numberEditId, numberChangeId, noEditId, listBoxId, changeId, deleteId;
    int capacity;                   // the arrays hold capacity + 1 entries
    int numberMin, numberMax;       // what Number "Change" accepts
    const char* numberRangeMessage; // "Must be between 1 and 100"
    const char* itemMessage;        // the item check's refusal
    int* count;
    int* errorCode;       // the pending code, 0 = none
    CString* errorItemNo; // the pending item's number as text
    std::vector<ListField> fields;
    // Arrays each item carries that have no edit and no column (editId and format unused):
    // zeroed when the list grows, moved on Delete, written to the mirror.
    std::vector<ListField> hiddenFields;
    std::function<int*(CParameter&)> mirrorCount = nullptr;

    // The item check on the texts of the item edits, in field order; all must hold.
    std::function<bool(const std::vector<CString>& texts)> itemCheck;
    // In place of itemCheck: the refusal of the texts for item n (a selector's text is its
    // entry, "" for none), null when they pass.
    std::function<const char*(int n, const std::vector<CString>& texts)> itemRefusal;
    // After every committed change, before the mirror is written.
    std::function<void()> committed;
    // In OnInitDialog, after the lines are filled and before a pending error is shown.
    std::function<void()> filled;
    // What an item made by growing the count holds, after every field is set to 0 (item n).
    std::function<void(int n)> newItem;
    // The messages of the pending codes.
    std::vector<PendingText> pendingTexts;
    // In place of the table: the message of a pending code; "" shows nothing.
    std::function<CString(int code)> pendingMessage;
    // The item shown after a pending code (default: the last).
    std::function<int(int code)> pendingItem;
    // The delete confirmation; IDOK proceeds.
    std::function<INT_PTR()> confirmDelete;
    // Fields an item "Change" sets itself, after the typed ones are stored (item n).
    std::function<void(int n)> fixedFields;
    // Typing into the No edit enables the item edits only, not the item buttons.
    bool noEditOpensEditsOnly = false;
    // A refused Number "Change" writes back the number it read instead of the count.
    bool numberRefusalShowsTyped = false;
    // What the No edit shows when the last item was deleted (default: empty).
    std::function<CString()> noTextWhenEmpty;
    // The Number edit is emptied too when the last item was deleted (default: it shows 0).
    bool numberEmptyWhenEmpty = false;
    // After a confirmed shrink has shown item n.
    std::function<void(int n)> shrunk;
    // In place of "The input number is not on the list !!".
    const char* notOnListMessage = nullptr;

    // Items of several rows: the one-line list box rowSelectorId holds an entry per row
    // (rowTexts) and chooses which row of an item the edits show and store. Row r of an int
    // field lives in `ints` (r = 0) or moreInts[r - 1]. The list shows an item as one line per
    // row, the row's entry after the number column ("%d" of the item on row 0, laterRowNo on
    // the others), then an empty separator line when separatorLine is set.
    int rowSelectorId = 0;
    std::vector<const char*> rowTexts;
    const char* laterRowNo = "-";
    bool separatorLine = false;
    // In place of itemCheck on a list of rows: the check of the texts stored as row `row`.
    std::function<bool(int row, const std::vector<CString>& texts)> rowCheck;
};

// The caption and the six controls of a list from its description, whose ids carry the names
// number, numberChange, no, list, change and del.
template <class Ids>
void SetListControls(ListSpec& s, const char* caption, const Ids& ids)
{
    s.caption = caption;
    s.numberEditId = ids.number;
    s.numberChangeId = ids.numberChange;
    s.noEditId = ids.no;
    s.listBoxId = ids.list;
    s.changeId = ids.change;
    s.deleteId = ids.del;
}

// ---- the page ----

class CListPage : public CPropertyPage {
public:
    explicit CListPage(UINT nIDTemplate);
    ~CListPage() override;

protected:
    // The lists, page order; set by the page's constructor.
    std::vector<ListSpec> m_lists;
    // The list whose controls give the tab stops (default the first) and how many stops are set
    // (default one per field; 1 sets a single stop from the first field).
    int m_tabStopList = 0;
    int m_tabStopCount = -1;

    // Binds the controls of every list (DoDataExchange of the page).
    void DoDataExchange(CDataExchange* pDX) override;
    // Tab stops, then each list filled with its pending error and enable states.
    BOOL OnInitDialog() override;
    // Enter in an item field of a list is a click on that list's item "Change" (nothing when it
    // is disabled); anywhere else it stays the sheet's default button.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The six handlers of list `l`.
    void UpdateNumber(int l);
    void UpdateNo(int l);
    void DblclkList(int l);
    void ChangeNumber(int l);
    void ChangeItem(int l);
    void DeleteItem(int l);

    // The wrappers of one list's controls, bound by DoDataExchange.
    struct ListControls {
        CEdit number, no;
        CButton numberChange, change, remove;
        CListBox list;
        std::vector<std::unique_ptr<CEdit>> edits;   // null for a selector or an unshown field
        std::vector<std::unique_ptr<CListBox>> selectors; // null unless a selector field
        std::vector<std::unique_ptr<CButton>> checks;     // null unless a check-box field
        CListBox rowSelector; // bound when the list has rows
    };
    ListControls& Controls(int l) { return *m_controls[size_t(l)]; }
    // Appends a list and makes its control wrappers at once, for a page that names them.
    ListControls& AddList(ListSpec spec);
    // Enables or disables every control of every list (a page lock).
    void EnableAllListControls(BOOL enable);

private:
    std::vector<std::unique_ptr<ListControls>> m_controls;

    void EnableItemControls(int l, BOOL enable);
    void EnableRowSelector(int l, BOOL enable);
    static std::unique_ptr<ListControls> MakeControls(const ListSpec& s);
    // What a write of the No edit opens: the item controls, or the edits only.
    void OpenAsNoWritten(int l);
    static CString FieldText(const ListField& f, int n, int row = 0);
    // What the field's item edit shows of item n: its text, with every digit of a real.
    static CString EditText(const ListField& f, int n, int row = 0);
    // The line of item n after an item Change of the row, from the texts typed: each number as
    // it was read (a real in double precision, before it is kept as a float; one the page set
    // itself afterwards as stored).
    static CString ChangedLineOf(const ListSpec& s, int n, int row, const std::vector<CString>& texts);
    // Item n's int of the field on the row, null for a field without one.
    static int* IntSlot(const ListField& f, int n, int row = 0);
    // Item n's line of the row; the separator line for row == the number of rows.
    static CString LineOf(const ListSpec& s, int n, int row = 0);
    static void AppendLines(const ListSpec& s, CListBox& list, int n);
    // Writes "%d" of n into the No edit, chooses the row and writes item n's fields of that
    // row into the item edits.
    void ShowItem(int l, int n, int row = 0);
    // The count into the Number edit, Number "Change" disabled.
    void ShowCount(int l);
    void WriteMirror(const ListSpec& s);
    // Empties the item edits and leaves the selectors without selection.
    void ClearItemControls(int l);
    void ApplyTabStops();
};
