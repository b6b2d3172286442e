// The list-page engine's hooks on a page of two small lists: the first list as the engine does
// it by default, the second with the variants later pages need (the item edits alone opened by
// the No edit, the typed number written back after a refused count, a No text after the last
// delete, a field the page sets itself) and the pending texts given as a table; then what every
// list page does with its count and Delete: grow, shrink, refuse a count, move items up.
#include <gtest/gtest.h>

#include <QListWidget>

#include <functional>
#include <string>
#include <vector>

#include "LayerAccess.h"
#include "ListPage.h"
#include "MsgMap.h"
#include "Resources.h"
#include "WindowTestSupport.h"

namespace {

// Per list: Number, its Change, No, list box, int edit, real edit, Change, Delete.
constexpr int kA = 9110, kB = 9130;
// A control's id is the list's base plus one of these offsets, so list A's Delete is 9110 + 7 =
// 9117. An offset must stay below 20, or list A would run into list B's ids from 9130.
constexpr int kNumber = 0, kNumberChange = 1, kNo = 2, kListBox = 3, kInt = 4, kReal = 5, kChange = 6, kDelete = 7;

// Gives both lists the same controls, told apart by base id and height on the page. A list takes
// 39 units from y down: A goes from 5 to 44, clear of B, which goes from 50 to 89 on a page 100
// high.
std::vector<DLGCONTROL> ListControls(int base, int y)
{
    const DWORD edit = WS_BORDER | WS_TABSTOP;
    return {
        {DlgCtrl::Edit, base + kNumber, "", 5, y + 10, 20, 12, edit},
        {DlgCtrl::PushButton, base + kNumberChange, "Change", 5, y + 25, 28, 12, WS_TABSTOP},
        {DlgCtrl::Edit, base + kNo, "", 40, y, 20, 12, edit},
        {DlgCtrl::ListBox, base + kListBox, "", 40, y + 13, 120, 26, LBS_NOTIFY | LBS_USETABSTOPS | WS_BORDER},
        {DlgCtrl::Edit, base + kInt, "", 61, y, 30, 12, edit},
        {DlgCtrl::Edit, base + kReal, "", 92, y, 30, 12, edit},
        {DlgCtrl::PushButton, base + kChange, "Change", 165, y, 28, 12, WS_TABSTOP},
        {DlgCtrl::PushButton, base + kDelete, "Delete", 165, y + 14, 28, 12, WS_TABSTOP},
    };
}

// Built on the first call and kept in a static, so the registration below and the page's
// constructor can call it in either order and get the same template.
const DLGTEMPLATE& PageTemplate()
{
    static const DLGTEMPLATE t = [] {
        DLGTEMPLATE p{9100, "Lists", 200, 100, WS_CHILD | WS_CAPTION, "MS Sans Serif", 8, ListControls(kA, 5)};
        for (const DLGCONTROL& c : ListControls(kB, 50))
            p.controls.push_back(c);
        return p;
    }();
    return t;
}

// The page hands its base class nothing but the template's id, so the template has to be
// registered before a page is made. Initializing this constant does that ahead of the tests; its
// value is not read.
[[maybe_unused]] const bool kRegistered = [] {
    AfxRegisterDialogTemplate(PageTemplate());
    return true;
}();

// The specs hold addresses of this object's own arrays and a lambda with its this pointer, so a
// page must stay where it was built: a copy or a move would leave them pointing at the old object.
class TwoListPage : public CListPage {
public:
    TwoListPage() : CListPage(PageTemplate().id)
    {
        for (int l = 0; l < 2; ++l) {
            const int base = l == 0 ? kA : kB;
            ListSpec s;
            s.caption = l == 0 ? "List A" : "List B";
            s.numberEditId = base + kNumber;
            s.numberChangeId = base + kNumberChange;
            s.noEditId = base + kNo;
            s.listBoxId = base + kListBox;
            s.changeId = base + kChange;
            s.deleteId = base + kDelete;
            // Five items fit the arrays of six, because items count from 1 and slot 0 stays
            // unused. Raising the capacity means enlarging the arrays as well.
            s.capacity = 5;
            s.numberMin = 0;
            s.numberMax = 5;
            s.numberRangeMessage = "Must be between 0 and 5";
            s.itemMessage = "The input parameters contain errors !!";
            s.count = &count[l];
            s.errorCode = &err[l];
            s.errorItemNo = &strNo[l];
            // The order here is the order of the columns and of the texts that itemCheck gets. The
            // item (3, 1.5) shows as "1\t3\t 1.50", the blank coming from the width 5 of the
            // real's format.
            s.fields = {{base + kInt, "%d", ints[l], nullptr}, {base + kReal, "%5.2f", nullptr, reals[l]}};
            // Looks at the integer's text and refuses negative values: "-4" brings the item
            // message and the stored 3 remains. An empty text reads 0 and passes.
            s.itemCheck = [](const std::vector<CString>& t) { return ReadIntText(t[0].c_str()) >= 0; };
            // The flag puts the item number from errorItemNo in front of the text: code 2 with
            // number "1" shows "No. 1\nThe value is negative !!", while code 1 shows its text
            // alone.
            s.pendingTexts = {{1, "The number is out of range !!", false}, {2, "\nThe value is negative !!", true}};
            // Without an edit id or a format the field shows nowhere, yet it has to move up with
            // its item on a delete and start at 0 in a new item. The count cases read the array to
            // see that.
            s.hiddenFields = {{0, "", nullptr, hidden[l]}};
            // Asked for a delete and also for a count that shrinks the list. Any removal by a
            // smaller count is one question: going from 3 items to 1 raises confirmations by 1,
            // not 2.
            s.confirmDelete = [this] {
                ++confirmations;
                return confirmAnswer;
            };
            if (l == 1) {
                // Typing No in list B enables the two item edits but neither Change nor Delete,
                // which gives the states "0100" where list A gives "0111". A double-click on a
                // line still opens all of them.
                s.noEditOpensEditsOnly = true;
                // After the refused "9x" list B's Number edit reads "9", the number at the start
                // of the text, where list A goes back to the stored count.
                s.numberRefusalShowsTyped = true;
                s.noTextWhenEmpty = [] { return CString("0"); };
                // The page's value wins over the typed one: "2" in the real edit of item 1 is
                // stored and listed as 9.50.
                s.fixedFields = [this](int n) { reals[1][n] = 9.5f; };
            }
            // The position in m_lists is the index the handlers below pass on, so list A must be
            // added first.
            m_lists.push_back(std::move(s));
        }
    }
    // Public so that a test can fill them before the page is shown and read them after it has
    // closed. A count of n means that items 1 to n are in use.
    int count[2] = {};
    int err[2] = {};
    CString strNo[2];
    int ints[2][6] = {};
    float reals[2][6] = {};
    float hidden[2][6] = {}; // a field each item carries without an edit or a column
    int confirmations = 0;
    INT_PTR confirmAnswer = IDOK;

protected:
    void OnUpdateANumber() { UpdateNumber(0); }
    void OnChangeANumber() { ChangeNumber(0); }
    void OnUpdateANo() { UpdateNo(0); }
    void OnChangeA() { ChangeItem(0); }
    void OnDeleteA() { DeleteItem(0); }
    void OnUpdateBNumber() { UpdateNumber(1); }
    void OnChangeBNumber() { ChangeNumber(1); }
    void OnUpdateBNo() { UpdateNo(1); }
    void OnChangeB() { ChangeItem(1); }
    void OnDeleteB() { DeleteItem(1); }
    // The double-click is wired for list B here, so the rows of the case table that double-click
    // all use list 1.
    void OnDblclkBList() { DblclkList(1); }
    DECLARE_MESSAGE_MAP()
};

// Both number edits report each update, because typing there is what enables buttons and edits.
// The integer and real edits have no entry: typing in them runs no handler of this class.
BEGIN_MESSAGE_MAP(TwoListPage, CListPage)
    ON_EN_UPDATE(kA + kNumber, OnUpdateANumber)
    ON_BN_CLICKED(kA + kNumberChange, OnChangeANumber)
    ON_EN_UPDATE(kA + kNo, OnUpdateANo)
    ON_BN_CLICKED(kA + kChange, OnChangeA)
    ON_BN_CLICKED(kA + kDelete, OnDeleteA)
    ON_EN_UPDATE(kB + kNumber, OnUpdateBNumber)
    ON_BN_CLICKED(kB + kNumberChange, OnChangeBNumber)
    ON_EN_UPDATE(kB + kNo, OnUpdateBNo)
    ON_BN_CLICKED(kB + kChange, OnChangeB)
    ON_BN_CLICKED(kB + kDelete, OnDeleteB)
    ON_LBN_DBLCLK(kB + kListBox, OnDblclkBList)
END_MESSAGE_MAP()

struct EngineCase {
    const char* name;
    int list;
    // Goes into the list's error code before the page opens; 0 means that nothing is pending.
    int pendingCode;
    std::vector<std::pair<int, const char*>> typed; // control offset, text; kChange etc. clicks
    std::vector<const char*> boxes;
    std::vector<std::string> lines;
    const char* number;
    const char* no;
    // One character per group, '1' for enabled. "0111" is a closed Number Change with the item
    // edits, Change and Delete open; "1000" is the state after a new count was typed.
    const char* states; // Number Change, item edits, item Change, item Delete
};

// Larger than all the offsets, so a single number can say both what to do and where: 5 types into
// the real edit, 107 clicks Delete.
constexpr int kClick = 100; // offset + kClick: a click on that button; on the list box, a
                            // double-click on its first line

const EngineCase kEngineCases[] = {
    {"No opens everything", 0, 0, {{kNo, "1"}}, {}, {"1\t3\t 1.50"}, "1", "1", "0111"},
    {"No opens the edits only", 1, 0, {{kNo, "1"}}, {}, {"1\t3\t 1.50"}, "1", "1", "0100"},
    {"refused count shows the count", 0, 0, {{kNumber, "9"}, {kClick + kNumberChange, ""}}, {"Must be between 0 and 5"},
     {"1\t3\t 1.50"}, "1", "1", "0000"},
    {"refused count shows the number read", 1, 0, {{kNumber, "9x"}, {kClick + kNumberChange, ""}},
     {"Must be between 0 and 5"}, {"1\t3\t 1.50"}, "9", "1", "0000"},
    {"last delete leaves No empty", 0, 0, {{kNo, "1"}, {kClick + kDelete, ""}}, {}, {}, "0", "", "0000"},
    {"double-click opens everything", 1, 0, {{kClick + kListBox, ""}}, {}, {"1\t3\t 1.50"}, "1", "1", "0111"},
    {"last delete leaves the page's No text", 1, 0, {{kClick + kListBox, ""}, {kClick + kDelete, ""}}, {}, {}, "0", "0", "0000"},
    {"store", 0, 0, {{kNo, "1"}, {kInt, "4"}, {kReal, "2"}, {kClick + kChange, ""}}, {}, {"1\t4\t 2.00"}, "1", "1",
     "0000"},
    {"store with a fixed field", 1, 0, {{kClick + kListBox, ""}, {kInt, "4"}, {kReal, "2"}, {kClick + kChange, ""}}, {},
     {"1\t4\t 9.50"}, "1", "1", "0000"},
    {"refused store", 0, 0, {{kNo, "1"}, {kInt, "-4"}, {kClick + kChange, ""}},
     {"The input parameters contain errors !!"}, {"1\t3\t 1.50"}, "1", "1", "0111"},
    {"pending list text", 0, 1, {}, {"The number is out of range !!"}, {"1\t3\t 1.50"}, "1", "1", "0111"},
    {"pending item text", 1, 2, {}, {"No. 1\nThe value is negative !!"}, {"1\t3\t 1.50"}, "1", "1", "0111"},
};

// Runs a script while the page is on the screen. The engine stores through the spec's pointers
// straight into the page's arrays, so what a Change or Delete did is still there after the sheet
// is cancelled.
class ListPageEngineTest : public WindowTest {
protected:
    // Shows the page on a sheet, runs the script, then cancels the sheet.
    void Show(TwoListPage& page, const std::function<void()>& script)
    {
        CPropertySheet sheet("Sheet");
        sheet.AddPage(&page);
        // Set before DoModal, which does not return until the sheet has ended. The script
        // therefore runs inside that call, and the click on Cancel after it is what lets the test
        // go on.
        ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& dlg) {
            script();
            ClickControl(dlg, IDCANCEL);
        });
        sheet.DoModal();
    }
};

TEST_F(ListPageEngineTest, DefaultsAndVariants)
{
    for (const EngineCase& c : kEngineCases) {
        SCOPED_TRACE(c.name);
        // Announced before the page is shown, because a pending text comes up while the page
        // opens, before the script runs its first step.
        for (const char* box : c.boxes)
            ui.Expect(box);
        TwoListPage page;
        // Both lists start with the one item (3, 1.5), so a row gives the same start whichever
        // list it names.
        for (int l = 0; l < 2; ++l) {
            page.count[l] = 1;
            page.ints[l][1] = 3;
            page.reals[l][1] = 1.5f;
        }
        // The item number is set in every case but shows up for the pending code 2 alone; a list
        // text such as code 1 ignores it.
        page.err[c.list] = c.pendingCode;
        page.strNo[c.list] = "1";
        std::vector<std::string> lines;
        CString number, no;
        std::string states;
        Show(page, [&] {
            const int base = c.list == 0 ? kA : kB;
            for (const auto& [control, text] : c.typed) {
                if (control == kClick + kListBox) {
                    DoubleClickListLine(page, base + kListBox, 0);
                } else if (control >= kClick) {
                    // Back to a control id: 107 on list B is 9130 + 107 - 100 = 9137, its Delete.
                    ClickControl(page, base + control - kClick);
                }
                else
                    TypeText(page, base + control, text);
            }
            // The texts and states have to be read inside the script, since the page's windows
            // last no longer than the sheet. The comparisons wait until it has closed.
            lines = ListBoxLines(page, base + kListBox);
            number = page.GetDlgItem(base + kNumber)->GetWindowText();
            no = page.GetDlgItem(base + kNo)->GetWindowText();
            const auto on = [&](int id) { return page.GetDlgItem(base + id)->IsWindowEnabled() ? '1' : '0'; };
            states = {on(kNumberChange), on(kInt) == '1' && on(kReal) == '1' ? '1' : on(kInt), on(kChange),
                      on(kDelete)};
        });
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(states, c.states);
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        // Leaves no box or open expectation behind, so a failure in one row does not show up again
        // in the next.
        ui.Boxes().Clear();
    }
}

// List A with three items; the slots past them hold 7s, which a grown item must not show.
struct CountCase {
    const char* name;
    std::vector<std::pair<int, const char*>> typed; // as in EngineCase
    INT_PTR answer;                                 // of the delete confirmation
    std::vector<const char*> boxes;
    // How often the page was asked, whatever the answer was. A refused count must not ask at all,
    // so those rows have 0.
    int confirmations;
    std::vector<std::string> lines;
    // Its length is also the expected count, so a row that removes an item must drop a value here
    // too.
    std::vector<float> hidden; // items 1 .. count
    const char* number;
    const char* no;
    const char* states;
    // The list box index from 0, so 2 is item 3. Typing into No does not move it: in "delete
    // cancelled" No reads 2 while item 3 stays selected.
    int selection;
};

const char* const kL1 = "1\t1\t 1.50";
const char* const kL2 = "2\t2\t 2.50";
const char* const kL3 = "3\t3\t 3.50";
const char* const kZero4 = "4\t0\t 0.00";
const char* const kNotOnList = "The input number is not on the list !!";
const char* const kRange = "Must be between 0 and 5";

// Opening shows the last item. Growing from 3 to 5 goes to item 4, the first new one, and a delete
// stays on its position unless that was the last. "shrink then grow" goes 3, 1, 2: slot 2 held 2,
// 2.50 and 20 before, so zeros there show that growing clears the slot and does not bring the old
// item back.
const CountCase kCountCases[] = {
    {"opened", {}, IDOK, {}, 0, {kL1, kL2, kL3}, {10, 20, 30}, "3", "3", "0000", 2},
    {"typing a count opens its Change", {{kNumber, "5"}}, IDOK, {}, 0, {kL1, kL2, kL3}, {10, 20, 30}, "5", "3",
     "1000", 2},
    {"the same count changes nothing", {{kNumber, "3"}, {kClick + kNumberChange, ""}}, IDOK, {}, 0, {kL1, kL2, kL3},
     {10, 20, 30}, "3", "3", "0000", 2},
    {"grow: every field of a new item 0, the first new one shown",
     {{kNumber, "5"}, {kClick + kNumberChange, ""}}, IDOK, {}, 0, {kL1, kL2, kL3, kZero4, "5\t0\t 0.00"},
     {10, 20, 30, 0, 0}, "5", "4", "0111", 3},
    {"shrink confirmed shows the new last", {{kNumber, "1"}, {kClick + kNumberChange, ""}}, IDOK, {}, 1, {kL1}, {10},
     "1", "1", "0111", 0},
    {"shrink cancelled", {{kNumber, "1"}, {kClick + kNumberChange, ""}}, IDCANCEL, {}, 1, {kL1, kL2, kL3},
     {10, 20, 30}, "3", "3", "0000", 2},
    {"shrink then grow gives zero items",
     {{kNumber, "1"}, {kClick + kNumberChange, ""}, {kNumber, "2"}, {kClick + kNumberChange, ""}}, IDOK, {}, 1,
     {kL1, "2\t0\t 0.00"}, {10, 0}, "2", "2", "0111", 1},
    {"count above the capacity", {{kNumber, "6"}, {kClick + kNumberChange, ""}}, IDOK, {kRange}, 0, {kL1, kL2, kL3},
     {10, 20, 30}, "3", "3", "0000", 2},
    {"count beyond int", {{kNumber, "99999999999"}, {kClick + kNumberChange, ""}}, IDOK, {kRange}, 0,
     {kL1, kL2, kL3}, {10, 20, 30}, "3", "3", "0000", 2},
    {"count below int", {{kNumber, "-99999999999"}, {kClick + kNumberChange, ""}}, IDOK, {kRange}, 0,
     {kL1, kL2, kL3}, {10, 20, 30}, "3", "3", "0000", 2},
    {"delete the first moves every field up", {{kNo, "1"}, {kClick + kDelete, ""}}, IDOK, {}, 1,
     {"1\t2\t 2.50", "2\t3\t 3.50"}, {20, 30}, "2", "1", "0000", 0},
    {"delete a middle one", {{kNo, "2"}, {kClick + kDelete, ""}}, IDOK, {}, 1, {kL1, "2\t3\t 3.50"}, {10, 30}, "2",
     "2", "0000", 1},
    {"delete the last shows the one before", {{kNo, "3"}, {kClick + kDelete, ""}}, IDOK, {}, 1, {kL1, kL2}, {10, 20},
     "2", "2", "0000", 1},
    {"delete cancelled", {{kNo, "2"}, {kClick + kDelete, ""}}, IDCANCEL, {}, 1, {kL1, kL2, kL3}, {10, 20, 30}, "3",
     "2", "0111", 2},
    {"delete asks before it looks at No", {{kNo, "5"}, {kClick + kDelete, ""}}, IDOK, {kNotOnList}, 1,
     {kL1, kL2, kL3}, {10, 20, 30}, "3", "5", "0111", 2},
};

TEST_F(ListPageEngineTest, GrowShrinkRefusedCountAndDeleteShift)
{
    for (const CountCase& c : kCountCases) {
        SCOPED_TRACE(c.name);
        for (const char* box : c.boxes)
            ui.Expect(box);
        TwoListPage page;
        page.count[0] = 3;
        // Item n gets n, n + 0.5 and 10n, so item 2 is 2, 2.5 and 20. With different values in
        // every field, a delete that moved one array and forgot another would be seen.
        for (int n = 1; n <= 5; ++n) {
            page.ints[0][n] = n <= 3 ? n : 7;
            page.reals[0][n] = n <= 3 ? float(n) + 0.5f : 7.0f;
            page.hidden[0][n] = n <= 3 ? 10.0f * float(n) : 7.0f;
        }
        page.confirmAnswer = c.answer;
        std::vector<std::string> lines;
        CString number, no;
        std::string states;
        // No index a list box returns: -1 already means that nothing is selected, so -2 would show
        // that the script never ran.
        int selection = -2;
        Show(page, [&] {
            for (const auto& [control, text] : c.typed) {
                if (control >= kClick)
                    ClickControl(page, kA + control - kClick);
                else
                    TypeText(page, kA + control, text);
            }
            lines = ListBoxLines(page, kA + kListBox);
            number = page.GetDlgItem(kA + kNumber)->GetWindowText();
            no = page.GetDlgItem(kA + kNo)->GetWindowText();
            selection = static_cast<CListBox*>(page.GetDlgItem(kA + kListBox))->GetCurSel();
            const auto on = [&](int id) { return page.GetDlgItem(kA + id)->IsWindowEnabled() ? '1' : '0'; };
            // The two item edits must open and close together; if they differ the '?' matches no
            // expected state and the row fails.
            states = {on(kNumberChange), on(kInt) == on(kReal) ? on(kInt) : '?', on(kChange), on(kDelete)};
        });
        EXPECT_EQ(lines, c.lines);
        // Stops the test here on a wrong count, because the loop below compares items 1 to count
        // and would only add misleading failures.
        ASSERT_EQ(page.count[0], int(c.hidden.size()));
        for (size_t n = 1; n <= c.hidden.size(); ++n)
            EXPECT_EQ(page.hidden[0][n], c.hidden[n - 1]) << "hidden field of item " << n;
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(selection, c.selection);
        EXPECT_EQ(page.confirmations, c.confirmations);
        EXPECT_EQ(page.count[1], 0) << "the other list is not touched";
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

// A text typed into one edit of list A's item 1 (3, 1.5), then "Change", or into the Number
// or No edit: what is stored, and the refusal when the text is not taken whole.
struct TypedCase {
    const char* name;
    int control; // kInt, kReal, kNumber or kNo
    const char* text;
    const char* refusal; // null when taken
    // What item 1 holds afterwards. A refused text leaves both at 3 and 1.5, and a taken one
    // changes just the field it was typed into.
    int storedInt;
    float storedReal;
};

const char* const kBadInput = "The input parameters contain errors !!";

// A number has to fill the whole text, apart from blanks around it: "4,5" must not be stored as 4,
// nor "2.4GHz" as 2.4. "-1" is a whole number and is turned down by itemCheck instead, with the
// same message.
const TypedCase kTypedCases[] = {
    {"decimal comma in a real", kReal, "4,5e-4", kBadInput, 3, 1.5f},
    {"decimal comma in an integer", kInt, "4,5", kBadInput, 3, 1.5f},
    {"a fraction in an integer", kInt, "1.5", kBadInput, 3, 1.5f},
    {"a unit after a real", kReal, "2.4GHz", kBadInput, 3, 1.5f},
    {"a unit after an integer", kInt, "2GHz", kBadInput, 3, 1.5f},
    {"an exponent in an integer", kInt, "1e-3", kBadInput, 3, 1.5f},
    {"a real without leading digit in an integer", kInt, ".5", kBadInput, 3, 1.5f},
    {"a trailing point in an integer", kInt, "5.", kBadInput, 3, 1.5f},
    {"blanks around an integer", kInt, " 5 ", nullptr, 5, 1.5f},
    {"blanks around a real", kReal, " 5 ", nullptr, 3, 5.0f},
    {"a plus sign", kInt, "+5", nullptr, 5, 1.5f},
    {"a plus sign on a real", kReal, "+5", nullptr, 3, 5.0f},
    {"an exponent in a real", kReal, "1e-3", nullptr, 3, 1e-3f},
    {"a real without leading digit", kReal, ".5", nullptr, 3, 0.5f},
    {"a real with a trailing point", kReal, "5.", nullptr, 3, 5.0f},
    // An empty or blank field still reads 0, for the range check to take or refuse; a word is
    // refused as a number with something after it is.
    {"empty integer", kInt, "", nullptr, 0, 1.5f},
    {"blank real", kReal, "   ", nullptr, 3, 0.0f},
    {"a word", kInt, "abc", kBadInput, 3, 1.5f},
    {"a unit alone in a real", kReal, "GHz", kBadInput, 3, 1.5f},
    {"a whole number the range check refuses", kInt, "-1", kBadInput, 3, 1.5f},
    {"a count with a fraction", kNumber, "2.5", "Must be between 0 and 5", 3, 1.5f},
    {"an item number with a unit", kNo, "1x", "The input number is not on the list !!", 3, 1.5f},
};

TEST_F(ListPageEngineTest, TypedTextsAreTakenOnlyAsWholeNumbers)
{
    for (const TypedCase& c : kTypedCases) {
        SCOPED_TRACE(c.name);
        if (c.refusal)
            ui.Expect(c.refusal);
        TwoListPage page;
        page.count[0] = 1;
        page.ints[0][1] = 3;
        page.reals[0][1] = 1.5f;
        std::vector<std::string> lines;
        Show(page, [&] {
            // A count has its own Change button and needs no item opened first, so it takes a
            // separate way from the other three edits.
            if (c.control == kNumber) {
                TypeText(page, kA + kNumber, c.text);
                ClickControl(page, kA + kNumberChange);
            } else {
                // The item edits and the item's Change stay closed until a No is typed, so "1"
                // goes in first. When No itself is under test, its text takes that place and
                // nothing else is typed.
                TypeText(page, kA + kNo, c.control == kNo ? c.text : "1");
                if (c.control != kNo)
                    TypeText(page, kA + c.control, c.text);
                ClickControl(page, kA + kChange);
            }
            lines = ListBoxLines(page, kA + kListBox);
        });
        // Holds for the count row as well: "2.5" is refused, not cut to 2, which would have added
        // an item.
        EXPECT_EQ(page.count[0], 1);
        EXPECT_EQ(page.ints[0][1], c.storedInt);
        EXPECT_EQ(page.reals[0][1], c.storedReal);
        // A taken text does change the line, so for those rows the stored values above are the
        // check.
        if (c.refusal) {
            EXPECT_EQ(lines, std::vector<std::string>{"1\t3\t 1.50"}) << "a refused text changes no line";
        }
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

} // namespace
