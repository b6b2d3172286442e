/*
 * Drives the application from inside a test: starts it, feeds its modal dialogs and takes it down
 * again. Answers are queued per dialog template before the action that shows the dialog; the
 * handler registered with ui takes one answer per showing, logs the template in dialogsShown and
 * ends the dialog. TearDown stops the application first and then fails the test for answers left
 * over. The parameter sheet is not just ended but filled in page by page through its controls.
 * PostRecorder stands apart: it collects message numbers under a mutex.
 */
#include "AppTestSupport.h"

#include <filesystem>

#include <QListWidget>

#include "AfxRes.h"
#include "Dialog.h"
#include "Format.h"
#include "LayerAccess.h"
#include "NormalDielectricDlg.h"
#include "Resource.h"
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
    // The handler captures this, so it is unregistered here, before the mutex and the vector it
    // uses are destroyed.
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
    // Stopped before the check, so that a dialog shown during shutdown can still use up its
    // answer. The check reports once per template, however many answers are left.
    StopApp();
    for (const auto& [id, answers] : answers_)
        if (!answers.empty())
            ADD_FAILURE() << "dialog " << id << " was not shown";
}

void EnterGrid(CPropertySheet& sheet, int cells)
{
    const std::string size = Fmt("%d", cells);
    CPropertyPage* domain = sheet.GetActivePage();
    for (int id : {IDC_IMAX, IDC_JMAX, IDC_KMAX})
        domain->GetDlgItem(id)->SetWindowText(size);
    domain->GetDlgItem(IDC_NMAX)->SetWindowText("100");
    ASSERT_TRUE(sheet.SetActivePage(1));
    CPropertyPage* delta = sheet.GetActivePage();
    // Each row is one axis: number, begin, end, cell size, then the button clicked once the four
    // fields are set. With cells = 10 each axis gets segment 1 from 0 to 10.
    const int axes[3][5] = {
        {IDC_DELTA_X_NO, IDC_DELTA_X_BEGIN, IDC_DELTA_X_END, IDC_DELTA_X_SIZE, IDC_DELTA_X_CHANGE},
        {IDC_DELTA_Y_NO, IDC_DELTA_Y_BEGIN, IDC_DELTA_Y_END, IDC_DELTA_Y_SIZE, IDC_DELTA_Y_CHANGE},
        {IDC_DELTA_Z_NO, IDC_DELTA_Z_BEGIN, IDC_DELTA_Z_END, IDC_DELTA_Z_SIZE, IDC_DELTA_Z_CHANGE},
    };
    for (const auto& a : axes) {
        delta->GetDlgItem(a[0])->SetWindowText("1");
        delta->GetDlgItem(a[1])->SetWindowText("0");
        delta->GetDlgItem(a[2])->SetWindowText(size);
        delta->GetDlgItem(a[3])->SetWindowText("1e-3");
        ClickControl(*delta, a[4]);
    }
    // The default set's background box spans the domain it was made for: stored anew over the
    // grid entered.
    for (int p = 0; p < sheet.GetPageCount(); ++p) {
        auto* boxes = dynamic_cast<CNormalDielectricDlg*>(sheet.GetPage(p));
        if (!boxes || boxes->m_normalDielectricCount < 1)
            continue;
        ASSERT_TRUE(sheet.SetActivePage(p));
        // A double-click on the first line opens the box for storing.
        DoubleClickListLine(*boxes, IDC_NORMAL_DIELECTRIC_LIST, 0);
        // The c_str() pointers borrow from size, which must stay alive and unchanged until the
        // fields are set.
        const std::pair<int, const char*> fields[] = {
            {IDC_NORMAL_DIELECTRIC_NO, "1"},          {IDC_NORMAL_DIELECTRIC_IS, "0"},
            {IDC_NORMAL_DIELECTRIC_IE, size.c_str()}, {IDC_NORMAL_DIELECTRIC_JS, "0"},
            {IDC_NORMAL_DIELECTRIC_JE, size.c_str()}, {IDC_NORMAL_DIELECTRIC_KS, "0"},
            {IDC_NORMAL_DIELECTRIC_KE, size.c_str()}, {IDC_NORMAL_DIELECTRIC_EPS, "1"},
            {IDC_NORMAL_DIELECTRIC_LOSS, "0"},
        };
        for (const auto& [id, text] : fields)
            boxes->GetDlgItem(id)->SetWindowText(text);
        ClickControl(*boxes, IDC_NORMAL_DIELECTRIC_CHANGE);
    }
    // The default source and observation point lie on no cell: each placed on a column of two
    // cells at (1, 1).
    struct Placed {
        int list, no, is, ie, js, je, ks, ke, change;
    };
    const Placed placed[] = {
        {IDC_SOURCE_LIST, IDC_SOURCE_NO, IDC_SOURCE_IS, IDC_SOURCE_IE, IDC_SOURCE_JS, IDC_SOURCE_JE, IDC_SOURCE_KS,
         IDC_SOURCE_KE, IDC_SOURCE_CHANGE},
        {IDC_OBSERVATION_LIST, IDC_OBSERVATION_NO, IDC_OBSERVATION_IS, IDC_OBSERVATION_IE, IDC_OBSERVATION_JS,
         IDC_OBSERVATION_JE, IDC_OBSERVATION_KS, IDC_OBSERVATION_KE, IDC_OBSERVATION_CHANGE},
    };
    // The entry count comes from the list control here, so each page is activated before the
    // lookup. Pages without that list, or with an empty one, are passed over.
    for (const Placed& item : placed) {
        for (int p = 0; p < sheet.GetPageCount(); ++p) {
            CPropertyPage* page = sheet.GetPage(p);
            ASSERT_TRUE(sheet.SetActivePage(p));
            CWnd* list = page->GetDlgItem(item.list);
            if (!list || list->SendMessage(LB_GETCOUNT, 0, 0) < 1)
                continue;
            DoubleClickListLine(*page, item.list, 0);
            // Ends are inclusive: i and j run 1 to 1 and k runs 0 to 1, giving cells (1,1,0) and
            // (1,1,1). The grid therefore needs at least two cells per axis.
            const std::pair<int, const char*> fields[] = {{item.no, "1"}, {item.is, "1"}, {item.ie, "1"},
                                                          {item.js, "1"}, {item.je, "1"}, {item.ks, "0"},
                                                          {item.ke, "1"}};
            for (const auto& [id, text] : fields)
                page->GetDlgItem(id)->SetWindowText(text);
            ClickControl(*page, item.change);
        }
    }
}

void AppTest::AnswerSheetWithGrid(int cells)
{
    // The queued IDOK is never read as a result; it counts one expected showing, and the handler
    // clicks OK itself.
    answers_[IDD_PROPERTY_SHEET].push_back(IDOK);
    ui.OnDialog(IDD_PROPERTY_SHEET, [this, cells](CDialog& dlg) {
        dialogsShown.push_back(IDD_PROPERTY_SHEET);
        std::deque<int>& queue = answers_[IDD_PROPERTY_SHEET];
        // An unplanned showing is recorded as a failure and cancelled, so the modal dialog still
        // ends.
        if (queue.empty()) {
            ADD_FAILURE() << "unexpected parameter sheet";
            dlg.EndDialog(IDCANCEL);
            return;
        }
        queue.pop_front();
        EnterGrid(static_cast<CPropertySheet&>(dlg), cells);
        ClickControl(dlg, IDOK);
    });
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
        // Copied out before pop_front destroys the element. Answers go first in, first out: IDYES
        // then IDNO queued for one template end its first showing with IDYES.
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
    // Makes a second call harmless: a test may stop the application itself and TearDown calls this
    // again.
    if (!app)
        return;
    Pump();
    app->ExitInstance();
    app.reset();
    Pump();
}

CMainFrame* AppTest::frame() const
{
    // Null before StartApp and after StopApp, and also when the template's frame is of another
    // type.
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
    // copy_file without options throws if the target exists, so each call in a test needs a folder
    // not yet holding these files.
    for (const char* name : {"microstrip.qnt", "in_par_m.dat", "in_par_r.dat"})
        std::filesystem::copy_file(std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip/" + name,
                                   target + "/" + name);
    return target + "/microstrip.qnt";
}

void AppTest::OpenProject(const std::string& markerPath)
{
    // Both answers are set up before the command runs, because it asks for them while executing.
    // For "a/microstrip.qnt" the slash is at 1 and the name starts at 2; without a slash, npos + 1
    // wraps to 0 and the whole string is kept.
    AnswerFile(markerPath);
    ui.Expect(markerPath.substr(markerPath.find_last_of('/') + 1) + " opened successfully !!");
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_OPEN));
    Pump();
}
