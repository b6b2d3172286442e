// The view's Post Processing commands: the commands live in postproc/, and this host gives them
// the project folder and where the post-processor is looked for.
#include <cstdlib>

#include "Launch.h"
#include "PostProcessing.h"
#include "QuintaraDoc.h"
#include "QuintaraView.h"

namespace {

class ViewPostProcessingHost final : public PostProcessingHost {
public:
    explicit ViewPostProcessingHost(CQuintaraView& view) : view_(view) {}

    std::string ProjectDir() const override { return view_.GetDocument()->m_projectDir; }
    std::string ProgramDir() const override
    {
        return view_.m_postProcessorSearch.programDir ? *view_.m_postProcessorSearch.programDir : OwnExecutableDir();
    }
    std::string SearchPath() const override
    {
        if (view_.m_postProcessorSearch.searchPath)
            return *view_.m_postProcessorSearch.searchPath;
        const char* path = std::getenv("PATH");
        return path ? path : "";
    }

private:
    CQuintaraView& view_;
};

} // namespace

void CQuintaraView::OnPostTimeDomainWaveform()
{
    ViewPostProcessingHost host(*this);
    RunTimeDomainWaveform(host);
}

void CQuintaraView::OnPostSParameters()
{
    ViewPostProcessingHost host(*this);
    RunSParameters(host);
}

void CQuintaraView::OnPostRadiationPattern()
{
    ViewPostProcessingHost host(*this);
    RunRadiationPattern(host);
}

void CQuintaraView::OnPostCurrent()
{
    ViewPostProcessingHost host(*this);
    RunCurrent(host);
}
