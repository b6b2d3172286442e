// Window tests: a scripted UI service that answers message boxes, file dialogs and drives modal
// dialogs, a fixture with its own folder, and a few input helpers that go the way user input
// goes (through the Qt widgets and the layer's key handling). Tests run offscreen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "UiService.h"

class QImage;

class ScriptedWindowUi : public IWindowUiService {
public:
    using DialogScript = std::function<void(CDialog&)>;

    // Installs itself; unexpected boxes and file dialogs fail the test, and so do expectations
    // left unmet at the end.
    ScriptedWindowUi();
    ~ScriptedWindowUi() override;
    ScriptedWindowUi(const ScriptedWindowUi&) = delete;
    ScriptedWindowUi& operator=(const ScriptedWindowUi&) = delete;

    void Expect(const std::string& text, int answer = IDOK) { boxes_.Expect(text, answer); }
    ScriptedUiService& Boxes() { return boxes_; }

    // Runs each time a dialog of the template enters its modal loop (after OnInitDialog).
    void OnDialog(UINT templateId, DialogScript script) { scripts_[templateId] = std::move(script); }
    // Runs whenever that dialog's loop has nothing to deliver; it may click, end or just wait.
    void WhileIdle(UINT templateId, DialogScript script) { idle_[templateId] = std::move(script); }
    int TimesOpened(UINT templateId) const;

    // The next file dialog is answered with this path (nullopt: Cancel).
    void ExpectFileDialog(std::optional<CString> answer) { fileAnswers_.push_back(std::move(answer)); }
    const std::vector<FileDialogRequest>& FileDialogs() const { return fileRequests_; }

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void RunModalLoop(CDialog& dlg) override;
    BOOL RunFileDialog(FileDialogRequest& request) override;

private:
    ScriptedUiService boxes_;
    IUiService* previous_;
    std::map<UINT, DialogScript> scripts_;
    std::map<UINT, DialogScript> idle_;
    std::map<UINT, int> opened_;
    std::vector<std::optional<CString>> fileAnswers_;
    std::vector<FileDialogRequest> fileRequests_;
};

// A test in its own folder (the current directory) with the scripted window service.
class WindowTest : public ::testing::Test {
protected:
    ~WindowTest() override;
    TempDir dir;
    ScriptedWindowUi ui;
};

// Clicks a control of the dialog as the user would (nothing happens when it is disabled).
void ClickControl(CWnd& dialog, int id);
// A double-click with the left button on a control of the dialog at (x, y) of its client area
// (a list's lines start at the top), as the user does it: press, release, double-click, release.
void DoubleClickControl(CWnd& dialog, int id, int x, int y);
// A double-click on line `line` (0 first) of a list box of the dialog, at the line's centre.
void DoubleClickListLine(CWnd& dialog, int listId, int line);
// The lines of a list box of the dialog, first to last.
std::vector<std::string> ListBoxLines(CWnd& dialog, int listId);
// A click on a control of the dialog at (x, y) of its client area.
void ClickControlAt(CWnd& dialog, int id, int x, int y);
// Replaces an edit's text as the user would by typing it (nothing happens when it is disabled).
void TypeText(CWnd& dialog, int id, const char* text);
// A scroll-bar control or trackbar of the dialog as the user works it: `code` SB_LINELEFT ...
// SB_RIGHT is that action, SB_THUMBTRACK drags the thumb to `position`, SB_THUMBPOSITION drags
// it there and lets go.
void ScrollControl(CWnd& dialog, int id, UINT code, int position = 0);
// A key press and release (VK_RETURN, VK_ESCAPE, ...) sent to the window's focused control, or
// to the window when the focus is elsewhere (as a window that has the keyboard focus of the
// desktop gets it); `modifiers` holds MK_CONTROL and MK_SHIFT for the keys held with it.
void PressKey(CWnd& window, UINT vk, UINT modifiers = 0);
// A key press and release in a control of the dialog, as when the control has the focus.
void PressKeyIn(CWnd& dialog, int id, UINT vk);
// The window's close box.
void ClickCloseBox(CWnd& window);
// Delivers posted messages and paints until nothing waits.
void Pump();
// Pumps until the condition holds (false if it still does not after a generous wait).
bool PumpUntil(const std::function<bool()>& condition);
COLORREF PixelAt(const CWnd& window, int x, int y);
