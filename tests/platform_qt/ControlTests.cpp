// Controls as their kinds' units see them: messages sent to a control, text, templates found by
// id, and dialogs made as children of another window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <string>

#include "Dialog.h"
#include "LayerAccess.h"
#include "Resources.h"
#include "ScrollControls.h"
#include "WindowTestSupport.h"

namespace {

// Tests of dialog controls run against live windows: a fixture's WithDialog arms a callback
// through ui.OnDialog, DoModal opens the dialog, and the callback runs the test body before ending
// the loop with IDCANCEL. Bodies drive a control by message and compare the answer with the Qt
// widget behind it and, where one is bound, with the wrapper from DoDataExchange. Templates and
// the bitmap are registered during static initialisation, so dialogs can be built from an id
// alone. Later tests cover child pages and scrolling controls, whose dialog logs the requests it
// receives so that a test can examine them after each simulated action.
enum : int { kEdit = 21, kCombo, kCheck, kButton, kLabel, kGroup, kNarrow, kOwnSizePicture, kSizedPicture };
// The picture items below name this bitmap by the text "9050", so the number and that text must
// change together.
constexpr UINT kTestBitmap = 9050; // 30 x 20 pixels of its own

// Several tests depend on this geometry: kNarrow is 20 units wide so that a long number overflows
// it, kOwnSizePicture gives 0 x 0 to ask for the bitmap's size, and kSizedPicture gives 20 x 10 to
// override it.
const DLGTEMPLATE kControlsTemplate = {
    9020, "Controls", 200, 120, WS_POPUP | WS_CAPTION, "MS Sans Serif", 8,
    {
        {DlgCtrl::Edit, kEdit, "", 10, 10, 60, 12},
        {DlgCtrl::ComboBox, kCombo, "", 80, 10, 60, 60, CBS_DROPDOWNLIST},
        {DlgCtrl::AutoCheckBox, kCheck, "Tick", 10, 30, 60, 10},
        {DlgCtrl::PushButton, kButton, "Push", 80, 30, 40, 14},
        {DlgCtrl::LText, kLabel, "Label", 10, 50, 60, 8},
        {DlgCtrl::GroupBox, kGroup, "Group", 10, 70, 120, 40},
        {DlgCtrl::DefPushButton, IDOK, "OK", 140, 100, 40, 14},
        {DlgCtrl::Edit, kNarrow, "", 150, 50, 20, 12, ES_AUTOHSCROLL | ES_READONLY},
        {DlgCtrl::Bitmap, kOwnSizePicture, "9050", 150, 70, 0, 0},
        {DlgCtrl::Bitmap, kSizedPicture, "9050", 150, 90, 20, 10},
    },
};
// A page for a parent window: a child template with one edit.
const DLGTEMPLATE kPageTemplate = {
    9021, "Page", 120, 60, WS_CHILD | WS_VISIBLE, "MS Sans Serif", 8,
    {{DlgCtrl::Edit, kEdit, "", 10, 10, 60, 12}},
};
// Differs from kPageTemplate in lacking WS_VISIBLE, which is what should keep the page hidden when
// its parent is shown.
const DLGTEMPLATE kHiddenPageTemplate = {
    9023, "Hidden page", 120, 60, WS_CHILD, "MS Sans Serif", 8,
    {{DlgCtrl::Edit, kEdit, "", 10, 10, 60, 12}},
};
// Has no WS_CHILD, so CreateAsChild has to refuse it even though the id is registered.
const DLGTEMPLATE kPopupTemplate = {9022, "Popup", 80, 40, WS_POPUP | WS_CAPTION, "MS Sans Serif", 8, {}};
// Must stay unregistered, as the failure cases rely on the lookup finding nothing.
constexpr UINT kUnregisteredId = 9099;

// The initialiser does the registering before main runs. It has to stand below the templates,
// because objects in one source file are initialised in order of definition. The registry hands
// back the address of the very object registered, so the templates must live as long as the
// program.
[[maybe_unused]] const bool kTemplatesRegistered = [] {
    for (const DLGTEMPLATE* t : {&kControlsTemplate, &kPageTemplate, &kHiddenPageTemplate, &kPopupTemplate})
        AfxRegisterDialogTemplate(*t);
    // The drawing function is empty because the tests look at the bitmap's size, not at its
    // pixels.
    AfxRegisterBitmap(kTestBitmap, [](CDC&, int, int) {}, 30, 20);
    return true;
}();

// A wrapper whose own map answers CB_GETCOUNT: the map comes before the control's kind.
class CountingCombo : public CComboBox {
protected:
    // 99 is a count that no list in these tests reaches, so seeing it proves that the map
    // answered.
    LRESULT OnGetCount(WPARAM, LPARAM) { return 99; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingCombo, CComboBox)
    ON_MESSAGE(CB_GETCOUNT, OnGetCount)
END_MESSAGE_MAP()

class ControlsDlg : public CDialog {
public:
    // Binds wrappers to the list and the check box alone; tests reach the other controls through
    // GetDlgItem. kButton is left without a wrapper, which lets a test attach its own.
    ControlsDlg() : CDialog(kControlsTemplate.id) {}
    CComboBox m_combo;
    CButton m_check;
    // Number of EN_UPDATE notifications received from kEdit; kNarrow has no map entry and does not
    // count.
    int updates = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kCombo, m_combo);
        DDX_Control(pDX, kCheck, m_check);
    }
    void OnEditUpdate() { ++updates; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ControlsDlg, CDialog)
    ON_EN_UPDATE(kEdit, OnEditUpdate)
END_MESSAGE_MAP()

// What the control's widget shows, read from Qt.
QString Shown(CWnd& control)
{
    // The five widget classes do not derive from one another, so at most one cast succeeds and
    // their order does not matter. A null widget or one of another class falls through to the
    // empty string.
    QWidget* w = AfxWidget(control);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    return QString();
}

// Reads the text by message and checks that the answer counts the characters without the
// terminator. The buffer starts as "unchanged" so that a control which writes nothing is noticed:
// an answer of 0 would then be compared with 9. An empty text must therefore still write its
// terminator.
std::string GetTextBySend(CWnd& control)
{
    char buffer[64] = "unchanged";
    const LRESULT n = control.SendMessage(WM_GETTEXT, sizeof buffer, LPARAM(buffer));
    EXPECT_EQ(n, LRESULT(std::string(buffer).size()));
    return buffer;
}

class Controls : public WindowTest {
protected:
    // Runs `body` on the controls dialog while its modal loop runs.
    void WithDialog(const std::function<void(ControlsDlg&)>& body)
    {
        ControlsDlg dlg;
        // The callback's own argument is ignored because the body needs the derived type with its
        // wrappers. Capturing by reference is sound here, as DoModal returns before the locals go
        // out of scope.
        ui.OnDialog(kControlsTemplate.id, [&](CDialog&) {
            body(dlg);
            // A failed ASSERT in a body that is a lambda returns from that lambda only, so this
            // line still runs and the modal loop ends.
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
};

// Each case rebuilds the list and selects item 0, so the cases do not depend on their order. The
// expected selection is checked both in Qt and through the wrapper.
TEST_F(Controls, ListMessagesSentToTheControlReachItsKind)
{
    struct Case {
        const char* what;
        UINT message;
        int wParam;
        const char* text; // lParam, or none
        LRESULT result;
        int selection;    // afterwards; the list starts with item 0 selected
    };
    // The start index of CB_SELECTSTRING is the item before the first one examined. Start -1
    // begins at item 0, while start 2 in a list of three wraps at once to item 0, so "Layer" finds
    // "Layer 0" and answers 0. Clearing with CB_SETCURSEL -1 answers CB_ERR although it does what
    // was asked, so the selection column is needed to tell it from a refusal.
    const Case cases[] = {
        {"CB_SETCURSEL selects", CB_SETCURSEL, 2, nullptr, 2, 2},
        {"CB_SETCURSEL -1 clears", CB_SETCURSEL, -1, nullptr, CB_ERR, -1},
        {"CB_SETCURSEL past the end clears and fails", CB_SETCURSEL, 3, nullptr, CB_ERR, -1},
        {"CB_SELECTSTRING takes a prefix in any letter case", CB_SELECTSTRING, -1, "layer 1", 1, 1},
        {"CB_SELECTSTRING searches after its start and wraps", CB_SELECTSTRING, 2, "Layer", 0, 0},
        {"CB_SELECTSTRING without a match keeps the selection", CB_SELECTSTRING, -1, "Plane", CB_ERR, 0},
        {"CB_GETCOUNT", CB_GETCOUNT, 0, nullptr, 3, 0},
        {"CB_GETLBTEXTLEN", CB_GETLBTEXTLEN, 1, nullptr, 7, 0},
        {"CB_GETLBTEXTLEN of a bad index", CB_GETLBTEXTLEN, 5, nullptr, CB_ERR, 0},
        {"CB_ADDSTRING answers the new index", CB_ADDSTRING, 0, "Layer 3", 3, 0},
    };
    WithDialog([&](ControlsDlg& dlg) {
        CWnd* combo = dlg.GetDlgItem(kCombo);
        ASSERT_NE(combo, nullptr);
        auto* qt = qobject_cast<QComboBox*>(AfxWidget(*combo));
        ASSERT_NE(qt, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            combo->SendMessage(CB_RESETCONTENT);
            for (const char* item : {"Layer 0", "Layer 1", "Layer 2"})
                combo->SendMessage(CB_ADDSTRING, 0, LPARAM(item));
            // A Qt combo box makes the first item added to an empty list current by itself, so the
            // control has to undo that to show -1 here.
            EXPECT_EQ(qt->currentIndex(), -1) << "a new list shows no selection";
            // Starting from a real selection lets a case tell "kept" (0) from "cleared" (-1).
            combo->SendMessage(CB_SETCURSEL, 0);
            EXPECT_EQ(combo->SendMessage(c.message, WPARAM(c.wParam), LPARAM(c.text)), c.result);
            EXPECT_EQ(qt->currentIndex(), c.selection);
            EXPECT_EQ(dlg.m_combo.GetCurSel(), c.selection) << "the wrapper reads the same list";
        }
        // The list is still the one left by the last case, "Layer 0" to "Layer 3", so indexes 1
        // and 2 exist and 9 does not. The answer 7 leaves out the terminator.
        char buffer[16] = {};
        EXPECT_EQ(combo->SendMessage(CB_GETLBTEXT, 2, LPARAM(buffer)), 7);
        EXPECT_STREQ(buffer, "Layer 2");
        CString text;
        EXPECT_EQ(dlg.m_combo.GetLBText(1, text), 7);
        EXPECT_EQ(text, "Layer 1");
        EXPECT_EQ(dlg.m_combo.GetLBText(9, text), CB_ERR);
    });
}

TEST_F(Controls, CheckMessagesSetWhatTheWrapperAndDataExchangeRead)
{
    WithDialog([&](ControlsDlg& dlg) {
        CWnd* check = dlg.GetDlgItem(kCheck);
        auto* box = qobject_cast<QAbstractButton*>(AfxWidget(*check));
        ASSERT_NE(box, nullptr);
        // Checked comes first because the box starts unchecked; in this order both rounds have to
        // change the state.
        for (int state : {BST_CHECKED, BST_UNCHECKED}) {
            SCOPED_TRACE(state);
            check->SendMessage(BM_SETCHECK, WPARAM(state));
            EXPECT_EQ(box->isChecked(), state == BST_CHECKED);
            EXPECT_EQ(check->SendMessage(BM_GETCHECK), state);
            EXPECT_EQ(dlg.m_check.GetCheck(), state);
            // -1 is neither state, so an exchange that stores nothing fails the comparison.
            int exchanged = -1;
            // TRUE makes the exchange run from the control to the variable.
            CDataExchange dx(&dlg, TRUE);
            DDX_Check(&dx, kCheck, exchanged);
            EXPECT_EQ(exchanged, state);
        }
    });
}

TEST_F(Controls, TextSentToEachKindShowsAsThatKindShowsText)
{
    struct Case {
        const char* what;
        int id;
        const char* shown;  // what the widget shows after WM_SETTEXT "&Go"
        const char* answer; // what WM_GETTEXT answers then
    };
    // Shown and answered text are separate columns because a control may display something other
    // than what it stores: the label shows "Go" but must still answer "&Go". The drop-down list
    // accepts the message with TRUE, yet it has no items and so both columns are empty.
    const Case cases[] = {
        {"an edit shows the text as it is", kEdit, "&Go", "&Go"},
        {"a static text drops the mnemonic mark", kLabel, "Go", "&Go"},
        {"a group box shows the text as given", kGroup, "&Go", "&Go"},
        {"a push button keeps the mark for Qt", kButton, "&Go", "&Go"},
        {"a list shows its selection, not the text", kCombo, "", ""},
    };
    WithDialog([&](ControlsDlg& dlg) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            CWnd* control = dlg.GetDlgItem(c.id);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->SendMessage(WM_SETTEXT, 0, LPARAM("&Go")), TRUE);
            EXPECT_EQ(Shown(*control), QString(c.shown));
            EXPECT_EQ(GetTextBySend(*control), c.answer);
            EXPECT_EQ(control->SendMessage(WM_GETTEXTLENGTH), LRESULT(std::string(c.answer).size()));
        }
    });
}

// Reads the counter straight after each send, with no event processing between, so a notification
// that was merely queued would arrive too late.
TEST_F(Controls, AnEditNotifiesForTextSentToItBeforeTheSendReturns)
{
    WithDialog([&](ControlsDlg& dlg) {
        CWnd* edit = dlg.GetDlgItem(kEdit);
        for (int round = 1; round <= 2; ++round) { // the second time the text is the same
            // Qt's textChanged signal stays silent when the same text is set again, so the second
            // round fails if the notification hangs on that signal alone.
            edit->SendMessage(WM_SETTEXT, 0, LPARAM("42"));
            EXPECT_EQ(dlg.updates, round);
        }
        // Room for two characters and the terminator: "12345" comes back as "12", and the answer
        // is the 2 characters copied, not the full length of 5.
        char small[3] = {};
        EXPECT_EQ(edit->SendMessage(WM_SETTEXT, 0, LPARAM("12345")), TRUE);
        EXPECT_EQ(edit->SendMessage(WM_GETTEXT, sizeof small, LPARAM(small)), 2) << "cut to the buffer";
        EXPECT_STREQ(small, "12");
        edit->SendMessage(EM_SETREADONLY, TRUE);
        EXPECT_TRUE(qobject_cast<QLineEdit*>(AfxWidget(*edit))->isReadOnly());
    });
}

TEST_F(Controls, ANumberSetInANarrowEditShowsFromItsSign)
{
    WithDialog([&](ControlsDlg& dlg) {
        auto* edit = qobject_cast<QLineEdit*>(AfxWidget(*dlg.GetDlgItem(kNarrow)));
        ASSERT_NE(edit, nullptr);
        const int left = edit->contentsRect().left();
        for (const char* number : {"-3.42e-04", "1.54e-03", "-1", "-123456789.5e+12"}) {
            SCOPED_TRACE(number);
            // QLineEdit moves its caret to the end when text is set, which would scroll a long
            // number's sign out of view; the control has to bring the caret back to 0.
            dlg.GetDlgItem(kNarrow)->SetWindowText(number);
            // The caret stands before the first character and the view keeps it in sight, so
            // the sign and the leading digits show, also when the number does not fit.
            EXPECT_EQ(edit->cursorPosition(), 0);
            // Position 0 alone does not prove that the view scrolled back, so the caret's
            // rectangle must also lie within one digit's width of the left edge.
            EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), left + edit->fontMetrics().horizontalAdvance(QLatin1Char('0')));
        }
        // Guards the test's own premise: if the edit were wide enough for this number, the checks
        // above would pass without any scrolling.
        EXPECT_GT(edit->fontMetrics().horizontalAdvance("-123456789.5e+12"), edit->contentsRect().width())
            << "the longest number does not fit";
    });
}

TEST_F(Controls, APictureOfNoSizeTakesItsBitmapsOwnSize)
{
    WithDialog([&](ControlsDlg& dlg) {
        const QRect own = AfxWidget(*dlg.GetDlgItem(kOwnSizePicture))->geometry();
        // The position is in dialog units and is converted, but the bitmap's 30 x 20 are pixels
        // and must not be scaled.
        EXPECT_EQ(own, QRect(DialogUnitsToPixelsX(150), DialogUnitsToPixelsY(70), 30, 20));
        const QRect sized = AfxWidget(*dlg.GetDlgItem(kSizedPicture))->geometry();
        EXPECT_EQ(sized.size(), QSize(DialogUnitsToPixelsX(20), DialogUnitsToPixelsY(10))) << "a size given stands";
    });
    EXPECT_EQ(AfxBitmapSize(kTestBitmap).cx, 30);
    EXPECT_EQ(AfxBitmapSize(9099).cx, 0) << "no bitmap, no size";
}

// Shows the order of lookup: the wrapper's message map first, then the control's kind, then 0 for
// a message neither knows.
TEST_F(Controls, AWrappersMapComesBeforeTheKindAndUnknownMessagesAnswerZero)
{
    WithDialog([&](ControlsDlg& dlg) {
        CWnd* edit = dlg.GetDlgItem(kEdit);
        EXPECT_EQ(edit->SendMessage(CB_GETCOUNT), 0) << "an edit knows no list message";
        EXPECT_EQ(edit->SendMessage(BM_GETCHECK), 0);
        CountingCombo counting;
        // FALSE is the direction from variables to controls; what matters here is that DDX_Control
        // binds the wrapper.
        CDataExchange dx(&dlg, FALSE);
        DDX_Control(&dx, kButton, counting); // any free control will do for the map
        // The two calls part here: SendMessage passes through the map and gets 99, while GetCount
        // goes past it to the kind, which for a button yields CB_ERR.
        EXPECT_EQ(counting.SendMessage(CB_GETCOUNT), 99);
        EXPECT_EQ(counting.GetCount(), CB_ERR) << "the wrapper asks the kind, and a button has no list";
    });
}

// ---- templates by id and child dialogs ----

class Page : public CDialog {
public:
    // The id is a parameter so that one class can serve both page templates as well as the ids
    // whose creation must fail.
    Page(UINT id = kPageTemplate.id) : CDialog(id) {}
    // Set by OnInitDialog, so it tells whether creation got as far as initialising the dialog.
    bool initialised = false;
    BOOL OnInitDialog() override
    {
        initialised = true;
        // Relies on the template having a kEdit item. Both page templates do; kPopupTemplate does
        // not, but its creation must be refused before this point.
        GetDlgItem(kEdit)->SetWindowText("page");
        return FALSE;
    }
};

TEST_F(Controls, ATemplateIsFoundByIdAndAnUnknownIdMakesNoWindow)
{
    // Compares addresses, not contents: the lookup must return the registered object itself.
    EXPECT_EQ(AfxFindDialogTemplate(kControlsTemplate.id), &kControlsTemplate);
    EXPECT_EQ(AfxFindDialogTemplate(kUnregisteredId), nullptr);

    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "parent", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
    struct Case {
        const char* what;
        UINT id;
        std::function<bool(CDialog&)> make; // true when a window was made
    };
    // Each lambda turns its call's own failure value, -1 for DoModal and FALSE for the others,
    // into "no window was made", so one loop can check them all.
    const Case cases[] = {
        {"DoModal of an unknown id answers -1", kUnregisteredId, [](CDialog& d) { return d.DoModal() != -1; }},
        {"Create of an unknown id fails", kUnregisteredId, [](CDialog& d) { return d.Create() != FALSE; }},
        {"a child of an unknown id fails", kUnregisteredId,
         [&](CDialog& d) { return d.CreateAsChild(&parent, CRect(0, 0, 50, 50)) != FALSE; }},
        {"a child needs a WS_CHILD template", kPopupTemplate.id,
         [&](CDialog& d) { return d.CreateAsChild(&parent, CRect(0, 0, 50, 50)) != FALSE; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page dlg(c.id);
        EXPECT_FALSE(c.make(dlg));
        // A failed creation must leave no trace: no handle, no OnInitDialog call and, after the
        // loop, no opening counted for the id.
        EXPECT_EQ(dlg.GetSafeHwnd(), 0u);
        EXPECT_FALSE(dlg.initialised);
    }
    EXPECT_EQ(ui.TimesOpened(kUnregisteredId), 0);
}

TEST_F(Controls, AChildDialogLiesInsideItsParentAndGoesWithIt)
{
    struct Case {
        const char* what;
        UINT id;
        bool visible; // once the parent is shown
    };
    const Case cases[] = {
        {"a WS_VISIBLE page shows with its parent", kPageTemplate.id, true},
        {"a page without WS_VISIBLE stays hidden", kHiddenPageTemplate.id, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CWnd parent;
        ASSERT_TRUE(parent.Create(nullptr, "parent", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
        Page page(c.id);
        ASSERT_TRUE(page.CreateAsChild(&parent, CRect(10, 20, 210, 120)));
        // The parent is created without WS_VISIBLE, so visibility can be judged only after this
        // call; a page that is shown itself still needs a visible parent.
        parent.ShowWindow(SW_SHOW);
        EXPECT_EQ(page.IsWindowVisible() != FALSE, c.visible);
        EXPECT_TRUE(page.initialised);
        EXPECT_EQ(page.GetParent(), &parent);
        EXPECT_EQ(page.GetTopLevelParent(), &parent);
        EXPECT_EQ(AfxWidget(page)->parentWidget(), AfxWidget(parent));
        CRect r;
        page.GetWindowRect(&r);
        // GetWindowRect answers in screen coordinates. Converting back to the parent's client area
        // must give the rectangle passed to CreateAsChild, wherever the parent stands on the
        // screen.
        parent.ScreenToClient(&r);
        EXPECT_EQ(r, CRect(10, 20, 210, 120));
        EXPECT_EQ(page.GetDlgItem(kEdit)->GetWindowText(), "page");

        // The handle is saved first, because the check after the parent's destruction needs the
        // old value.
        const HWND h = page.GetSafeHwnd();
        parent.DestroyWindow();
        EXPECT_FALSE(IsWindow(h));
    }
}

// The outer dialog's default button is IDOK, so DoModal answering IDOK shows that the key
// travelled from the page's edit to the dialog around it.
TEST_F(Controls, EnterInAChildDialogGoesToTheDialogAroundIt)
{
    ControlsDlg outer;
    Page page;
    ui.OnDialog(kControlsTemplate.id, [&](CDialog& d) {
        ASSERT_TRUE(page.CreateAsChild(&d, CRect(0, 0, 150, 80)));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(AfxWidget(*page.GetDlgItem(kEdit)), &enter);
        // Ends the loop if Enter did not, so that a failure shows as IDCANCEL in place of a test
        // that hangs.
        if (outer.IsModalRunning())
            d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
}

// ---- scroll-bar controls and trackbars ----

enum : int { kBar = 31, kVertTrack, kHorzTrack };

// The orientation styles decide which message the parent gets: the horizontal controls must send
// WM_HSCROLL and the vertical trackbar WM_VSCROLL.
const DLGTEMPLATE kScrollTemplate = {
    9024, "Scrolling", 200, 120, WS_POPUP | WS_CAPTION, "MS Sans Serif", 8,
    {
        {DlgCtrl::ScrollBar, kBar, "", 10, 10, 150, 8, SBS_HORZ},
        {DlgCtrl::Trackbar, kVertTrack, "", 170, 10, 12, 100, TBS_VERT | TBS_NOTICKS},
        {DlgCtrl::Trackbar, kHorzTrack, "", 10, 30, 150, 11, TBS_HORZ | TBS_NOTICKS},
    },
};
[[maybe_unused]] const bool kScrollTemplateRegistered = [] {
    AfxRegisterDialogTemplate(kScrollTemplate);
    return true;
}();

// Logs scroll requests and moves nothing in response. Any change of position a test sees therefore
// comes from the control itself.
class ScrollDlg : public CDialog {
public:
    ScrollDlg() : CDialog(kScrollTemplate.id) {}
    CScrollBar m_bar;
    CSliderCtrl m_vert, m_horz;
    struct Request {
        UINT message, code, position;
        CWnd* source;
        int posThen; // the trackbar's GetPos inside the handler
    };
    // Kept in order of arrival; tests clear it before an action, so that front() is the first
    // request of that action.
    std::vector<Request> requests;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kBar, m_bar);
        DDX_Control(pDX, kVertTrack, m_vert);
        DDX_Control(pDX, kHorzTrack, m_horz);
    }
    // AfxScrollSource turns the handler's pointer into the window that sent the request, which may
    // be a trackbar, and its address is compared with the wrappers. The position is read here and
    // not later, because the tests need to know that a trackbar has already moved when its parent
    // hears of it. Any other source records -1.
    void Record(UINT message, UINT code, UINT pos, CScrollBar* bar)
    {
        CWnd* source = AfxScrollSource(bar);
        const int now = source == &m_vert ? m_vert.GetPos() : source == &m_horz ? m_horz.GetPos() : -1;
        requests.push_back({message, code, pos, source, now});
    }
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) { Record(WM_HSCROLL, code, pos, bar); }
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) { Record(WM_VSCROLL, code, pos, bar); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ScrollDlg, CDialog)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

class ScrollControls : public WindowTest {
protected:
    void WithDialog(const std::function<void(ScrollDlg&)>& body)
    {
        ScrollDlg dlg;
        ui.OnDialog(kScrollTemplate.id, [&](CDialog&) {
            body(dlg);
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
};

TEST_F(ScrollControls, AScrollBarControlKeepsItsStateAndIsDisabledWhenThePageCoversTheRange)
{
    struct Case {
        const char* what;
        int min, max, page, pos;
        int storedPos;
        bool enabled;
    };
    // The last position is max - page + 1. For 0 to 159 with page 80 that is 80, so 120 is pulled
    // back to 80; with page 159 it is 1, and the bar can still move. Page 50 on a range of 10
    // values is cut to 10, which leaves position 0 alone and disables the bar.
    const Case cases[] = {
        {"a position past the last page is pulled back", 0, 159, 80, 120, 80, true},
        {"a negative position goes to the minimum", 0, 159, 80, -5, 0, true},
        {"a page of the whole range leaves one position and no scrolling", 0, 159, 160, 40, 0, false},
        {"a page larger than the range is cut to it", 0, 9, 50, 3, 0, false},
        {"one position short of the whole range can still move", 0, 159, 159, 1, 1, true},
    };
    WithDialog([&](ScrollDlg& dlg) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCROLLINFO set;
            // SIF_DISABLENOSCROLL asks for a bar with nothing to scroll to be disabled and not
            // hidden, hence the check below that it stays visible in every case.
            set.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
            set.nMin = c.min, set.nMax = c.max, set.nPage = UINT(c.page), set.nPos = c.pos;
            EXPECT_EQ(dlg.m_bar.SetScrollInfo(&set, TRUE), c.storedPos);
            SCROLLINFO got;
            ASSERT_TRUE(dlg.m_bar.GetScrollInfo(&got, SIF_ALL));
            EXPECT_EQ(got.nMin, c.min);
            EXPECT_EQ(got.nMax, c.max);
            EXPECT_EQ(int(got.nPage), std::min(c.page, c.max - c.min + 1));
            EXPECT_EQ(got.nPos, c.storedPos);
            EXPECT_EQ(dlg.m_bar.GetScrollPos(), c.storedPos);
            EXPECT_EQ(dlg.m_bar.IsWindowEnabled() != FALSE, c.enabled);
            EXPECT_TRUE(dlg.m_bar.IsWindowVisible());
            int lo = -1, hi = -1;
            dlg.m_bar.GetScrollRange(&lo, &hi);
            EXPECT_EQ(lo, c.min);
            EXPECT_EQ(hi, c.max);
        }
        EXPECT_TRUE(dlg.requests.empty()) << "setting from code sends nothing";
    });
}

TEST_F(ScrollControls, AUserRequestOnAScrollBarReachesTheParentWithTheBarAndTheBarStays)
{
    struct Case {
        const char* what;
        UINT code;
        int position;   // for the thumb
        UINT carried;   // the position the request carries
    };
    // Worked from position 30, page 10 and range 0 to 159: a line gives 29 or 31, a page 20 or 40,
    // and the right end 159 - 10 + 1 = 150.
    const Case cases[] = {
        {"line left", SB_LINELEFT, 0, 29},
        {"line right", SB_LINERIGHT, 0, 31},
        {"page left", SB_PAGELEFT, 0, 20},
        {"page right", SB_PAGERIGHT, 0, 40},
        {"to the left end", SB_LEFT, 0, 0},
        {"to the right end", SB_RIGHT, 0, 150},
        {"thumb dragged", SB_THUMBTRACK, 77, 77},
    };
    WithDialog([&](ScrollDlg& dlg) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCROLLINFO set;
            set.fMask = SIF_ALL;
            // Set afresh for each case, so the carried positions all count from 30.
            set.nMin = 0, set.nMax = 159, set.nPage = 10, set.nPos = 30;
            dlg.m_bar.SetScrollInfo(&set);
            dlg.requests.clear();
            ScrollControl(dlg, kBar, c.code, c.position);
            ASSERT_FALSE(dlg.requests.empty());
            const auto& r = dlg.requests.front();
            EXPECT_EQ(r.message, WM_HSCROLL);
            EXPECT_EQ(r.code, c.code);
            EXPECT_EQ(r.position, c.carried);
            EXPECT_EQ(r.source, &dlg.m_bar) << "the handler gets the bar's wrapper";
            // A single step or jump is one request followed by SB_ENDSCROLL. For a thumb drag the
            // test checks the first request and leaves the number open.
            if (c.code != SB_THUMBTRACK) {
                ASSERT_EQ(dlg.requests.size(), 2u);
                EXPECT_EQ(dlg.requests.back().code, SB_ENDSCROLL);
            }
            // OnHScroll merely records, so the bar must still stand at 30 although the request
            // carried another position.
            EXPECT_EQ(dlg.m_bar.GetScrollPos(), 30) << "only the handler moves the bar";
        }
    });
}

TEST_F(ScrollControls, ATrackbarMovesByItselfAndTellsItsParentOfEveryMove)
{
    WithDialog([&](ScrollDlg& dlg) {
        dlg.m_vert.SetRange(0, 200);
        dlg.m_vert.SetLineSize(1);
        dlg.m_vert.SetPageSize(10);
        dlg.m_vert.SetPos(200);
        dlg.m_horz.SetRange(0, 50);
        dlg.m_horz.SetPos(70);
        EXPECT_EQ(dlg.m_horz.GetPos(), 50) << "kept within the range";
        int lo = -1, hi = -1;
        dlg.m_vert.GetRange(lo, hi);
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 200);
        EXPECT_EQ(dlg.m_vert.GetLineSize(), 1);
        EXPECT_EQ(dlg.m_vert.GetPageSize(), 10);
        EXPECT_TRUE(dlg.requests.empty()) << "setting from code sends nothing";

        struct Case {
            const char* what;
            // A pointer to member lets one table address either slider of the dialog that is open.
            CSliderCtrl ScrollDlg::*slider;
            int id;
            UINT message, code;
            int position;
            int after;
        };
        // The cases build on one another and must keep their order. The vertical trackbar goes
        // from 200 to 120 by the drag, then 119 by a line, 129 by a page of 10 and 0 at the top;
        // the horizontal one goes from 50 to 7 and back to 50.
        const Case cases[] = {
            {"vertical thumb dragged", &ScrollDlg::m_vert, kVertTrack, WM_VSCROLL, TB_THUMBTRACK, 120, 120},
            {"vertical line up", &ScrollDlg::m_vert, kVertTrack, WM_VSCROLL, TB_LINEUP, 0, 119},
            {"vertical page down", &ScrollDlg::m_vert, kVertTrack, WM_VSCROLL, TB_PAGEDOWN, 0, 129},
            {"vertical to the top", &ScrollDlg::m_vert, kVertTrack, WM_VSCROLL, TB_TOP, 0, 0},
            {"horizontal thumb dragged", &ScrollDlg::m_horz, kHorzTrack, WM_HSCROLL, TB_THUMBTRACK, 7, 7},
            {"horizontal to the end", &ScrollDlg::m_horz, kHorzTrack, WM_HSCROLL, TB_BOTTOM, 0, 50},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            dlg.requests.clear();
            ScrollControl(dlg, c.id, c.code, c.position);
            ASSERT_FALSE(dlg.requests.empty());
            const auto& r = dlg.requests.front();
            EXPECT_EQ(r.message, c.message);
            EXPECT_EQ(r.code, c.code);
            EXPECT_EQ(r.source, &(dlg.*c.slider));
            EXPECT_EQ(r.posThen, c.after) << "GetPos in the handler answers the new position";
            EXPECT_EQ((dlg.*c.slider).GetPos(), c.after);
        }

        // The minimum of a vertical trackbar is at the top: the up key moves towards it.
        dlg.m_vert.SetPos(100);
        QWidget* vert = AfxWidget(dlg.m_vert);
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(vert, &up);
        // A plain vertical Qt slider adds a step on the up key, which would give 101; with the
        // minimum at the top, the line size of 1 is subtracted instead.
        EXPECT_EQ(dlg.m_vert.GetPos(), 99);
    });
}

} // namespace
