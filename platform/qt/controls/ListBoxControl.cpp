// Unsorted list boxes. Line n stays at index n; lines and the selection set from code send
// nothing. A double-click sends LBN_DBLCLK to the parent when the style has LBS_NOTIFY, on a
// line or on the empty space below the lines; a click on empty space keeps the selection. Tabs
// in a line move on to the tab stops, which are in dialog units from the line's left edge (32
// units apart until any are set; a single stop repeats).
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "LayerImpl.h"
#include "controls/ControlKind.h"

namespace layer {
namespace {

// Also the spacing after LB_SETTABSTOPS with a count of 0, which empties the stops.
constexpr int kDefaultTabStop = 32; // dialog units
constexpr int kTextMargin = 2;      // pixels before the first column

class TabListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Empty unless Connect found LBS_NOTIFY, so callers test it first.
    std::function<void()> onDoubleClick;
    std::vector<int> tabStops; // dialog units

    // The pixel offset of the tab stop that follows `x` pixels from the line's left edge.
    int NextStop(int x) const
    {
        if (tabStops.size() <= 1) {
            // At least one pixel, since the next line divides by it. The result lies strictly past
            // x: with stops 48 pixels apart, x = 0 gives 48, x = 48 gives 96 and x = 50 gives 96.
            const int every = std::max(1, DialogUnitsToPixelsX(tabStops.empty() ? kDefaultTabStop : tabStops[0]));
            return (x / every + 1) * every;
        }
        // Takes the first stop in stored order that lies past x, so the stops need to be in
        // ascending order. With stops at 40 and 100 pixels, x = 40 gives 100.
        for (int stop : tabStops) {
            const int px = DialogUnitsToPixelsX(stop);
            if (px > x)
                return px;
        }
        // Past the last stop a tab is one space wide.
        return x + fontMetrics().horizontalAdvance(QLatin1Char(' '));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The base class does not see a press on empty space, so it cannot change the selection.
        if (!itemAt(event->position().toPoint()))
            return;
        QListWidget::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (itemAt(event->position().toPoint()))
            QListWidget::mouseDoubleClickEvent(event);
        // Comes last, so nothing here touches the widget after the parent's handler has run.
        if (event->button() == Qt::LeftButton && onDoubleClick)
            onDoubleClick();
    }
};

// Paints a line's columns at the list's tab stops.
class TabDelegate : public QStyledItemDelegate {
public:
    // The list is also the delegate's QObject parent. setItemDelegate takes no ownership, so this
    // is what deletes the delegate, and it keeps `list_` valid as long as the delegate lives.
    explicit TabDelegate(TabListWidget& list) : QStyledItemDelegate(&list), list_(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        // With the text taken out, the style draws only the background and the selection; the
        // columns are painted over them below.
        o.text.clear();
        QStyle* style = o.widget ? o.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
        painter->save();
        painter->setFont(o.font);
        // The Normal colour group is used whatever the widget's state, so the text keeps its
        // colours when the list is inactive.
        painter->setPen(o.palette.color(QPalette::Normal, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                           : QPalette::Text));
        const QFontMetrics fm(o.font);
        int x = 0;
        const QStringList columns = text.split(QLatin1Char('\t'));
        for (qsizetype c = 0; c < columns.size(); ++c) {
            // A tab starts from the end of the text before it. With stops every 48 pixels and a
            // first column 14 wide, the second starts at 48; if the first is 60 wide, it starts at
            // 96. An empty column between two tabs moves on one more stop.
            if (c > 0)
                x = list_.NextStop(x);
            const QRect r(o.rect.left() + kTextMargin + x, o.rect.top(), o.rect.width(), o.rect.height());
            painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, columns[c]);
            x += fm.horizontalAdvance(columns[c]);
        }
        painter->restore();
    }

private:
    TabListWidget& list_;
};

class ListBoxControl : public ControlKind {
public:
    QWidget* Create(const QString&, DWORD style, QWidget* parent) const override
    {
        auto* l = new TabListWidget(parent);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setUniformItemSizes(true);
        l->setItemDelegate(new TabDelegate(*l));
        return l;
    }
    void Connect(QWidget& widget, HWND control) const override
    {
        auto* l = dynamic_cast<TabListWidget*>(&widget);
        const WndState* s = State(Lookup(control));
        // The style is read once, here; a later change to LBS_NOTIFY does not add or remove the
        // callback.
        if (!l || !s || !(s->style & LBS_NOTIFY))
            return;
        l->onDoubleClick = [control] { NotifyParent(control, LBN_DBLCLK); };
    }
    bool Handle(CWnd& control, QWidget& widget, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT& result) const override
    {
        auto* l = dynamic_cast<TabListWidget*>(&widget);
        if (!l)
            return ControlKind::Handle(control, widget, message, wParam, lParam, result);
        // Holds back the list widget's own signals for the whole message. The model's signals
        // still reach the view, so it keeps up with the changes.
        const QSignalBlocker quiet(l);
        const int index = int(wParam);
        const auto text = [lParam] { return ToQString(lParam ? reinterpret_cast<const char*>(lParam) : ""); };
        switch (message) {
        case LB_ADDSTRING:
            l->addItem(text());
            result = l->count() - 1;
            return true;
        case LB_INSERTSTRING:
            // The valid range is one wider than for the other messages: with 3 lines, index 3 and
            // index -1 both append, and 4 answers LB_ERR.
            if (index < -1 || index > l->count()) {
                result = LB_ERR;
                return true;
            }
            l->insertItem(index == -1 ? l->count() : index, text());
            result = index == -1 ? l->count() - 1 : index;
            return true;
        case LB_DELETESTRING:
            if (index < 0 || index >= l->count()) {
                result = LB_ERR;
                return true;
            }
            // takeItem hands the item over to the caller, so it has to be deleted here.
            delete l->takeItem(index);
            result = l->count();
            return true;
        case LB_RESETCONTENT:
            l->clear();
            result = 0;
            return true;
        case LB_GETCOUNT:
            result = l->count();
            return true;
        case LB_GETCURSEL: {
            const QList<QListWidgetItem*> selected = l->selectedItems();
            // Asks for the selected line, not Qt's current row, because a row can be current
            // without being selected.
            result = selected.isEmpty() ? LB_ERR : l->row(selected.front());
            return true;
        }
        case LB_SETCURSEL:
            if (index < 0 || index >= l->count()) {
                l->clearSelection();
                // clearSelection leaves the current row in place, so that is reset as well. Every
                // index out of range clears the selection, but only -1 counts as a request to do
                // so and answers 0.
                l->setCurrentRow(-1, QItemSelectionModel::Clear);
                result = index == -1 ? 0 : LB_ERR;
            } else {
                l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
                l->scrollToItem(l->item(index));
                result = index;
            }
            return true;
        case LB_GETTEXTLEN:
        case LB_GETTEXT: {
            if (index < 0 || index >= l->count()) {
                result = LB_ERR;
                return true;
            }
            // Both messages convert the line first and count the converted characters, so the
            // length announced is the length copied.
            const CString line = FromQString(l->item(index)->text());
            // The caller's buffer holds LB_GETTEXTLEN characters and the terminator.
            if (message == LB_GETTEXT && lParam)
                std::memcpy(reinterpret_cast<char*>(lParam), line.c_str(), line.size() + 1);
            result = LRESULT(line.size());
            return true;
        }
        case LB_SETTABSTOPS: {
            const int* stops = reinterpret_cast<const int*>(lParam);
            if (index < 0 || (index > 0 && !stops)) {
                result = FALSE;
                return true;
            }
            // The stops are copied, so the caller's array is not needed afterwards. The model does
            // not know of them, hence the explicit repaint.
            l->tabStops.assign(stops, stops + index);
            l->viewport()->update();
            result = TRUE;
            return true;
        }
        default:
            return ControlKind::Handle(control, widget, message, wParam, lParam, result);
        }
    }
};

} // namespace

const ControlKind& ListBoxKind()
{
    // One unit serves all list boxes, so it holds no state; what belongs to a single control is in
    // its TabListWidget and WndState.
    static const ListBoxControl unit;
    return unit;
}

} // namespace layer
