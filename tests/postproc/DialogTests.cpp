// The Post Processing dialog and its result graph: the data window, the curve list with its
// legends, View and Reset, the cursor slider and the curve choice, and what the pane paints.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>
#include <vector>

#include "CommonCtrl.h"
#include "LayerAccess.h"
#include "PostProcessingDlg.h"
#include "Resource.h"
#include "WindowTestSupport.h"

namespace {

// Checks the number format first, then runs the dialog modally on made-up curves and compares its
// texts, graph members and painted pixels. Curves owns the data and lends the dialog pointers to
// it; Show registers a script, opens the dialog, and the script acts as the user from inside the
// modal loop before closing it. Clicks and slider moves go in as control messages, so the dialog's
// own handlers do the work. The data must outlive the dialog, since both read the same arrays.
TEST(ValueText, IntegralValuesShowWithoutDecimals)
{
    // Short fractional values are padded to five characters, hence the blank in " 2.50". 3e30 has
    // no fraction either, but it is far beyond the range of an int and is shown with an exponent.
    const struct {
        float v;
        const char* text;
    } cases[] = {{0.0f, "0"}, {2.5f, " 2.50"}, {1500.0f, "1500"}, {12000.0f, "12000"}, {12000.5f, "1.20e+04"},
                 {0.001f, "1.00e-03"}, {-3.25f, "-3.25"}, {1e-20f, "1.00e-20"}, {3e30f, "3.00e+30"}};
    for (const auto& c : cases)
        EXPECT_EQ(ValueText(c.v), c.text) << c.v;
}

// Curves q = 0 .. curves - 1 with value (q + 1) * scale * x at x = 0 .. points - 1.
class Curves {
public:
    Curves(int points, int curves, float scale = 1.0f)
    {
        for (int p = 0; p < points; ++p) {
            x.push_back(float(p));
            rows.emplace_back();
            for (int q = 0; q < curves; ++q)
                rows.back().push_back(float(q + 1) * scale * float(p));
        }
        // The row pointers are taken only after the rows are full, since a push_back may move a
        // row's values and leave an earlier pointer dangling.
        for (auto& r : rows)
            pointers.push_back(r.data());
    }
    // Passes last indices, not counts: 11 points give 10. The values are indexed by point first
    // and then by curve. At least one point is needed, because the curve count is read from row 0.
    void Give(CPostProcessingDlg& dlg)
    {
        dlg.m_lastPoint = int(x.size()) - 1;
        dlg.m_lastCurve = int(rows[0].size()) - 1;
        dlg.m_pX = x.data();
        dlg.m_ppY = pointers.data();
        dlg.m_strXLabel = "Frequency (GHz)";
        dlg.m_strYLabel = "dB";
    }
    std::vector<float> x;
    std::vector<std::vector<float>> rows;
    // Points into rows, so a copy of this object would still refer to the rows of the original.
    std::vector<float*> pointers;
};

class PostProcessingDialog : public WindowTest {
protected:
    // Shows the dialog on `data` and runs `script` inside its modal loop.
    void Show(Curves& data, const std::function<void(CPostProcessingDlg&)>& script)
    {
        CPostProcessingDlg dlg;
        data.Give(dlg);
        // Has to be registered before DoModal, which does not return until the dialog ends.
        // Capturing by reference is fine because the handler runs while Show is still active.
        ui.OnDialog(IDD_POST_PROCESSING, [&](CDialog& d) {
            auto& p = dynamic_cast<CPostProcessingDlg&>(d);
            Pump();
            // A failed ASSERT in the script only leaves the script, so EndDialog is still reached
            // and the modal loop cannot hang.
            script(p);
            p.EndDialog(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    static CString Text(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->GetWindowText(); }
    static void MoveCursor(CPostProcessingDlg& d, int column)
    {
        // As the user drags the thumb there and lets go.
        ScrollControl(d, IDC_PP_CURSOR, SB_THUMBPOSITION, column);
    }
    static void ClickCurve(CPostProcessingDlg& d, int item)
    {
        // Item -1 addresses every item of a list control, so with state 0 it clears the whole
        // selection.
        d.m_curveList.SetItemState(item, item >= 0 ? LVIS_SELECTED : 0, LVIS_SELECTED);
        if (item < 0)
            d.m_curveList.SetItemState(-1, 0, LVIS_SELECTED);
        // The click is sent as the notification the list would give its parent. SendMessage
        // returns only after it has been handled, so a header on the stack lives long enough.
        NMHDR header;
        header.hwndFrom = d.m_curveList.m_hWnd;
        header.idFrom = IDC_PP_CURVE_LIST;
        header.code = UINT(NM_CLICK);
        d.SendMessage(WM_NOTIFY, IDC_PP_CURVE_LIST, reinterpret_cast<LPARAM>(&header));
    }
};

TEST_F(PostProcessingDialog, ListsACurvePerLegendUpToTen)
{
    // 5 lies below the limit of ten legends and 12 above it; of the 12 curves only ten get an item
    // and an image.
    for (int curves : {5, 12}) {
        Curves data(4, curves);
        Show(data, [curves](CPostProcessingDlg& d) {
            const int shown = std::min(curves, 10);
            ASSERT_EQ(d.m_curveList.GetItemCount(), shown);
            EXPECT_EQ(d.m_curveList.GetItemText(0), "   Curve  1");
            EXPECT_EQ(d.m_curveList.GetItemText(shown - 1), shown == 10 ? "   Curve 10" : "   Curve  5");
            EXPECT_EQ(d.m_curveList.GetItemImage(shown - 1), shown - 1);
            EXPECT_EQ(d.m_imageList.GetImageCount(), shown);
            // Legend 171 (curve 2) is dotted red on white, which the mask makes transparent.
            const QImage* legend = d.m_imageList.Image(2);
            ASSERT_TRUE(legend);
            EXPECT_EQ(legend->pixel(0, 10), qRgb(255, 0, 0));
            EXPECT_EQ(legend->pixel(0, 11), qRgb(255, 0, 0));
            EXPECT_EQ(qAlpha(legend->pixel(0, 5)), 0);
            EXPECT_EQ(Text(d, IDC_PP_X_LABEL), "Frequency (GHz)");
            // View stays disabled until an entry has been edited.
            EXPECT_FALSE(d.m_viewButton.IsWindowEnabled());
            EXPECT_FALSE(d.m_cursorH.IsWindowEnabled());
        });
    }
}

TEST_F(PostProcessingDialog, TheWindowSpansTheDataAndStartsAboveZeroWithoutNegatives)
{
    Curves data(11, 2, 0.5f); // x 0 .. 10, largest value 2 * 0.5 * 10 = 10
    Show(data, [](CPostProcessingDlg& d) {
        EXPECT_EQ(Text(d, IDC_PP_X_MIN), "0");
        EXPECT_EQ(Text(d, IDC_PP_X_MAX), "10");
        // The smallest value is 0, at x = 0, yet the lower bound shown is 1e-20.
        EXPECT_EQ(Text(d, IDC_PP_Y_MIN), "1.00e-20");
        EXPECT_EQ(Text(d, IDC_PP_Y_MAX), "10");
        EXPECT_EQ(Text(d, IDC_PP_WINDOW_Y_MIN), "1.00e-20");
        EXPECT_EQ(Text(d, IDC_PP_WINDOW_X_MAX), "10");
    });
    // The values are 0, -2 and -4. With nothing above zero the upper bound is 1e-20, the mirror of
    // the case above.
    Curves negative(3, 1, -2.0f);
    Show(negative, [](CPostProcessingDlg& d) {
        EXPECT_EQ(Text(d, IDC_PP_Y_MIN), "-4");
        EXPECT_EQ(Text(d, IDC_PP_Y_MAX), "1.00e-20");
    });
}

TEST_F(PostProcessingDialog, ViewTakesAnOrderedWindowAndRestoresAnyOther)
{
    Curves data(11, 1);
    Show(data, [](CPostProcessingDlg& d) {
        // X Min equal to X Max is not an ordered window, so the old bounds come back and View is
        // disabled again.
        d.m_xMinEntry.SetWindowText("10");
        EXPECT_TRUE(d.m_viewButton.IsWindowEnabled());
        ClickControl(d, IDC_PP_VIEW);
        EXPECT_EQ(Text(d, IDC_PP_X_MIN), "0");
        EXPECT_EQ(d.m_resultGraph.m_xMin, 0.0f);
        EXPECT_FALSE(d.m_viewButton.IsWindowEnabled());

        d.m_xMinEntry.SetWindowText("2");
        d.m_xMaxEntry.SetWindowText("4.5");
        // The x range is valid here, but one bad axis rejects the whole window: the graph keeps x
        // up to 10, and the entries are restored, so they have to be typed again below.
        d.m_yMaxEntry.SetWindowText("abc"); // no number: 0, below Y Min
        ClickControl(d, IDC_PP_VIEW);
        EXPECT_EQ(d.m_resultGraph.m_xMax, 10.0f);
        EXPECT_EQ(Text(d, IDC_PP_X_MIN), "0");
        d.m_xMinEntry.SetWindowText("2");
        d.m_xMaxEntry.SetWindowText("4.5");
        d.m_yMaxEntry.SetWindowText("5");
        ClickControl(d, IDC_PP_VIEW);
        EXPECT_EQ(d.m_resultGraph.m_xMin, 2.0f);
        EXPECT_EQ(d.m_resultGraph.m_xMax, 4.5f);
        EXPECT_EQ(Text(d, IDC_PP_WINDOW_X_MAX), " 4.50");

        ClickControl(d, IDC_PP_RESET);
        EXPECT_EQ(d.m_resultGraph.m_xMax, 10.0f);
        EXPECT_EQ(Text(d, IDC_PP_X_MIN), "0");
        EXPECT_FALSE(d.m_viewButton.IsWindowEnabled());
    });
}

TEST_F(PostProcessingDialog, TheCursorFollowsTheChosenCurve)
{
    Curves data(11, 2); // curve 1 is 2 x
    Show(data, [](CPostProcessingDlg& d) {
        CRect pane;
        d.m_resultGraph.GetClientRect(&pane);
        const int W = pane.Width();
        // The slider has one position per pixel of the pane, so its position can serve directly as
        // the cursor's x.
        EXPECT_EQ(d.m_cursorSlider.GetRangeMax(), W);
        EXPECT_EQ(d.m_cursorSlider.GetPageSize(), W / 20);

        // A curve is chosen before the cursor moves, since the vertical value is read from the
        // selected curve.
        ClickCurve(d, 1);
        EXPECT_EQ(d.m_resultGraph.m_selectedCurve, 1);
        MoveCursor(d, W / 2);
        EXPECT_EQ(d.m_resultGraph.m_cursorX, W / 2);
        const float h = float(std::atof(Text(d, IDC_PP_CURSOR_H).c_str()));
        const float v = float(std::atof(Text(d, IDC_PP_CURSOR_V).c_str()));
        // Half the width of x 0 .. 10, to a pixel; the curve's value there.
        EXPECT_NEAR(h, 5.0f, 10.0f / float(W) + 0.01f);
        EXPECT_NEAR(v, 2 * h, 0.1f);
        // The cross is drawn in the curve's dashed green pen around the cursor.
        const QImage& img = AfxBackingImage(d.m_resultGraph);
        // Counts only the cursor's column, where the vertical line of the cross lies. The pen is
        // dashed, so some green pixels are enough.
        int green = 0;
        for (int y = 0; y < img.height(); ++y)
            green += img.pixel(W / 2, y) == qRgb(0, 255, 0);
        EXPECT_GT(green, 0);

        // A click beside every item chooses no curve; the values stay.
        ClickCurve(d, -1);
        EXPECT_EQ(d.m_resultGraph.m_selectedCurve, -1);
        EXPECT_EQ(float(std::atof(Text(d, IDC_PP_CURSOR_H).c_str())), h);
    });
}

TEST_F(PostProcessingDialog, AWindowWithoutExtentDrawsFromDefinedCoordinates)
{
    Curves flat(3, 1, 0.0f); // every value 0: the y window is 1e-20 .. 1e-20
    Show(flat, [](CPostProcessingDlg& d) {
        EXPECT_EQ(Text(d, IDC_PP_Y_MIN), Text(d, IDC_PP_Y_MAX));
        // Forces a repaint at once, so the image examined below was painted with the window of no
        // extent.
        d.m_resultGraph.Invalidate();
        d.m_resultGraph.UpdateWindow();
        // The level line of curve 0 (solid blue) crosses the pane's middle row.
        const QImage& img = AfxBackingImage(d.m_resultGraph);
        int blue = 0;
        // A column adds at most 1 even if both rows are blue, so the check asks for a line across
        // more than half the width. Two rows are accepted because the middle may round either way.
        for (int x = 0; x < img.width(); ++x)
            blue += img.pixel(x, img.height() / 2) == qRgb(0, 0, 255) || img.pixel(x, img.height() / 2 + 1) == qRgb(0, 0, 255);
        EXPECT_GT(blue, img.width() / 2);
    });
}

} // namespace
