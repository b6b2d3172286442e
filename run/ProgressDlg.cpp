#include "ProgressDlg.h"

#include <cstring>
#include <new>

#include "FdtdSolver.h"
#include "Gdi.h"
#include "SimulationStopDlg.h"
#include "SolverMessages.h"
#include "SolverOutput.h"

namespace {

const char* const kReferenceCaption = "Reference Circuit";
const char* const kMainCaption = "   Main Circuit";

} // namespace

BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
    ON_MESSAGE(WM_SOLVER_PROGRESS, OnSolverProgress)
    ON_MESSAGE(WM_SOLVER_FINISHED, OnSolverFinished)
    ON_MESSAGE(WM_SOLVER_STOPPED, OnSolverStopped)
    ON_MESSAGE(WM_SOLVER_FAILED, OnSolverFailed)
    ON_BN_CLICKED(IDC_STOP, OnStop)
    ON_WM_CLOSE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CProgressDlg::CProgressDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_stopped(0), m_finished(0), m_nmax(0), m_outputColumns(0),
      m_progressPoint1(0), m_progressPoint2(0), m_mainCircuit(0), m_hDialogWnd(0), m_failed(0), m_logNotWritten(0),
      m_runProcedure([](HWND hwnd) { return FdtdSolverThread(hwnd); })
{
}

CProgressDlg::~CProgressDlg()
{
    // Only a dialog ended from outside leaves a run going; it is stopped, never abandoned.
    if (m_worker && !m_worker->IsJoined() && !m_worker->HasEnded())
        SimulationStopEvent.SetEvent();
    m_worker.reset();
    FreeSamples();
}

void CProgressDlg::FreeSamples()
{
    delete[] m_graph.m_samples;
    m_graph.m_samples = nullptr;
}

void CProgressDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CIRCUIT, m_captionEdit);
    DDX_Control(pDX, IDC_STOP, m_stopButton);
    DDX_Control(pDX, IDC_PARAMETER, m_parameterButton);
}

BOOL CProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_stopped = 0;
    m_finished = 0;
    m_failed = 0;
    m_logNotWritten = 0;

    if (CWnd* frame = GetDlgItem(IDC_GRAPH_FRAME)) {
        CRect rect;
        frame->GetWindowRect(&rect);
        rect.DeflateRect(5, 5);
        ScreenToClient(&rect);
        m_graph.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, this, 0);
    }

    // A negative count would leave the pane without records; the reader refuses one anyway.
    m_graph.m_nmax = m_nmax > 0 ? m_nmax : 0;
    FreeSamples();
    const size_t records = size_t(m_graph.m_nmax) + 1;
    m_graph.m_samples = new (std::nothrow) float[records][3];
    if (m_graph.m_samples)
        std::memset(m_graph.m_samples, 0, records * sizeof(float[3]));

    m_graph.m_lastStep = -1;
    m_graph.m_maxA = m_graph.m_maxB = 0;
    m_graph.m_minA = m_graph.m_minB = 0;
    m_graph.m_peakA = m_graph.m_peakB = 0;
    m_graph.m_scale = 0;

    if (m_mainCircuit == 0)
        m_captionEdit.SetWindowText(kReferenceCaption);
    else if (m_mainCircuit == 1)
        m_captionEdit.SetWindowText(kMainCaption);

    // A stop confirmed too late for the previous run must not stop this one.
    SimulationStopEvent.ResetEvent();

    m_hDialogWnd = GetSafeHwnd();
    if (m_worker)
        m_worker->Join();
    const HWND hwnd = m_hDialogWnd;
    const std::function<unsigned(HWND)> run = m_runProcedure;
    m_worker = AfxBeginThread([run, hwnd] { return run(hwnd); });
    return TRUE;
}

LRESULT CProgressDlg::OnSolverProgress(WPARAM, LPARAM)
{
    int d = 0;
    // A checkpoint file that is missing or holds no number changes nothing.
    if (!ReadLastStep("output_no.dat", d))
        return 0;
    SolverOutputReader output("output.dat", m_outputColumns);
    if (!output.IsOpen())
        return 0;

    CDrawResponse& g = m_graph;
    // Only steps with a record are read: "output_no.dat" may come from another run.
    if (d > g.m_nmax)
        d = g.m_nmax;
    if (g.m_samples && d > g.m_lastStep) {
        SolverOutputRow row;
        bool haveRow = true;
        for (int p = 0; p <= g.m_lastStep && haveRow; ++p)
            haveRow = output.Next(row);
        for (int p = g.m_lastStep + 1; p <= d; ++p) {
            // A row the file does not hold, or the first that does not parse and every one after
            // it, keeps its samples as they were; the step still counts as read. The row's own
            // step number is not used: the row number p is the sample index.
            haveRow = haveRow && output.Next(row);
            if (haveRow) {
                if (m_progressPoint1 >= 0 && m_progressPoint1 < m_outputColumns)
                    g.m_samples[p][1] = row.values[size_t(m_progressPoint1)];
                if (m_progressPoint2 >= 0 && m_progressPoint2 < m_outputColumns)
                    g.m_samples[p][2] = row.values[size_t(m_progressPoint2)];
            }
            const float a = g.m_samples[p][1];
            const float b = g.m_samples[p][2];
            if (a >= 0 && a > g.m_maxA)
                g.m_maxA = a;
            if (a < 0 && a < g.m_minA)
                g.m_minA = a;
            if (b >= 0 && b > g.m_maxB)
                g.m_maxB = b;
            if (b < 0 && b < g.m_minB)
                g.m_minB = b;
            g.m_peakA = g.m_minA * g.m_minA <= g.m_maxA * g.m_maxA ? g.m_maxA : -g.m_minA;
            g.m_peakB = g.m_minB * g.m_minB <= g.m_maxB * g.m_maxB ? g.m_maxB : -g.m_minB;
            if (g.m_peakA >= g.m_peakB) {
                if (g.m_peakA > g.m_scale)
                    g.m_scale = g.m_peakA;
            } else if (g.m_peakB > g.m_scale) {
                g.m_scale = g.m_peakB;
            }
        }
        g.m_lastStep = d;
    }
    if (g.m_scale == 0)
        g.m_scale = 1e-20f;
    g.Invalidate(TRUE);
    g.UpdateWindow();
    return 1;
}

void CProgressDlg::EndOfRun()
{
    if (m_worker)
        m_worker->Join();
    SendMessage(WM_CLOSE);
}

LRESULT CProgressDlg::OnSolverFinished(WPARAM, LPARAM)
{
    m_finished = 1;
    EndOfRun();
    return 0;
}

LRESULT CProgressDlg::OnSolverStopped(WPARAM, LPARAM)
{
    m_stopped = 1;
    EndOfRun();
    return 0;
}

LRESULT CProgressDlg::OnSolverFailed(WPARAM wParam, LPARAM)
{
    m_failed = 1;
    m_logNotWritten = wParam == kRunLogNotWritten ? 1 : 0;
    EndOfRun();
    return 0;
}

void CProgressDlg::OnStop()
{
    SendMessage(WM_CLOSE);
}

void CProgressDlg::OnClose()
{
    if (RunEnded()) {
        EndDialog(IDOK);
        return;
    }
    CSimulationStopDlg confirm;
    // An end message handled while the question was open ends the dialog after it; an OK given
    // then stops nothing, so it cannot reach the next run either.
    if (confirm.DoModal() == IDOK && !RunEnded())
        SimulationStopEvent.SetEvent();
}

void CProgressDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(static_cast<CDC*>(&dc)), 0);
    CRect rect;
    GetClientRect(&rect);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    dc.DrawIcon((rect.Width() - cxIcon + 1) / 2, (rect.Height() - cyIcon + 1) / 2, AfxLoadIcon(IDR_MAINFRAME));
}
