// Fixtures of the program's window tests: the application started in the test's folder (its
// settings there too) with the scripted window UI, and modal dialogs answered from a list per
// template.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "Messages.h"
#include "PropertySheet.h"
#include "QuintaraApp.h"
#include "QuintaraDoc.h"
#include "WindowTestSupport.h"

// Records the messages posted to a handle of its own.
class PostRecorder {
public:
    PostRecorder();
    ~PostRecorder();
    HWND handle() const { return handle_; }
    std::vector<UINT> messages() const;

private:
    HWND handle_ = 0;
    mutable std::mutex mutex_;
    std::vector<UINT> messages_;
};

// Enters a grid of `cells` cells on each axis into a shown parameter sheet: the Domain page's
// sizes and 100 steps, then one segment (0, cells) of 1 mm per axis on the Delta page.
void EnterGrid(CPropertySheet& sheet, int cells);

class AppTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program as its main would, with these arguments.
    void StartApp(std::vector<std::string> args = {});
    // Ends it as the end of the message loop does (the settings are written).
    void StopApp();

    CMainFrame* frame() const;
    CQuintaraDoc* doc() const;

    // The next dialog of the template ends with `result`.
    void AnswerDialog(UINT templateId, int result);
    // The next parameter sheet gets a grid of `cells` cells on each axis (the Domain page's
    // sizes and one segment per axis on the Delta page) and OK.
    void AnswerSheetWithGrid(int cells = 10);
    // The next file dialog chooses `path`; std::nullopt cancels it.
    void AnswerFile(std::optional<std::string> path) { ui.ExpectFileDialog(std::move(path)); }
    const std::vector<FileDialogRequest>& fileRequests() { return ui.FileDialogs(); }

    // A copy of the example project in `folder` (under the test's folder); answers the marker.
    std::string CopyExample(const std::string& folder);
    // File > Open of a marker, answering its message.
    void OpenProject(const std::string& markerPath);

    std::unique_ptr<CQuintaraApp> app;
    // Templates of the modal dialogs in the order they were shown.
    std::vector<UINT> dialogsShown;

private:
    std::map<UINT, std::deque<int>> answers_;
};
