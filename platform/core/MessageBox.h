// The message-box seam: every box of the program goes through one replaceable UI service,
// so the window layer shows real boxes, tools print them and tests script them.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Button sets and icons, as the flags of a message box.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_TYPEMASK = 0xF;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONSTOP = MB_ICONERROR;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONMASK = 0xF0;

// Answers of a box.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The program's title, the caption of boxes that name none.
inline constexpr const char* kAppTitle = "Quintara";

class IUiService {
public:
    virtual ~IUiService() = default;
    // May be called from any thread; answers the id of the button pressed.
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
};

// Installs a service and answers the one it replaces. A null argument restores the console service.
IUiService* SetUiService(IUiService* service);
IUiService& GetUiService();

// A box with the program's title as caption; with no icon flag it shows the exclamation icon.
int AfxMessageBox(const std::string& text, unsigned flags = MB_OK);
// A box with its own caption (the program's title when empty).
int AppMessageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK);

// For tools: writes every box to stderr and answers OK (or Yes for a yes/no box).
class ConsoleUiService : public IUiService {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
};

// For tests: records every box and answers it from a script. A box that the script does not
// expect goes to onUnexpected (tests make it fail the test) and is answered with OK.
class ScriptedUiService : public IUiService {
public:
    struct Box {
        std::string text;
        std::string caption;
        unsigned flags = 0;
    };

    // The next box must show exactly this text; it is answered with `answer`.
    void Expect(const std::string& text, int answer = IDOK);
    // Every box, expected or not, is answered with `answer` and never counts as unexpected.
    void AnswerEverything(int answer = IDOK);

    std::vector<Box> Boxes() const;
    // Texts of the expectations that no box has met yet.
    std::vector<std::string> PendingExpectations() const;
    void Clear();

    std::function<void(const std::string& report)> onUnexpected;

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;

private:
    struct Expectation {
        std::string text;
        int answer;
    };
    mutable std::mutex mutex_;
    std::vector<Box> boxes_;
    std::vector<Expectation> expected_;
    bool answerEverything_ = false;
    int everythingAnswer_ = IDOK;
};
