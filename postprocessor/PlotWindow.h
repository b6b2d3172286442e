// The post-processor's window over Qt Charts: line charts of the waveforms and the S
// parameters, polar charts of the radiation pattern with a chooser of frequency and cut, and
// colour maps of the surface currents with their table. Every chart has axes with tick values
// and units, a readout of the values under the cursor, zoom by dragging (right-click, a
// double-click or "Whole view" goes back).
#pragma once

#include <QChart>
#include <QChartView>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "PlotData.h"

class QComboBox;
class QLabel;
class QLineSeries;
class QPolarChart;
class QPushButton;
class QTabWidget;
class QValueAxis;

// A chart view that reports the cursor in the chart's values and goes back to the whole view on
// a right-click or a double-click (the rubber band zooms in).
class PlotChartView : public QChartView {
public:
    explicit PlotChartView(QChart* chart, QWidget* parent = nullptr);
    std::function<void(QPointF)> onHover; // chart values under the cursor
    std::function<void()> onWholeView;
    std::function<void(QPointF)> onDrag; // a left-button drag that ends at these values, in place of the rubber band

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPointF pressedAt_;
};

class PlotWindow : public QWidget {
public:
    // Reads what the project folder (the current directory) says beyond `data`: the time step
    // and the source of the result files, the pattern's sweeps, the currents' plane.
    PlotWindow(PlotData data, const QString& title);
    ~PlotWindow() override;

    // What tests and the user see.
    QChart* chart() const;          // the chart shown (for the currents: of the tab shown)
    PlotChartView* chartView() const;
    QLabel* readout() const { return readout_; }
    QComboBox* chooser() const { return chooser_; } // pattern: one entry per frequency and cut
    QTabWidget* tabs() const { return tabs_; }      // currents: |J1|, |J2| and the table
    QPushButton* wholeViewButton() const { return wholeView_; }
    QSize mapGrid() const;  // the currents: nodes along the two in-plane axes
    QImage mapImage(int component) const; // one pixel per node, u across, v up

    // The readout for a point given in the shown chart's values, as the cursor there shows it.
    void ShowValuesAt(QPointF value);
    void WholeView();

private:
    struct Curves;
    struct Pattern;
    struct Map;

    void BuildCurves();
    void BuildPattern();
    void BuildMaps();
    void ShowSweep(int index);

    PlotData data_;
    QLabel* readout_ = nullptr;
    QComboBox* chooser_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QPushButton* wholeView_ = nullptr;
    // Shown in place of the chart when it would show nothing (every level at a dB floor, or no
    // extent along an axis): what the data holds.
    QLabel* notice_ = nullptr;
    QString empty_; // why the curves have no chart, or ""
    std::unique_ptr<Curves> curves_;
    std::unique_ptr<Pattern> pattern_;
    std::vector<std::unique_ptr<Map>> maps_;
};

// The title the launch hands over in QUINTARA_PP_TITLE, or the program's own.
QString PostProcessorTitle();
