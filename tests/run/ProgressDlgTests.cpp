// The progress dialog: real solver runs under it, the stop confirmation and its timing against
// the run's end, reading the checkpoints and drawing the traces.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "FdtdSolver.h"
#include "FileUtil.h"
#include "Format.h"
#include "Gdi.h"
#include "ParamFileBuilder.h"
#include "ProgressDlg.h"
#include "Resource.h"
#include "SimulationStopDlg.h"
#include "SolverMessages.h"
#include "WindowTestSupport.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A run that does nothing but wait for the gate and post its final message.
std::function<unsigned(HWND)> HeldRun(Gate& gate, UINT finalMessage)
{
    return [&gate, finalMessage](HWND hwnd) {
        gate.Wait();
        ::PostMessage(hwnd, finalMessage, 0, 0);
        return 1u;
    };
}

// The solver run (one engine thread), started once the gate opens.
std::function<unsigned(HWND)> HeldSolverRun(Gate& gate)
{
    return [&gate](HWND hwnd) {
        gate.Wait();
        return FdtdSolverRun(hwnd, 1);
    };
}

// A small circuit: a pulse under two observation points.
ParamFileBuilder SmallCircuit(int nmax)
{
    ParamFileBuilder f;
    f.Steps(nmax);
    f.AddSource(3, 2, 2, 2, 2, 1, 2);
    f.AddObservation(3, 2, 2, 2, 2, 0, 3);
    f.AddObservation(3, 1, 1, 1, 1, 0, 3);
    f.progress1 = 1;
    f.progress2 = 0;
    return f;
}

class ProgressDialog : public WindowTest {
protected:
    void SetUp() override
    {
        SimulationStopEvent.ResetEvent();
        ASSERT_TRUE(WriteTextFile("output_no.dat", "-1"));
    }
    void TearDown() override { SimulationStopEvent.ResetEvent(); }

    static void Configure(CProgressDlg& dlg, int nmax, int observations, int point1, int point2, int main = 1)
    {
        dlg.m_nmax = nmax;
        dlg.m_outputColumns = observations + 1;
        dlg.m_progressPoint1 = point1;
        dlg.m_progressPoint2 = point2;
        dlg.m_mainCircuit = main;
    }

    // "output.dat" rows as the run writes them, and the checkpoint.
    static void WriteOutput(const std::vector<std::vector<float>>& rows, int lastStep)
    {
        std::string text = "    \n";
        for (size_t n = 0; n < rows.size(); ++n) {
            text += Fmt(" %d", int(n)) + Fmt(" %8.5e ", double(rows[n][0]));
            for (size_t o = 1; o < rows[n].size(); ++o)
                text += Fmt(" %10.5e", double(rows[n][o]));
            text += "\n";
        }
        ASSERT_TRUE(WriteTextFile("output.dat", text));
        ASSERT_TRUE(WriteTextFile("output_no.dat", Fmt("%d", lastStep)));
    }

    // Where the pane puts a value of step q.
    static CPoint TracePoint(const CDrawResponse& g, int w, int h, int q, float value)
    {
        const int x = g.m_nmax == 0 ? 0 : int((long long)w * q / g.m_nmax);
        return CPoint(x, int(h / 2.0 - double(float(h / 2) / g.m_scale * value)));
    }
};

TEST_F(ProgressDialog, ARealRunClosesOnFinishWithEveryCheckpointRead)
{
    ASSERT_TRUE(SmallCircuit(40).Write());
    CProgressDlg dlg;
    Configure(dlg, 40, 2, 1, 0);
    CString caption;
    bool parameterEnabled = true;
    ui.OnDialog(CProgressDlg::IDD, [&](CDialog& d) {
        caption = d.GetDlgItem(IDC_CIRCUIT)->GetWindowText();
        parameterEnabled = d.GetDlgItem(IDC_PARAMETER)->IsWindowEnabled();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK); // the run of the program: FdtdSolverThread

    EXPECT_EQ(dlg.m_finished, 1);
    EXPECT_EQ(dlg.m_stopped, 0);
    EXPECT_EQ(dlg.m_failed, 0);
    EXPECT_EQ(caption, "   Main Circuit");
    EXPECT_FALSE(parameterEnabled);
    // The last checkpoint is step 40; its rows were read as they stand in "output.dat".
    EXPECT_EQ(dlg.m_graph.m_lastStep, 40);
    FILE* f = std::fopen("output.dat", "r");
    ASSERT_NE(f, nullptr);
    bool sawSignal = false;
    for (int p = 0; p <= 40; ++p) {
        int step;
        float source, v1, v2;
        ASSERT_EQ(std::fscanf(f, "%d %f %f %f", &step, &source, &v1, &v2), 4);
        EXPECT_EQ(dlg.m_graph.m_samples[p][1], v1) << p;     // point 1: observation 1
        EXPECT_EQ(dlg.m_graph.m_samples[p][2], source) << p; // point 0: the source value
        sawSignal = sawSignal || source != 0.0f;
    }
    std::fclose(f);
    EXPECT_TRUE(sawSignal);
    EXPECT_GT(dlg.m_graph.m_scale, 1e-20f);
}

TEST_F(ProgressDialog, AConfirmedStopEndsTheRunWithStoppedAndTheNextRunIsNotStopped)
{
    ASSERT_TRUE(SmallCircuit(40).Write());
    Gate gate;
    {
        CProgressDlg dlg;
        Configure(dlg, 40, 2, 1, 0, 0);
        dlg.m_runProcedure = HeldSolverRun(gate);
        ui.OnDialog(CSimulationStopDlg::IDD, [](CDialog& confirm) { ClickControl(confirm, IDOK); });
        ui.OnDialog(CProgressDlg::IDD, [&](CDialog& d) {
            ClickControl(d, IDC_STOP); // asks, and the answer sets the stop event
            EXPECT_TRUE(SimulationStopEvent.IsSet());
            gate.Open();
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_stopped, 1);
        EXPECT_EQ(dlg.m_finished, 0);
        EXPECT_EQ(ui.TimesOpened(CSimulationStopDlg::IDD), 1);
        // The run stopped after its first step and took the event with its poll.
        EXPECT_EQ(ReadTextFile("output_no.dat"), "0");
        EXPECT_FALSE(SimulationStopEvent.IsSet());
    }
    ui.OnDialog(CProgressDlg::IDD, nullptr);
    CProgressDlg next;
    Configure(next, 40, 2, 1, 0);
    next.m_runProcedure = [](HWND hwnd) { return FdtdSolverRun(hwnd, 1); };
    next.DoModal();
    EXPECT_EQ(next.m_finished, 1);
    EXPECT_EQ(next.m_stopped, 0);
}

TEST_F(ProgressDialog, ARefusedConfirmationLetsTheRunFinish)
{
    ASSERT_TRUE(SmallCircuit(40).Write());
    Gate gate;
    CProgressDlg dlg;
    Configure(dlg, 40, 2, 1, 0);
    dlg.m_runProcedure = HeldSolverRun(gate);
    ui.OnDialog(CSimulationStopDlg::IDD, [](CDialog& confirm) { ClickControl(confirm, IDCANCEL); });
    ui.OnDialog(CProgressDlg::IDD, [&](CDialog& d) {
        ClickCloseBox(d); // the close box asks as Stop does
        Pump();
        EXPECT_TRUE(d.IsModalRunning());
        gate.Open();
    });
    dlg.DoModal();
    EXPECT_EQ(ui.TimesOpened(CSimulationStopDlg::IDD), 1);
    EXPECT_EQ(dlg.m_finished, 1);
    EXPECT_EQ(dlg.m_stopped, 0);
    EXPECT_EQ(ReadTextFile("output_no.dat"), "40");
}

TEST_F(ProgressDialog, AnEndDuringTheConfirmationEndsTheDialogOnceItClosesAndALateOkStopsNothing)
{
    ASSERT_TRUE(SmallCircuit(40).Write());
    Gate gate;
    CProgressDlg dlg;
    Configure(dlg, 40, 2, 1, 0);
    dlg.m_runProcedure = HeldRun(gate, WM_SOLVER_FINISHED);
    bool endedButShownDuringTheQuestion = false;
    ui.OnDialog(CProgressDlg::IDD, [](CDialog& d) { ClickControl(d, IDC_STOP); });
    ui.OnDialog(CSimulationStopDlg::IDD, [&](CDialog&) { gate.Open(); });
    ui.WhileIdle(CSimulationStopDlg::IDD, [&](CDialog& confirm) {
        if (!dlg.m_finished)
            return; // the end message has not come yet
        endedButShownDuringTheQuestion = dlg.HasEnded() && dlg.GetSafeHwnd() != 0 && dlg.IsWindowVisible();
        ClickControl(confirm, IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(endedButShownDuringTheQuestion);
    EXPECT_EQ(dlg.m_finished, 1);
    EXPECT_EQ(dlg.m_stopped, 0);
    EXPECT_FALSE(SimulationStopEvent.IsSet());

    ui.OnDialog(CProgressDlg::IDD, nullptr);
    CProgressDlg next;
    Configure(next, 40, 2, 1, 0);
    next.m_runProcedure = [](HWND hwnd) { return FdtdSolverRun(hwnd, 1); };
    next.DoModal();
    EXPECT_EQ(next.m_finished, 1);
    EXPECT_EQ(next.m_stopped, 0);
}

TEST_F(ProgressDialog, ARunThatFailsClosesTheDialogWithFailed)
{
    ParamFileBuilder f = SmallCircuit(40);
    f.Grid(1, 4, 4); // the run needs two cells per axis
    ASSERT_TRUE(f.Write());
    CProgressDlg dlg;
    Configure(dlg, 40, 2, 1, 0);
    dlg.m_runProcedure = [](HWND hwnd) { return FdtdSolverRun(hwnd, 1); };
    dlg.DoModal();
    EXPECT_EQ(dlg.m_failed, 1);
    EXPECT_EQ(dlg.m_finished, 0);
    EXPECT_EQ(dlg.m_stopped, 0);
    EXPECT_EQ(dlg.m_graph.m_lastStep, -1);
}

TEST_F(ProgressDialog, EnterAndEscDoNothing)
{
    Gate gate;
    CProgressDlg dlg;
    Configure(dlg, 10, 2, 1, 2);
    dlg.m_runProcedure = HeldRun(gate, WM_SOLVER_FINISHED);
    ui.OnDialog(CProgressDlg::IDD, [&](CDialog& d) {
        PressKey(d, VK_RETURN);
        PressKey(d, VK_ESCAPE);
        Pump();
        EXPECT_TRUE(d.IsModalRunning());
        gate.Open();
    });
    dlg.DoModal();
    EXPECT_EQ(ui.TimesOpened(CSimulationStopDlg::IDD), 0);
    EXPECT_EQ(dlg.m_finished, 1);
}

TEST_F(ProgressDialog, TracesAppearAfterAProgressMessage)
{
    Gate gate;
    CProgressDlg dlg;
    // Trace B names a column the rows do not have: it stays 0, on the zero line.
    Configure(dlg, 10, 2, 1, 5);
    dlg.m_runProcedure = HeldRun(gate, WM_SOLVER_FINISHED);
    ui.OnDialog(CProgressDlg::IDD, [&](CDialog& d) {
        CDrawResponse& g = dlg.m_graph;
        CRect r;
        g.GetClientRect(&r);
        const int w = r.Width(), h = r.Height();
        ASSERT_GT(w, 20);
        ASSERT_GT(h, 20);
        Pump();
        // Before any progress: the white area in its black outline and the dotted zero line.
        EXPECT_EQ(PixelAt(g, 0, 0), kBlack);
        EXPECT_EQ(PixelAt(g, w - 1, h - 1), kBlack);
        EXPECT_EQ(PixelAt(g, w / 3, h / 4), kWhite);
        EXPECT_EQ(PixelAt(g, 1, h / 2), kGreen);
        EXPECT_EQ(PixelAt(g, 4, h / 2), kWhite);

        std::vector<std::vector<float>> rows;
        for (int p = 0; p <= 10; ++p)
            rows.push_back({0.0f, float(p), -0.5f * float(p)});
        WriteOutput(rows, 10);
        ::PostMessage(d.GetSafeHwnd(), WM_SOLVER_PROGRESS, 0, 0);
        Pump();
        ASSERT_EQ(g.m_lastStep, 10);
        EXPECT_EQ(g.m_scale, 10.0f);
        // Each segment starts on the point of its step.
        for (int q : {2, 5, 7}) {
            const CPoint a = TracePoint(g, w, h, q, float(q));
            EXPECT_EQ(PixelAt(g, a.x, a.y), kBlue) << "step " << q;
            EXPECT_EQ(PixelAt(g, a.x, h / 2), kRed) << "step " << q;
        }
        gate.Open();
    });
    dlg.DoModal();
}

TEST_F(ProgressDialog, WithNmaxZeroEachTraceIsALevelLineAcrossThePane)
{
    Gate gate;
    CProgressDlg dlg;
    Configure(dlg, 0, 2, 1, 2);
    dlg.m_runProcedure = HeldRun(gate, WM_SOLVER_FINISHED);
    ui.OnDialog(CProgressDlg::IDD, [&](CDialog& d) {
        CDrawResponse& g = dlg.m_graph;
        CRect r;
        g.GetClientRect(&r);
        const int w = r.Width(), h = r.Height();
        WriteOutput({{0.0f, 1.0f, -0.5f}}, 0);
        ::PostMessage(d.GetSafeHwnd(), WM_SOLVER_PROGRESS, 0, 0);
        Pump();
        ASSERT_EQ(g.m_lastStep, 0);
        const int yA = TracePoint(g, w, h, 0, 1.0f).y;
        const int yB = TracePoint(g, w, h, 0, -0.5f).y;
        EXPECT_EQ(yA, 0);
        for (int x : {0, w / 2, w - 1}) {
            EXPECT_EQ(PixelAt(g, x, yA), kBlue) << x;
            EXPECT_EQ(PixelAt(g, x, yB), kRed) << x;
        }
        gate.Open();
    });
    dlg.DoModal();
}

TEST_F(ProgressDialog, ACheckpointTakesOnlyTheRowsAfterTheLastOneRead)
{
    Gate gate;
    CProgressDlg dlg;
    Configure(dlg, 5, 2, 1, 0);
    dlg.m_runProcedure = HeldRun(gate, WM_SOLVER_FINISHED);
    ui.OnDialog(CProgressDlg::IDD, [&](CDialog& d) {
        CDrawResponse& g = dlg.m_graph;
        auto progress = [&] { return d.SendMessage(WM_SOLVER_PROGRESS); };
        WriteOutput({{0.5f, 1, 0}, {0.5f, 2, 0}, {0.5f, 3, 0}, {0.5f, 4, 0}}, 3);
        EXPECT_EQ(progress(), 1);
        EXPECT_EQ(g.m_lastStep, 3);
        EXPECT_EQ(g.m_samples[3][1], 4.0f);
        EXPECT_EQ(g.m_samples[3][2], 0.5f); // point 0 plots the source value

        // Rows already taken are not read again.
        WriteOutput({{0.5f, 100, 0}, {0.5f, 100, 0}, {0.5f, 100, 0}, {0.5f, 100, 0}, {0.5f, 5, 0}, {-7.0f, 6, 0}}, 5);
        EXPECT_EQ(progress(), 1);
        EXPECT_EQ(g.m_samples[0][1], 1.0f);
        EXPECT_EQ(g.m_samples[5][1], 6.0f);
        EXPECT_EQ(g.m_samples[5][2], -7.0f);
        EXPECT_EQ(g.m_scale, 7.0f); // the larger magnitude of both traces
        EXPECT_EQ(progress(), 1);   // the same checkpoint again changes nothing
        EXPECT_EQ(g.m_lastStep, 5);
        EXPECT_EQ(g.m_scale, 7.0f);

        // A checkpoint past nmax (a stale file of a longer run) reads no step without a record.
        ASSERT_TRUE(WriteTextFile("output_no.dat", "50"));
        EXPECT_EQ(progress(), 1);
        EXPECT_EQ(g.m_lastStep, 5);
        // No checkpoint file: nothing changes.
        DeleteFile("output_no.dat");
        EXPECT_EQ(progress(), 0);
        EXPECT_EQ(g.m_lastStep, 5);
        // A FIFO in the place of either file is no file to read, and is not waited on (the
        // alarm ends a test that hangs).
        ::alarm(60);
        ASSERT_EQ(::mkfifo("output_no.dat", 0644), 0);
        EXPECT_EQ(progress(), 0);
        ASSERT_EQ(::unlink("output_no.dat"), 0);
        ASSERT_TRUE(WriteTextFile("output_no.dat", "5"));
        ASSERT_EQ(::unlink("output.dat"), 0);
        ASSERT_EQ(::mkfifo("output.dat", 0644), 0);
        EXPECT_EQ(progress(), 0);
        ::alarm(0);
        EXPECT_EQ(g.m_lastStep, 5);
        gate.Open();
    });
    dlg.DoModal();
}

TEST_F(ProgressDialog, ARowThatDoesNotParseAndEveryRowAfterItKeepTheirSamples)
{
    Gate gate;
    CProgressDlg dlg;
    Configure(dlg, 4, 2, 1, 0);
    dlg.m_runProcedure = HeldRun(gate, WM_SOLVER_FINISHED);
    ui.OnDialog(CProgressDlg::IDD, [&](CDialog& d) {
        CDrawResponse& g = dlg.m_graph;
        // Row 1 lacks its last value; row 2 after it is whole but is not taken either.
        ASSERT_TRUE(WriteTextFile("output.dat", "    \n 0 0.5 1 0\n 1 0.25 2\n 2 0.5 3 0\n"));
        ASSERT_TRUE(WriteTextFile("output_no.dat", "3"));
        EXPECT_EQ(d.SendMessage(WM_SOLVER_PROGRESS), 1);
        EXPECT_EQ(g.m_lastStep, 3);
        struct Sample {
            int step;
            float a, b;
        };
        for (const Sample s : {Sample{0, 1.0f, 0.5f}, Sample{1, 0, 0}, Sample{2, 0, 0}, Sample{3, 0, 0}}) {
            EXPECT_EQ(g.m_samples[s.step][1], s.a) << "step " << s.step;
            EXPECT_EQ(g.m_samples[s.step][2], s.b) << "step " << s.step;
        }
        EXPECT_EQ(g.m_scale, 1.0f);
        gate.Open();
    });
    dlg.DoModal();
}

TEST_F(ProgressDialog, AMinimisedDialogShowsTheProgramsIcon)
{
    Gate gate;
    CProgressDlg dlg;
    Configure(dlg, 10, 2, 1, 0, 0);
    dlg.m_runProcedure = HeldRun(gate, WM_SOLVER_FINISHED);
    ui.OnDialog(CProgressDlg::IDD, [&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItem(IDC_CIRCUIT)->GetWindowText(), "Reference Circuit");
        d.ShowWindow(SW_MINIMIZE);
        Pump();
        ASSERT_TRUE(d.IsIconic());
        CRect r;
        d.GetClientRect(&r);
        EXPECT_NE(PixelAt(d, r.Width() / 2, r.Height() / 2), PixelAt(d, 2, 2));
        d.ShowWindow(SW_RESTORE);
        gate.Open();
    });
    dlg.DoModal();
}

} // namespace
