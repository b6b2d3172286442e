// The window layer: message maps and routing, posted messages across threads and into nested
// modal loops, dialog templates, the UI service seam.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "DocView.h"
#include "LayerAccess.h"
#include "PropertySheet.h"
#include "Resources.h"
#include "Thread.h"
#include "WinApp.h"
#include "WindowTestSupport.h"

namespace {

// Exercises the window layer from message maps up to nested modal loops. The tests create real
// windows and dialogs whose handlers append to logs or counters, send or post input, and compare
// the logs. Modal tests set a script or a timer before DoModal, since that call blocks until the
// dialog ends. Tests with a worker thread keep the GUI thread pumping wherever the worker waits
// for it. Dialog templates are registered during static initialisation, so their ids are known
// before a test runs.
constexpr UINT WM_PING = WM_USER + 1;
constexpr UINT WM_UNHANDLED = WM_USER + 2;
constexpr UINT WM_COUNT = WM_USER + 5;

class BaseWnd : public CWnd {
public:
    // The order of handler calls, shared by the derived class, so one log shows which class
    // answered.
    std::vector<std::string> calls;
    UINT lastRangeId = 0;

protected:
    LRESULT OnPing(WPARAM w, LPARAM l)
    {
        calls.push_back("base ping");
        // Depends on both parameters, so the sender can check that they arrive and that the result
        // comes back: 2 and 3 give 5.
        return LRESULT(w) + l;
    }
    void OnCommand100() { calls.push_back("base 100"); }
    // One handler serves the whole range and is told which id was sent.
    void OnRange(UINT id)
    {
        calls.push_back("range");
        lastRangeId = id;
    }
    DECLARE_MESSAGE_MAP()
};

// The range includes both ends, so 200 to 205 are six commands.
BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
    ON_MESSAGE(WM_PING, OnPing)
    ON_COMMAND(100, OnCommand100)
    ON_COMMAND_RANGE(200, 205, OnRange)
END_MESSAGE_MAP()

class DerivedWnd : public BaseWnd {
protected:
    // This hides the base handler rather than overriding it. It runs because the derived map has
    // its own entry for the message and that map is searched first.
    LRESULT OnPing(WPARAM w, LPARAM)
    {
        calls.push_back("derived ping");
        return LRESULT(w) * 10;
    }
    DECLARE_MESSAGE_MAP()
};

// Naming BaseWnd as the parent map is what lets commands missing here be found there.
BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
    ON_MESSAGE(WM_PING, OnPing)
END_MESSAGE_MAP()

CRect Box(int w, int h)
{
    return CRect(0, 0, w, h);
}

TEST(MessageMap, HandlersRunAtOnceAndDerivedEntriesComeFirst)
{
    BaseWnd base;
    DerivedWnd derived;
    ASSERT_TRUE(base.Create(nullptr, "base", WS_OVERLAPPED, Box(40, 30), nullptr, 0));
    ASSERT_TRUE(derived.Create(nullptr, "derived", WS_OVERLAPPED, Box(40, 30), nullptr, 0));

    EXPECT_EQ(base.SendMessage(WM_PING, 2, 3), 5);
    EXPECT_EQ(derived.SendMessage(WM_PING, 2, 3), 20);
    // No map has an entry for this message, and the default answer is 0.
    EXPECT_EQ(derived.SendMessage(WM_UNHANDLED, 2, 3), 0);
    // Entries the derived map lacks come from the base map.
    derived.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0), 0);
    // The low word of the parameter is the command id; a high word of 0 marks a menu command. 203
    // falls within the range 200 to 205.
    derived.SendMessage(WM_COMMAND, MAKEWPARAM(203, 0), 0);
    EXPECT_EQ(derived.lastRangeId, 203u);
    EXPECT_EQ(derived.calls, (std::vector<std::string>{"derived ping", "base 100", "range"}));
    EXPECT_EQ(base.calls, (std::vector<std::string>{"base ping"}));
}

// ---- command routing ----

class RouteDoc : public CDocument {
public:
    // Document, view and frame write to one log owned by the test. It has to be set before the
    // first command, since the handlers use it unchecked.
    std::vector<std::string>* log = nullptr;

protected:
    void OnDocCommand() { log->push_back("doc 1001"); }
    void OnBoth() { log->push_back("doc 1005"); }
    // The document has no command handler for this id; it just disables a command that the frame
    // handles.
    void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    // Sets the check mark and says nothing about enabling, so the command keeps the state that its
    // handler gives it.
    void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

// 1005 is also in the view's map, which tests who comes first. 1002 and 1003 have just update
// entries here; their commands are handled by the frame.
BEGIN_MESSAGE_MAP(RouteDoc, CDocument)
    ON_COMMAND(1001, OnDocCommand)
    ON_COMMAND(1005, OnBoth)
    ON_UPDATE_COMMAND_UI(1002, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(1003, OnUpdateChecked)
END_MESSAGE_MAP()

class RouteView : public CView {
public:
    std::vector<std::string>* log = nullptr;

protected:
    void OnViewCommand() { log->push_back("view 1000"); }
    void OnBoth() { log->push_back("view 1005"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RouteView, CView)
    ON_COMMAND(1000, OnViewCommand)
    ON_COMMAND(1005, OnBoth)
END_MESSAGE_MAP()

class RouteFrame : public CFrameWnd {
public:
    std::vector<std::string>* log = nullptr;

protected:
    // Must not run in the test: the document's update handler disables 1002 before the command
    // gets here.
    void OnDisabledCommand() { log->push_back("frame 1002"); }
    void OnFrameCommand() { log->push_back("frame 1003"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RouteFrame, CFrameWnd)
    ON_COMMAND(1002, OnDisabledCommand)
    ON_COMMAND(1003, OnFrameCommand)
END_MESSAGE_MAP()

TEST(CommandRouting, ViewThenDocumentThenFrameAndDisabledCommandsAreDropped)
{
    std::vector<std::string> log;
    RouteFrame frame;
    RouteView view;
    RouteDoc doc;
    // log is declared before the three objects, so it outlives them.
    frame.log = view.log = doc.log = &log;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, Box(200, 150)));
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, Box(200, 150), &frame, 0));
    // Both links are needed for the route: the frame passes a command to its active view, and the
    // view passes what it doesn't handle to its document.
    doc.AddView(&view);
    frame.SetActiveView(&view);

    struct Case {
        const char* what;
        UINT id;
        bool enabled;
        int check;
        const char* ran; // the handler that runs, or none
    };
    const Case cases[] = {
        {"the view's own command", 1000, true, 0, "view 1000"},
        {"a command only the document handles", 1001, true, 0, "doc 1001"},
        {"the document's update handler disables the frame's command", 1002, false, 0, nullptr},
        {"an update handler that only checks leaves it enabled", 1003, true, 1, "frame 1003"},
        {"no handler anywhere: shown disabled, does nothing", 1004, false, 0, nullptr},
        {"view and document both handle it: the view wins", 1005, true, 0, "view 1005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // Starts at -1, a value no case expects, so the call has to write a result even for a
        // command that nobody handles.
        int check = -1;
        EXPECT_EQ(frame.IsCommandEnabled(c.id, &check) != FALSE, c.enabled);
        EXPECT_EQ(check, c.check);
        // A menu command arrives as WM_COMMAND with no control.
        frame.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        // Comparing the whole log also shows that the route stops at the first handler: for 1005
        // the document's entry must be absent.
        if (c.ran)
            EXPECT_EQ(log, std::vector<std::string>{c.ran});
        else
            EXPECT_TRUE(log.empty());
    }
    // Unlinks the two before the locals are destroyed; doc, declared last, goes first.
    doc.RemoveView(&view);
}

// ---- posted messages ----

const DLGTEMPLATE kOuterTemplate = {9001, "Outer", 100, 60, WS_POPUP | WS_CAPTION, "MS Sans Serif", 8, {}};
const DLGTEMPLATE kInnerTemplate = {9002, "Inner", 80, 40, WS_POPUP | WS_CAPTION, "MS Sans Serif", 8, {}};

// Counts the posted messages, and opens a second dialog from inside the handler of the first one,
// so that the others arrive while that handler is still on the stack.
class CountingDlg : public CDialog {
public:
    CountingDlg() : CDialog(kOuterTemplate.id) {}
    std::vector<WPARAM> received;
    // The thread each message was handled on, to be compared with the GUI thread.
    std::vector<std::thread::id> threads;
    // The number of messages after which the dialog ends itself. It must be set before DoModal.
    int total = 0;
    int innerResult = 0;

protected:
    LRESULT OnCount(WPARAM w, LPARAM)
    {
        received.push_back(w);
        threads.push_back(std::this_thread::get_id());
        // With 100 messages this happens in a handler call nested in the inner dialog's loop.
        // EndDialog marks this dialog as ended there, but its DoModal can't return until the inner
        // one has.
        if (int(received.size()) == total)
            EndDialog(IDOK);
        if (w == 0) {
            // The rest of the messages arrive while this nested loop runs.
            CDialog inner(kInnerTemplate.id, this);
            // Blocks until the test's idle callback ends the inner dialog, so the handler for
            // message 0 finishes last.
            innerResult = int(inner.DoModal());
        }
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingDlg, CDialog)
    ON_MESSAGE(WM_COUNT, OnCount)
END_MESSAGE_MAP()

class PostedMessages : public WindowTest {};

TEST_F(PostedMessages, FromAnotherThreadArriveInOrderInsideNestedModalLoops)
{
    CountingDlg dlg;
    dlg.total = 100;
    std::unique_ptr<CWinThread> worker;
    ui.OnDialog(kOuterTemplate.id, [&](CDialog& d) {
        // The worker gets the handle by value and leaves the dialog object itself to the GUI
        // thread.
        const HWND h = d.GetSafeHwnd();
        worker = AfxBeginThread([h] {
            for (int i = 0; i < 100; ++i)
                ::PostMessage(h, WM_COUNT, WPARAM(i), 0);
            return 1u;
        });
    });
    bool outerEndedWhileInnerOpen = false;
    // Runs again and again while the inner dialog is idle, and closes it once all 100 messages are
    // in. Closing it sooner would let the rest arrive in the outer loop, which is not what is
    // being tested.
    ui.WhileIdle(kInnerTemplate.id, [&](CDialog& inner) {
        if (dlg.received.size() == 100) {
            // The outer dialog has ended, but it waits for the inner loop to return.
            outerEndedWhileInnerOpen = dlg.HasEnded() && dlg.GetSafeHwnd() != 0;
            inner.EndDialog(IDCANCEL);
        }
    });

    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The worker has posted everything by now; joining it makes sure it is finished before its
    // object goes away.
    worker->Join();
    ASSERT_EQ(dlg.received.size(), 100u);
    // Message i carries i, so equality at every index proves both the order and that none was lost
    // or doubled.
    for (size_t i = 0; i < dlg.received.size(); ++i)
        EXPECT_EQ(dlg.received[i], i);
    // Handlers run on the thread that owns the window, whichever thread posted.
    for (std::thread::id t : dlg.threads)
        EXPECT_EQ(t, std::this_thread::get_id());
    EXPECT_TRUE(outerEndedWhileInnerOpen);
    EXPECT_EQ(dlg.innerResult, IDCANCEL);
}

// All of them waiting before the first is delivered: the nested loop of the first one's handler
// must still deliver the rest.
TEST_F(PostedMessages, QueuedBeforeTheFirstIsDeliveredArriveInsideItsNestedLoop)
{
    CountingDlg dlg;
    dlg.total = 100;
    // Posted from the GUI thread within the script, so no message can be delivered before all of
    // them are queued.
    ui.OnDialog(kOuterTemplate.id, [&](CDialog& d) {
        // A paint waits behind them too.
        d.Invalidate(TRUE);
        for (int i = 0; i < 100; ++i)
            ::PostMessage(d.GetSafeHwnd(), WM_COUNT, WPARAM(i), 0);
    });
    ui.WhileIdle(kInnerTemplate.id, [&](CDialog& inner) {
        if (dlg.received.size() == 100)
            inner.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.received.size(), 100u);
    EXPECT_EQ(dlg.innerResult, IDCANCEL);
}

TEST_F(PostedMessages, ToADestroyedWindowAreDropped)
{
    BaseWnd w;
    ASSERT_TRUE(w.Create(nullptr, "w", WS_OVERLAPPED, Box(20, 20), nullptr, 0));
    // Kept apart because the window object gives up its handle when it is destroyed, and the old
    // value is needed afterwards.
    const HWND h = w.GetSafeHwnd();
    EXPECT_TRUE(::PostMessage(h, WM_PING, 1, 1));
    w.DestroyWindow();
    Pump(); // the message queued before the window went is not delivered
    EXPECT_TRUE(w.calls.empty());
    // A handle whose window is gone is refused at once, unlike the first post, which was accepted
    // and later dropped.
    EXPECT_FALSE(::PostMessage(h, WM_PING, 1, 1));
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(PostedMessages, SendFromAnotherThreadRunsOnTheGuiThreadAndWaits)
{
    BaseWnd w;
    ASSERT_TRUE(w.Create(nullptr, "w", WS_OVERLAPPED, Box(20, 20), nullptr, 0));
    const HWND h = w.GetSafeHwnd();
    // Written by the worker and read here. -1 differs from the expected 4 + 5 = 9, so a call that
    // did nothing shows.
    std::atomic<LRESULT> result{-1};
    auto worker = AfxBeginThread([h, &result] {
        result = ::SendMessage(h, WM_PING, 4, 5);
        return 1u;
    });
    // The worker is blocked in SendMessage until this thread handles the message. Joining without
    // pumping first would leave both waiting for each other.
    ASSERT_TRUE(PumpUntil([&] { return worker->HasEnded(); }));
    worker->Join();
    EXPECT_EQ(result.load(), 9);
    EXPECT_EQ(w.calls, std::vector<std::string>{"base ping"});
}

// ---- dialogs ----

const DLGTEMPLATE kPlacementTemplate = {
    9010, "Placement", 204, 159, WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Sans Serif", 8,
    {
        {DlgCtrl::Frame, 10, "", 22, 25, 154, 90, SS_ETCHEDFRAME},
        {DlgCtrl::PushButton, 11, "Odd", 3, 4, 5, 12},
        {DlgCtrl::Edit, 12, "", 73, 6, 58, 12, ES_CENTER},
        {DlgCtrl::DefPushButton, IDOK, "OK", 20, 130, 40, 14},
        {DlgCtrl::PushButton, IDCANCEL, "Cancel", 100, 130, 40, 14},
        {DlgCtrl::ComboBox, 13, "", 20, 100, 60, 60, CBS_DROPDOWNLIST},
    },
};

// The test templates are registered before any test runs, as the program registers its own.
[[maybe_unused]] const bool kTemplatesRegistered = [] {
    for (const DLGTEMPLATE* t : {&kOuterTemplate, &kInnerTemplate, &kPlacementTemplate})
        AfxRegisterDialogTemplate(*t);
    return true;
}();

class TemplateDlg : public CDialog {
public:
    TemplateDlg() : CDialog(kPlacementTemplate.id) {}
    int updates = 0;
    // The value of updates right after each setter call, which shows whether the notification came
    // before the setter returned.
    std::vector<int> updatesSeenWhenSetterReturned;
    CComboBox m_combo;
    std::vector<int> selectionsAtCloseUp;

protected:
    // Attaches the combo box, so m_combo can be used from the dialog's start-up on.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 13, m_combo); }
    void OnEditUpdate() { ++updates; }
    // Reads the selection at the moment of the notification, to prove that the choice is already
    // in place.
    void OnCloseUp() { selectionsAtCloseUp.push_back(m_combo.GetCurSel()); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TemplateDlg, CDialog)
    ON_EN_UPDATE(12, OnEditUpdate)
    ON_CBN_CLOSEUP(13, OnCloseUp)
END_MESSAGE_MAP()

CRect ClientRectOf(CDialog& dlg, int id)
{
    // GetWindowRect answers in screen coordinates; they are converted so that the result doesn't
    // depend on where the dialog stands.
    CRect r;
    dlg.GetDlgItem(id)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
}

class Dialogs : public WindowTest {};

TEST_F(Dialogs, ControlsArePlacedInTheBaseUnitsOfTheFontTheyAreDrawnWith)
{
    // The base units of the dialogs' font: its letters' average width rounded, a line's height.
    const QFont font = QApplication::font();
    const QFontMetricsF fm(font);
    // The width of all 52 letters, rounded up to whole pixels before the average is taken.
    const int letters = int(std::ceil(fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
    // Integer form of letters / 52 rounded to nearest. A width of 364 gives 364 / 26 = 14, then
    // (14 + 1) / 2 = 7.
    const int bx = (letters / 26 + 1) / 2;
    const int by = int(std::ceil(fm.height()));
    EXPECT_EQ(DialogBaseUnitX(), bx);
    EXPECT_EQ(DialogBaseUnitY(), by);
    // The font the dependencies install: 7 x 14, where the frame's 22, 154 and 90 units land on
    // halves (38.5, 269.5, 157.5) that round away from zero.
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    // The exact pixel numbers hold for this font alone; with another one the general formulas
    // below are still checked.
    if (QFontInfo(font).family() == "Liberation Sans") {
        EXPECT_EQ(bx, 7);
        EXPECT_EQ(by, 14);
    }
    // Computes dlu * base / per in integers with halves rounded up: 22 units at base 7 are 38.5,
    // and (2 * 22 * 7 + 4) / 8 gives 39. It holds for positive values, where up is also away from
    // zero.
    const auto px = [](int dlu, int base, int per) { return (2 * dlu * base + per) / (2 * per); };
    TemplateDlg dlg;
    ui.OnDialog(kPlacementTemplate.id, [&](CDialog& d) {
        CRect client;
        d.GetClientRect(&client);
        EXPECT_EQ(client, CRect(0, 0, px(204, bx, 4), px(159, by, 8)));
        const int fx = px(22, bx, 4), fy = px(25, by, 8);
        // Position and size are converted separately. The frame's right edge is 39 + 270 = 309,
        // while converting 22 + 154 = 176 units in one go would give 308.
        EXPECT_EQ(ClientRectOf(dlg, 10), CRect(fx, fy, fx + px(154, bx, 4), fy + px(90, by, 8)));
        if (bx == 7 && by == 14) {
            EXPECT_EQ(ClientRectOf(dlg, 10), CRect(39, 44, 39 + 270, 44 + 158));
        }
        // At 7 x 14 this button's left edge and width round down from 5.25 to 5 and up from 8.75
        // to 9.
        const int bxl = px(3, bx, 4), byl = px(4, by, 8);
        EXPECT_EQ(ClientRectOf(dlg, 11), CRect(bxl, byl, bxl + px(5, bx, 4), byl + px(12, by, 8)));
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(Dialogs, SettingAnEditsTextNotifiesBeforeTheSetterReturnsEvenWhenUnchanged)
{
    TemplateDlg dlg;
    ui.OnDialog(kPlacementTemplate.id, [&](CDialog& d) {
        CWnd* edit = d.GetDlgItem(12);
        edit->SetWindowText("42");
        // Taken with no pumping in between, so a notification that was merely queued would not be
        // counted.
        dlg.updatesSeenWhenSetterReturned.push_back(dlg.updates);
        edit->SetWindowText("42");
        dlg.updatesSeenWhenSetterReturned.push_back(dlg.updates);
        EXPECT_EQ(edit->GetWindowText(), "42");
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    // The second entry is 2 because setting the same text again notifies as well; the first is 1
    // because making the dialog sends nothing.
    EXPECT_EQ(dlg.updatesSeenWhenSetterReturned, (std::vector<int>{1, 2}));
}

TEST_F(Dialogs, ADropDownListTellsItsDialogWhenItClosesWithTheChoiceAlreadyMade)
{
    TemplateDlg dlg;
    ui.OnDialog(kPlacementTemplate.id, [&](CDialog& d) {
        for (const char* item : {"Layer 0", "Layer 1", "Layer 2"})
            dlg.m_combo.AddString(item);
        EXPECT_EQ(dlg.m_combo.GetCurSel(), CB_ERR); // no selection until one is set
        dlg.m_combo.SetCurSel(0);                    // sends nothing
        auto* combo = qobject_cast<QComboBox*>(AfxWidget(dlg.m_combo));
        ASSERT_NE(combo, nullptr);
        combo->showPopup();
        // Moves the highlight in the open list to the third item. The choice is made by the Return
        // key that follows.
        combo->view()->setCurrentIndex(combo->model()->index(2, 0));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(combo->view(), &enter);
        // Lets anything the closing list has queued reach the dialog before it ends.
        Pump();
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    // One entry shows that the list reported closing once, and its value 2 that the new selection
    // could already be read.
    EXPECT_EQ(dlg.selectionsAtCloseUp, std::vector<int>{2});
}

TEST_F(Dialogs, EnterEscapeAndTheCloseBoxEndAPlainDialog)
{
    struct Case {
        const char* what;
        std::function<void(CDialog&)> act;
        INT_PTR result;
    };
    const Case cases[] = {
        {"Enter presses the default button", [](CDialog& d) { PressKey(d, VK_RETURN); }, IDOK},
        {"Esc cancels", [](CDialog& d) { PressKey(d, VK_ESCAPE); }, IDCANCEL},
        {"the close box cancels", [](CDialog& d) { ClickCloseBox(d); }, IDCANCEL},
        {"a click on Cancel", [](CDialog& d) { ClickControl(d, IDCANCEL); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for every case, so no ended state is carried over from the one before.
        TemplateDlg dlg;
        ui.OnDialog(kPlacementTemplate.id, c.act);
        EXPECT_EQ(dlg.DoModal(), c.result);
    }
}

// ---- the UI service seam ----

TEST(UiService, ScriptedServiceRecordsBoxesAndFailsOnAnUnexpectedOne)
{
    {
        // The block ends this service's life before the second one is made below.
        ScriptedWindowUi ui;
        ui.Expect("Memory Allocation Error");
        // From a worker thread too: the script answers there.
        auto worker = AfxBeginThread([] { return unsigned(AfxMessageBox("Memory Allocation Error")); });
        // Joining directly works here, with no pumping, because the script answers on the worker
        // itself and needs nothing from this thread.
        EXPECT_EQ(worker->Join(), unsigned(IDOK));
        const auto boxes = ui.Boxes().Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Quintara");
        // The default flags. MB_OK is 0, so the icon is all that shows in the value.
        EXPECT_EQ(boxes[0].flags, MB_ICONEXCLAMATION);
    }
    // Passes when the block causes exactly one non-fatal failure containing the given text, and
    // keeps that failure from counting against this test.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedWindowUi ui;
            AfxMessageBox("Nobody expects this");
        },
        "unexpected message box: \"Nobody expects this\"");
}

TEST(UiService, RealBoxAskedOnAWorkerIsShownByTheGuiThreadWhileTheWorkerWaits)
{
    QtUiService real;
    // The earlier service is kept and put back at the end, before real goes out of scope.
    IUiService* previous = SetUiService(&real);
    std::thread::id shownOn;
    QString caption, text;
    // Answers the box once the GUI thread shows it.
    QTimer answer;
    // Polls, because the box appears at some later moment while the test is pumping. Ticks without
    // a message box in front do nothing.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownOn = std::this_thread::get_id();
        caption = box->windowTitle();
        text = box->text();
        // Cancel rather than OK, so the result shows that the answer travels back to the worker.
        box->button(QMessageBox::Cancel)->click();
    });
    answer.start(5);
    auto worker = AfxBeginThread([] { return unsigned(AppMessageBox("Stop now?", "Run", MB_OKCANCEL)); });
    // The box is shown by this thread's loop, so it has to be pumped until the worker ends; the
    // join after it then returns at once.
    ASSERT_TRUE(PumpUntil([&] { return worker->HasEnded(); }));
    EXPECT_EQ(worker->Join(), unsigned(IDCANCEL));
    SetUiService(previous);
    EXPECT_EQ(shownOn, std::this_thread::get_id());
    EXPECT_EQ(caption, "Run");
    EXPECT_EQ(text, "Stop now?");
}

// ---- the modal rule ----

enum : int { kModelessButton = 31 };
const DLGTEMPLATE kModelessTemplate = {
    9003, "Modeless", 100, 60, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, "MS Sans Serif", 8,
    {{DlgCtrl::PushButton, kModelessButton, "Switch", 10, 10, 50, 14}},
};
const DLGTEMPLATE kModalTemplate = {9004, "Modal", 80, 40, WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Sans Serif", 8,
                                    {{DlgCtrl::DefPushButton, IDOK, "OK", 10, 10, 40, 14}}};
[[maybe_unused]] const bool kModalTemplatesRegistered = [] {
    AfxRegisterDialogTemplate(kModelessTemplate);
    AfxRegisterDialogTemplate(kModalTemplate);
    return true;
}();

class ModelessDlg : public CDialog {
public:
    ModelessDlg() : CDialog(kModelessTemplate.id) {}
    int clicks = 0;

protected:
    void OnSwitch() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ModelessDlg, CDialog)
    ON_BN_CLICKED(kModelessButton, OnSwitch)
END_MESSAGE_MAP()

class ClosingFrame : public CFrameWnd {
public:
    int closes = 0;

protected:
    // Counts and doesn't call the base class, so the frame stays open and can be clicked again.
    void OnClose() { ++closes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClosingFrame, CFrameWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

// While a dialog's or a message box's real loop runs, the modeless window's button and the main
// window's close box do nothing; before and after, both work.
TEST(ModalRule, NoOtherWindowTakesInputWhileAModalLoopRuns)
{
    QtUiService real;
    IUiService* previous = SetUiService(&real);
    ClosingFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, Box(200, 150)));
    ModelessDlg modeless;
    ASSERT_TRUE(modeless.Create(&frame));
    // One attempt at each way in. Pumping afterwards lets an input that was queued take effect
    // before the counters are read.
    const auto tryEverything = [&] {
        ClickControl(modeless, kModelessButton);
        ClickCloseBox(frame);
        ClickCloseBox(modeless);
        Pump();
    };

    // The attempts run inside the loop of the dialog, then inside a box it shows.
    CDialog modal(kModalTemplate.id, &frame);
    // step goes from 0 to 1 inside the dialog's loop and to 2 inside the box, so each part runs
    // once. The counters start at -1, which a part that did not run would leave in place.
    int step = 0, clicksInLoop = -1, closesInLoop = -1, clicksInBox = -1, closesInBox = -1;
    bool modelessEnabledInBox = true;
    // A timer's slot is not entered again while it runs, so the box has its own.
    QTimer inBox;
    QObject::connect(&inBox, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Waits for the box to be in front and acts on it once; tryEverything pumps, and further
        // ticks must not start it again.
        if (!box || step != 1)
            return;
        step = 2;
        tryEverything();
        clicksInBox = modeless.clicks;
        closesInBox = frame.closes;
        modelessEnabledInBox = modeless.IsWindowEnabled() != FALSE;
        box->button(QMessageBox::Ok)->click();
    });
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // The timer starts before DoModal, so early ticks may come before the loop runs and are
        // skipped.
        if (step != 0 || !modal.IsModalRunning())
            return;
        step = 1;
        tryEverything();
        clicksInLoop = modeless.clicks;
        closesInLoop = frame.closes;
        // Has to start before AppMessageBox, which doesn't return until the box is answered.
        inBox.start(5);
        AppMessageBox("Inside", "Box", MB_OK);
        inBox.stop();
        modal.EndDialog(IDOK);
    });
    driver.start(5);
    EXPECT_EQ(modal.DoModal(), IDOK);
    driver.stop();
    // Proves that both the dialog's part and the box's part were reached, so the zeros below mean
    // something.
    EXPECT_EQ(step, 2);
    EXPECT_EQ(clicksInLoop, 0);
    EXPECT_EQ(closesInLoop, 0);
    EXPECT_EQ(clicksInBox, 0);
    EXPECT_EQ(closesInBox, 0);
    EXPECT_FALSE(modelessEnabledInBox);

    // After the loop the same input works again.
    tryEverything();
    // Exactly 1: the clicks tried during the modal loops were dropped, not saved up and delivered
    // afterwards.
    EXPECT_EQ(modeless.clicks, 1);
    EXPECT_EQ(frame.closes, 1);
    EXPECT_TRUE(frame.IsWindowEnabled());
    modeless.DestroyWindow();
    frame.DestroyWindow();
    SetUiService(previous);
}

// ---- keys under a modal loop ----

const DLGTEMPLATE kFirstKeyPage = {9005, "First", 120, 50, WS_CHILD | WS_CAPTION, "MS Sans Serif", 8, {}};
const DLGTEMPLATE kSecondKeyPage = {9006, "Second", 120, 50, WS_CHILD | WS_CAPTION, "MS Sans Serif", 8, {}};
[[maybe_unused]] const bool kKeyPagesRegistered = [] {
    AfxRegisterDialogTemplate(kFirstKeyPage);
    AfxRegisterDialogTemplate(kSecondKeyPage);
    return true;
}();

// A modeless dialog that counts what Enter and Esc ask of it.
class KeyedModeless : public CDialog {
public:
    KeyedModeless() : CDialog(kModelessTemplate.id) {}
    int oks = 0, cancels = 0;

protected:
    // Neither handler calls the base class, so the dialog stays open and can count further keys.
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }
};

// A window of its own drawing that records the keys it gets.
class KeyLogWnd : public CWnd {
public:
    std::vector<WPARAM> keys;

protected:
    // Records the key code and answers 0, the usual reply for a key message that was handled.
    LRESULT OnKey(WPARAM vk, LPARAM)
    {
        keys.push_back(vk);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyLogWnd, CWnd)
    ON_MESSAGE(WM_KEYDOWN, OnKey)
END_MESSAGE_MAP()

// A dialog shown over a sheet keeps every key from the windows it disables: the sheet (as if
// the user had clicked it to the front), a modeless dialog and a window of the program's own
// drawing take none of Escape, Return, Ctrl+Tab or a letter. When it closes, the sheet takes
// keys again and the others still do not; after the sheet, they all do.
TEST_F(Dialogs, KeysGoOnlyToTheWindowOfTheInnermostModalLoop)
{
    KeyLogWnd drawn;
    ASSERT_TRUE(drawn.Create(nullptr, "drawn", WS_OVERLAPPED, Box(60, 40), nullptr, 0));
    KeyedModeless modeless;
    ASSERT_TRUE(modeless.Create(nullptr));
    CPropertyPage first(kFirstKeyPage.id), second(kSecondKeyPage.id);
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&first);
    sheet.AddPage(&second);

    // Each key has an effect of its own to look for: Escape and Return would end a dialog,
    // Ctrl+Tab would turn a page, and the letter would show in the drawn window's log.
    const struct {
        UINT vk;
        UINT modifiers;
    } keys[] = {{VK_ESCAPE, 0}, {VK_RETURN, 0}, {VK_TAB, MK_CONTROL}, {'A', 0}};
    const auto pressAll = [&](CWnd& window) {
        for (const auto& k : keys)
            PressKey(window, k.vk, k.modifiers);
        Pump();
    };
    // Starts as true, the failing value, so the check also fails if the inner script does not run.
    bool sheetEnded = true;
    int pageInLoop = -1, pageAfter = -1, innerResult = 0;
    // Set now but run later, when the sheet's own script below opens the inner dialog.
    ui.OnDialog(kModalTemplate.id, [&](CDialog& inner) {
        EXPECT_FALSE(sheet.IsWindowEnabled());
        pressAll(sheet);
        pressAll(modeless);
        pressAll(drawn);
        sheetEnded = sheet.HasEnded();
        pageInLoop = sheet.GetActiveIndex();
        // Return goes to the dialog in front and presses its default button, which ends the inner
        // loop with IDOK.
        PressKey(inner, VK_RETURN);
    });
    ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog&) {
        CDialog inner(kModalTemplate.id, &sheet);
        innerResult = int(inner.DoModal());
        EXPECT_TRUE(sheet.IsModalRunning()) << "the sheet outlives the loop over it";
        pressAll(modeless);
        pressAll(drawn);
        // The sheet is the innermost loop again, so the same key that was ignored before now turns
        // page 0 to page 1.
        PressKey(sheet, VK_TAB, MK_CONTROL);
        pageAfter = sheet.GetActiveIndex();
        // Ends the sheet, hence the IDCANCEL from its DoModal.
        PressKey(sheet, VK_ESCAPE);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(innerResult, IDOK) << "Return reaches the dialog in front";
    EXPECT_FALSE(sheetEnded) << "Escape or Return on the sheet behind ended it";
    EXPECT_EQ(pageInLoop, 0) << "Ctrl+Tab turned a page of the sheet behind";
    EXPECT_EQ(pageAfter, 1);
    EXPECT_EQ(modeless.oks + modeless.cancels, 0);
    EXPECT_TRUE(drawn.keys.empty());

    // With no modal loop left, the same keys do arrive, which shows that the earlier silence came
    // from the loops and not from windows that are deaf to keys.
    pressAll(modeless);
    pressAll(drawn);
    EXPECT_EQ(modeless.oks, 1);
    EXPECT_EQ(modeless.cancels, 1);
    // Each key once, in the order of the table; the strokes sent during the loops have not been
    // kept.
    EXPECT_EQ(drawn.keys, (std::vector<WPARAM>{VK_ESCAPE, VK_RETURN, VK_TAB, 'A'}));
    modeless.DestroyWindow();
    drawn.DestroyWindow();
}

// OK is the default button, so Return with the focus elsewhere would end the dialog with IDOK.
const DLGTEMPLATE kTwoButtonTemplate = {9007, "Two buttons", 120, 40, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                        "MS Sans Serif", 8,
                                        {{DlgCtrl::DefPushButton, IDOK, "OK", 10, 10, 40, 14},
                                         {DlgCtrl::PushButton, IDCANCEL, "Cancel", 60, 10, 40, 14}}};
[[maybe_unused]] const bool kTwoButtonTemplateRegistered = [] {
    AfxRegisterDialogTemplate(kTwoButtonTemplate);
    return true;
}();

// Enter on a focused push button clicks that button, not the default one: Tab to Cancel and
// Enter must not be OK (on the parameter sheet OK writes the file).
TEST_F(Dialogs, EnterOnAFocusedButtonClicksThatButton)
{
    // Cancel is the telling case, since a Return that went to the default button would give IDOK.
    // The OK case checks that the default button still works when it has the focus itself.
    const struct {
        int focused;
        INT_PTR result;
    } cases[] = {{IDCANCEL, IDCANCEL}, {IDOK, IDOK}};
    for (const auto& c : cases) {
        ui.OnDialog(kTwoButtonTemplate.id, [&](CDialog& dlg) { PressKeyIn(dlg, c.focused, VK_RETURN); });
        CDialog dlg(kTwoButtonTemplate.id);
        EXPECT_EQ(dlg.DoModal(), c.result) << "Enter on " << c.focused;
    }

    // The same rule on a property sheet, whose buttons come from the sheet and not from a template
    // of this test.
    CPropertyPage page(kFirstKeyPage.id);
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&page);
    ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& dlg) { PressKeyIn(dlg, IDCANCEL, VK_RETURN); });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL) << "Enter on the sheet's Cancel";
}

} // namespace
