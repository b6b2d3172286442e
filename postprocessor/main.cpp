// PostProcessor: the program the Post Processing commands start in the project folder. It reads
// "PPflag.log" and the data file it names once and shows the curves in the Post Processing
// dialog, or the surface currents as a table; the window's title comes from QUINTARA_PP_TITLE.
// A missing or bad file gives a message and a non-zero exit.
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdlib>

#include "Launch.h"
#include "MessageBox.h"
#include "PlotData.h"
#include "PostProcessingDlg.h"
#include "QuintaraRes.h"
#include "WinApp.h"

namespace {

// The dialog under the launch's title, which also says what each curve is.
class PlotDialog : public CPostProcessingDlg {
public:
    CString m_title;

protected:
    BOOL OnInitDialog() override
    {
        CPostProcessingDlg::OnInitDialog();
        SetWindowText(m_title);
        return TRUE;
    }
};

std::string Title(const PlotData& data)
{
    const char* title = std::getenv(kTitleVariable);
    std::string text = title && *title ? title : "Quintara Post Processor";
    std::string legend;
    for (size_t q = 0; q < data.curveNames.size() && q < 10; ++q)
        legend += (q ? ", " : "") + std::to_string(q + 1) + " " + data.curveNames[q];
    if (!legend.empty())
        text += "   (Curve " + legend + ")";
    return text;
}

int ShowCurves(const PlotData& data)
{
    std::vector<float> x = data.x;
    std::vector<std::vector<float>> rows = data.y;
    std::vector<float*> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    PlotDialog dlg;
    dlg.m_title = Title(data);
    dlg.m_strXLabel = data.xLabel;
    dlg.m_strYLabel = data.yLabel;
    dlg.m_lastPoint = int(x.size()) - 1;
    dlg.m_lastCurve = int(rows[0].size()) - 1;
    dlg.m_pX = x.data();
    dlg.m_ppY = pointers.data();
    dlg.DoModal();
    return 0;
}

int ShowTable(const PlotData& data)
{
    QDialog window;
    window.setWindowTitle(QString::fromStdString(Title(data)));
    auto* layout = new QVBoxLayout(&window);
    auto* note = new QLabel(QString::fromStdString(data.tableNote));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* table = new QTableWidget(int(data.rows.size()), int(data.columns.size()));
    QStringList headers;
    for (const std::string& c : data.columns)
        headers << QString::fromStdString(c);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < int(data.rows.size()); ++r)
        for (int c = 0; c < int(data.columns.size()); ++c)
            table->setItem(r, c, new QTableWidgetItem(QString::fromStdString(data.rows[size_t(r)][size_t(c)])));
    table->resizeColumnsToContents();
    layout->addWidget(table);
    window.resize(560, 480);
    window.exec();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    AfxWinInit(argc, argv);
    RegisterResources();
    PlotData data;
    std::string message;
    int result = 0;
    switch (ReadPlotData(data, message)) {
    case PlotStatus::Failed:
        AppMessageBox(message, "Quintara Post Processor", MB_OK | MB_ICONERROR);
        result = 1;
        break;
    case PlotStatus::NoRows:
        AppMessageBox(message, "Quintara Post Processor", MB_OK | MB_ICONINFORMATION);
        break;
    case PlotStatus::Ready:
        result = data.isTable ? ShowTable(data) : ShowCurves(data);
        break;
    }
    AfxWinTerm();
    return result;
}
