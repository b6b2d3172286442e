#include "AppTestSupport.h"

#include <filesystem>

#include "AfxRes.h"
#include "Dialog.h"
#include "Settings.h"

PostRecorder::PostRecorder()
{
    handle_ = RegisterHandle([this](HWND, UINT msg, WPARAM, LPARAM) {
        std::lock_guard<std::mutex> lock(mutex_);
        messages_.push_back(msg);
    });
}

PostRecorder::~PostRecorder()
{
    UnregisterHandle(handle_);
}

std::vector<UINT> PostRecorder::messages() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
}

void AppTest::SetUp()
{
    SetSettingsFolder(dir.file("settings"));
}

void AppTest::TearDown()
{
    StopApp();
    for (const auto& [id, answers] : answers_)
        if (!answers.empty())
            ADD_FAILURE() << "dialog " << id << " was not shown";
}

void AppTest::AnswerDialog(UINT templateId, int result)
{
    answers_[templateId].push_back(result);
    ui.OnDialog(templateId, [this, templateId](CDialog& dlg) {
        dialogsShown.push_back(templateId);
        std::deque<int>& queue = answers_[templateId];
        if (queue.empty()) {
            ADD_FAILURE() << "unexpected dialog " << templateId;
            dlg.EndDialog(IDCANCEL);
            return;
        }
        const int answer = queue.front();
        queue.pop_front();
        dlg.EndDialog(answer);
    });
}

void AppTest::StartApp(std::vector<std::string> args)
{
    app = std::make_unique<CQuintaraApp>();
    app->m_arguments = std::move(args);
    ASSERT_TRUE(app->InitInstance());
    Pump();
}

void AppTest::StopApp()
{
    if (!app)
        return;
    Pump();
    app->ExitInstance();
    app.reset();
    Pump();
}

CMainFrame* AppTest::frame() const
{
    return app ? dynamic_cast<CMainFrame*>(app->GetDocTemplate()->GetFrame()) : nullptr;
}

CQuintaraDoc* AppTest::doc() const
{
    return app ? dynamic_cast<CQuintaraDoc*>(app->GetDocTemplate()->GetDocument()) : nullptr;
}

std::string AppTest::CopyExample(const std::string& folder)
{
    const std::string target = dir.file(folder);
    std::filesystem::create_directories(target);
    for (const char* name : {"microstrip.qnt", "in_par_m.dat", "in_par_r.dat"})
        std::filesystem::copy_file(std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip/" + name,
                                   target + "/" + name);
    return target + "/microstrip.qnt";
}

void AppTest::OpenProject(const std::string& markerPath)
{
    AnswerFile(markerPath);
    ui.Expect(markerPath.substr(markerPath.find_last_of('/') + 1) + " opened successfully !!");
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_OPEN));
    Pump();
}
