// Parameter > Main > View and Reference > View on the offscreen program: what each circuit's file
// holds after a switch, the document's grid and strips, the status pane, the View flags, the
// messages to the Circuit View Control, and the mended cases (a failed save, a smaller grid).
#include <sys/stat.h>

#include "CircuitViewControlDlg.h"
#include "EditTestSupport.h"
#include "ReadPar.h"
#include "Resource.h"

namespace {

// Stands in for the Circuit View Control window: records each message sent to it with what the
// document says at that moment.
class ControlRecorder : public CWnd {
public:
    struct Seen {
        UINT message;
        int acceptInput;
        int circuit;
    };
    CQuintaraDoc* doc = nullptr;
    std::vector<Seen> seen;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message >= WM_LAYER_CHANGED && message <= WM_ENABLE_VIEW_CONTROL)
            seen.push_back({message, doc->m_acceptInput, doc->m_circuit});
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

class CircuitSwitch : public EditTest {
protected:
    CString LayerPane() const { return frame()->m_strLayerPane; }
    static int StripsZIn(const std::string& file)
    {
        CReadPar par(file);
        return par.pec_strip_no_z;
    }
    void Listen(ControlRecorder& r)
    {
        ASSERT_TRUE(r.Create(nullptr, "recorder", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
        r.doc = doc();
        view()->m_hCircuitViewControl = r.GetSafeHwnd();
    }
};

TEST_F(CircuitSwitch, ThereAndBackEachCircuitKeepsItsOwnStrips)
{
    ControlRecorder recorder;
    Listen(recorder);
    const CRect drawn(3, 9, 5, 8);
    stripsZ().push_back(drawn);
    planesZ().push_back(0);

    ASSERT_TRUE(Command(ID_PARAMETER_REFERENCE_VIEW));
    EXPECT_EQ(doc()->m_circuit, 1);
    EXPECT_EQ(StripsZIn("in_par_m.dat"), 5) << "the main file holds the strip drawn on it";
    EXPECT_EQ(stripsZ().size(), 4u) << "the reference circuit's own strips";
    EXPECT_EQ(LayerPane(), "Reference Circuit | xy-plane | k = 0");
    EXPECT_EQ(doc()->m_enableReferenceView, 1);
    EXPECT_EQ(doc()->m_enableMainView, 1);
    EXPECT_EQ(doc()->m_acceptInput, 1);

    // The Circuit View Control hears of the switch while input is refused: disabled before the
    // reload, the circuit changed after it, enabled last.
    ASSERT_EQ(recorder.seen.size(), 3u);
    EXPECT_EQ(recorder.seen[0].message, WM_DISABLE_VIEW_CONTROL);
    EXPECT_EQ(recorder.seen[0].circuit, 0);
    EXPECT_EQ(recorder.seen[1].message, WM_CIRCUIT_CHANGED);
    EXPECT_EQ(recorder.seen[1].circuit, 1);
    EXPECT_EQ(recorder.seen[2].message, WM_ENABLE_VIEW_CONTROL);
    for (const auto& s : recorder.seen)
        EXPECT_EQ(s.acceptInput, 0);

    stripsZ().erase(stripsZ().begin());
    planesZ().erase(planesZ().begin());
    ASSERT_TRUE(Command(ID_PARAMETER_MAIN_VIEW));
    EXPECT_EQ(doc()->m_circuit, 0);
    EXPECT_EQ(StripsZIn("in_par_r.dat"), 3) << "the reference file keeps its edit";
    ASSERT_EQ(stripsZ().size(), 5u);
    EXPECT_EQ(stripsZ()[4], drawn) << "the main circuit's strips are back";
    EXPECT_EQ(LayerPane(), "Main Circuit | xy-plane | k = 0");
    view()->m_hCircuitViewControl = 0;
}

TEST_F(CircuitSwitch, TheCircuitShownAlreadyIsNoSwitch)
{
    ControlRecorder recorder;
    Listen(recorder);
    ASSERT_TRUE(Command(ID_PARAMETER_MAIN_VIEW));
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(doc()->m_circuit, 0);
    EXPECT_EQ(stripsZ().size(), 4u);
    view()->m_hCircuitViewControl = 0;
    // Without the dialog the switch works and sends nothing.
    ASSERT_TRUE(Command(ID_PARAMETER_REFERENCE_VIEW));
    EXPECT_EQ(doc()->m_circuit, 1);
    EXPECT_TRUE(recorder.seen.empty());
}

TEST_F(CircuitSwitch, AMissingReferenceFileShowsTheDefaultGrid)
{
    ASSERT_EQ(std::remove("in_par_r.dat"), 0);
    doc()->m_enableReferenceView = 0;
    view()->SwitchToReferenceCircuit();
    EXPECT_EQ(doc()->m_circuit, 1);
    EXPECT_EQ(doc()->m_imax, 0);
    EXPECT_EQ(doc()->m_geometryLoaded, 0);
    EXPECT_TRUE(stripsZ().empty());
    EXPECT_EQ(doc()->m_enableReferenceView, 1) << "the target circuit's View is enabled";
    EXPECT_EQ(LayerPane(), "Reference Circuit | xy-plane | k = 0");
}

// Mended: the drawn strips live only in the document until the file of their circuit holds them;
// a save that fails stops the switch.
TEST_F(CircuitSwitch, ASaveThatFailsKeepsTheCircuitAndItsStrips)
{
    ControlRecorder recorder;
    Listen(recorder);
    stripsZ().push_back(CRect(3, 9, 5, 8));
    planesZ().push_back(0);
    ASSERT_EQ(chmod("in_par_m.dat", 0444), 0);
    ui.Expect("in_par_m.dat creation failed !!");
    ASSERT_TRUE(Command(ID_PARAMETER_REFERENCE_VIEW));
    EXPECT_EQ(doc()->m_circuit, 0);
    EXPECT_EQ(stripsZ().size(), 5u);
    EXPECT_EQ(doc()->m_acceptInput, 1);
    EXPECT_EQ(doc()->m_enableReferenceView, 1);
    EXPECT_EQ(doc()->m_enableMainView, 1);
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(recorder.seen[0].message, WM_DISABLE_VIEW_CONTROL);
    EXPECT_EQ(recorder.seen[1].message, WM_ENABLE_VIEW_CONTROL);
    chmod("in_par_m.dat", 0644);
    view()->m_hCircuitViewControl = 0;
}

// Mended: the plane shown stays inside a smaller grid, and its title says where it is.
TEST_F(CircuitSwitch, ASmallerGridClampsThePlaneAndItsTitle)
{
    ParamFileBuilder small;
    small.Grid(6, 5, 2);
    ASSERT_TRUE(small.Write("in_par_r.dat"));
    ShowPlane(3, 4);
    ASSERT_EQ(doc()->m_planeK, 4);
    view()->SwitchToReferenceCircuit();
    EXPECT_EQ(doc()->m_planeK, 2);
    EXPECT_EQ(doc()->m_planeTitle, "xy-plane | k = 2");
    EXPECT_EQ(LayerPane(), "Reference Circuit | xy-plane | k = 2");
}

} // namespace
