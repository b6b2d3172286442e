// Simulation > Start from the main frame on a copy of the example project: the checks between
// the circuits, the option dialog, the runs under the progress dialog (the reference first), the
// result files and what a stop, a failed run or a failed file step leave behind.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <sstream>

#include "AppTestSupport.h"
#include "Engine.h"
#include "FdtdSolver.h"
#include "FileUtil.h"
#include "Format.h"
#include "ProgressDlg.h"
#include "QuintaraView.h"
#include "ReadPar.h"
#include "Resource.h"
#include "SimulationStart.h"
#include "SimulationStartOption.h"
#include "SimulationStopDlg.h"
#include "SolverMessages.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFailed = "Simulation failed. See debug.log for details.";

// A result file split into its header line and rows, as text.
struct ResultText {
    std::string header;
    std::string blankLine;
    std::vector<std::string> rows;
};

ResultText ReadResult(const std::string& path)
{
    ResultText r;
    std::istringstream in(ReadTextFile(path));
    std::getline(in, r.header);
    std::getline(in, r.blankLine);
    for (std::string line; std::getline(in, line);)
        r.rows.push_back(line);
    return r;
}

// A row of "output.dat" in the result file's own format: the step, then each value.
std::string CopiedRow(const std::string& outputRow, int values)
{
    std::istringstream in(outputRow);
    int step = 0;
    in >> step;
    std::string row = Fmt("%d   ", step);
    for (int q = 0; q < values; ++q) {
        std::string token;
        in >> token;
        row += Fmt("%8.5e   ", double(std::strtof(token.c_str(), nullptr)));
    }
    return row + " ";
}

std::string ZeroRow(int step, int values)
{
    std::string row = Fmt("%d   ", step);
    for (int q = 0; q < values; ++q)
        row += "0.000000   ";
    return row + " ";
}

// The rows of an "output.dat" (its first line holds only blanks).
std::vector<std::string> OutputRows(const std::string& text)
{
    std::vector<std::string> rows;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line))
        rows.push_back(line);
    return rows;
}

class SimulationStart : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        SimulationStopEvent.ResetEvent();
        StartApp();
        marker_ = CopyExample("ex");
        project_ = dir.file("ex/");
        SetNmax("in_par_m.dat", 40);
        SetNmax("in_par_r.dat", 40);
    }
    void TearDown() override
    {
        SimulationStopEvent.ResetEvent();
        AppTest::TearDown();
    }

    // Changes a parameter file of the project through the reader and the writer.
    void Edit(const std::string& name, const std::function<void(CReadPar&)>& change)
    {
        CReadPar p(project_ + name);
        ASSERT_EQ(p.read_status, CReadPar::READ_WHOLE) << name;
        change(p);
        ASSERT_EQ(p.Write(), 1) << name;
    }
    void SetNmax(const std::string& name, int nmax)
    {
        Edit(name, [nmax](CReadPar& p) { p.nmax = nmax; });
    }
    void Open() { OpenProject(marker_); }

    // Simulation > Start from the frame; the option dialog ends with `answer`.
    void Start(int answer = IDOK)
    {
        ui.OnDialog(CSimulationStartOption::IDD, [answer](CDialog& d) { ClickControl(d, answer); });
        ASSERT_TRUE(frame()->ExecuteCommand(ID_SIMULATION_START));
        Pump();
    }

    // Every progress dialog shown: its circuit caption and settings, and the frame's state then.
    struct Shown {
        CString caption;
        int nmax, columns, point1, point2, mainCircuit;
        bool frameIconic;
    };
    void RecordProgressDialogs(const std::function<void(CProgressDlg&, int)>& also = nullptr)
    {
        ui.OnDialog(CProgressDlg::IDD, [this, also](CDialog& d) {
            auto& p = dynamic_cast<CProgressDlg&>(d);
            shown_.push_back({p.GetDlgItem(IDC_CIRCUIT)->GetWindowText(), p.m_nmax, p.m_outputColumns,
                              p.m_progressPoint1, p.m_progressPoint2, p.m_mainCircuit, bool(frame()->IsIconic())});
            if (also)
                also(p, int(shown_.size()) - 1);
        });
    }

    // The solver run with one engine thread; each run's "output.dat" is kept as it stands when
    // the run ends (the next run replaces it). Run stopRun_ asks to be stopped after its step
    // stopStep_, as a confirmed Stop does.
    void KeepEachRunsOutput(std::function<void(int)> beforeRun = nullptr)
    {
        view()->m_simulationStartOptions.runProcedure = [this, beforeRun](HWND hwnd) {
            const int n = runs_++;
            if (beforeRun)
                beforeRun(n);
            EngineOptions engine;
            engine.threads = 1;
            engine.stop = &SimulationStopEvent;
            if (n == stopRun_)
                engine.afterStep = [this](const SolverRun&, int step) {
                    if (step == stopStep_)
                        SimulationStopEvent.SetEvent();
                };
            const unsigned result = FdtdSolverRun(hwnd, engine);
            std::string text;
            ReadWholeFile("output.dat", text);
            std::lock_guard<std::mutex> lock(mutex_);
            outputs_.push_back(text);
            return result;
        };
    }

    CQuintaraView* view() const { return dynamic_cast<CQuintaraView*>(frame()->GetActiveView()); }
    int flags() const { return doc()->m_enableTimeDomainWaveform * 10 + doc()->m_enableSParameters; }

    std::string marker_;
    std::string project_;
    std::vector<Shown> shown_;
    std::atomic<int> runs_{0};
    int stopRun_ = -1;
    int stopStep_ = -1;
    std::mutex mutex_;
    std::vector<std::string> outputs_;
};

TEST_F(SimulationStart, BothCircuitsRunReferenceFirstAndBothResultFilesSpanTheLongerRun)
{
    // The circuits differ in nmax, progress points, dielectrics and PEC boxes; none is compared.
    SetNmax("in_par_r.dat", 60);
    Edit("in_par_r.dat", [](CReadPar& p) {
        p.progress_point_1 = 2;
        p.progress_point_2 = 0;
        p.diel_no_normal_eps_E[1] = 2.2f;
    });
    Open();
    ASSERT_EQ(flags(), 0);
    RecordProgressDialogs();
    KeepEachRunsOutput();
    Start();

    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(shown_[0].caption, "Reference Circuit");
    EXPECT_EQ(shown_[0].mainCircuit, 0);
    EXPECT_EQ(shown_[0].nmax, 60);
    EXPECT_EQ(shown_[1].caption, "   Main Circuit");
    EXPECT_EQ(shown_[1].mainCircuit, 1);
    EXPECT_EQ(shown_[1].nmax, 40);
    for (const Shown& s : shown_) {
        // Both runs trace what the main circuit names.
        EXPECT_EQ(s.columns, 3);
        EXPECT_EQ(s.point1, 1);
        EXPECT_EQ(s.point2, 2);
        EXPECT_TRUE(s.frameIconic);
    }
    EXPECT_FALSE(frame()->IsIconic());
    EXPECT_EQ(flags(), 11);
    EXPECT_EQ(ReadTextFile(project_ + "in_par.dat"), ReadTextFile(project_ + "in_par_m.dat"));
    ASSERT_EQ(outputs_.size(), 2u);

    struct Expected {
        const char* file;
        const char* parameters;
        int nmax;
        const std::string& output;
    };
    for (const Expected& e : {Expected{"output_r.dat", "in_par_r.dat", 60, outputs_[0]},
                              Expected{"output_m.dat", "in_par_m.dat", 40, outputs_[1]}}) {
        SCOPED_TRACE(e.file);
        CReadPar p(project_ + e.parameters);
        const ResultText r = ReadResult(project_ + e.file);
        EXPECT_EQ(r.header, Fmt("60   2   %9.5e  %9.5e  %f", double(p.dt), double(p.waveform_prop[0][0]),
                                double(p.waveform_prop[0][2])));
        EXPECT_EQ(r.header.substr(r.header.size() - 10), "  0.000000") << "a baseband source";
        EXPECT_EQ(r.blankLine, "");
        ASSERT_EQ(r.rows.size(), 61u);
        const std::vector<std::string> rows = OutputRows(e.output);
        ASSERT_EQ(rows.size(), size_t(e.nmax) + 1);
        bool signal = false;
        for (int f = 0; f <= e.nmax; ++f) {
            EXPECT_EQ(r.rows[f], CopiedRow(rows[f], 3)) << "row " << f;
            signal = signal || r.rows[f] != ZeroRow(f, 3);
        }
        EXPECT_TRUE(signal);
        for (int f = e.nmax + 1; f <= 60; ++f)
            EXPECT_EQ(r.rows[f], ZeroRow(f, 3)) << "row " << f;
    }
}

TEST_F(SimulationStart, EachCheckBetweenTheCircuitsRefusesWithItsMessageAndRunsNothing)
{
    Open();
    const std::string reference = ReadTextFile(project_ + "in_par_r.dat");
    struct Row {
        const char* message;
        std::function<void(CReadPar&)> change;
    };
    const Row rows[] = {
        {"imax don't match for Main and Reference circuits !!", [](CReadPar& p) { p.imax = 81; }},
        {"jmax don't match for Main and Reference circuits !!", [](CReadPar& p) { p.jmax = 33; }},
        {"kmax don't match for Main and Reference circuits !!", [](CReadPar& p) { p.kmax = 15; }},
        {"Number of deltax don't match for Main and Reference circuits !!",
         [](CReadPar& p) {
             p.deltax_no = 2;
             p.deltax_ie[0] = 40;
             p.deltax_is[1] = 40, p.deltax_ie[1] = 80, p.deltax[1] = 4.0e-4f;
         }},
        {"deltax begin don't match for Main and Reference circuits !!", [](CReadPar& p) { p.deltax_is[0] = 1; }},
        {"deltax end don't match for Main and Reference circuits !!", [](CReadPar& p) { p.deltax_ie[0] = 79; }},
        {"deltax size don't match for Main and Reference circuits !!", [](CReadPar& p) { p.deltax[0] = 5.0e-4f; }},
        {"Number of deltay don't match for Main and Reference circuits !!", [](CReadPar& p) { p.deltay_no = 2; }},
        // In the last segment: every segment is compared, begin before end before size.
        {"deltay begin don't match for Main and Reference circuits !!", [](CReadPar& p) { p.deltay_js[2] = 18; }},
        {"deltay end don't match for Main and Reference circuits !!",
         [](CReadPar& p) { p.deltay_je[2] = 33, p.deltay[2] = 5.0e-4f; }},
        {"deltay size don't match for Main and Reference circuits !!", [](CReadPar& p) { p.deltay[1] = 2.5e-4f; }},
        {"Number of deltaz don't match for Main and Reference circuits !!", [](CReadPar& p) { p.deltaz_no = 1; }},
        {"deltaz begin don't match for Main and Reference circuits !!", [](CReadPar& p) { p.deltaz_ks[1] = 5; }},
        {"deltaz end don't match for Main and Reference circuits !!", [](CReadPar& p) { p.deltaz_ke[0] = 5; }},
        {"deltaz size don't match for Main and Reference circuits !!", [](CReadPar& p) { p.deltaz[1] = 3.0e-4f; }},
        {"ABC type don't match for Main and Reference circuits !!", [](CReadPar& p) { p.abc_type = 2; }},
        {"Number of PML layers don't match for Main and Reference circuits !!", [](CReadPar& p) { p.pml_layers = 8; }},
        {"Number of excitation sources don't match for Main and Reference circuits !!",
         [](CReadPar& p) {
             p.source_no = 2;
             for (int c = 0; c < 10; ++c)
                 p.source_prop[1][c] = p.source_prop[0][c];
             for (int c = 0; c < 3; ++c)
                 p.waveform_prop[1][c] = p.waveform_prop[0][c];
         }},
        // The type column's message begins with its blank.
        {" don't match for Main and Reference circuits !!", [](CReadPar& p) { p.source_prop[0][0] = 2; }},
        {"source property don't match for Main and Reference circuits !!", [](CReadPar& p) { p.source_prop[0][9] = 2; }},
        {"waveform property don't match for Main and Reference circuits !!",
         [](CReadPar& p) { p.waveform_prop[0][2] = 2.0f; }},
        {"Number of observations don't match for Main and Reference circuits !!", [](CReadPar& p) { p.observe_no = 1; }},
        {"observation property don't match for Main and Reference circuits !!",
         [](CReadPar& p) { p.observe_prop[1][6] = 4; }},
        // The first difference in the order of the checks is the one reported.
        {"kmax don't match for Main and Reference circuits !!",
         [](CReadPar& p) { p.observe_no = 1, p.abc_type = 2, p.kmax = 15; }},
    };
    RecordProgressDialogs();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        ASSERT_TRUE(WriteTextFile(project_ + "in_par_r.dat", reference));
        Edit("in_par_r.dat", row.change);
        ui.Expect(row.message);
        Start();
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
    }
    EXPECT_EQ(ui.TimesOpened(CSimulationStartOption::IDD), 0);
    EXPECT_TRUE(shown_.empty());
    for (const char* name : {"in_par.dat", "output_no.dat", "output.dat", "output_m.dat", "output_r.dat"})
        EXPECT_FALSE(fs::exists(project_ + name)) << name;
    EXPECT_FALSE(frame()->IsIconic());
    EXPECT_EQ(flags(), 0);
}

TEST_F(SimulationStart, TheOptionDialogChoosesTheCircuits)
{
    Open();
    RecordProgressDialogs();
    Start(IDCANCEL);
    EXPECT_TRUE(shown_.empty());
    EXPECT_FALSE(fs::exists(project_ + "output_no.dat"));

    // Only the main circuit: "output_r.dat" stays missing, so the flags stay off.
    int initialMain = -1, initialReference = -1;
    ui.OnDialog(CSimulationStartOption::IDD, [&](CDialog& d) {
        auto& option = dynamic_cast<CSimulationStartOption&>(d);
        initialMain = option.m_mainCircuit * 10 + option.m_mainCheck.GetCheck();
        initialReference = option.m_referenceCircuit * 10 + option.m_referenceCheck.GetCheck();
        ClickControl(d, IDC_REFERENCE_CIRCUIT);
        ClickControl(d, IDC_MAIN_CIRCUIT);
        ClickControl(d, IDC_MAIN_CIRCUIT);
        ClickControl(d, IDOK);
    });
    ASSERT_TRUE(frame()->ExecuteCommand(ID_SIMULATION_START));
    Pump();
    EXPECT_EQ(initialMain, 11);
    EXPECT_EQ(initialReference, 11);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].caption, "   Main Circuit");
    EXPECT_EQ(ReadResult(project_ + "output_m.dat").rows.size(), 41u);
    EXPECT_FALSE(fs::exists(project_ + "output_r.dat"));
    EXPECT_EQ(flags(), 0);
}

TEST_F(SimulationStart, AStopConfirmedDuringTheReferenceRunConvertsItsRowsAndEndsTheCommand)
{
    ASSERT_TRUE(WriteTextFile(project_ + "output_m.dat", "an earlier main result\n"));
    Open();
    Gate gate;
    // The first run starts only after the stop was confirmed, so it ends after its step 0.
    KeepEachRunsOutput([&gate](int n) {
        if (n == 0)
            gate.Wait();
    });
    ui.OnDialog(CSimulationStopDlg::IDD, [](CDialog& confirm) { ClickControl(confirm, IDOK); });
    RecordProgressDialogs([&gate](CProgressDlg& d, int n) {
        if (n != 0)
            return;
        ClickControl(d, IDC_STOP);
        gate.Open();
    });
    ui.Expect("Reference Circuit simulation stopped at step 0 !!");
    Start();

    ASSERT_EQ(shown_.size(), 1u) << "the main circuit did not run";
    EXPECT_EQ(ui.TimesOpened(CSimulationStopDlg::IDD), 1);
    ASSERT_EQ(outputs_.size(), 1u);
    const ResultText r = ReadResult(project_ + "output_r.dat");
    ASSERT_EQ(r.rows.size(), 41u);
    EXPECT_EQ(r.rows[0], CopiedRow(OutputRows(outputs_[0]).at(0), 3));
    for (int f = 1; f <= 40; ++f)
        EXPECT_EQ(r.rows[f], ZeroRow(f, 3)) << "row " << f;
    EXPECT_EQ(ReadTextFile(project_ + "output_m.dat"), "an earlier main result\n");
    EXPECT_FALSE(frame()->IsIconic());
    // Both result files exist, but the stopped rows are no complete result.
    EXPECT_EQ(flags(), 0);
}

// A stop at a chosen step of either run: that run's rows up to the step and zero rows after it,
// no run after it, and a message naming the circuit and the step.
TEST_F(SimulationStart, AStoppedRunEndsTheCommandWithTheCircuitAndItsStep)
{
    struct Row {
        int run, step;
        const char* message;
        size_t runs;
    };
    const Row rows[] = {
        {0, 15, "Reference Circuit simulation stopped at step 15 !!", 1},
        {1, 27, "Main Circuit simulation stopped at step 27 !!", 2},
    };
    Open();
    RecordProgressDialogs();
    KeepEachRunsOutput();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        ASSERT_TRUE(WriteTextFile(project_ + "output_m.dat", "an earlier main result\n"));
        fs::remove(project_ + "output_r.dat");
        runs_ = 0;
        outputs_.clear();
        shown_.clear();
        stopRun_ = row.run;
        stopStep_ = row.step;
        ui.Expect(row.message);
        Start();
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());

        ASSERT_EQ(shown_.size(), row.runs);
        ASSERT_EQ(outputs_.size(), row.runs);
        const std::vector<std::string> stopped = OutputRows(outputs_[size_t(row.run)]);
        ASSERT_EQ(stopped.size(), size_t(row.step) + 1) << "the run ended after the chosen step";
        const ResultText r = ReadResult(project_ + (row.run == 0 ? "output_r.dat" : "output_m.dat"));
        ASSERT_EQ(r.rows.size(), 41u);
        for (int f = 0; f <= 40; ++f)
            EXPECT_EQ(r.rows[f], f <= row.step ? CopiedRow(stopped[size_t(f)], 3) : ZeroRow(f, 3)) << "row " << f;
        if (row.run == 0)
            EXPECT_EQ(ReadTextFile(project_ + "output_m.dat"), "an earlier main result\n");
        else
            EXPECT_EQ(ReadResult(project_ + "output_r.dat").rows.at(40), CopiedRow(OutputRows(outputs_[0]).at(40), 3));
        EXPECT_FALSE(frame()->IsIconic());
        EXPECT_EQ(flags(), 0);
    }
}

// A stop seen at the last step leaves every row real: the run is complete, the next circuit
// runs and nothing is said.
TEST_F(SimulationStart, AStopSeenAtTheLastStepIsAFinishedRun)
{
    Open();
    RecordProgressDialogs();
    KeepEachRunsOutput();
    stopRun_ = 0;
    stopStep_ = 40;
    Start();
    ASSERT_EQ(shown_.size(), 2u) << "the main circuit ran after the reference";
    const ResultText r = ReadResult(project_ + "output_r.dat");
    ASSERT_EQ(r.rows.size(), 41u);
    EXPECT_EQ(r.rows[40], CopiedRow(OutputRows(outputs_[0]).at(40), 3));
    EXPECT_NE(flags(), 0);
}

TEST_F(SimulationStart, AFailedRunConvertsNothingAndLeavesResultsAndFlagsAsTheyWere)
{
    // A 0-ohm resistor: the reader takes it, the run refuses it, and no check compares it.
    Edit("in_par_m.dat", [](CReadPar& p) {
        p.Res_no = 1;
        const int resistor[8] = {3, 0, 40, 40, 13, 13, 0, 4};
        for (int c = 0; c < 8; ++c)
            p.Res_prop[0][c] = resistor[c];
    });
    ASSERT_TRUE(WriteTextFile(project_ + "output_m.dat", "an earlier main result\n"));
    Open();
    ASSERT_EQ(flags(), 0); // no "output_r.dat" yet
    RecordProgressDialogs();
    ui.Expect(kFailed);
    Start();

    ASSERT_EQ(shown_.size(), 2u);
    const auto boxes = ui.Boxes().Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, kFailed);
    EXPECT_EQ(boxes.back().flags & MB_TYPEMASK, MB_OK);
    EXPECT_FALSE(frame()->IsIconic());
    // The reference run was converted; the failed main run changed nothing, and the flags stay
    // off although both result files now exist.
    EXPECT_EQ(ReadResult(project_ + "output_r.dat").rows.size(), 41u);
    EXPECT_EQ(ReadTextFile(project_ + "output_m.dat"), "an earlier main result\n");
    EXPECT_EQ(flags(), 0);
    EXPECT_NE(ReadTextFile(project_ + "debug.log").find("esistor"), std::string::npos);
}

TEST_F(SimulationStart, AResultFileThatCannotBeCreatedStopsTheCommand)
{
    Open();
    fs::create_directories(project_ + "output_r.dat");
    RecordProgressDialogs();
    ui.Expect("output_r.dat could not be written !!");
    Start();
    // The reference run ran; its conversion failed, so the main circuit did not run.
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_FALSE(fs::exists(project_ + "output_m.dat"));
    EXPECT_FALSE(frame()->IsIconic());
    EXPECT_EQ(flags(), 0);
}

TEST_F(SimulationStart, EachRunStartsWithoutAStaleOutputAndOnACopyOfItsCircuitFile)
{
    Open();
    ASSERT_TRUE(WriteTextFile(project_ + "output.dat", "    \n 0 9.9 9.9 9.9\n"));
    fs::permissions(project_ + "output.dat", fs::perms::owner_write, fs::perm_options::remove);
    ASSERT_TRUE(WriteTextFile(project_ + "in_par.dat", "stale"));
    fs::permissions(project_ + "in_par.dat", fs::perms::owner_write, fs::perm_options::remove);
    const std::string reference = ReadTextFile(project_ + "in_par_r.dat");
    std::vector<int> staleOutput;
    std::vector<std::string> checkpoint;
    std::vector<std::string> parameters;
    KeepEachRunsOutput([&](int) {
        staleOutput.push_back(fs::exists("output.dat"));
        checkpoint.push_back(ReadTextFile("output_no.dat"));
        parameters.push_back(ReadTextFile("in_par.dat"));
    });
    Start();
    ASSERT_EQ(staleOutput.size(), 2u);
    EXPECT_EQ(staleOutput, (std::vector<int>{0, 0}));
    EXPECT_EQ(checkpoint, (std::vector<std::string>{"-1", "-1"}));
    EXPECT_EQ(parameters[0], reference);
    EXPECT_EQ(parameters[1], ReadTextFile(project_ + "in_par_m.dat"));
    EXPECT_EQ(flags(), 11);
}

// Another window saves the circuits while the reference circuit runs: fewer steps and another
// time step. Each run still gets the bytes that Start read and compared, so each result file
// agrees with its header.
TEST_F(SimulationStart, EachRunGetsTheSetReadAtStartWhateverIsSavedMeanwhile)
{
    Open();
    std::vector<std::string> atStart;
    RecordProgressDialogs([&](CProgressDlg&, int n) {
        if (n != 0)
            return;
        for (const char* name : {"in_par_r.dat", "in_par_m.dat"}) {
            atStart.push_back(ReadTextFile(project_ + name));
            Edit(name, [](CReadPar& p) {
                p.nmax = 20;
                p.dt *= 0.5f;
            });
        }
    });
    std::vector<std::string> parameters;
    KeepEachRunsOutput([&](int) { parameters.push_back(ReadTextFile("in_par.dat")); });
    Start();

    ASSERT_EQ(atStart.size(), 2u);
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0], atStart[0]);
    EXPECT_EQ(parameters[1], atStart[1]);
    EXPECT_EQ(CReadPar(project_ + "in_par_m.dat").nmax, 20) << "the other window's save stands";
    ASSERT_EQ(outputs_.size(), 2u);
    for (int c = 0; c < 2; ++c) {
        const char* file = c == 0 ? "output_r.dat" : "output_m.dat";
        SCOPED_TRACE(file);
        const std::string startSet = project_ + "start.dat";
        ASSERT_TRUE(WriteTextFile(startSet, atStart[size_t(c)]));
        CReadPar p(startSet);
        ASSERT_EQ(p.nmax, 40);
        const ResultText r = ReadResult(project_ + file);
        EXPECT_EQ(r.header, Fmt("40   2   %9.5e  %9.5e  %f", double(p.dt), double(p.waveform_prop[0][0]),
                                double(p.waveform_prop[0][2])));
        const std::vector<std::string> rows = OutputRows(outputs_[size_t(c)]);
        ASSERT_EQ(rows.size(), 41u) << "the run made the steps of the set read at Start";
        ASSERT_EQ(r.rows.size(), 41u);
        for (int f = 0; f <= 40; ++f)
            EXPECT_EQ(r.rows[f], CopiedRow(rows[size_t(f)], 3)) << "row " << f;
    }
    EXPECT_EQ(flags(), 11);
}

// The pattern and the field plot of both circuits, written at a run's last step.
void AskForPatternAndFieldPlot(CReadPar& p)
{
    p.radiation_pattern_flag = 1;
    p.virtual_box_is = 30, p.virtual_box_ie = 50;
    p.virtual_box_js = 5, p.virtual_box_je = 25;
    p.virtual_box_ks = 2, p.virtual_box_ke = 10;
    p.radiation_pattern_freq_no = 1;
    p.radiation_pattern_freq[0] = 10.0f;
    p.radiation_pattern_cut_no = 1;
    p.radiation_pattern_cut[0] = 90;
    p.field_plot_flag = 1;
    p.field_plot_no = 1;
    p.field_plot_prop[0][0] = 3;
    p.field_plot_prop[0][1] = 2;
    p.field_plot_freq[0] = 5.0f;
}

// Whatever a Start leaves of "pattern.dat" and "current.dat" was written by its own runs: a run
// without the pattern or field plot, or a stopped one, leaves none from an earlier Start.
TEST_F(SimulationStart, NoRunLeavesAnEarlierRunsPatternOrCurrentFile)
{
    for (const char* name : {"in_par_r.dat", "in_par_m.dat"})
        Edit(name, AskForPatternAndFieldPlot);
    Open();
    KeepEachRunsOutput();
    Start();
    ASSERT_TRUE(fs::exists(project_ + "pattern.dat"));
    ASSERT_TRUE(fs::exists(project_ + "current.dat"));
    const std::string pattern = ReadTextFile(project_ + "pattern.dat");

    struct Row {
        const char* name;
        std::function<void()> change;
        const char* message;
    };
    const Row rows[] = {
        {"pattern and plot off",
         [this] {
             for (const char* name : {"in_par_r.dat", "in_par_m.dat"})
                 Edit(name, [](CReadPar& p) { p.radiation_pattern_flag = 0, p.field_plot_flag = 0; });
         },
         nullptr},
        // Read-only files of an earlier run go too, as "output.dat" does.
        {"read-only files, a stopped main run",
         [this, &pattern] {
             for (const char* name : {"in_par_r.dat", "in_par_m.dat"})
                 Edit(name, AskForPatternAndFieldPlot);
             for (const char* name : {"pattern.dat", "current.dat"}) {
                 ASSERT_TRUE(WriteTextFile(project_ + name, pattern));
                 fs::permissions(project_ + name, fs::perms::owner_write, fs::perm_options::remove);
             }
             stopRun_ = 1;
             stopStep_ = 10;
         },
         "Main Circuit simulation stopped at step 10 !!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        if (row.message)
            ui.Expect(row.message);
        runs_ = 0;
        Start();
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        EXPECT_EQ(runs_, 2);
        EXPECT_FALSE(fs::exists(project_ + "pattern.dat"));
        EXPECT_FALSE(fs::exists(project_ + "current.dat"));
    }
}

// A file of that name that cannot be removed is reported before any run.
TEST_F(SimulationStart, APatternOrCurrentFileThatCannotBeRemovedStopsTheCommandBeforeTheRun)
{
    Open();
    RecordProgressDialogs();
    for (const char* name : {"pattern.dat", "current.dat"}) {
        SCOPED_TRACE(name);
        fs::create_directories(project_ + name + "/kept");
        ui.Expect(std::string(name) + " could not be written !!");
        Start();
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        EXPECT_TRUE(shown_.empty());
        EXPECT_FALSE(fs::exists(project_ + "output_r.dat"));
        EXPECT_FALSE(frame()->IsIconic());
        fs::remove_all(project_ + name);
    }
}

TEST_F(SimulationStart, AMissingParameterFileOfAChosenCircuitIsRefusedBeforeAnyRun)
{
    Open();
    // With both files gone the two default sets agree, so only the refusal stops the command.
    ASSERT_TRUE(DeleteFile(project_ + "in_par_r.dat"));
    ASSERT_TRUE(DeleteFile(project_ + "in_par_m.dat"));
    RecordProgressDialogs();
    ui.Expect("in_par_r.dat not found !!");
    Start();
    EXPECT_EQ(ui.TimesOpened(CSimulationStartOption::IDD), 1);
    EXPECT_TRUE(shown_.empty());
    EXPECT_FALSE(fs::exists(project_ + "output_no.dat"));
    EXPECT_FALSE(frame()->IsIconic());
}

TEST_F(SimulationStart, AStoppedReadOfAParameterFileEndsTheCommandWithTheReadersMessage)
{
    Open();
    std::string text = ReadTextFile(project_ + "in_par_r.dat");
    text.replace(text.rfind("6581"), 4, "6582");
    ASSERT_TRUE(WriteTextFile(project_ + "in_par_r.dat", text));
    RecordProgressDialogs();
    ui.Boxes().AnswerEverything();
    const size_t before = ui.Boxes().Boxes().size();
    Start();
    // Only the reader's own message: no check ran on what it held, nothing ran.
    const auto boxes = ui.Boxes().Boxes();
    ASSERT_EQ(boxes.size(), before + 1);
    EXPECT_NE(boxes.back().text.find("in_par_r.dat"), std::string::npos) << boxes.back().text;
    EXPECT_EQ(boxes.back().text.find("don't match"), std::string::npos);
    EXPECT_EQ(ui.TimesOpened(CSimulationStartOption::IDD), 0);
    EXPECT_TRUE(shown_.empty());
}

} // namespace
