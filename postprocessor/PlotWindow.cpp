/*
 * Builds the window for one data set and keeps its chart, readout and zoom in step. The
 * constructor picks curves, a pattern or current maps from the data, and the matching Build method
 * creates the Qt objects and hooks their signals and mouse callbacks to this window. Mouse events
 * pass through PlotChartView to ShowValuesAt for the readout and to WholeView for the full range;
 * axis changes refill or redraw the view. The constructor creates the readout and button before it
 * builds a chart, and the data must have been read with status Ready, since the Build methods
 * expect at least one row or node.
 */
#include "PlotWindow.h"

#include <QAbstractTableModel>
#include <QColorAxis>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPolarChart>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Launch.h"

namespace {

// Pens that read on white: dark, saturated and far apart in hue.
const QColor kCurveColours[] = {QColor(0x1f, 0x4e, 0xb4), QColor(0xc8, 0x10, 0x2e), QColor(0x1b, 0x7a, 0x2f),
                                QColor(0x7b, 0x3f, 0xa0), QColor(0xb3, 0x59, 0x00), QColor(0x00, 0x7c, 0x89),
                                QColor(0x44, 0x44, 0x44)};

// The seven colours repeat, so curve 7 is drawn in the colour of curve 0.
QColor CurveColour(size_t q)
{
    return kCurveColours[q % (sizeof kCurveColours / sizeof kCurveColours[0])];
}

// A perceptually even map from dark blue through teal and green to yellow.
const QColor kMapStops[] = {QColor(68, 1, 84), QColor(59, 82, 139), QColor(33, 145, 140), QColor(94, 201, 98),
                            QColor(253, 231, 37)};
constexpr int kMapStopCount = int(sizeof kMapStops / sizeof kMapStops[0]);

// The input is a fraction of the peak, and NaN or infinity counts as 0. A value of 0.6 scales to
// 2.4 and lies 0.4 of the way from the third stop to the fourth.
QRgb MapColour(double t)
{
    t = std::clamp(std::isfinite(t) ? t : 0.0, 0.0, 1.0) * (kMapStopCount - 1);
    // The index is held one below the last stop, so that t = 1 blends fully into stop i + 1 and
    // does not read past the array.
    const int i = std::min(int(t), kMapStopCount - 2);
    const double f = t - i;
    const QColor& a = kMapStops[i];
    const QColor& b = kMapStops[i + 1];
    return qRgb(int(a.red() + (b.red() - a.red()) * f), int(a.green() + (b.green() - a.green()) * f),
                int(a.blue() + (b.blue() - a.blue()) * f));
}

// The gradient runs from y = 1 up to y = 0, with the dark stop at the bottom. It shares kMapStops
// with MapColour, which keeps the colour bar in agreement with the map.
QLinearGradient MapGradient()
{
    QLinearGradient g(0, 1, 0, 0);
    for (int i = 0; i < kMapStopCount; ++i)
        g.setColorAt(double(i) / (kMapStopCount - 1), kMapStops[i]);
    return g;
}

// A tick step of 1, 2 or 5 times a power of ten that cuts `span` into about `ticks` parts.
double NiceStep(double span, int ticks)
{
    // An empty, negative or non-finite span has no usable logarithm, so a step of 1 is returned.
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    // A span of 37 with 8 ticks gives raw = 4.625, power = 1 and m = 4.625, so the step is 5. A
    // span of 100 gives raw = 12.5, m = 1.25 and a step of 10.
    const double raw = span / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double m = raw / power;
    return (m < 1.5 ? 1 : m < 3.5 ? 2 : m < 7.5 ? 5 : 10) * power;
}

// Ticks at round values of the axis's range, with minor ticks between them and labels with
// as many decimals as the step needs.
void SetNiceTicks(QValueAxis* axis, int ticks = 8)
{
    const double step = NiceStep(axis->max() - axis->min(), ticks);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Anchored at 0, so that a tick at zero reads 0 and not a rounding remainder.
    axis->setTickAnchor(0);
    // The step depends on the current range, so this function has to be called again after each
    // change of range.
    axis->setTickInterval(step);
    // The mantissa is about 1, 2 or 5. Four minor ticks cut a step of 1 into fifths and a step of
    // 5 into ones; a step of 2 gets one minor tick at its middle.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    axis->setMinorTickCount(mantissa < 1.5 ? 4 : mantissa < 3.5 ? 1 : 4);
    // A step of 0.05 needs two decimals and a step of 20 none. The small addend keeps a logarithm
    // that comes out just below a whole number, as for 0.1, from adding a decimal.
    const int decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
    axis->setLabelFormat(QString("%.%1f").arg(decimals));
}

// The axis has no parent here. The chart takes ownership of it when the caller passes it to
// addAxis.
QValueAxis* NewAxis(const QString& title)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setGridLineColor(QColor(0xd0, 0xd0, 0xd0));
    axis->setMinorGridLineColor(QColor(0xee, 0xee, 0xee));
    return axis;
}

QString Number(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

QString Scientific(double v)
{
    return QString::asprintf("%.4e", v);
}

// The index of the x nearest to `value` in an ascending list.
size_t Nearest(const std::vector<double>& x, double value)
{
    // An empty list would also return 0, so callers must have at least one position.
    const auto it = std::lower_bound(x.begin(), x.end(), value);
    if (it == x.begin())
        return 0;
    if (it == x.end())
        return x.size() - 1;
    const size_t i = size_t(it - x.begin());
    // Both neighbours exist at this point, and a tie goes to the lower one.
    return value - x[i - 1] <= x[i] - value ? i - 1 : i;
}

// Both work on the value and not on its size: with a step of 10, -37 rounds down to -40 and up to
// -30.
double RoundDown(double v, double step) { return std::floor(v / step) * step; }
double RoundUp(double v, double step) { return std::ceil(v / step) * step; }

// EnvelopePoints thins only above four points per bucket, so ranges of up to 8000 points are drawn
// in full.
constexpr size_t kEnvelopeBuckets = 2000;

// It has no full stop because the chart title uses it as it is; Hint adds one for the readout.
const char* const kNoField = "No field at this frequency and cut: every level is at the -400 dB floor";

const char* const kPatternHint =
    "Move the cursor over the pattern to read its levels; drag to a level ring to make it the centre (right-click: whole range).";

} // namespace

// ---- PlotChartView ----

PlotChartView::PlotChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    // Without tracking, Qt reports mouse moves only while a button is held, and the readout would
    // not follow a free cursor.
    setMouseTracking(true);
}

// The base class is called first so that it can still draw its rubber band. Positions outside the
// plot area are ignored, because the axes give them no meaning.
void PlotChartView::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    if (onHover && chart()->plotArea().contains(event->position()))
        onHover(chart()->mapToValue(event->position()));
}

// The press position is kept for the release, which has to tell a drag from a click.
void PlotChartView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressedAt_ = event->position();
    QChartView::mousePressEvent(event);
}

void PlotChartView::mouseReleaseEvent(QMouseEvent* event)
{
    // The distance is the sum of both offsets, so 5 pixels across and 4 down count as a drag and a
    // plain click with a slight shake does not. Views without an onDrag callback go on to the base
    // class and its rubber band.
    if (onDrag && event->button() == Qt::LeftButton && (event->position() - pressedAt_).manhattanLength() > 8) {
        onDrag(chart()->mapToValue(event->position()));
        event->accept();
        return;
    }
    // The rubber band's own right-click zooms out by a step; here it is the whole view.
    if (event->button() == Qt::RightButton) {
        if (onWholeView)
            onWholeView();
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

// The double click is not passed on, so here it means the same as the right button.
void PlotChartView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (onWholeView)
        onWholeView();
    event->accept();
}

// ---- Curves: time-domain waveforms and S parameters ----

struct PlotWindow::Curves {
    // These are plain pointers because Qt owns the objects: the view takes the chart, and the
    // chart takes its axes and series.
    QChart* chart = nullptr;
    PlotChartView* view = nullptr;
    QValueAxis* axisX = nullptr;
    QValueAxis* axisY = nullptr;
    std::vector<QLineSeries*> series;
    std::vector<double> x; // as shown: ns, steps or GHz
    QString xName, xUnit, yUnit;
    int xDecimals = 2, yDecimals = 1;
    // When set, the readout multiplies values by yScale; levels in dB are shown as they are.
    bool scaledY = false;
    double yScale = 1; // volts to the unit shown (mV, uV ...)
    // The searches by bisection in Fill and ShowValuesAt depend on this flag; without it they fall
    // back to every point or to a linear search.
    bool ascending = true;
    // WholeView returns to this range. BuildCurves has to compute it before the first call.
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1; // the whole view

    // The points of [lo, hi] (and one beyond each end), thinned to what the chart can show.
    void Fill(const PlotData& data, double lo, double hi)
    {
        if (!ascending) {
            // A file whose x goes back and forth is drawn as it stands, every point.
            for (size_t q = 0; q < series.size(); ++q) {
                QList<QPointF> points;
                for (size_t i = 0; i < x.size(); ++i)
                    points.append(QPointF(x[i], yScale * data.curves[q][i]));
                series[q]->replace(points);
            }
            return;
        }
        // One point more on either side lets the line run to the edge of the plot. For x = 0 to 10
        // and a view of 3.5 to 6.5 the range becomes points 3 to 7.
        size_t from = size_t(std::lower_bound(x.begin(), x.end(), lo) - x.begin());
        size_t to = size_t(std::upper_bound(x.begin(), x.end(), hi) - x.begin());
        from = from > 0 ? from - 1 : 0;
        to = std::min(to + 1, x.size());
        for (size_t q = 0; q < series.size(); ++q) {
            QList<QPointF> points;
            // The thinning works on the unscaled values. yScale is positive, so the lowest and
            // highest points stay the same after scaling.
            for (size_t i : EnvelopePoints(data.curves[q], from, to, kEnvelopeBuckets))
                points.append(QPointF(x[i], yScale * data.curves[q][i]));
            // Replacing the whole list updates the chart once and not per point.
            series[q]->replace(points);
        }
    }
};

// Prepares x and the units, then the chart, the whole view and the zoom signals, in that order.
// The last call to WholeView draws the first points. When the data has nothing a chart could show,
// empty_ gets a text that the constructor shows instead.
void PlotWindow::BuildCurves()
{
    curves_ = std::make_unique<Curves>();
    Curves& c = *curves_;
    const bool sParameters = data_.kind == "SParameters";
    const ResultTiming timing = ReadResultTiming();

    c.x.assign(data_.x.begin(), data_.x.end());
    // Equal neighbours count as ascending. The test may come before the scaling to ns, because dt
    // is positive when timing.known is set and so the order does not change.
    c.ascending = std::is_sorted(c.x.begin(), c.x.end());
    if (sParameters) {
        c.xName = "f";
        c.xUnit = "GHz";
        c.yUnit = "dB";
    } else if (timing.known && !data_.widened) {
        // The file counts steps; the result files' header gives their length.
        for (double& t : c.x)
            t *= double(timing.dt) * 1e9;
        // With dt = 1 ps, step 500 is now 0.5 ns. Four decimals keep steps that are this short
        // apart in the readout.
        c.xName = "t";
        c.xUnit = "ns";
        c.yUnit = "V";
        c.xDecimals = 4;
        c.scaledY = true;
    } else {
        // This branch also takes a widened row, whose two x values lie half a step either side of
        // the real one and are no times.
        c.xName = "step";
        c.yUnit = "V";
        c.xDecimals = 0;
        c.scaledY = true;
    }

    c.chart = new QChart;
    c.chart->setTitle(sParameters ? "S parameters" : "Time-domain waveforms");
    c.chart->legend()->setAlignment(Qt::AlignTop);
    c.axisX = NewAxis(sParameters ? "Frequency (GHz)" : c.xUnit == "ns" ? "Time (ns)" : "Time step");
    c.axisY = NewAxis(sParameters ? "|S| (dB)" : "Voltage (V)");
    c.chart->addAxis(c.axisX, Qt::AlignBottom);
    c.chart->addAxis(c.axisY, Qt::AlignLeft);
    // A series can be attached only to axes of the chart it already belongs to, so addAxis and
    // addSeries come before attachAxis.
    for (size_t q = 0; q < data_.curves.size(); ++q) {
        auto* s = new QLineSeries;
        s->setName(QString::fromStdString(data_.curveNames[q]));
        s->setPen(QPen(CurveColour(q), 2));
        c.chart->addSeries(s);
        s->attachAxis(c.axisX);
        s->attachAxis(c.axisY);
        c.series.push_back(s);
    }

    // The extremes are searched for and not taken from the ends, because x need not be ascending.
    // The list must not be empty here.
    c.x0 = *std::min_element(c.x.begin(), c.x.end());
    c.x1 = *std::max_element(c.x.begin(), c.x.end());
    // Rows that all stand at one x (a single row is widened on reading) have no chart.
    if (c.x0 == c.x1 && !data_.widened) {
        const QString at = sParameters ? "frequency (%1 GHz)" : c.xUnit == "ns" ? "time (%1 ns)" : "time step (%1)";
        empty_ = QString("Every row of %1 is at the same %2: the chart has no extent in %3.")
                     .arg(QString::fromStdString(data_.file), at.arg(QString::number(c.x0, 'g', 6)),
                          sParameters ? "frequency" : "time");
    }
    if (sParameters) {
        // The source's band where the header tells it, within what the file holds.
        double lo = 0, hi = 0;
        // The full range is kept because the band may turn out to hold nothing but floor levels.
        const double all0 = c.x0, all1 = c.x1;
        // A band that does not overlap the file is ignored. For a file of 0 to 15 GHz and a band
        // of 1.6 to 18.4 GHz the view becomes 1.6 to 15 GHz.
        if (SourceBand(timing, lo, hi) && lo < c.x1 && hi > c.x0) {
            c.x0 = std::max(c.x0, lo);
            c.x1 = std::min(c.x1, hi);
        }
        // These defaults survive when DetailBounds finds no level, and they then give an axis from
        // -5 to 5 dB.
        double yMin = -1, yMax = 0;
        // A band that holds nothing but the floors while the rest of the file holds levels shows
        // the whole file.
        if (!DetailBounds(c.x, data_.curves, c.x0, c.x1, false, true, yMin, yMax) &&
            DetailBounds(c.x, data_.curves, all0, all1, false, true, yMin, yMax)) {
            c.x0 = all0;
            c.x1 = all1;
        }
        // The zero-frequency bin is left out at first so that it does not stretch the axis. It is
        // let in only when nothing else has a level, and the text is set only when that fails too.
        if (!DetailBounds(c.x, data_.curves, c.x0, c.x1, true, true, yMin, yMax) &&
            !DetailBounds(c.x, data_.curves, c.x0, c.x1, false, true, yMin, yMax) && empty_.isEmpty()) {
            // A zero incident wave makes the quotient infinite and the level +400 dB, so a single
            // such value is enough to choose the first explanation.
            bool ceiling = false;
            for (const auto& curve : data_.curves)
                for (float v : curve)
                    ceiling = ceiling || v >= 399;
            empty_ = ceiling ? "Every value is at the -400 dB floor or the +400 dB ceiling: the incident wave is zero "
                               "at every frequency (the run may be too short for S parameters)."
                             : "Every value is at the -400 dB floor: no wave reached the observation points during "
                               "the run (the run may be too short for S parameters).";
        }
        // Room of a dB or more, to the next 5 dB.
        c.y0 = RoundDown(yMin - 1, 5);
        // With levels from -37.2 to -0.4 dB the axis runs from -40 to 5 dB.
        c.y1 = RoundUp(yMax + 1, 5);
    } else {
        double yMin = 0, yMax = 0;
        DetailBounds(c.x, data_.curves, c.x0, c.x1, false, false, yMin, yMax);
        // A text set earlier for x stays, so the window states one reason and not two.
        if (yMin == yMax && empty_.isEmpty())
            empty_ = QString("Every value of the waveforms is %1 V: the chart has no extent in voltage.")
                         .arg(QString::number(yMin, 'g', 4));
        // Volts in the unit that gives the largest value one to three digits.
        const double largest = std::max(std::fabs(yMin), std::fabs(yMax));
        static const struct {
            double scale;
            const char* unit;
        } kUnits[] = {{1, "V"}, {1e3, "mV"}, {1e6, "uV"}, {1e9, "nV"}};
        // The first unit that brings the largest value to at least 1 is taken: 0.0034 V becomes
        // 3.4 mV. If none does, the loop ends with nV still set.
        for (const auto& u : kUnits) {
            c.yScale = u.scale;
            c.yUnit = u.unit;
            if (largest * u.scale >= 1)
                break;
        }
        yMin *= c.yScale;
        yMax *= c.yScale;
        c.axisY->setTitleText(QString("Voltage (%1)").arg(c.yUnit));
        // The margin is 5 % of the span. Equal values have no span, so a tenth of the value plus a
        // tiny amount keeps the axis range above zero width, even for all zeros.
        const double pad = yMax > yMin ? 0.05 * (yMax - yMin) : std::max(1e-12, std::fabs(yMax) * 0.1 + 1e-12);
        c.y0 = yMin - pad;
        c.y1 = yMax + pad;
    }
    // Rows at one x would give an axis without width, so one unit is added.
    if (!(c.x1 > c.x0))
        c.x1 = c.x0 + 1;

    // Zooming in refills the series from the full data, so points that were thinned away come
    // back. SetNiceTicks changes the ticks and not the range, so it does not raise this signal
    // again.
    QObject::connect(c.axisX, &QValueAxis::rangeChanged, this, [this](qreal lo, qreal hi) {
        curves_->Fill(data_, lo, hi);
        SetNiceTicks(curves_->axisX);
    });
    QObject::connect(c.axisY, &QValueAxis::rangeChanged, this, [this](qreal, qreal) {
        SetNiceTicks(curves_->axisY);
    });

    // The view takes ownership of the chart; the constructor puts the view into the layout.
    c.view = new PlotChartView(c.chart);
    c.view->setRubberBand(QChartView::RectangleRubberBand);
    c.view->onHover = [this](QPointF v) { ShowValuesAt(v); };
    c.view->onWholeView = [this] { WholeView(); };
    // The signals must be connected and the whole view computed by now. This call sets the ranges
    // and fills the series for the first time.
    WholeView();
}

// ---- Radiation pattern ----

struct PlotWindow::Pattern {
    QPolarChart* chart = nullptr;
    PlotChartView* view = nullptr;
    QValueAxis* angular = nullptr;
    QValueAxis* radial = nullptr;
    QLineSeries* theta = nullptr;
    QLineSeries* phi = nullptr;
    std::vector<PatternSweep> sweeps;
    std::vector<float> peak; // per sweep: the maximum of its frequency, both components
    // Index into both `sweeps` and `peak`, which have the same length.
    int shown = 0;
    double floor = -40;      // the radial axis's lower end in the whole view of the sweep shown
    // Together with `floor` this is set by ShowSweep when the sweep changes.
    double lowest = -40;     // the sweep's lowest level below its peak, to 10 dB
    // Whether every level of the sweep shown is at the floor of log10(0): no field at all.
    bool NoField() const
    {
        // One level above -399 dB in either component is enough to count as a field.
        const PatternSweep& s = sweeps[size_t(shown)];
        for (const auto* levels : {&s.eTheta, &s.ePhi})
            for (float v : *levels)
                if (v > -399)
                    return false;
        return true;
    }
    QString Hint() const { return NoField() ? QString(kNoField) + "." : QString(kPatternHint); }
    // Draws the shown sweep with `bottom` as the level at the centre. It changes the radial axis
    // and both series, and nothing that is stored, so a later WholeView can return to the floor.
    void Show(double bottom) const
    {
        const PatternSweep& s = sweeps[size_t(shown)];
        const double top = peak[size_t(shown)];
        radial->setRange(bottom, 0);
        // This aims at a ring per 5 dB: -40 gives eight intervals and nine ticks, and -5 gives one
        // interval and two ticks.
        radial->setTickCount(std::clamp(int(std::lround(-bottom / 5)), 1, 8) + 1);
        radial->setLabelFormat("%.0f");
        QList<QPointF> a, b;
        // Levels relative to a peak that is itself the floor would draw a full 0 dB circle.
        const size_t points = NoField() ? 0 : s.eTheta.size();
        for (size_t t = 0; t < points; ++t) {
            // Levels below the centre are raised to it, because a polar chart has no radius below
            // its lower end. The index doubles as the angle in degrees.
            a.append(QPointF(double(t), std::max(double(s.eTheta[t]) - top, bottom)));
            b.append(QPointF(double(t), std::max(double(s.ePhi[t]) - top, bottom)));
        }
        theta->replace(a);
        phi->replace(b);
    }
};

// Reads the sweeps, finds the 0 dB level for each and builds the polar chart, its mouse callbacks
// and the list of sweeps. The final ShowSweep(0) sets the range and draws.
void PlotWindow::BuildPattern()
{
    pattern_ = std::make_unique<Pattern>();
    Pattern& p = *pattern_;
    p.sweeps = ReadPatternSweeps(data_);

    // 0 dB is the strongest level at the sweep's frequency over every cut of it.
    for (const PatternSweep& s : p.sweeps) {
        // Starting at -400 leaves the peak at the floor when there is no field. A named sweep
        // compares itself with the sweeps of its own frequency, so cuts of one frequency share
        // their 0 dB and can be compared.
        float peak = -400;
        for (const PatternSweep& o : p.sweeps)
            if (!s.named || (o.named && o.frequency == s.frequency))
                for (const auto* levels : {&o.eTheta, &o.ePhi})
                    for (float v : *levels)
                        peak = std::max(peak, v);
        p.peak.push_back(peak);
    }

    p.chart = new QPolarChart;
    p.chart->legend()->setAlignment(Qt::AlignTop);
    p.angular = NewAxis("Theta (deg)");
    // The sweep covers half of the circle, but the axis spans the whole of it so that angles
    // appear undistorted. Thirteen ticks put a line at each 30 degrees.
    p.angular->setRange(0, 360);
    p.angular->setTickCount(13);
    p.angular->setLabelFormat("%.0f");
    p.radial = NewAxis("Level (dB)");
    p.chart->addAxis(p.angular, QPolarChart::PolarOrientationAngular);
    p.chart->addAxis(p.radial, QPolarChart::PolarOrientationRadial);
    p.theta = new QLineSeries;
    p.theta->setName("E_theta");
    p.phi = new QLineSeries;
    p.phi->setName("E_phi");
    size_t q = 0;
    for (QLineSeries* s : {p.theta, p.phi}) {
        s->setPen(QPen(CurveColour(q++), 2));
        p.chart->addSeries(s);
        s->attachAxis(p.angular);
        s->attachAxis(p.radial);
    }
    p.view = new PlotChartView(p.chart);
    p.view->onHover = [this](QPointF v) { ShowValuesAt(v); };
    p.view->onWholeView = [this] { WholeView(); };
    // A drag zooms into the levels above where it ends: that level becomes the centre.
    p.view->onDrag = [this](QPointF end) {
        // To 5 dB, so that the rings stay at round levels.
        const double bottom = std::clamp(std::round(end.y() / 5) * 5, pattern_->floor, -5.0);
        // A drag that ends at -13 dB is rounded to -15 dB. ShowSweep keeps the floor at -10 dB or
        // lower, so the limits of the clamp are in the right order.
        pattern_->Show(bottom);
    };

    // The items are added before the signal is connected. The first addItem changes the current
    // index and would otherwise call ShowSweep early.
    chooser_ = new QComboBox;
    for (const PatternSweep& s : p.sweeps)
        chooser_->addItem(s.named ? QString("%1 GHz, phi = %2 deg").arg(Number(s.frequency, 3)).arg(s.phi)
                                  : QString("first frequency and cut"));
    QObject::connect(chooser_, &QComboBox::currentIndexChanged, this, [this](int i) { ShowSweep(i); });
    ShowSweep(0);
}

// Makes a sweep current and derives its range from its levels. The range must be set before
// WholeView, which draws down to p.floor.
void PlotWindow::ShowSweep(int index)
{
    Pattern& p = *pattern_;
    // A combo box reports -1 when it has no current item.
    if (index < 0 || index >= int(p.sweeps.size()))
        return;
    p.shown = index;
    const PatternSweep& s = p.sweeps[size_t(index)];
    const double peak = p.peak[size_t(index)];
    // The lower end holds the sweep's detail down to -40 dB; the -400 dB of log10(0) at the
    // poles is clipped to it rather than scaled to.
    double lowest = 0;
    for (const auto* levels : {&s.eTheta, &s.ePhi})
        for (float v : *levels)
            if (v > -399)
                lowest = std::min(lowest, double(v) - peak);
    // A lowest level of -37 dB becomes -40 and one of -7 dB becomes -10. With -63 dB `lowest` is
    // -70, but the whole view still ends at -40.
    p.lowest = std::clamp(RoundDown(lowest, 10), -80.0, -10.0);
    p.floor = std::max(p.lowest, -40.0);
    p.chart->setTitle(
        (s.named ? QString("Radiation pattern at %1 GHz, phi = %2 deg").arg(Number(s.frequency, 3)).arg(s.phi)
                 : QString("Radiation pattern (first frequency and cut)")) +
        "<br>" + (p.NoField() ? kNoField : "0 dB = the maximum at this frequency"));
    if (readout_)
        readout_->setText(p.Hint());
    WholeView();
}

// ---- Surface currents ----

namespace {

// A flat, read-only table with a row per node. It keeps a reference and no copy, so the PlotData
// must outlive its use; BuildMaps passes the window's own data_.
class CurrentTableModel : public QAbstractTableModel {
public:
    explicit CurrentTableModel(const PlotData& data) : data_(data) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // Qt asks for the children of a cell with a valid parent, and a flat table has none.
        return parent.isValid() ? 0 : int(data_.Nodes());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 6; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const size_t n = size_t(index.row());
        // This undoes PlotData::Node: with lastV = 5, row 7 is node (2, 3). The lower limit of 1
        // keeps the division defined when lastV is 0.
        const int lastV = std::max(data_.lastV, 1);
        switch (index.column()) {
        case 0: return int(n / size_t(lastV)) + 1;
        case 1: return int(n % size_t(lastV)) + 1;
        case 2: return Scientific(data_.magnitude1[n]);
        case 3: return Number(data_.phase1[n], 2);
        case 4: return Scientific(data_.magnitude2[n]);
        default: return Number(data_.phase2[n], 2);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const char* const names[] = {"u", "v", "|J1| (A)", "phase 1 (deg)", "|J2| (A)", "phase 2 (deg)"};
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= 6)
            return {};
        return names[section];
    }

private:
    const PlotData& data_;
};

} // namespace

struct PlotWindow::Map {
    int component = 1;
    QChart* chart = nullptr;
    PlotChartView* view = nullptr;
    QValueAxis* axisU = nullptr;
    QValueAxis* axisV = nullptr;
    QColorAxis* bar = nullptr;
    // Both lists must have an entry per grid line, borders included, because the node numbers
    // index into them directly.
    std::vector<double> u, v; // positions of the grid lines 0 .. last + 1
    QString uName, vName, unit;
    float peak = 0;
    // These point into the window's PlotData, which must not change or move while the map exists.
    const std::vector<float>* magnitude = nullptr;
    const std::vector<float>* phase = nullptr;

    // The nodes u (1 .. lastU) and v at a point of the chart.
    int NodeU(double value, int last) const
    {
        const std::vector<double> inner(u.begin() + 1, u.begin() + 1 + last);
        return int(Nearest(inner, value)) + 1;
    }
    int NodeV(double value, int last) const
    {
        const std::vector<double> inner(v.begin() + 1, v.begin() + 1 + last);
        return int(Nearest(inner, value)) + 1;
    }

    // The plot area's background: each pixel the colour of its nearest node.
    void Render(const PlotData& data)
    {
        const QRectF area = chart->plotArea();
        // Before the first layout the plot area can be empty. plotAreaChanged calls again once it
        // has a size.
        const int w = int(area.width()), h = int(area.height());
        if (w <= 0 || h <= 0)
            return;
        QImage image(w, h, QImage::Format_RGB32);
        // The nearest node is looked up once per column and once per row, so the pixel loop needs
        // no search.
        std::vector<int> column(static_cast<size_t>(w)), row(static_cast<size_t>(h));
        const std::vector<double> innerU(u.begin() + 1, u.begin() + 1 + data.lastU);
        const std::vector<double> innerV(v.begin() + 1, v.begin() + 1 + data.lastV);
        // The half addresses the centre of the pixel. With 100 pixels over 0 to 10 the first
        // column stands for 0.05.
        for (int x = 0; x < w; ++x)
            column[size_t(x)] = int(Nearest(innerU, axisU->min() + (x + 0.5) / w * (axisU->max() - axisU->min()))) + 1;
        // Image rows count downwards while the axis runs upwards, so the position is taken from
        // the maximum down.
        for (int y = 0; y < h; ++y)
            row[size_t(y)] = int(Nearest(innerV, axisV->max() - (y + 0.5) / h * (axisV->max() - axisV->min()))) + 1;
        // A map without a positive peak is painted in the lowest colour, which avoids a division
        // by zero.
        for (int y = 0; y < h; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x)
                line[x] = MapColour(peak > 0 ? (*magnitude)[data.Node(column[size_t(x)], row[size_t(y)])] / peak : 0);
        }
        QBrush brush(image);
        // A brush image starts at the origin of the chart and not of the plot area, so it has to
        // be shifted there.
        brush.setTransform(QTransform::fromTranslate(area.left(), area.top()));
        chart->setPlotAreaBackgroundBrush(brush);
        chart->setPlotAreaBackgroundVisible(true);
    }
};

// Builds a map tab for each of the two components and a tab with the table. The maps share the
// grid positions and the plane's description, and the window's whole view is set once at the end.
void PlotWindow::BuildMaps()
{
    const CurrentPlane plane = ReadCurrentPlane(data_);
    std::string first, second;
    InPlaneAxisNames(plane.known ? plane.axis : 0, first, second);
    std::vector<double> u, v;
    // The last line is lastU + 1, one beyond the last node. Both axes must succeed, so that the
    // two directions carry the same unit.
    const bool mm = GridLinePositions(data_.firstSegments, data_.lastU + 1, u) &&
                    GridLinePositions(data_.secondSegments, data_.lastV + 1, v);
    if (!mm) {
        // Without the cell sizes the nodes stand at their indices.
        u.clear();
        // The first list may have been filled before the second failed, so both start again.
        v.clear();
        for (int i = 0; i <= data_.lastU + 1; ++i)
            u.push_back(i);
        for (int i = 0; i <= data_.lastV + 1; ++i)
            v.push_back(i);
    }
    // The axis is used as the index. ReadCurrentPlane marks a plane as known only for 1 to 3, and
    // the empty entry fills index 0.
    const char* normal[] = {"", "x", "y", "z"};
    const QString where = plane.known ? QString("plane %1 = node %2, %3 GHz")
                                            .arg(normal[plane.axis])
                                            .arg(plane.index)
                                            .arg(Number(plane.frequency, 3))
                                      : QString("plane and frequency not recorded");

    tabs_ = new QTabWidget;
    for (int component = 1; component <= 2; ++component) {
        auto map = std::make_unique<Map>();
        Map& m = *map;
        m.component = component;
        m.u = u;
        m.v = v;
        m.uName = QString::fromStdString(first);
        m.vName = QString::fromStdString(second);
        m.unit = mm ? "mm" : "node";
        m.magnitude = component == 1 ? &data_.magnitude1 : &data_.magnitude2;
        m.phase = component == 1 ? &data_.phase1 : &data_.phase2;
        // The map and the colour bar are both scaled to this peak, separately for each component.
        for (float x : *m.magnitude)
            m.peak = std::max(m.peak, x);
        const QString along = component == 1 ? m.uName : m.vName;

        m.chart = new QChart;
        m.chart->setTitle(QString("|J%1| (along %2) on the %3").arg(component).arg(along).arg(where));
        m.chart->legend()->hide();
        m.axisU = NewAxis(QString("%1 (%2)").arg(m.uName, m.unit));
        m.axisV = NewAxis(QString("%1 (%2)").arg(m.vName, m.unit));
        // Grid lines would hide the map's cells.
        for (QValueAxis* axis : {m.axisU, m.axisV}) {
            axis->setGridLineVisible(false);
            axis->setMinorGridLineVisible(false);
        }
        m.bar = new QColorAxis;
        m.bar->setTitleText(QString("|J%1| (A)").arg(component));
        m.bar->setGradient(MapGradient());
        // A component that is zero everywhere would give the bar no extent, so it then shows 0 to
        // 1.
        m.bar->setRange(0, m.peak > 0 ? double(m.peak) : 1.0);
        m.bar->setTickCount(6);
        m.chart->addAxis(m.axisU, Qt::AlignBottom);
        m.chart->addAxis(m.axisV, Qt::AlignLeft);
        m.chart->addAxis(m.bar, Qt::AlignRight);
        // The axes need a series; its two corners are drawn with no pen.
        auto* frame = new QLineSeries;
        frame->setPen(Qt::NoPen);
        // The two points span the plane from corner to corner. The picture itself comes from
        // Render as the background.
        frame->append(u.front(), v.front());
        frame->append(u.back(), v.back());
        m.chart->addSeries(frame);
        frame->attachAxis(m.axisU);
        frame->attachAxis(m.axisV);
        frame->attachAxis(m.bar);

        // The Map lives on the heap, so this pointer stays valid when the unique_ptr is moved into
        // maps_ below.
        Map* raw = &m;
        auto render = [this, raw] { raw->Render(data_); };
        // The background is an image made for one size, so it has to be painted again when the
        // plot area or a range changes.
        QObject::connect(m.chart, &QChart::plotAreaChanged, this, render);
        for (QValueAxis* axis : {m.axisU, m.axisV})
            QObject::connect(axis, &QValueAxis::rangeChanged, this, [render, axis] {
                SetNiceTicks(axis);
                render();
            });
        m.view = new PlotChartView(m.chart);
        m.view->setRubberBand(QChartView::RectangleRubberBand);
        m.view->onHover = [this](QPointF p) { ShowValuesAt(p); };
        m.view->onWholeView = [this] { WholeView(); };
        tabs_->addTab(m.view, QString("|J%1|").arg(component));
        // Maps are added in the order of their tabs, so the tab index is also the index in maps_.
        // The table comes after them and has no entry there, which chartView uses to tell it
        // apart.
        maps_.push_back(std::move(map));
    }

    auto* tablePage = new QWidget;
    auto* layout = new QVBoxLayout(tablePage);
    auto* note = new QLabel(QString::fromStdString(data_.tableNote));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* table = new QTableView;
    auto* model = new CurrentTableModel(data_);
    // setModel does not take ownership, so the table is made the parent and deletes the model with
    // itself.
    model->setParent(table);
    table->setModel(model);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(table);
    tabs_->addTab(tablePage, "Table");
    // Connected after the tabs were added, so adding them does not trigger it. The readout and the
    // button must already exist when it runs.
    QObject::connect(tabs_, &QTabWidget::currentChanged, this, [this](int) {
        // The table page has no chart, and zooming back makes no sense there, so the button is
        // disabled.
        const bool map = chart() != nullptr;
        readout_->setText(map ? "Move the cursor over the map to read its values; drag to zoom."
                              : "Every node of the plane with its magnitudes and phases.");
        wholeView_->setEnabled(map);
    });
    WholeView();
}

// ---- The window ----

PlotWindow::PlotWindow(PlotData data, const QString& title) : data_(std::move(data))
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    // Created before the Build methods run, because ShowSweep writes to the readout.
    readout_ = new QLabel;
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    wholeView_ = new QPushButton("Whole view");
    QObject::connect(wholeView_, &QPushButton::clicked, this, [this] { WholeView(); });

    auto* bar = new QHBoxLayout;
    // isTable is tested first and the pattern next; what remains, waveforms and S parameters, is
    // drawn as curves.
    if (data_.isTable) {
        BuildMaps();
        layout->addWidget(tabs_, 1);
    } else if (data_.kind == "RadiationPattern") {
        BuildPattern();
        auto* top = new QHBoxLayout;
        top->addWidget(new QLabel("Frequency and cut:"));
        top->addWidget(chooser_, 1);
        layout->addLayout(top);
        layout->addWidget(pattern_->view, 1);
    } else {
        BuildCurves();
        layout->addWidget(curves_->view, 1);
    }
    // In place of a chart that would show nothing, what the data holds.
    notice_ = new QLabel(empty_);
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setWordWrap(true);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = notice_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    notice_->setFont(big);
    layout->addWidget(notice_, 1);
    // The notice and the chart take the same place in the layout, so exactly one of them is shown.
    notice_->setVisible(!empty_.isEmpty());
    if (!empty_.isEmpty()) {
        chartView()->setVisible(false);
        wholeView_->setEnabled(false);
    }
    bar->addWidget(readout_, 1);
    bar->addWidget(wholeView_);
    layout->addLayout(bar);
    // The pattern comes first because its hint already covers the case without a field. With a
    // notice in place the readout stays empty, as there is no chart to move over.
    readout_->setText(pattern_        ? pattern_->Hint()
                      : !empty_.isEmpty() ? QString()
                      : data_.isTable   ? "Move the cursor over the map to read its values; drag to zoom."
                                        : "Move the cursor over the chart to read its values; drag to zoom.");
    resize(900, 640);
}

// Defined here, after Curves, Pattern and Map are complete types, as the unique_ptr members need
// that to delete them.
PlotWindow::~PlotWindow() = default;

// Gives the view that is visible now: for maps that of the current tab, and null on the table
// page. Callers have to allow for null.
PlotChartView* PlotWindow::chartView() const
{
    if (curves_)
        return curves_->view;
    if (pattern_)
        return pattern_->view;
    if (tabs_ && tabs_->currentIndex() >= 0 && tabs_->currentIndex() < int(maps_.size()))
        return maps_[size_t(tabs_->currentIndex())]->view;
    return nullptr;
}

QChart* PlotWindow::chart() const
{
    PlotChartView* view = chartView();
    return view ? view->chart() : nullptr;
}

QSize PlotWindow::mapGrid() const
{
    return data_.isTable ? QSize(data_.lastU, data_.lastV) : QSize();
}

// One pixel per node, regardless of the cell sizes that Render honours. An unknown component or
// data other than a table gives a null image.
QImage PlotWindow::mapImage(int component) const
{
    if (!data_.isTable || component < 1 || component > int(maps_.size()))
        return {};
    const Map& m = *maps_[size_t(component - 1)];
    QImage image(data_.lastU, data_.lastV, QImage::Format_RGB32);
    // Node v = lastV goes to pixel row 0, so the image has v upwards as on the chart.
    for (int u = 1; u <= data_.lastU; ++u)
        for (int v = 1; v <= data_.lastV; ++v)
            image.setPixel(u - 1, data_.lastV - v,
                           MapColour(m.peak > 0 ? (*m.magnitude)[data_.Node(u, v)] / m.peak : 0));
    return image;
}

// Writes the values nearest to a chart position into the readout. It uses the stored data and not
// the drawn points, so thinning and clipping do not affect what is read.
void PlotWindow::ShowValuesAt(QPointF value)
{
    if (curves_) {
        const Curves& c = *curves_;
        size_t i = 0;
        if (c.ascending) {
            i = Nearest(c.x, value.x());
        } else {
            // Without an order there is no bisection, so all points are compared and the first of
            // equally near ones is kept.
            for (size_t j = 1; j < c.x.size(); ++j)
                if (std::fabs(c.x[j] - value.x()) < std::fabs(c.x[i] - value.x()))
                    i = j;
        }
        // Steps have no unit, and trimming removes the blank that its empty text leaves.
        QString text = QString("%1 = %2 %3").arg(c.xName, Number(c.x[i], c.xDecimals), c.xUnit).trimmed();
        for (size_t q = 0; q < data_.curves.size(); ++q) {
            const double y = data_.curves[q][i];
            text += QString("    %1 %2 %3")
                        .arg(QString::fromStdString(data_.curveNames[q]),
                             c.scaledY ? QString::number(y * c.yScale, 'g', 4) : Number(y, c.yDecimals), c.yUnit);
        }
        readout_->setText(text);
        return;
    }
    if (pattern_) {
        const Pattern& p = *pattern_;
        const double angle = value.x();
        // The axis goes on to 360 but the data ends at 180. The extra half degree lets the cursor
        // reach the last value.
        if (angle < 0 || angle > 180.5) {
            readout_->setText(QString("theta = %1 deg: outside the sweep (0 to 180 deg)").arg(Number(angle, 0)));
            return;
        }
        // Rounding 180.5 gives 181, so the clamp is needed to stay inside the 181 levels.
        const int theta = std::clamp(int(std::lround(angle)), 0, 180);
        const PatternSweep& s = p.sweeps[size_t(p.shown)];
        const double peak = p.peak[size_t(p.shown)];
        auto level = [&](float v) {
            // The raw level is compared before the peak is subtracted; relative to the peak a
            // floor level could not be recognised by a fixed limit.
            return v <= -399 ? QString("below -399 dB (no field)") : Number(double(v) - peak, 1) + " dB";
        };
        readout_->setText(QString("theta = %1 deg    E_theta %2    E_phi %3")
                              .arg(theta)
                              .arg(level(s.eTheta[size_t(theta)]), level(s.ePhi[size_t(theta)])));
        return;
    }
    if (tabs_ && tabs_->currentIndex() >= 0 && tabs_->currentIndex() < int(maps_.size())) {
        const Map& m = *maps_[size_t(tabs_->currentIndex())];
        // The cursor snaps to the nearest node, and the positions shown are those of the node and
        // not of the cursor.
        const int u = m.NodeU(value.x(), data_.lastU);
        const int v = m.NodeV(value.y(), data_.lastV);
        const size_t n = data_.Node(u, v);
        readout_->setText(QString("%1 = %2 %3, %4 = %5 %3 (node %6, %7)    |J%8| %9 A, phase %10 deg")
                              .arg(m.uName, Number(m.u[size_t(u)], 3), m.unit, m.vName, Number(m.v[size_t(v)], 3))
                              .arg(u)
                              .arg(v)
                              .arg(m.component)
                              .arg(Scientific((*m.magnitude)[n]), Number((*m.phase)[n], 2)));
    }
}

// Returns to the range computed when the view was built. The Build methods also use it for the
// first drawing, so the members it reads must be set before.
void PlotWindow::WholeView()
{
    if (curves_) {
        Curves& c = *curves_;
        // Qt's own zoom state is cleared first; the ranges set after it then decide what is shown.
        c.chart->zoomReset();
        c.axisX->setRange(c.x0, c.x1);
        c.axisY->setRange(c.y0, c.y1);
        // A range that did not change sends no signal: the points and ticks follow here too.
        c.Fill(data_, c.x0, c.x1);
        // The ticks come after the ranges, since the step is computed from them.
        SetNiceTicks(c.axisX);
        SetNiceTicks(c.axisY);
        return;
    }
    if (pattern_) {
        // Show sets the range and both series itself, so the pattern needs no separate reset.
        pattern_->Show(pattern_->floor);
        return;
    }
    // Both maps are reset, including the one on the hidden tab.
    for (auto& map : maps_) {
        Map& m = *map;
        m.chart->zoomReset();
        m.axisU->setRange(m.u.front(), m.u.back());
        m.axisV->setRange(m.v.front(), m.v.back());
        SetNiceTicks(m.axisU, 8);
        SetNiceTicks(m.axisV, 6);
        // Drawn directly as well, since an unchanged range would not raise the signal that paints
        // the map.
        m.Render(data_);
    }
}

QString PostProcessorTitle()
{
    // getenv gives null for a variable that is not set. That case and an empty value both lead to
    // the default title.
    const char* title = std::getenv(kTitleVariable);
    return title && *title ? QString::fromUtf8(title) : QString("Quintara Post Processor");
}
