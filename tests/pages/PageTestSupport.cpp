#include "PageTestSupport.h"

#include <QListWidget>

#include "LayerAccess.h"
#include "Resource.h"

void RunSteps(CWnd& page, const std::vector<PageStep>& steps)
{
    for (const PageStep& s : steps) {
        switch (s.kind) {
        case PageStep::Type: TypeText(page, s.id, s.text); break;
        case PageStep::Click: ClickControl(page, s.id); break;
        case PageStep::DoubleClickLine: DoubleClickListLine(page, s.id, s.value); break;
        case PageStep::DoubleClickBelow: {
            QListWidget& list = *qobject_cast<QListWidget*>(AfxWidget(*page.GetDlgItem(s.id)));
            DoubleClickControl(page, s.id, 5, list.viewport()->height() - 2);
            break;
        }
        case PageStep::Select: static_cast<CListBox*>(page.GetDlgItem(s.id))->SetCurSel(s.value); break;
        case PageStep::Tick:
            static_cast<CButton*>(page.GetDlgItem(s.id))->SetCheck(s.value ? BST_CHECKED : BST_UNCHECKED);
            break;
        }
    }
}

std::string EnableStates(CWnd& page, std::initializer_list<std::vector<int>> groups)
{
    std::string states;
    for (const std::vector<int>& group : groups) {
        size_t on = 0;
        for (int id : group)
            on += page.GetDlgItem(id)->IsWindowEnabled() ? 1 : 0;
        states += on == group.size() ? '1' : on == 0 ? '0' : '?';
    }
    return states;
}

CString TextOf(CWnd& page, int id) { return page.GetDlgItem(id)->GetWindowText(); }

int SelectionOf(CWnd& page, int listId) { return static_cast<CListBox*>(page.GetDlgItem(listId))->GetCurSel(); }

void PageTestBase::WriteSet(const ParamFileBuilder& builder)
{
    ASSERT_TRUE(builder.Write("in_par_m.dat"));
    set = std::make_unique<CReadPar>("in_par_m.dat");
}

std::unique_ptr<ParameterSheetPass> PageTestBase::NewPass(int page, int circuitCode)
{
    return std::make_unique<ParameterSheetPass>("Sheet", *set, errors, circuitCode, kMainSheetPages, page);
}

void PageTestBase::Open(const ParamFileBuilder& builder, int page, int circuitCode)
{
    WriteSet(builder);
    pass = NewPass(page, circuitCode);
}

void PageTestBase::ShowSheet(ParameterSheetPass& on, std::function<void(CPropertySheet&, CPropertyPage&)> script)
{
    ui.OnDialog(IDD_PROPERTY_SHEET, [script](CDialog& dlg) {
        auto& sheet = static_cast<CPropertySheet&>(dlg);
        script(sheet, *sheet.GetActivePage());
        if (sheet.IsModalRunning())
            ClickControl(sheet, IDCANCEL);
    });
    for (UINT id : deleteTemplates_)
        ui.OnDialog(id, [this](CDialog& dlg) {
            ++confirmations;
            confirmCaption = dlg.GetWindowText();
            dlg.EndDialog(int(confirmAnswer));
        });
    result = on.Sheet().DoModal();
}
