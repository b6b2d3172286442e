/*
 * Routes each box to the installed service, or to a console fallback when none is installed. The
 * free box functions settle the icon or caption and then ask GetUiService, so a replacement takes
 * effect from the next box on. The scripted service guards its records and script with one mutex,
 * because boxes may come from several threads.
 */
#include "MessageBox.h"

#include <atomic>
#include <cstdio>

namespace {

ConsoleUiService& consoleService()
{
    static ConsoleUiService service;
    return service;
}

// Null stands for the console service. The pointer is not owned, so a service must be replaced
// before it is destroyed.
std::atomic<IUiService*> g_service{nullptr};

} // namespace

IUiService* SetUiService(IUiService* service)
{
    IUiService* old = g_service.exchange(service);
    return old ? old : &consoleService();
}

IUiService& GetUiService()
{
    IUiService* s = g_service.load();
    return s ? *s : consoleService();
}

int AfxMessageBox(const std::string& text, unsigned flags)
{
    // MB_YESNO (0x4) alone becomes 0x34; with MB_ICONQUESTION it stays 0x24.
    if ((flags & MB_ICONMASK) == 0)
        flags |= MB_ICONEXCLAMATION;
    return GetUiService().MessageBox(text, kAppTitle, flags);
}

int AppMessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    return GetUiService().MessageBox(text, caption.empty() ? std::string(kAppTitle) : caption, flags);
}

int ConsoleUiService::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    const unsigned type = flags & MB_TYPEMASK;
    return (type == MB_YESNO || type == MB_YESNOCANCEL) ? IDYES : IDOK;
}

void ScriptedUiService::Expect(const std::string& text, int answer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    expected_.push_back({text, answer});
}

void ScriptedUiService::AnswerEverything(int answer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    answerEverything_ = true;
    everythingAnswer_ = answer;
}

std::vector<ScriptedUiService::Box> ScriptedUiService::Boxes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return boxes_;
}

std::vector<std::string> ScriptedUiService::PendingExpectations() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> texts;
    for (const Expectation& e : expected_)
        texts.push_back(e.text);
    return texts;
}

void ScriptedUiService::Clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    boxes_.clear();
    expected_.clear();
}

int ScriptedUiService::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    std::string report;
    int answer = IDOK;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        boxes_.push_back({text, caption, flags});
        if (answerEverything_)
            return everythingAnswer_;
        // Only the front expectation can match, so boxes must arrive in script order. A mismatch
        // leaves it in place for a later box.
        if (!expected_.empty() && expected_.front().text == text) {
            answer = expected_.front().answer;
            expected_.erase(expected_.begin());
            return answer;
        }
        report = "unexpected message box: \"" + text + "\"";
        if (!expected_.empty())
            report += " (expected \"" + expected_.front().text + "\")";
    }
    // Runs after the lock is released, so the handler can call Boxes or PendingExpectations
    // without deadlocking.
    if (onUnexpected)
        onUnexpected(report);
    return answer;
}
