/*
 * Plays the user's part in window tests. While a fixture lives, its service is the installed one,
 * so message boxes are answered from a list of expectations, file dialogs from a queue, and modal
 * dialogs run in a loop that calls the test's scripts by template id. The input helpers look a
 * control up by id, take its Qt widget and send events or call the widget's own user actions.
 * Posted work is delivered by the pump functions or by the modal loop, so a test pumps before it
 * checks results that arrive that way.
 */
#include "WindowTestSupport.h"

#include "Dialog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <thread>

#include "LayerAccess.h"

namespace {

// A modal loop that no script ends in this time is taken for a hang: the test fails and the
// dialog is ended, so the suite goes on.
constexpr auto kModalLoopLimit = std::chrono::seconds(120);

// Letters and digits have the same code in both key sets, so 'A' (0x41) passes through unchanged;
// a key outside the list gives 0.
int QtKey(UINT vk)
{
    switch (vk) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_SPACE: return Qt::Key_Space;
    case VK_TAB: return Qt::Key_Tab;
    default: return (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9') ? int(vk) : 0;
    }
}

} // namespace

ScriptedWindowUi::ScriptedWindowUi()
{
    boxes_.onUnexpected = [](const std::string& report) { ADD_FAILURE() << report; };
    previous_ = SetUiService(this);
}

ScriptedWindowUi::~ScriptedWindowUi()
{
    // Whatever is still queued at this point was announced by the test but did not happen, and
    // each such box is reported by its text.
    for (const std::string& text : boxes_.PendingExpectations())
        ADD_FAILURE() << "expected message box not shown: \"" << text << "\"";
    if (!fileAnswers_.empty())
        ADD_FAILURE() << fileAnswers_.size() << " expected file dialog(s) not shown";
    SetUiService(previous_);
}

int ScriptedWindowUi::TimesOpened(UINT templateId) const
{
    auto it = opened_.find(templateId);
    return it == opened_.end() ? 0 : it->second;
}

int ScriptedWindowUi::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    return boxes_.MessageBox(text, caption, flags);
}

// Stays here until the dialog's modal state ends. Each round delivers waiting work, then offers
// the idle script a turn if the queue is empty, then sleeps until the next event.
void ScriptedWindowUi::RunModalLoop(CDialog& dlg)
{
    const UINT id = dlg.GetTemplateId();
    // Counted before the script runs, so a script asking TimesOpened during the first opening
    // reads 1.
    ++opened_[id];
    // This script may already end the dialog, and then the loop below is not entered.
    if (auto it = scripts_.find(id); it != scripts_.end() && it->second)
        it->second(dlg);
    // The tick wakes the wait below now and then, so an idle script can look again.
    QTimer tick;
    // Without a 2 ms timer the wait could block for good when no event comes, and the deadline,
    // tested after the wait, would not be reached.
    tick.start(2);
    const auto deadline = std::chrono::steady_clock::now() + kModalLoopLimit;
    while (dlg.IsModalRunning()) {
        DeliverPendingWork();
        // The delivered work may have ended the dialog; the idle script must not be run on it
        // then.
        if (!dlg.IsModalRunning())
            break;
        if (!AfxHasPendingWork()) {
            // Looked up again in every round, so an idle script registered while the dialog is
            // open still takes effect.
            auto it = idle_.find(id);
            if (it != idle_.end() && it->second) {
                it->second(dlg);
                if (!dlg.IsModalRunning())
                    break;
            }
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "modal dialog " << id << " did not end";
            dlg.EndDialog(-1);
        }
    }
}

BOOL ScriptedWindowUi::RunFileDialog(FileDialogRequest& request)
{
    // Recorded before the answer is chosen, so FileDialogs() also lists cancelled and unexpected
    // requests.
    fileRequests_.push_back(request);
    if (fileAnswers_.empty()) {
        ADD_FAILURE() << "unexpected file dialog \"" << request.title << "\"";
        return FALSE;
    }
    // Answers are used in the order they were queued and copied out before the erase destroys the
    // element. With a path and then nullopt queued, the first dialog returns TRUE with the path,
    // the second FALSE, and a third fails the test.
    std::optional<CString> answer = fileAnswers_.front();
    fileAnswers_.erase(fileAnswers_.begin());
    if (!answer)
        return FALSE;
    request.result = *answer;
    return TRUE;
}

WindowTest::~WindowTest()
{
    // This body runs before the members are destroyed, so late messages still find the scripted
    // service and the working folder.
    Pump();
    // Widgets of destroyed windows go now, at the top of the test, outside every handler.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ClickControl(CWnd& dialog, int id)
{
    CWnd* control = dialog.GetDlgItem(id);
    // A failed ASSERT leaves this helper, not the test that called it; the test's next statements
    // still run.
    ASSERT_NE(control, nullptr) << "no control " << id;
    auto* button = qobject_cast<QAbstractButton*>(AfxWidget(*control));
    ASSERT_NE(button, nullptr) << "control " << id << " is no button";
    if (button->isEnabled())
        button->click();
}

namespace {
// The widget that takes the mouse for a control: a scroll area's viewport.
QWidget* MouseTarget(CWnd& dialog, int id)
{
    CWnd* control = dialog.GetDlgItem(id);
    if (!control)
        return nullptr;
    QWidget* w = AfxWidget(*control);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return area->viewport();
    return w;
}

void SendMouse(QWidget* target, QEvent::Type type, int x, int y)
{
    const QPointF at(x, y);
    // The button state is the one after the event: the left button is down after a press or
    // double-click, and none after a release.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}
} // namespace

void ClickControlAt(CWnd& dialog, int id, int x, int y)
{
    QWidget* target = MouseTarget(dialog, id);
    ASSERT_NE(target, nullptr) << "no control " << id;
    if (!target->isEnabled())
        return;
    SendMouse(target, QEvent::MouseButtonPress, x, y);
    SendMouse(target, QEvent::MouseButtonRelease, x, y);
}

void DoubleClickControl(CWnd& dialog, int id, int x, int y)
{
    QWidget* target = MouseTarget(dialog, id);
    ASSERT_NE(target, nullptr) << "no control " << id;
    if (!target->isEnabled())
        return;
    SendMouse(target, QEvent::MouseButtonPress, x, y);
    SendMouse(target, QEvent::MouseButtonRelease, x, y);
    SendMouse(target, QEvent::MouseButtonDblClick, x, y);
    SendMouse(target, QEvent::MouseButtonRelease, x, y);
}

void DoubleClickListLine(CWnd& dialog, int listId, int line)
{
    CWnd* control = dialog.GetDlgItem(listId);
    ASSERT_NE(control, nullptr) << "no control " << listId;
    auto* list = qobject_cast<QListWidget*>(AfxWidget(*control));
    ASSERT_NE(list, nullptr) << "control " << listId << " is no list box";
    // The rectangle is in viewport coordinates, the same ones MouseTarget's widget takes.
    const QPoint at = list->visualItemRect(list->item(line)).center();
    DoubleClickControl(dialog, listId, at.x(), at.y());
}

std::vector<std::string> ListBoxLines(CWnd& dialog, int listId)
{
    std::vector<std::string> lines;
    CWnd* control = dialog.GetDlgItem(listId);
    // ASSERT needs a function returning void, so a missing control is reported with EXPECT and
    // answered with an empty list.
    EXPECT_NE(control, nullptr) << "no control " << listId;
    if (!control)
        return lines;
    const int count = int(control->SendMessage(LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // One extra byte holds the terminating null that LB_GETTEXT writes. For "abc" the buffer
        // has 4 bytes, and the resize below cuts it back to 3.
        std::string line(size_t(control->SendMessage(LB_GETTEXTLEN, WPARAM(i), 0)) + 1, '\0');
        control->SendMessage(LB_GETTEXT, WPARAM(i), LPARAM(line.data()));
        line.resize(line.size() - 1);
        lines.push_back(line);
    }
    return lines;
}

void TypeText(CWnd& dialog, int id, const char* text)
{
    CWnd* control = dialog.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << "no control " << id;
    auto* edit = qobject_cast<QLineEdit*>(AfxWidget(*control));
    ASSERT_NE(edit, nullptr) << "control " << id << " is no edit";
    if (!edit->isEnabled())
        return;
    edit->selectAll();
    // Inserting replaces the selection made above and respects the edit's validator; an empty text
    // clears the field.
    edit->insert(QString::fromUtf8(text));
}

void ScrollControl(CWnd& dialog, int id, UINT code, int position)
{
    CWnd* control = dialog.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << "no control " << id;
    auto* slider = qobject_cast<QAbstractSlider*>(AfxWidget(*control));
    ASSERT_NE(slider, nullptr) << "control " << id << " is no bar or trackbar";
    if (!slider->isEnabled())
        return;
    switch (code) {
    case SB_THUMBTRACK: slider->setSliderPosition(position); return;
    case SB_THUMBPOSITION:
        // Holding the slider down makes the move a drag, and letting go commits the position even
        // when the slider does not track.
        slider->setSliderDown(true);
        slider->setSliderPosition(position);
        slider->setSliderDown(false);
        return;
    case SB_LINELEFT: slider->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case SB_LINERIGHT: slider->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    case SB_PAGELEFT: slider->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case SB_PAGERIGHT: slider->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    case SB_LEFT: slider->triggerAction(QAbstractSlider::SliderToMinimum); return;
    case SB_RIGHT: slider->triggerAction(QAbstractSlider::SliderToMaximum); return;
    default: ADD_FAILURE() << "no user action for request " << code;
    }
}

namespace {
// The events carry a key code but no text, so a letter sent this way can trigger a shortcut but
// types nothing into an edit; TypeText does that.
void SendKey(QWidget* target, UINT vk, UINT modifiers)
{
    Qt::KeyboardModifiers held;
    if (modifiers & MK_CONTROL)
        held |= Qt::ControlModifier;
    if (modifiers & MK_SHIFT)
        held |= Qt::ShiftModifier;
    const int key = QtKey(vk);
    QKeyEvent press(QEvent::KeyPress, key, held);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, held);
    QCoreApplication::sendEvent(target, &release);
}
} // namespace

void PressKey(CWnd& window, UINT vk, UINT modifiers)
{
    QWidget* top = AfxWidget(window);
    ASSERT_NE(top, nullptr);
    QWidget* target = QApplication::focusWidget();
    // The focus widget belongs to the whole application and may sit in another window, whose
    // controls must not get this key.
    if (!target || target->window() != top->window())
        target = top;
    SendKey(target, vk, modifiers);
}

void PressKeyIn(CWnd& dialog, int id, UINT vk)
{
    CWnd* control = dialog.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << "no control " << id;
    SendKey(AfxWidget(*control), vk, 0);
}

void ClickCloseBox(CWnd& window)
{
    if (QWidget* w = AfxWidget(window))
        w->close();
}

void Pump()
{
    AfxPumpMessages();
}

bool PumpUntil(const std::function<bool()>& condition)
{
    // The condition is tested before the first pump, so one that already holds returns true at
    // once. The short sleep in each round gives worker threads time to run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        AfxPumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

COLORREF PixelAt(const CWnd& window, int x, int y)
{
    const QImage& image = AfxBackingImage(window);
    // A point outside the image gives a value that RGB() cannot produce, since its top byte is 0
    // for real colours.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return 0xFFFFFFFFu;
    const QRgb v = image.pixel(x, y);
    // The two formats order their channels differently: an opaque red pixel, 0xFFFF0000 in Qt,
    // becomes 0x000000FF here, and alpha is dropped.
    return RGB(qRed(v), qGreen(v), qBlue(v));
}
