// PostProcessor: the program the Post Processing commands start in the project folder. It reads
// "PPflag.log" and the data file it names once and shows them in its chart window; the window's
// title comes from QUINTARA_PP_TITLE. A missing or bad file gives a message and a non-zero exit.
#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include <clocale>

#include "PlotData.h"
#include "Process.h"
#include "PlotWindow.h"

int main(int argc, char** argv)
{
    PrepareProcess();
    QApplication app(argc, argv);
    // Data files use '.' decimals whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    PlotData data;
    std::string message;
    switch (ReadPlotData(data, message)) {
    case PlotStatus::Failed:
        QMessageBox::critical(nullptr, "Quintara Post Processor", QString::fromStdString(message));
        return 1;
    case PlotStatus::NoRows:
        QMessageBox::information(nullptr, "Quintara Post Processor", QString::fromStdString(message));
        return 0;
    case PlotStatus::Ready:
        break;
    }
    PlotWindow window(std::move(data), PostProcessorTitle());
    window.show();
    return app.exec();
}
