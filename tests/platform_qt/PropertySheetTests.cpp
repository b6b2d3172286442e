// Property sheets and pages as the window layer makes them: pages made when first shown, the
// values read back when a page is left, a refusal keeping the page and its tab; radio groups,
// number exchange, the tab order of a template, and the keys that turn the pages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QWidget>

#include "LayerAccess.h"
#include "PropertySheet.h"
#include "Resources.h"
#include "WindowTestSupport.h"

namespace {

// Runs a property sheet with two pages through its modal loop and checks page creation, data
// exchange, radio groups, focus order and page-turning keys. Run() adds the pages, sets a script
// for the moment the sheet opens and returns what DoModal gives; the script must close the sheet
// itself, with OK or Cancel. Values travel from the page's members into its controls when the page
// is made, and back when the page is left or UpdateData is called. Checks made inside a script see
// live controls, while those after it see what is left in the page objects.
enum : int { kNumber = 31, kReal, kFirstRadio, kSecondRadio, kLabel, kThirdRadio, kNoStop };

// The order of the entries matters. kNoStop sits between the two tab stops kNumber and kReal to
// show that Tab skips it. WS_GROUP starts a radio group that runs to the next WS_GROUP: the first
// holds kFirstRadio and kSecondRadio, the label ends it, and kThirdRadio stands alone.
const DLGTEMPLATE kNumberPage = {
    9031, "Numbers", 150, 80, WS_CHILD | WS_CAPTION, "MS Sans Serif", 8,
    {
        {DlgCtrl::Edit, kNumber, "", 10, 10, 40, 12, WS_TABSTOP},
        {DlgCtrl::Edit, kNoStop, "", 60, 10, 40, 12},
        {DlgCtrl::Edit, kReal, "", 10, 30, 40, 12, WS_TABSTOP},
        {DlgCtrl::AutoRadioButton, kFirstRadio, "One", 10, 50, 40, 10, WS_GROUP | WS_TABSTOP},
        {DlgCtrl::AutoRadioButton, kSecondRadio, "Two", 60, 50, 40, 10},
        {DlgCtrl::LText, kLabel, "Other", 10, 65, 30, 8, WS_GROUP},
        {DlgCtrl::AutoRadioButton, kThirdRadio, "Three", 60, 65, 40, 10, WS_GROUP},
    },
};
// The template's caption, "Plain", becomes the text of the page's tab.
const DLGTEMPLATE kPlainPage = {9032, "Plain", 180, 60, WS_CHILD | WS_CAPTION, "MS Sans Serif", 8, {}};

// Both templates are registered during static initialisation, before a page can be made from their
// ids.
[[maybe_unused]] const bool kRegistered = [] {
    AfxRegisterDialogTemplate(kNumberPage);
    AfxRegisterDialogTemplate(kPlainPage);
    return true;
}();

class NumberPage : public CPropertyPage {
public:
    NumberPage() : CPropertyPage(kNumberPage.id) {}
    // These values are loaded into the controls when the page is made. The number has to start
    // within 1 to 9, or leaving the page untouched would be refused.
    int number = 5;
    float real = 0.25f;
    // The index within the group, not a control id: 1 is the second button.
    int radio = 1;
    int inits = 0;

protected:
    BOOL OnInitDialog() override
    {
        // Counts how often the page's window is made, which must not grow when the page is shown
        // again.
        ++inits;
        return CPropertyPage::OnInitDialog();
    }
    // The steps run in order and the first refusal stops the rest. The range check must directly
    // follow the exchange of its number, because it reports on the control last exchanged. With
    // "3" and "1.5.2" in the edits, number becomes 3 and the exchange then stops at real.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kNumber, number);
        DDV_MinMaxInt(pDX, number, 1, 9);
        DDX_Text(pDX, kReal, real);
        // Takes the id of the group's first button and finds the others by the group flags in the
        // template.
        DDX_Radio(pDX, kFirstRadio, radio);
    }
};

class PlainPage : public CPropertyPage {
public:
    PlainPage() : CPropertyPage(kPlainPage.id) {}
};

class SheetTest : public WindowTest {
protected:
    // numbers becomes page 0 and plain page 1; the tests use these indices.
    INT_PTR Run(const std::function<void(CPropertySheet&)>& script)
    {
        sheet.AddPage(&numbers);
        sheet.AddPage(&plain);
        ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog&) { script(sheet); });
        return sheet.DoModal();
    }
    // The tab bar is a child of the tab control's widget, so this works just while the sheet is
    // open.
    static QTabBar* Tabs(CPropertySheet& s) { return AfxWidget(*s.GetTabControl())->findChild<QTabBar*>(); }
    static CWnd& Item(CWnd& page, int id) { return *page.GetDlgItem(id); }

    // The pages are declared before the sheet, so the sheet, which was handed their addresses, is
    // destroyed first.
    NumberPage numbers;
    PlainPage plain;
    CPropertySheet sheet{"Sheet"};
};

TEST_F(SheetTest, PagesAreMadeWhenFirstShownAndLeavingReadsTheirValues)
{
    const INT_PTR result = Run([&](CPropertySheet& s) {
        EXPECT_EQ(Tabs(s)->count(), 2);
        EXPECT_EQ(Tabs(s)->tabText(1), "Plain");
        EXPECT_TRUE(s.GetDlgItem(ID_APPLY_NOW) != nullptr) << "Apply unless PSH_NOAPPLYNOW";
        EXPECT_FALSE(plain.IsCreated());
        EXPECT_EQ(Item(numbers, kNumber).GetWindowText(), "5");
        Item(numbers, kNumber).SetWindowText("7");
        // The exponent form must be accepted for a float.
        Item(numbers, kReal).SetWindowText("1.5e-3");
        Tabs(s)->setCurrentIndex(1); // as a click on the tab
        EXPECT_EQ(s.GetActivePage(), &plain);
        EXPECT_TRUE(plain.IsCreated());
        EXPECT_EQ(numbers.number, 7);
        EXPECT_FLOAT_EQ(numbers.real, 1.5e-3f);
        EXPECT_TRUE(s.SetActivePage(&numbers));
        EXPECT_EQ(numbers.inits, 1) << "a page is made once";
        ClickControl(s, IDOK);
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(SheetTest, ARefusedValueKeepsThePageAndItsTab)
{
    // Two refusals are expected, in this order: 10 is out of range, then "1.5.2" is no number.
    ui.Expect("Please enter an integer between 1 and 9.");
    ui.Expect("Please enter a number.");
    const INT_PTR result = Run([&](CPropertySheet& s) {
        Item(numbers, kNumber).SetWindowText("10");
        Tabs(s)->setCurrentIndex(1);
        EXPECT_EQ(s.GetActivePage(), &numbers);
        // The tab bar had already moved to index 1, so the refusal has to set it back.
        EXPECT_EQ(Tabs(s)->currentIndex(), 0);
        EXPECT_FALSE(plain.IsCreated());
        Item(numbers, kNumber).SetWindowText("3");
        Item(numbers, kReal).SetWindowText("1.5.2");
        EXPECT_FALSE(s.SetActivePage(1));
        // Cancel reads no values: "1.5.2" is still in the edit, yet no third box appears.
        ClickControl(s, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(numbers.number, 3) << "the values before the refused one were read";
}

TEST_F(SheetTest, RadioGroupsFollowTheTemplate)
{
    // -2 can't come from the exchange, which gives -1 when no button is checked, so a script that
    // did not run is noticed.
    int afterClick = -2;
    Run([&](CPropertySheet& s) {
        auto checked = [&](int id) { return int(Item(numbers, id).SendMessage(BM_GETCHECK)); };
        EXPECT_EQ(checked(kFirstRadio), 0);
        EXPECT_EQ(checked(kSecondRadio), 1) << "loaded from index 1";
        // Checks a button of the other group first, so that the click below can show it clears its
        // own group alone.
        Item(numbers, kThirdRadio).SendMessage(BM_SETCHECK, BST_CHECKED);
        ClickControl(numbers, kFirstRadio);
        EXPECT_EQ(checked(kSecondRadio), 0);
        EXPECT_EQ(checked(kThirdRadio), 1) << "another group";
        numbers.UpdateData(TRUE);
        afterClick = numbers.radio;
        ClickControl(numbers, kFirstRadio);
        EXPECT_EQ(checked(kFirstRadio), 1) << "a click on the checked button keeps it";
        ClickControl(s, IDCANCEL);
    });
    EXPECT_EQ(afterClick, 0);
}

TEST_F(SheetTest, TabGoesThroughTheTabStopsInTemplateOrder)
{
    Run([&](CPropertySheet& s) {
        QWidget* number = AfxWidget(Item(numbers, kNumber));
        EXPECT_EQ(number->window()->focusWidget(), number) << "the page's first tab stop";
        // kNoStop comes between the two in the template but not in the focus chain.
        EXPECT_EQ(number->nextInFocusChain(), AfxWidget(Item(numbers, kReal)));
        EXPECT_FALSE(AfxWidget(Item(numbers, kNoStop))->focusPolicy() & Qt::TabFocus);
        ClickControl(s, IDCANCEL);
    });
}

// Ctrl+Tab and Ctrl+Page Down go to the next page, Ctrl+Shift+Tab and Ctrl+Page Up to the one
// before, round the row; the tab row, once it has the focus, steps the pages with the arrows and
// keeps the focus.
TEST_F(SheetTest, CtrlTabCtrlPageKeysAndTheArrowsOfTheTabRowTurnThePages)
{
    // Sends a full key stroke to the widget that has the focus, or to the window if none has, and
    // returns the page active afterwards. The target is looked up on every call, since turning a
    // page can move the focus.
    const auto press = [](CPropertySheet& s, int key, Qt::KeyboardModifiers modifiers) {
        QWidget* window = AfxWidget(s);
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(target, &up);
        return s.GetActiveIndex();
    };
    Run([&](CPropertySheet& s) {
        EXPECT_EQ(press(s, Qt::Key_Tab, Qt::ControlModifier), 1);
        EXPECT_EQ(Tabs(s)->currentIndex(), 1);
        EXPECT_EQ(press(s, Qt::Key_Tab, Qt::ControlModifier), 0) << "round the row";
        // Qt reports Tab with Shift as Key_Backtab, so this is the key that Ctrl+Shift+Tab
        // delivers. From page 0 it goes round to page 1.
        EXPECT_EQ(press(s, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), 1);
        EXPECT_EQ(press(s, Qt::Key_PageUp, Qt::ControlModifier), 0);
        EXPECT_EQ(press(s, Qt::Key_PageDown, Qt::ControlModifier), 1);
        EXPECT_EQ(press(s, Qt::Key_PageDown, Qt::NoModifier), 1) << "Page Down alone turns nothing";

        // The tab row as a tab stop of the sheet, focused: Left and Right step the pages.
        QWidget* row = AfxWidget(*s.GetTabControl());
        EXPECT_TRUE(row->focusPolicy() & Qt::TabFocus);
        row->setFocus(Qt::TabFocusReason);
        // Focus given to the tab control's widget ends up on the tab bar. The presses below go to
        // whatever has the focus, so the test stops here if that is something else.
        ASSERT_EQ(AfxWidget(s)->focusWidget(), Tabs(s));
        EXPECT_EQ(press(s, Qt::Key_Left, Qt::NoModifier), 0);
        EXPECT_EQ(AfxWidget(s)->focusWidget(), Tabs(s)) << "the row keeps the focus";
        EXPECT_EQ(press(s, Qt::Key_Right, Qt::NoModifier), 1);
        // From page 1 Ctrl+Tab wraps to 0, and with the focus in the tab row it doesn't move into
        // the page.
        EXPECT_EQ(press(s, Qt::Key_Tab, Qt::ControlModifier), 0);
        EXPECT_EQ(AfxWidget(s)->focusWidget(), Tabs(s));
        ClickControl(s, IDCANCEL);
    });
}

// A page that refuses to be left keeps Ctrl+Tab from turning it.
TEST_F(SheetTest, CtrlTabKeepsAPageThatRefusesToBeLeft)
{
    ui.Expect("Please enter an integer between 1 and 9.");
    Run([&](CPropertySheet& s) {
        Item(numbers, kNumber).SetWindowText("10");
        // The key goes straight to the edit that holds the refused text, as it would for a user
        // still typing there.
        QWidget* edit = AfxWidget(Item(numbers, kNumber));
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
        QCoreApplication::sendEvent(edit, &down);
        EXPECT_EQ(s.GetActivePage(), &numbers);
        ClickControl(s, IDCANCEL);
    });
}

TEST_F(SheetTest, NoApplyButtonWithTheFlagAndTheStartPageChosenBefore)
{
    // Set before DoModal, because the buttons are made when the sheet opens.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&numbers);
    sheet.AddPage(&plain);
    // With no window yet this just picks the starting page. It has to happen between AddPage and
    // DoModal, which is why the test doesn't use Run().
    EXPECT_TRUE(sheet.SetActivePage(&plain));
    ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog&) {
        EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW), nullptr);
        EXPECT_EQ(sheet.GetActivePage(), &plain);
        EXPECT_FALSE(numbers.IsCreated());
        EXPECT_EQ(plain.GetTopLevelParent(), &sheet);
        // OK passes over the page that was not shown; it has no controls to read from.
        ClickControl(sheet, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(numbers.number, 5) << "a page never shown keeps its values";
}

} // namespace
