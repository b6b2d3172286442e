// The view's Parameter > Main > Edit, Reference > Edit and Reference > Copy: the commands live in
// sheetcmd/, and this host gives them the view's pending errors, the document and the frame.
#include "MainEdit.h"
#include "ReferenceCopy.h"
#include "QuintaraDoc.h"
#include "QuintaraView.h"

namespace {

class ViewParameterHost final : public ParameterEditHost {
public:
    explicit ViewParameterHost(CQuintaraView& view) : view_(view), doc_(*view.GetDocument()) {}

    int ShownCircuit() const override { return doc_.m_circuit; }
    bool LayoutLoaded() const override { return doc_.m_geometryLoaded != 0; }
    bool ProjectIsNew() const override { return doc_.m_projectIsNew != 0; }
    std::string ProjectDir() const override { return doc_.m_projectDir; }
    void SaveLayout(const CString& fileName) override { doc_.SaveLayout(fileName); }
    CParameterErrors& PendingErrors() override { return view_; }
    void SetSheetCancelled(int cancelled) override { view_.m_sheetCancelled = cancelled; }
    void AbandonNewProject() override
    {
        doc_.SetTitle("Untitled");
        doc_.m_projectOpen = 0;
    }
    void MainFileWritten() override
    {
        doc_.m_enableReferenceCopy = 1;
        // Its first sheet is done: a later Cancel may not take the project's files.
        doc_.m_projectIsNew = 0;
    }
    void EnableReferenceEdit() override { doc_.m_enableReferenceEdit = 1; }
    void EnableSimulationStart() override { doc_.m_enableSimulationStart = 1; }
    void EnableResultCommands() override
    {
        doc_.m_enableTimeDomainWaveform = 1;
        doc_.m_enableSParameters = 1;
    }
    void LoadLayout(const CString& fileName, bool firstLoad) override
    {
        if (doc_.m_arraysNotAllocated == 0)
            doc_.FreeLayoutArrays();
        doc_.ReadLayoutSizes(fileName);
        doc_.AllocateLayoutArrays();
        doc_.LoadLayout(fileName);
        doc_.m_arraysNotAllocated = 0;
        // The layout drawn is the file's now: a polygon drawn over the old one is not carried into
        // it (after a reference copy it would be saved into a file made from the main circuit).
        doc_.m_polygonPoints.clear();
        doc_.m_polygonAxes.clear();
        // The strips were read again: no selection may point into the old lists.
        doc_.m_hitIndex = -1;
        doc_.m_prevHitIndex = -1;
        doc_.m_hitList.clear();
        doc_.m_selectedList.clear();
        doc_.m_selectionState = 0;
        doc_.m_enableCut = doc_.m_enableCopy = doc_.m_enableChangeLayer = 0;
        doc_.PrepareCircuitView();
        view_.Invalidate(TRUE);
        if (!firstLoad)
            return;
        // A file the document refused (its message shown) leaves no layout loaded.
        if (!doc_.m_layoutRefused)
            doc_.m_geometryLoaded = 1;
        doc_.m_enableMainEdit = doc_.m_enableCircuitViewControl = 1;
        doc_.m_enableZoom = doc_.m_enableZoomIn = doc_.m_enableZoomOut = 1;
        doc_.m_enableDrawRectangle = doc_.m_enableDrawPolygon = 1;
    }

private:
    CQuintaraView& view_;
    CQuintaraDoc& doc_;
};

} // namespace

void CQuintaraView::OnParameterMainEdit()
{
    ViewParameterHost host(*this);
    RunMainEdit(host);
}

void CQuintaraView::OnParameterReferenceEdit()
{
    ViewParameterHost host(*this);
    RunReferenceEdit(host);
}

void CQuintaraView::OnParameterReferenceCopy()
{
    ViewParameterHost host(*this);
    RunReferenceCopy(host);
}
