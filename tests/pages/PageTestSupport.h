// The harness of the sheet's page tests: a page opened on the main sheet over a parameter set
// read from a file, driven by a script of steps as the user works it, its delete confirmations
// answered and counted, and the enable states of control groups as a short string.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ParamFileBuilder.h"
#include "ParameterErrors.h"
#include "ParameterPages.h"
#include "PropertySheet.h"
#include "ReadPar.h"
#include "WindowTestSupport.h"

// One thing the user does on a page.
struct PageStep {
    enum Kind { Type, Click, DoubleClickLine, DoubleClickBelow, Select, Tick } kind;
    int id = 0;
    const char* text = ""; // typed
    int value = 0;         // the line double-clicked, the entry selected, the tick
};
inline PageStep Type(int id, const char* text) { return {PageStep::Type, id, text}; }
inline PageStep Click(int id) { return {PageStep::Click, id}; }
inline PageStep DoubleClickLine(int listId, int line) { return {PageStep::DoubleClickLine, listId, "", line}; }
// A double-click below the last line of the list box, where no line is.
inline PageStep DoubleClickBelow(int listId) { return {PageStep::DoubleClickBelow, listId}; }
// Entry `entry` (-1: none) of a list box selected, for a handler to read later.
inline PageStep Select(int listId, int entry) { return {PageStep::Select, listId, "", entry}; }
inline PageStep Tick(int id, bool on) { return {PageStep::Tick, id, "", on ? 1 : 0}; }

void RunSteps(CWnd& page, const std::vector<PageStep>& steps);

// Per group of controls: '1' when every control is enabled, '0' when none is, '?' otherwise.
std::string EnableStates(CWnd& page, std::initializer_list<std::vector<int>> groups);
CString TextOf(CWnd& page, int id);
// The selected line or entry of a list box, -1 for none.
int SelectionOf(CWnd& page, int listId);

// A page test: `set` read from "in_par_m.dat", passes of the main sheet over it, and the delete
// confirmations of the page's templates answered with `confirmAnswer` and counted.
class PageTestBase : public WindowTest {
protected:
    explicit PageTestBase(std::initializer_list<UINT> deleteTemplates) : deleteTemplates_(deleteTemplates) {}

    // Writes the builder's set as "in_par_m.dat" and reads it into `set`.
    void WriteSet(const ParamFileBuilder& builder);
    // A pass of the main sheet over `set`, opening at the page.
    std::unique_ptr<ParameterSheetPass> NewPass(int page, int circuitCode = 1);
    // WriteSet, then `pass` made by NewPass.
    void Open(const ParamFileBuilder& builder, int page, int circuitCode = 1);

    // Shows the pass's sheet and runs the script on its active page; the sheet is cancelled
    // afterwards unless the script ended it. `result` is what the sheet answered.
    void ShowSheet(ParameterSheetPass& on, std::function<void(CPropertySheet&, CPropertyPage&)> script);
    // ShowSheet with the script on the page as a `Page`; the script takes the page, or the
    // sheet and the page.
    template <class Page, class Script>
    void ShowAs(ParameterSheetPass& on, const Script& script)
    {
        ShowSheet(on, [&script](CPropertySheet& sheet, CPropertyPage& page) {
            if constexpr (std::is_invocable_v<const Script&, Page&>)
                script(static_cast<Page&>(page));
            else
                script(sheet, static_cast<Page&>(page));
        });
    }

    CParameterErrors errors;
    std::unique_ptr<CReadPar> set;
    std::unique_ptr<ParameterSheetPass> pass;
    INT_PTR result = 0;
    int confirmations = 0;
    int confirmAnswer = IDOK;
    CString confirmCaption; // of the last confirmation

private:
    std::vector<UINT> deleteTemplates_;
};

template <class Page>
class PageTest : public PageTestBase {
protected:
    using PageTestBase::PageTestBase;

    template <class Script>
    void Show(ParameterSheetPass& on, const Script& script)
    {
        ShowAs<Page>(on, script);
    }
    template <class Script>
    void Show(const Script& script)
    {
        Show(*pass, script);
    }
    static Page& PageOf(ParameterSheetPass& on, int page) { return static_cast<Page&>(*on.Page(page)); }
};
