// The view's Simulation Start: the command lives in run/, and this host gives it the document
// and the frame.
#include "QuintaraDoc.h"
#include "QuintaraView.h"
#include "SimulationStart.h"

namespace {

class ViewSimulationHost final : public SimulationHost {
public:
    explicit ViewSimulationHost(CQuintaraView& view) : view_(view), doc_(*view.GetDocument()) {}

    bool SaveLayout() override
    {
        // Only a circuit being edited has a drawn layout to write.
        if (doc_.m_circuit == 0 || doc_.m_circuit == 1)
            return doc_.SaveLayout(doc_.CurrentCircuitFile()) != FALSE;
        return true;
    }
    std::string ProjectDir() const override { return doc_.m_projectDir; }
    void EnableResultCommands() override
    {
        doc_.m_enableTimeDomainWaveform = 1;
        doc_.m_enableSParameters = 1;
    }
    void MinimiseFrame(bool minimised) override
    {
        if (CWnd* frame = view_.GetParent())
            frame->ShowWindow(minimised ? SW_MINIMIZE : SW_RESTORE);
    }

private:
    CQuintaraView& view_;
    CQuintaraDoc& doc_;
};

} // namespace

void CQuintaraView::OnSimulationStart()
{
    ViewSimulationHost host(*this);
    RunSimulationStart(host, m_simulationStartOptions);
}
