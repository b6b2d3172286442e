/*
 * Shows message boxes and file dialogs with Qt and chooses the service that runs them.
 * CFileDialog::DoModal packs its fields into a FileDialogRequest, passes it to the service from
 * AfxGetWindowUiService and, on success, keeps the path from which the name, extension and title
 * are cut. Both kinds of dialog take the active owner window and hold a ModalInputBlock while they
 * run. A message box asked for on a worker thread is carried over to the GUI thread, and the
 * worker waits.
 */
#include "UiService.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>

#include <cstdio>

#include "LayerImpl.h"

namespace {

// The icon bits form one value under the mask, not separate flags, so they are compared as a
// whole; a value not listed gives a box without an icon.
QMessageBox::Icon BoxIcon(unsigned flags)
{
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ShowBox(const std::string& text, const std::string& caption, unsigned flags)
{
    CWnd* owner = layer::ActiveOwnerWindow();
    QMessageBox box(BoxIcon(flags), layer::ToQString(caption), layer::ToQString(text), QMessageBox::NoButton,
                    layer::ActiveOwnerWidget());
    // The box's parent stays enabled (the box would be disabled with it); Qt's modality of
    // the box keeps it from input.
    layer::ModalInputBlock block(nullptr, owner);
    struct Choice {
        QAbstractButton* button;
        int answer;
    };
    // Pairs the created buttons with their answers, so the click is matched by pointer after
    // exec() and Qt's own result code is not needed. The first entry becomes the default button.
    std::vector<Choice> choices;
    auto add = [&](QMessageBox::StandardButton b, int answer) {
        choices.push_back({box.addButton(b), answer});
    };
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        add(QMessageBox::Ok, IDOK);
        add(QMessageBox::Cancel, IDCANCEL);
        box.setEscapeButton(choices[1].button);
        break;
    // No escape button is set here: Qt takes the box's single No-role button for it, so Esc
    // answers IDNO.
    case MB_YESNO:
        add(QMessageBox::Yes, IDYES);
        add(QMessageBox::No, IDNO);
        break;
    case MB_YESNOCANCEL:
        add(QMessageBox::Yes, IDYES);
        add(QMessageBox::No, IDNO);
        add(QMessageBox::Cancel, IDCANCEL);
        box.setEscapeButton(choices[2].button);
        break;
    // MB_OK and any type not listed above: one button, which Esc triggers too.
    default:
        add(QMessageBox::Ok, IDOK);
        box.setEscapeButton(choices[0].button);
        break;
    }
    box.setDefaultButton(static_cast<QPushButton*>(choices[0].button));
    box.exec();
    for (const Choice& c : choices)
        if (box.clickedButton() == c.button)
            return c.answer;
    // Closed by the window's close box: the box's cancel answer.
    return (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : ((flags & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL);
}

// "Desc (*.qnt)|*.qnt|Other|*.a;*.b||" as Qt name filters.
QStringList NameFilters(const CString& filter)
{
    // "A|*.a;*.b||" splits into "A", "*.a;*.b", "", "". The first pair gives "A (*.a *.b)", as Qt
    // separates patterns with spaces, and the empty third part ends the list. An empty filter
    // gives one part, hence no pair and an empty result.
    QStringList parts = layer::ToQString(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return out;
}

} // namespace

int QtUiService::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    // Widgets need an application object. Without one the text goes to stderr and the answer is
    // IDOK, whatever buttons the flags ask for.
    if (!QCoreApplication::instance()) {
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
        return IDOK;
    }
    if (layer::IsGuiThread())
        return ShowBox(text, caption, flags);
    // From a worker: the GUI thread shows the box (inside whatever loop runs there) and this
    // thread waits for the answer.
    QObject* dispatcher = layer::DispatcherObject();
    if (!dispatcher)
        return IDOK;
    int answer = IDOK;
    // The blocking connection keeps this thread inside the call until the lambda has run, so the
    // captured references stay valid and the answer is written before it is read. Used from the
    // GUI thread it would deadlock, hence the direct call above.
    QMetaObject::invokeMethod(
        dispatcher, [&] { answer = ShowBox(text, caption, flags); }, Qt::BlockingQueuedConnection);
    return answer;
}

void QtUiService::RunModalLoop(CDialog& dlg)
{
    RunDefaultModalLoop(dlg);
}

BOOL QtUiService::RunFileDialog(FileDialogRequest& request)
{
    CWnd* owner = layer::ActiveOwnerWindow();
    QFileDialog dialog(layer::ActiveOwnerWidget(), layer::ToQString(request.title));
    layer::ModalInputBlock block(nullptr, owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // An open without OFN_FILEMUSTEXIST may return a name that does not exist yet.
    dialog.setFileMode(request.open && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                            : QFileDialog::AnyFile);
    // Qt asks before overwriting by default, so the question has to be switched off when the flag
    // is absent.
    if (!request.open && !(request.flags & OFN_OVERWRITEPROMPT))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDirectory(request.initialDir.empty() ? QDir::currentPath() : layer::ToQString(request.initialDir));
    if (!request.defaultExt.empty())
        dialog.setDefaultSuffix(layer::ToQString(request.defaultExt));
    if (!request.fileName.empty())
        dialog.selectFile(layer::ToQString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return FALSE;
    request.result = layer::FromQString(QDir::fromNativeSeparators(dialog.selectedFiles().first()));
    return TRUE;
}

IWindowUiService& AfxGetWindowUiService()
{
    if (auto* service = dynamic_cast<IWindowUiService*>(&GetUiService()))
        return *service;
    // A separate object from the one AfxWinInit installs; the class has no fields, so the two act
    // alike.
    static QtUiService real;
    return real;
}

// ---- CFileDialog ----

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, DWORD dwFlags,
                         const char* lpszFilter, CWnd*)
    : m_bOpen(bOpenFileDialog), m_defExt(lpszDefExt ? lpszDefExt : ""), m_fileName(lpszFileName ? lpszFileName : ""),
      m_filter(lpszFilter ? lpszFilter : "")
{
    // Kept in m_ofn, so a caller can still change the flags before DoModal.
    m_ofn.Flags = dwFlags;
}

// The m_ofn strings are raw pointers read here, so they must stay valid until this call. After a
// cancel, m_path keeps its earlier value.
INT_PTR CFileDialog::DoModal()
{
    FileDialogRequest request;
    request.open = m_bOpen != FALSE;
    request.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : "";
    request.defaultExt = m_defExt;
    request.fileName = m_fileName;
    request.filter = m_filter;
    request.initialDir = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
    request.flags = m_ofn.Flags;
    if (!AfxGetWindowUiService().RunFileDialog(request))
        return IDCANCEL;
    m_path = request.result;
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    const size_t slash = m_path.find_last_of(kPathSep);
    return slash == CString::npos ? m_path : m_path.substr(slash + 1);
}

// Searches the name rather than the path, so a dot in a directory name does not count. "a.b.qnt"
// gives "qnt"; a name without a dot gives an empty string.
CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const size_t dot = name.find_last_of('.');
    return dot == CString::npos ? CString() : name.substr(dot + 1);
}

// Cuts at the last dot: "a.b.qnt" gives "a.b", and ".qnt" gives an empty title.
CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const size_t dot = name.find_last_of('.');
    return dot == CString::npos ? name : name.substr(0, dot);
}
