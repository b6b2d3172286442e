// The modal progress dialog of one solver run. Its initialisation starts the run on a worker
// thread; each WM_SOLVER_PROGRESS re-reads "output.dat" and redraws the two response traces;
// a close request (Stop or the close box) asks "Really want to stop ?" and on OK sets the stop
// event; the dialog ends only after the run's final message: WM_SOLVER_FINISHED,
// WM_SOLVER_STOPPED or WM_SOLVER_FAILED. After DoModal exactly one of m_finished, m_stopped and
// m_failed is 1, and the worker thread has been joined.
#pragma once

#include <functional>
#include <memory>

#include "Dialog.h"
#include "DrawResponse.h"
#include "Resource.h"
#include "Thread.h"

class CProgressDlg : public CDialog {
public:
    enum { IDD = IDD_PROGRESS };
    explicit CProgressDlg(CWnd* pParent = nullptr);
    ~CProgressDlg() override;

    int m_stopped;          // 1 after WM_SOLVER_STOPPED
    int m_finished;         // 1 after WM_SOLVER_FINISHED
    CEdit m_captionEdit;    // 1169: which circuit runs
    CButton m_stopButton;   // 1090 "Stop"
    CButton m_parameterButton; // 1091 "Parameter", disabled
    int m_nmax;             // set by the caller
    int m_outputColumns;    // values after the step number in a row of "output.dat"
    int m_progressPoint1;   // trace A is value column m_progressPoint1 + 1 (the source is column 1)
    int m_progressPoint2;   // trace B likewise
    int m_mainCircuit;      // 1 main, 0 reference
    CDrawResponse m_graph;
    HWND m_hDialogWnd;      // the run's argument
    int m_failed;           // 1 after WM_SOLVER_FAILED (the run took a failure exit)
    int m_logNotWritten;    // 1 when the failed run could not write "debug.log", so it holds no reason

    // What OnInitDialog runs on the worker thread: the solver run unless a test puts its own.
    std::function<unsigned(HWND)> m_runProcedure;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter and Esc do not end the dialog.
    void OnOK() override {}
    void OnCancel() override {}

    LRESULT OnSolverProgress(WPARAM wParam, LPARAM lParam);
    LRESULT OnSolverFinished(WPARAM wParam, LPARAM lParam);
    LRESULT OnSolverStopped(WPARAM wParam, LPARAM lParam);
    LRESULT OnSolverFailed(WPARAM wParam, LPARAM lParam);
    void OnStop();
    void OnClose();
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    bool RunEnded() const { return m_finished || m_stopped || m_failed; }
    // After the final message: the worker only returns now, so it is joined before the close.
    void EndOfRun();
    void FreeSamples();

    std::unique_ptr<CWinThread> m_worker;
};
