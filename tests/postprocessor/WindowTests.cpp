// PostProcessor's window on each kind of data file: the charts' axes (ranges, titles, units),
// the legend's names, the chooser's entries, the colour map's size, the readout under the
// cursor and the zoom; and the example's S parameters from the files a real run writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorAxis>
#include <QComboBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPolarChart>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QValueAxis>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "ExampleResults.h"
#include "Format.h"
#include "PatternCurrent.h"
#include "PlotData.h"
#include "PlotWindow.h"
#include "PostFiles.h"
#include "ResultPair.h"
#include "SParameters.h"
#include "TestSupport.h"

namespace {

// The window on the data the folder's "PPflag.log" names, shown at its own size.
std::unique_ptr<PlotWindow> Open()
{
    PlotData data;
    std::string message;
    if (ReadPlotData(data, message) != PlotStatus::Ready) {
        ADD_FAILURE() << message;
        return nullptr;
    }
    auto window = std::make_unique<PlotWindow>(std::move(data), "Quintara Post Processor - test");
    window->show();
    QApplication::processEvents();
    return window;
}

QValueAxis* Axis(QChart* chart, Qt::Orientation orientation)
{
    const auto axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

QValueAxis* PolarAxis(QPolarChart* chart, QPolarChart::PolarOrientation orientation)
{
    const auto axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

std::vector<std::string> LegendNames(QChart* chart)
{
    std::vector<std::string> names;
    for (QLegendMarker* m : chart->legend()->markers())
        if (m->isVisible())
            names.push_back(m->label().toStdString());
    return names;
}

std::string Readout(const PlotWindow& w)
{
    return w.readout()->text().toStdString();
}

// The cursor moved over the chart to the point of these values, as the mouse moves it.
void MoveCursorTo(PlotWindow& w, QPointF value)
{
    QChart* chart = w.chart();
    const QPointF at = chart->mapToPosition(value);
    QMouseEvent move(QEvent::MouseMove, at, w.chartView()->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w.chartView()->viewport(), &move);
}

// A left-button drag on the chart from one point of values to another.
void Drag(PlotWindow& w, QPointF from, QPointF to)
{
    QChart* chart = w.chart();
    QWidget* viewport = w.chartView()->viewport();
    const QPointF a = chart->mapToPosition(from);
    const QPointF b = chart->mapToPosition(to);
    QMouseEvent press(QEvent::MouseButtonPress, a, viewport->mapToGlobal(a), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, b, viewport->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, b, viewport->mapToGlobal(b), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &move);
    QApplication::sendEvent(viewport, &release);
    QApplication::processEvents();
}

void RightClick(PlotWindow& w)
{
    QWidget* viewport = w.chartView()->viewport();
    const QPointF at = w.chart()->plotArea().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &release);
    QApplication::processEvents();
}

// A result-file header alone: what the viewer reads of "output_m.dat".
void WriteHeader(double dt, double T, double f0)
{
    ASSERT_TRUE(WriteTextFile("output_m.dat", Fmt("100   1   %9.5e  %9.5e  %f\n\n0   0.0   0.0\n", dt, T, f0)));
}

class Viewer : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(Viewer, WaveformsInNanosecondsWithTheColumnsNamed)
{
    // Three columns: incident, reflected and the transmitted wave at point 2; 200 steps of 2 ps.
    std::string text = "199  2\n";
    for (int n = 0; n < 200; ++n)
        AppendFmt(text, "%d  %8.4e  %8.4e  %8.4e  \n", n, std::exp(-std::pow((n - 50) / 10.0, 2)),
                  -0.2 * std::exp(-std::pow((n - 120) / 10.0, 2)), 0.8 * std::exp(-std::pow((n - 90) / 10.0, 2)));
    ASSERT_TRUE(WriteTextFile("PPflag.log", "TimeDomainWaveforms\n"));
    ASSERT_TRUE(WriteTextFile("time.dat", text));
    WriteHeader(2e-12, 1.5e-11, 0);

    auto w = Open();
    ASSERT_TRUE(w);
    QValueAxis* x = Axis(w->chart(), Qt::Horizontal);
    QValueAxis* y = Axis(w->chart(), Qt::Vertical);
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->titleText().toStdString(), "Time (ns)");
    EXPECT_EQ(y->titleText().toStdString(), "Voltage (V)");
    EXPECT_DOUBLE_EQ(x->min(), 0.0);
    EXPECT_NEAR(x->max(), 199 * 2e-3, 1e-6);
    EXPECT_LT(y->min(), -0.2);
    EXPECT_GT(y->max(), 1.0);
    EXPECT_LT(y->max(), 1.2) << "the curves fill the chart";
    EXPECT_EQ(LegendNames(w->chart()), (std::vector<std::string>{"incident", "reflected", "transmitted (V2)"}));
    EXPECT_TRUE(x->labelsVisible());
    EXPECT_GT(x->tickInterval(), 0.0);

    MoveCursorTo(*w, QPointF(50 * 2e-3, 0.5));
    EXPECT_EQ(Readout(*w), QString("t = 0.1000 ns    incident 1 V    reflected %1 V    transmitted (V2) %2 V")
                               .arg(-0.2 * std::exp(-49.0), 0, 'g', 4)
                               .arg(0.8 * std::exp(-16.0), 0, 'g', 4)
                               .toStdString());

    // A drag zooms into its rectangle; a right-click shows the whole again.
    Drag(*w, QPointF(0.05, 0.9), QPointF(0.15, 0.1));
    EXPECT_NEAR(x->min(), 0.05, 0.01);
    EXPECT_NEAR(x->max(), 0.15, 0.01);
    RightClick(*w);
    EXPECT_DOUBLE_EQ(x->min(), 0.0);
    EXPECT_NEAR(x->max(), 199 * 2e-3, 1e-6);
}

TEST_F(Viewer, AWaveformOf1000VoltsKeepsItsPeaksInsideTheAxis)
{
    // Pulses of 1000 V (incident) and -500 V (reflected): a waveform's axis holds every value,
    // whatever a dB floor would cut.
    std::string text = "199  1\n";
    for (int n = 0; n < 200; ++n)
        AppendFmt(text, "%d  %8.4e  %8.4e  \n", n, 1000 * std::exp(-std::pow((n - 50) / 10.0, 2)),
                  -500 * std::exp(-std::pow((n - 120) / 10.0, 2)));
    ASSERT_TRUE(WriteTextFile("PPflag.log", "TimeDomainWaveforms\n"));
    ASSERT_TRUE(WriteTextFile("time.dat", text));
    WriteHeader(2e-12, 1.5e-11, 0);

    auto w = Open();
    ASSERT_TRUE(w);
    QValueAxis* y = Axis(w->chart(), Qt::Vertical);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->titleText().toStdString(), "Voltage (V)");
    EXPECT_GE(y->max(), 1000.0);
    EXPECT_LT(y->max(), 1100.0) << "the curves fill the chart";
    EXPECT_LE(y->min(), -500.0);
    for (QAbstractSeries* s : w->chart()->series()) {
        auto* line = qobject_cast<QLineSeries*>(s);
        ASSERT_TRUE(line);
        for (int i = 0; i < line->count(); ++i) {
            EXPECT_LE(line->at(i).y(), y->max());
            EXPECT_GE(line->at(i).y(), y->min());
        }
    }
}

// What the window says in place of a chart that would show nothing: the texts it shows apart
// from the readout.
std::string Notice(const PlotWindow& w)
{
    std::string text;
    for (const QLabel* label : w.findChildren<QLabel*>())
        if (label != w.readout() && label->isVisibleTo(&w))
            text += label->text().toStdString();
    return text;
}

// The result pair of a run of `steps` steps in which nothing reached the observation points, as
// a two-step run gives it, and the conversions' "time.dat" and "Spar.dat" from it.
void WriteQuietRun(int steps)
{
    ResultFileHeader h;
    h.nmaxRun = steps;
    h.observeNo = 2;
    h.dt = 7.6e-13f;
    h.T = 1.5e-11f;
    std::string text = Fmt("%d   %d   %9.5e  %9.5e  %f\n\n", h.nmaxRun, h.observeNo, double(h.dt), double(h.T), 0.0);
    for (int n = 0; n <= steps; ++n)
        AppendFmt(text, "%d   %8.5e   %8.5e   %8.5e   \n", n, 0.0, 0.0, 0.0);
    ASSERT_TRUE(WriteTextFile("output_m.dat", text));
    ASSERT_TRUE(WriteTextFile("output_r.dat", text));
    WaveformTable table;
    SParameterSpectra spectra;
    ASSERT_EQ(ReadResultPair(table), "");
    ASSERT_EQ(WriteTimeFile(table), "");
    ASSERT_EQ(ComputeSParameters(table, spectra), "");
    ASSERT_EQ(WriteSparFile(table, spectra), "");
}

TEST_F(Viewer, AChartWithNothingToShowSaysSoInPlaceOfAnEmptyChart)
{
    struct Case {
        const char* name;
        const char* kind;
        const char* file;
        std::string text; // "" for the conversions' files of a quiet two-step run
        std::string notice;
    };
    const Case cases[] = {
        {"all at the floor", "SParameters", "Spar.dat", "",
         "Every value is at the -400 dB floor: no wave reached the observation points during the run (the run may be "
         "too short for S parameters)."},
        {"floor and ceiling", "SParameters", "Spar.dat", "2  1\n0.0  -400.0  400.0\n1.0  -400.0  400.0\n2.0  400.0  -400.0\n",
         "Every value is at the -400 dB floor or the +400 dB ceiling: the incident wave is zero at every frequency "
         "(the run may be too short for S parameters)."},
        {"all zero volts", "TimeDomainWaveforms", "time.dat", "",
         "Every value of the waveforms is 0 V: the chart has no extent in voltage."},
        {"one time for every row", "TimeDomainWaveforms", "time.dat", "2  1\n5  1.0  2.0\n5  0.5  0.2\n5  0.0  0.0\n",
         "Every row of time.dat is at the same time step (5): the chart has no extent in time."},
        {"one frequency for every row", "SParameters", "Spar.dat", "1  0\n2.5  -3.0\n2.5  -4.0\n",
         "Every row of Spar.dat is at the same frequency (2.5 GHz): the chart has no extent in frequency."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text.empty()) {
            WriteQuietRun(2);
        } else {
            ASSERT_TRUE(WriteTextFile(c.file, c.text));
            std::remove("output_m.dat");
            std::remove("output_r.dat");
        }
        ASSERT_TRUE(WriteTextFile("PPflag.log", std::string(c.kind) + "\n"));
        auto w = Open();
        ASSERT_TRUE(w);
        EXPECT_EQ(Notice(*w), c.notice);
        EXPECT_FALSE(w->chartView()->isVisibleTo(w.get())) << "no empty chart";
        EXPECT_FALSE(w->wholeViewButton()->isEnabled());
    }

    // A chart with something to show has no notice.
    ASSERT_TRUE(WriteTextFile("PPflag.log", "TimeDomainWaveforms\n"));
    ASSERT_TRUE(WriteTextFile("time.dat", "1  0\n0  0.0\n1  1.0\n"));
    auto w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(Notice(*w), "");
    EXPECT_TRUE(w->chartView()->isVisibleTo(w.get()));
}

TEST_F(Viewer, WaveformsInStepsWhereNoResultFileTellsTheTimeStep)
{
    ASSERT_TRUE(WriteTextFile("PPflag.log", "TimeDomainWaveforms\n"));
    ASSERT_TRUE(WriteTextFile("time.dat", "2  1\n0  0.0  0.0\n1  1.0  -1.0\n2  0.5  0.2\n"));
    auto w = Open();
    ASSERT_TRUE(w);
    QValueAxis* x = Axis(w->chart(), Qt::Horizontal);
    EXPECT_EQ(x->titleText().toStdString(), "Time step");
    EXPECT_DOUBLE_EQ(x->min(), 0.0);
    EXPECT_DOUBLE_EQ(x->max(), 2.0);
    EXPECT_EQ(LegendNames(w->chart()), (std::vector<std::string>{"incident", "reflected"}));
}

TEST_F(Viewer, ALongWaveformIsThinnedToWhatTheChartShowsAndKeepsItsPeaks)
{
    // 200 001 steps with one spike at step 123 457; zoomed to 100 steps every point is back.
    const int last = 200000;
    std::string text = Fmt("%d  0\n", last);
    for (int n = 0; n <= last; ++n)
        AppendFmt(text, "%d  %8.4e  \n", n, n == 123457 ? 2.0 : 0.001 * std::sin(n * 0.01));
    ASSERT_TRUE(WriteTextFile("PPflag.log", "TimeDomainWaveforms\n"));
    ASSERT_TRUE(WriteTextFile("time.dat", text));
    auto w = Open();
    ASSERT_TRUE(w);
    auto* incident = qobject_cast<QLineSeries*>(w->chart()->series().at(0));
    ASSERT_TRUE(incident);
    EXPECT_LE(incident->count(), 8002);
    double peak = 0;
    for (int i = 0; i < incident->count(); ++i)
        peak = std::max(peak, incident->at(i).y());
    EXPECT_DOUBLE_EQ(peak, 2.0);
    Axis(w->chart(), Qt::Horizontal)->setRange(123400, 123499);
    EXPECT_EQ(incident->count(), 102) << "the steps shown and one beyond each end";
}

TEST_F(Viewer, SParametersOpenOnTheSourceBandWithoutTheFloorsAndTheZeroBin)
{
    // 0 .. 40 GHz in 0.5 GHz bins; the source's band is 0 .. B with B from T. The zero bin holds
    // +30 dB and a bin the -400 dB of log10(0): neither may stretch the y axis.
    const double T = 5e-11;
    const double B = std::sqrt(-std::log(0.001)) / 3.14159 / T / 1e9;
    std::string text = "80  1\n";
    double lowest = 0, highest = -100;
    for (int k = 0; k <= 80; ++k) {
        const double f = 0.5 * k;
        double s11 = -20 + 10 * std::cos(f / 3), s21 = -1 - 0.02 * f;
        if (k == 0)
            s11 = 30;
        if (k == 7)
            s21 = -400;
        if (f <= B && k != 0) {
            lowest = std::min({lowest, s11, k == 7 ? 0.0 : s21});
            highest = std::max({highest, s11, s21});
        }
        AppendFmt(text, "%f  %8.4e  %8.4e  \n", f, s11, s21);
    }
    ASSERT_TRUE(WriteTextFile("PPflag.log", "SParameters\n"));
    ASSERT_TRUE(WriteTextFile("Spar.dat", text));
    WriteHeader(1e-12, T, 0);

    auto w = Open();
    ASSERT_TRUE(w);
    QValueAxis* x = Axis(w->chart(), Qt::Horizontal);
    QValueAxis* y = Axis(w->chart(), Qt::Vertical);
    EXPECT_EQ(x->titleText().toStdString(), "Frequency (GHz)");
    EXPECT_EQ(y->titleText().toStdString(), "|S| (dB)");
    EXPECT_DOUBLE_EQ(x->min(), 0.0);
    EXPECT_NEAR(x->max(), B, 1e-4);
    // The detail's range with a dB or more of room, to 5 dB steps.
    EXPECT_DOUBLE_EQ(y->min(), std::floor((lowest - 1) / 5) * 5);
    EXPECT_DOUBLE_EQ(y->max(), std::ceil((highest + 1) / 5) * 5);
    EXPECT_EQ(LegendNames(w->chart()), (std::vector<std::string>{"|S11|", "|S21|"}));
    // Grid lines every dB between the labelled ticks.
    EXPECT_LE(y->tickInterval() / (y->minorTickCount() + 1), 1.0);

    ASSERT_TRUE(w->wholeViewButton());
    x->setRange(10, 12);
    w->wholeViewButton()->click();
    EXPECT_NEAR(x->max(), B, 1e-4);
}

TEST_F(Viewer, SParametersWithoutAResultFileShowTheWholeFile)
{
    ASSERT_TRUE(WriteTextFile("PPflag.log", "SParameters\n"));
    ASSERT_TRUE(WriteTextFile("Spar.dat", "2  0\n1.0  -3.0\n2.0  -13.5\n3.0  -6.0\n"));
    auto w = Open();
    ASSERT_TRUE(w);
    QValueAxis* x = Axis(w->chart(), Qt::Horizontal);
    QValueAxis* y = Axis(w->chart(), Qt::Vertical);
    EXPECT_DOUBLE_EQ(x->min(), 1.0);
    EXPECT_DOUBLE_EQ(x->max(), 3.0);
    EXPECT_DOUBLE_EQ(y->min(), -15.0);
    EXPECT_DOUBLE_EQ(y->max(), 0.0);
    w->ShowValuesAt(QPointF(2.1, -5));
    EXPECT_EQ(Readout(*w), "f = 2.00 GHz    |S11| -13.5 dB");
}

// "pattern.dat" of a small dipole along z: |E_theta| = a sin(theta), E_phi = 0.1 a, at two
// frequencies (a = 1, 2) and two cuts; and "radpat.dat" from it as the conversion writes it.
void WritePattern()
{
    std::string text;
    for (float f : {2.5f, 5.0f})
        for (int phi : {0, 90})
            for (int theta = 0; theta <= 180; ++theta) {
                const double a = f / 2.5;
                AppendFmt(text, "%f %d %d %6.3e %6.3e \n", double(f), phi, theta,
                          theta == 0 || theta == 180 ? 0.0 : a * std::sin(theta * M_PI / 180), 0.1 * a);
            }
    ASSERT_TRUE(WriteTextFile("pattern.dat", text));
    PatternTable table;
    ASSERT_EQ(ReadPattern(table), "");
    ASSERT_EQ(WriteRadpatFile(table), "");
    ASSERT_TRUE(WriteTextFile("PPflag.log", "RadiationPattern\n"));
}

TEST_F(Viewer, PatternsArePolarPerFrequencyAndCutNormalisedAndClipped)
{
    WritePattern();
    auto w = Open();
    ASSERT_TRUE(w);
    auto* chart = dynamic_cast<QPolarChart*>(w->chart());
    ASSERT_TRUE(chart) << "a polar chart";
    ASSERT_TRUE(w->chooser());
    std::vector<std::string> entries;
    for (int i = 0; i < w->chooser()->count(); ++i)
        entries.push_back(w->chooser()->itemText(i).toStdString());
    EXPECT_EQ(entries, (std::vector<std::string>{"2.500 GHz, phi = 0 deg", "2.500 GHz, phi = 90 deg",
                                                 "5.000 GHz, phi = 0 deg", "5.000 GHz, phi = 90 deg"}));
    QValueAxis* radial = PolarAxis(chart, QPolarChart::PolarOrientationRadial);
    QValueAxis* angular = PolarAxis(chart, QPolarChart::PolarOrientationAngular);
    ASSERT_TRUE(radial && angular);
    EXPECT_DOUBLE_EQ(radial->max(), 0.0);
    EXPECT_DOUBLE_EQ(radial->min(), -40.0) << "the poles' -400 dB is clipped, not scaled to";
    EXPECT_EQ(angular->titleText().toStdString(), "Theta (deg)");
    EXPECT_NE(radial->titleText().indexOf("dB"), -1);
    EXPECT_EQ(LegendNames(chart), (std::vector<std::string>{"E_theta", "E_phi"}));
    EXPECT_EQ(chart->title().toStdString(), "Radiation pattern at 2.500 GHz, phi = 0 deg<br>0 dB = the maximum at this frequency");

    auto* theta = qobject_cast<QLineSeries*>(chart->series().at(0));
    ASSERT_TRUE(theta);
    EXPECT_DOUBLE_EQ(theta->at(0).y(), -40.0);
    EXPECT_NEAR(theta->at(90).y(), 0.0, 1e-3);
    EXPECT_NEAR(theta->at(30).y(), 20 * std::log10(0.5), 1e-2);

    // The second frequency holds twice the field: normalised to its own maximum it reads the
    // same, and E_phi stands 20 dB below.
    w->chooser()->setCurrentIndex(3);
    EXPECT_EQ(chart->title().toStdString(), "Radiation pattern at 5.000 GHz, phi = 90 deg<br>0 dB = the maximum at this frequency");
    EXPECT_NEAR(theta->at(90).y(), 0.0, 1e-3);
    w->ShowValuesAt(QPointF(90.2, -10));
    EXPECT_EQ(Readout(*w), "theta = 90 deg    E_theta 0.0 dB    E_phi -20.0 dB");
    w->ShowValuesAt(QPointF(0, -10));
    EXPECT_EQ(Readout(*w), "theta = 0 deg    E_theta below -399 dB (no field)    E_phi -20.0 dB");

    // A drag ending at -10 dB shows the levels above it; a right-click shows the whole range.
    Drag(*w, QPointF(45, -30), QPointF(45, -10));
    EXPECT_DOUBLE_EQ(radial->min(), -10.0);
    EXPECT_DOUBLE_EQ(theta->at(0).y(), -10.0);
    RightClick(*w);
    EXPECT_DOUBLE_EQ(radial->min(), -40.0);
}

TEST_F(Viewer, APatternWithoutFieldSaysSoAndDrawsNoCurve)
{
    // The first frequency has no field at all (every level at the -400 dB floor), the second a
    // dipole's.
    std::string text;
    for (float f : {2.5f, 5.0f})
        for (int theta = 0; theta <= 180; ++theta)
            AppendFmt(text, "%f %d %d %6.3e %6.3e \n", double(f), 0, theta,
                      f == 2.5f ? 0.0 : std::sin(theta * M_PI / 180) + 0.01, 0.0);
    ASSERT_TRUE(WriteTextFile("pattern.dat", text));
    PatternTable table;
    ASSERT_EQ(ReadPattern(table), "");
    ASSERT_EQ(WriteRadpatFile(table), "");
    ASSERT_TRUE(WriteTextFile("PPflag.log", "RadiationPattern\n"));

    auto w = Open();
    ASSERT_TRUE(w);
    auto* chart = dynamic_cast<QPolarChart*>(w->chart());
    ASSERT_TRUE(chart);
    const std::string none = "Radiation pattern at 2.500 GHz, phi = 0 deg<br>No field at this frequency and cut: every "
                             "level is at the -400 dB floor";
    EXPECT_EQ(chart->title().toStdString(), none);
    EXPECT_EQ(Readout(*w), "No field at this frequency and cut: every level is at the -400 dB floor.");
    for (QAbstractSeries* s : chart->series())
        EXPECT_EQ(qobject_cast<QLineSeries*>(s)->count(), 0) << "no curve is drawn";
    // A drag or a right-click draws none either.
    Drag(*w, QPointF(45, -30), QPointF(45, -10));
    RightClick(*w);
    for (QAbstractSeries* s : chart->series())
        EXPECT_EQ(qobject_cast<QLineSeries*>(s)->count(), 0);

    // The sweep with field draws its curves under the usual caption.
    w->chooser()->setCurrentIndex(1);
    EXPECT_EQ(chart->title().toStdString(), "Radiation pattern at 5.000 GHz, phi = 0 deg<br>0 dB = the maximum at this frequency");
    EXPECT_EQ(qobject_cast<QLineSeries*>(chart->series().at(0))->count(), 181);
    w->chooser()->setCurrentIndex(0);
    EXPECT_EQ(chart->title().toStdString(), none);
    EXPECT_EQ(qobject_cast<QLineSeries*>(chart->series().at(0))->count(), 0);
}

TEST_F(Viewer, APatternWithoutItsSolverFileShowsTheOneSweepItHas)
{
    WritePattern();
    ASSERT_TRUE(WriteTextFile("pattern.dat", "garbage\n"));
    auto w = Open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->chooser()->count(), 1);
    EXPECT_EQ(w->chooser()->itemText(0).toStdString(), "first frequency and cut");
    EXPECT_EQ(w->chart()->title().toStdString(), "Radiation pattern (first frequency and cut)<br>0 dB = the maximum at this frequency");
}

// "current.dat" of a plane z = 5 at 2.5 GHz over a 4 x 3 grid (nodes u 1..3, v 1..2) with cells
// of 1 mm and 2 mm along x and 0.5 mm along y; the current grows with u and v.
void WriteCurrent()
{
    std::string text = "4 3 \n2 1 \n0  2  1.000e-03 \n2  4  2.000e-03 \n0  3  5.000e-04 \n";
    for (int u = 1; u <= 3; ++u)
        for (int v = 1; v <= 2; ++v)
            AppendFmt(text, "3 5 2.500000 %d %d %6.3e %6.3e %6.3e %6.3e \n", u, v, double(u * 10 + v), 0.0, 0.0,
                      double(-v));
    text += "\n";
    ASSERT_TRUE(WriteTextFile("current.dat", text));
    CurrentTables tables;
    ASSERT_EQ(ReadCurrent(tables), "");
    ASSERT_EQ(WriteFieldcurFile(tables), "");
    ASSERT_TRUE(WriteTextFile("PPflag.log", "Current\n"));
}

TEST_F(Viewer, CurrentsAreColourMapsOverThePlaneWithTheTableBeside)
{
    WriteCurrent();
    auto w = Open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->tabs());
    std::vector<std::string> tabs;
    for (int i = 0; i < w->tabs()->count(); ++i)
        tabs.push_back(w->tabs()->tabText(i).toStdString());
    EXPECT_EQ(tabs, (std::vector<std::string>{"|J1|", "|J2|", "Table"}));
    EXPECT_EQ(w->mapGrid(), QSize(3, 2));
    EXPECT_EQ(w->mapImage(1).size(), QSize(3, 2));

    QChart* chart = w->chart();
    EXPECT_EQ(chart->title().toStdString(), "|J1| (along x) on the plane z = node 5, 2.500 GHz");
    QValueAxis* x = Axis(chart, Qt::Horizontal);
    QValueAxis* y = nullptr;
    QColorAxis* bar = nullptr;
    for (QAbstractAxis* a : chart->axes(Qt::Vertical)) {
        if (auto* v = qobject_cast<QValueAxis*>(a))
            y = v;
        if (auto* c = qobject_cast<QColorAxis*>(a))
            bar = c;
    }
    ASSERT_TRUE(x && y && bar);
    EXPECT_EQ(x->titleText().toStdString(), "x (mm)");
    EXPECT_EQ(y->titleText().toStdString(), "y (mm)");
    // Grid lines 0 .. 4 along x at 0, 1, 2, 4, 6 mm; 0 .. 3 along y every 0.5 mm.
    EXPECT_NEAR(x->max(), 6.0, 1e-5);
    EXPECT_NEAR(y->max(), 1.5, 1e-5);
    EXPECT_EQ(bar->titleText().toStdString(), "|J1| (A)");
    EXPECT_DOUBLE_EQ(bar->min(), 0.0);
    EXPECT_NEAR(bar->max(), 32.0, 1e-4);
    // The strongest node (u 3, v 2) is the map's brightest, the weakest (u 1, v 1) its darkest.
    const QImage map = w->mapImage(1);
    EXPECT_GT(qGray(map.pixel(2, 0)), qGray(map.pixel(0, 1)));

    w->ShowValuesAt(QPointF(4.1, 1.0));
    EXPECT_EQ(Readout(*w), "x = 4.000 mm, y = 1.000 mm (node 3, 2)    |J1| 3.2000e+01 A, phase 0.00 deg");

    w->tabs()->setCurrentIndex(1);
    EXPECT_EQ(w->chart()->title().toStdString(), "|J2| (along y) on the plane z = node 5, 2.500 GHz");
    w->ShowValuesAt(QPointF(1.0, 1.0));
    EXPECT_EQ(Readout(*w), "x = 1.000 mm, y = 1.000 mm (node 1, 2)    |J2| 2.0000e+00 A, phase -90.00 deg");

    w->tabs()->setCurrentIndex(2);
    auto* table = w->tabs()->currentWidget()->findChild<QTableView*>();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->model()->rowCount(), 6);
    EXPECT_EQ(table->model()->index(5, 2).data().toString().toStdString(), "3.2000e+01");
    EXPECT_EQ(table->model()->headerData(4, Qt::Horizontal).toString().toStdString(), "|J2| (A)");
}

TEST_F(Viewer, CurrentsWithoutTheSolverFileStandAtTheirIndices)
{
    ASSERT_TRUE(WriteTextFile("PPflag.log", "Current\n"));
    ASSERT_TRUE(WriteTextFile("fieldcur.dat", "2  1\n1  0\n0  1  1.000e-03\n1 1 1.0 2.0 3.0 4.0\n\n2 1 1 2 3 4\n\n"));
    auto w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->chart()->title().toStdString(), "|J1| (along u) on the plane and frequency not recorded");
    EXPECT_EQ(Axis(w->chart(), Qt::Horizontal)->titleText().toStdString(), "u (node)");
    EXPECT_EQ(w->mapGrid(), QSize(2, 1));
}

TEST(ViewerTitle, IsTheOneTheLaunchHandsOver)
{
    ASSERT_EQ(::setenv("QUINTARA_PP_TITLE", "Quintara Post Processor - S Parameters", 1), 0);
    EXPECT_EQ(PostProcessorTitle().toStdString(), "Quintara Post Processor - S Parameters");
    ASSERT_EQ(::unsetenv("QUINTARA_PP_TITLE"), 0);
    EXPECT_EQ(PostProcessorTitle().toStdString(), "Quintara Post Processor");
}

// The example's S parameters as a real run gives them: the window opens on the source's band
// with the stub's notch inside it, readable from the cursor, and the y axis holds the curves'
// detail without the zero bin or the floors.
TEST_F(Viewer, TheExampleNotchReadsFromARealRun)
{
    ASSERT_EQ(MakeExampleResults(dir.path()), "");
    ASSERT_TRUE(WriteTextFile("PPflag.log", "SParameters\n"));

    std::istringstream spar(ReadTextFile("Spar.dat"));
    int lastRow = 0, lastColumn = 0;
    spar >> lastRow >> lastColumn;
    ASSERT_EQ(lastColumn, 1);
    double notchF = 0, notch = 1e9, highest = -1e9, lowestS11 = 1e9, bandEnd = 0;
    for (int r = 0; r <= lastRow; ++r) {
        double f = 0, s11 = 0, s21 = 0;
        spar >> f >> s11 >> s21;
        bandEnd = f;
        if (f == 0)
            continue;
        if (s21 < notch)
            notch = s21, notchF = f;
        highest = std::max({highest, s11, s21});
        lowestS11 = std::min(lowestS11, s11);
    }
    ASSERT_TRUE(spar);

    auto w = Open();
    ASSERT_TRUE(w);
    QValueAxis* x = Axis(w->chart(), Qt::Horizontal);
    QValueAxis* y = Axis(w->chart(), Qt::Vertical);
    EXPECT_DOUBLE_EQ(x->min(), 0.0);
    EXPECT_NEAR(x->max(), bandEnd, 0.5);
    EXPECT_LE(y->min(), std::min(notch, lowestS11));
    EXPECT_GE(y->max(), highest);
    EXPECT_LE(y->max() - y->min(), std::max(highest, 0.0) - std::min(notch, lowestS11) + 10);

    // A dB is at least a few pixels of the chart, and the cursor on the notch reads it.
    const double pixelsPerDb = w->chart()->plotArea().height() / (y->max() - y->min());
    EXPECT_GE(pixelsPerDb, 4.0);
    MoveCursorTo(*w, QPointF(notchF, notch));
    const std::string readout = Readout(*w);
    EXPECT_NE(readout.find(Fmt("f = %.2f GHz", notchF)), std::string::npos) << readout;
    EXPECT_NE(readout.find(Fmt("|S21| %.1f dB", notch)), std::string::npos) << readout;
    std::printf("example: band 0 .. %.2f GHz, y %.0f .. %.0f dB, notch %.2f GHz %.1f dB, %.1f px/dB\n", x->max(),
                y->min(), y->max(), notchF, notch, pixelsPerDb);

    // Its waveforms in nanoseconds from the same run's time step.
    ASSERT_TRUE(WriteTextFile("PPflag.log", "TimeDomainWaveforms\n"));
    auto time = Open();
    ASSERT_TRUE(time);
    EXPECT_EQ(Axis(time->chart(), Qt::Horizontal)->titleText().toStdString(), "Time (ns)");
    EXPECT_EQ(LegendNames(time->chart()), (std::vector<std::string>{"incident", "reflected", "transmitted (V2)"}));
}

} // namespace
