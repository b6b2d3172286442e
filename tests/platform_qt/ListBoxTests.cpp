// The list box unit: lines by index with the bad indices refused, the selection, double-clicks
// on lines and below them, and the tab stops the lines are drawn at.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>

#include <functional>
#include <string>
#include <vector>

#include "Dialog.h"
#include "LayerAccess.h"
#include "MsgMap.h"
#include "Resources.h"
#include "WindowTestSupport.h"

namespace {

// Drives two list boxes in a real modal dialog and checks return values, notifications and drawn
// pixels. WithDialog opens the dialog, runs the test's body while the modal loop is active and
// then ends it, so the CListBox members are already attached to their controls in the body.
// Double-click handlers log into one vector on the dialog, which shows both what was sent and what
// was not. The tab stop test renders the list to an image and measures where the text begins.
enum : int { kList = 31, kQuiet };

// The two lists have the same size and differ in their styles. A height of 40 units leaves room
// below two lines, which the double-click test needs.
const DLGTEMPLATE kListTemplate = {
    9030, "Lists", 200, 120, WS_POPUP | WS_CAPTION, "MS Sans Serif", 8,
    {
        {DlgCtrl::ListBox, kList, "", 10, 10, 180, 40,
         LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER},
        {DlgCtrl::ListBox, kQuiet, "", 10, 60, 180, 40, WS_BORDER}, // no LBS_NOTIFY
    },
};

// Runs during static initialisation, after kListTemplate above it, so the template is known before
// a dialog asks for its id.
[[maybe_unused]] const bool kRegistered = [] {
    AfxRegisterDialogTemplate(kListTemplate);
    return true;
}();

class ListDlg : public CDialog {
public:
    ListDlg() : CDialog(kListTemplate.id) {}
    CListBox m_list, m_quiet;
    std::vector<int> doubleClicks; // the selection at each LBN_DBLCLK

protected:
    // Ties the members to the controls when the dialog is initialised; before that they have no
    // window to work on.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kList, m_list);
        DDX_Control(pDX, kQuiet, m_quiet);
    }
    // Reads the selection inside the handler, so the log also shows that the selection is made
    // before the notification goes out. With nothing selected the entry is -1.
    void OnDblclkList() { doubleClicks.push_back(m_list.GetCurSel()); }
    // 100 can't be an index in these short lists, so it would stand out in the log.
    void OnDblclkQuiet() { doubleClicks.push_back(100); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListDlg, CDialog)
    ON_LBN_DBLCLK(kList, OnDblclkList)
    ON_LBN_DBLCLK(kQuiet, OnDblclkQuiet)
END_MESSAGE_MAP()

class ListBoxTest : public WindowTest {
protected:
    // The script is set before DoModal, which doesn't return until the dialog ends. An ASSERT that
    // fails in the body returns from the body alone, so EndDialog still runs and the loop can't
    // hang.
    void WithDialog(const std::function<void(ListDlg&)>& body)
    {
        ListDlg dlg;
        ui.OnDialog(kListTemplate.id, [&](CDialog&) {
            body(dlg);
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    static std::vector<std::string> Lines(const CListBox& l)
    {
        std::vector<std::string> out;
        for (int i = 0; i < l.GetCount(); ++i) {
            CString s;
            l.GetText(i, s);
            out.push_back(s);
        }
        return out;
    }
    static QListWidget& Widget(CListBox& l) { return *qobject_cast<QListWidget*>(AfxWidget(l)); }
};

TEST_F(ListBoxTest, LinesStayAtTheirIndexAndBadIndicesAreRefused)
{
    WithDialog([&](ListDlg& d) {
        CListBox& l = d.m_list;
        EXPECT_EQ(l.AddString("a"), 0);
        EXPECT_EQ(l.AddString("c"), 1);
        // Inserting at 1 moves "c" to index 2; -1 on the next line appends, which gives index 3.
        EXPECT_EQ(l.InsertString(1, "b"), 1);
        EXPECT_EQ(l.InsertString(-1, "d"), 3);
        // 9 lies past the four lines, so nothing is added, as the comparison below confirms.
        EXPECT_EQ(l.InsertString(9, "x"), LB_ERR);
        EXPECT_EQ(Lines(l), (std::vector<std::string>{"a", "b", "c", "d"}));
        EXPECT_EQ(l.GetCurSel(), LB_ERR) << "nothing selected at first";
        EXPECT_EQ(l.SetCurSel(2), 2);
        EXPECT_EQ(l.GetCurSel(), 2);
        EXPECT_EQ(l.SetCurSel(7), LB_ERR);
        EXPECT_EQ(l.GetCurSel(), LB_ERR) << "a bad index clears the selection";
        // Returns the number of lines left, not an index. Three remain, so index 3 on the next
        // line is already out of range.
        EXPECT_EQ(l.DeleteString(0), 3);
        EXPECT_EQ(l.DeleteString(3), LB_ERR);
        CString text;
        EXPECT_EQ(l.GetText(5, text), LB_ERR);
        EXPECT_EQ(Lines(l), (std::vector<std::string>{"b", "c", "d"}));
        l.ResetContent();
        EXPECT_EQ(l.GetCount(), 0);
        EXPECT_TRUE(d.doubleClicks.empty()) << "changes from code send nothing";
    });
}

TEST_F(ListBoxTest, DoubleClicksNotifyOnLinesAndBelowThemOnlyWithNotify)
{
    WithDialog([&](ListDlg& d) {
        for (const char* s : {"one", "two"}) {
            d.m_list.AddString(s);
            d.m_quiet.AddString(s);
        }
        QListWidget& w = Widget(d.m_list);
        const QPoint second = w.visualItemRect(w.item(1)).center();
        DoubleClickControl(d, kList, second.x(), second.y());
        // A click below the lines keeps the selection; a double-click there still notifies.
        ClickControlAt(d, kList, 5, w.viewport()->height() - 2);
        EXPECT_EQ(d.m_list.GetCurSel(), 1);
        // Cleared so that the double-click below the lines logs -1 and can't be mistaken for the
        // first one's 1.
        d.m_list.SetCurSel(-1);
        DoubleClickControl(d, kList, 5, w.viewport()->height() - 2);
        // The point found in the first list fits here too, since both lists have the same size and
        // the same lines.
        DoubleClickControl(d, kQuiet, second.x(), second.y());
        EXPECT_EQ(d.doubleClicks, (std::vector<int>{1, -1}));
        EXPECT_EQ(d.m_quiet.GetCurSel(), 1) << "a list without LBS_NOTIFY selects but sends nothing";
    });
}

// The leftmost dark pixel of a line's row at or right of `from`.
int InkFrom(const QImage& image, const QRect& row, int from)
{
    // Goes column by column, so the first hit is the leftmost one whatever its height.
    for (int x = std::max(from, row.left()); x <= row.right(); ++x)
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128)
                return x;
    // -1 means no ink; callers must rule it out before they compute with the result.
    return -1;
}

TEST_F(ListBoxTest, ColumnsStartAtTheTabStopsInDialogUnits)
{
    WithDialog([&](ListDlg& d) {
        d.m_list.AddString("1\t2");
        QListWidget& w = Widget(d.m_list);
        const QRect row = w.visualItemRect(w.item(0));
        // Renders the line "1", tab, "2" with the given stops and returns where the "2" begins.
        // The stops are taken by value because SetTabStops gets a plain pointer to them.
        const auto secondColumn = [&](std::vector<int> stops) {
            EXPECT_TRUE(d.m_list.SetTabStops(int(stops.size()), stops.data()));
            const QImage image = w.viewport()->grab().toImage();
            const int first = InkFrom(image, row, 0);
            // The second column begins past the first one's glyph.
            return InkFrom(image, row, first + DialogUnitsToPixelsX(4));
        };
        const int at40 = secondColumn({20, 40});
        const int at80 = secondColumn({20, 80});
        // A single value sets a stop at every multiple of it, so the first one is at 30 units.
        const int every30 = secondColumn({30});
        ASSERT_GT(at40, 0);
        // "1" ends before the first stop, so the tab goes to it: 20 units, then 40 and 80.
        EXPECT_EQ(every30 - at40, DialogUnitsToPixelsX(30) - DialogUnitsToPixelsX(20));
        EXPECT_EQ(at80, at40) << "the first stop after the text counts";
        // Subtracting two measurements cancels the left margin and the glyph's own offset. Each
        // stop is converted to pixels apart: with a base unit 7 pixels wide, 60 units are 105
        // pixels and 20 are 35, a shift of 70.
        const int at60 = secondColumn({60, 90});
        EXPECT_EQ(at60 - at40, DialogUnitsToPixelsX(60) - DialogUnitsToPixelsX(20));
    });
}

} // namespace
