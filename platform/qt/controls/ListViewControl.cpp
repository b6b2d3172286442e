// List views in small-icon form with single selection. A click reaches the parent as WM_NOTIFY
// with NM_CLICK once the selection has moved; a click beside every item clears it. Items and
// selections set from code send nothing.
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>

#include <functional>

#include "CommonCtrl.h"
#include "LayerImpl.h"
#include "controls/ControlKind.h"

namespace layer {
namespace {

class ClickListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> onClick;
    // Borrowed from whoever sent LVM_SETIMAGELIST and not deleted here. It is read again at each
    // insertion, so it must outlive its use by the list.
    CImageList* images = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The base class moves the selection first, so by the time the release reports the click
        // the parent can ask for the new selection.
        QListWidget::mousePressEvent(event);
        if (!itemAt(event->position().toPoint()))
            clearSelection();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Any left release is reported, also one beside the items, where the parent then finds
        // nothing selected.
        QListWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && onClick)
            onClick();
    }
};

class ListViewControl : public ControlKind {
public:
    QWidget* Create(const QString&, DWORD style, QWidget* parent) const override
    {
        auto* l = new ClickListWidget(parent);
        l->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                     : QAbstractItemView::ExtendedSelection);
        l->setViewMode(QListView::ListMode);
        return l;
    }
    void Connect(QWidget& widget, HWND control) const override
    {
        auto* l = dynamic_cast<ClickListWidget*>(&widget);
        if (!l)
            return;
        // Captures the handle and not the window, so each click finds the CWnd that holds the
        // control at that moment.
        l->onClick = [control] {
            CWnd* c = Lookup(control);
            WndState* st = State(c);
            if (!st || !st->parent)
                return;
            // The header lives on this stack frame, so the parent's handler must not keep its
            // address.
            NMHDR header;
            header.hwndFrom = control;
            header.idFrom = st->id;
            header.code = UINT(NM_CLICK);
            DispatchToWindow(st->parent, WM_NOTIFY, WPARAM(st->id), reinterpret_cast<LPARAM>(&header));
        };
    }
    bool Handle(CWnd& control, QWidget& widget, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT& result) const override
    {
        auto* l = dynamic_cast<ClickListWidget*>(&widget);
        if (!l)
            return ControlKind::Handle(control, widget, message, wParam, lParam, result);
        const QSignalBlocker quiet(l);
        const int index = int(wParam);
        switch (message) {
        case LVM_SETIMAGELIST: {
            // Answers the list that was set before. A null list leaves the icon size as it was,
            // and items already inserted keep their icons.
            result = reinterpret_cast<LRESULT>(l->images);
            l->images = reinterpret_cast<CImageList*>(lParam);
            if (l->images)
                l->setIconSize(QSize(l->images->GetImageSize().cx, l->images->GetImageSize().cy));
            return true;
        }
        case LVM_INSERTITEM: {
            const auto* item = reinterpret_cast<const LVITEM*>(lParam);
            if (!item) {
                result = -1;
                return true;
            }
            // A position out of range is moved to the nearest end instead of being refused: with 3
            // items, 10 inserts at 3 and -5 at 0. The answer is the position really used.
            const int at = std::clamp(item->iItem, 0, l->count());
            auto* entry = new QListWidgetItem(ToQString(item->pszText ? item->pszText : ""));
            // The image index is kept beside the icon, since LVM_GETITEMIMAGE could not get it
            // back from a QIcon. The icon itself is made only here, so the image list has to be
            // set before the items are inserted.
            entry->setData(Qt::UserRole, item->iImage);
            if (l->images)
                if (const QImage* picture = l->images->Image(item->iImage))
                    entry->setIcon(QIcon(QPixmap::fromImage(*picture)));
            l->insertItem(at, entry);
            result = at;
            return true;
        }
        case LVM_GETITEMCOUNT: result = l->count(); return true;
        case LVM_GETITEMTEXT:
            // Here lParam points to a CString, not to an LVITEM; an index out of range empties it.
            if (auto* text = reinterpret_cast<CString*>(lParam))
                *text = index >= 0 && index < l->count() ? FromQString(l->item(index)->text()) : CString();
            result = 0;
            return true;
        case LVM_GETITEMIMAGE:
            result = index >= 0 && index < l->count() ? l->item(index)->data(Qt::UserRole).toInt() : -1;
            return true;
        case LVM_GETNEXTITEM: {
            result = -1;
            // The search starts after `index`, and a negative index starts at the first item. With
            // only item 2 selected, LVNI_SELECTED answers 2 for -1 and -1 for 2, which lets a
            // caller loop over the selection. Without that flag the next item is the answer.
            for (int i = index < 0 ? 0 : index + 1; i < l->count(); ++i)
                if (!(UINT(lParam) & LVNI_SELECTED) || l->item(i)->isSelected()) {
                    result = i;
                    break;
                }
            return true;
        }
        case LVM_SETITEMSTATE: {
            const auto* item = reinterpret_cast<const LVITEM*>(lParam);
            const bool select = item && (item->state & LVIS_SELECTED);
            if (index < -1 || index >= l->count()) {
                result = FALSE;
                return true;
            }
            // Selecting one item clears all the others, even in a list that allows several;
            // deselecting one leaves the others alone. Index -1 applies the state to every item.
            for (int i = 0; i < l->count(); ++i)
                if (index == -1 || i == index)
                    l->item(i)->setSelected(select);
                else if (select)
                    l->item(i)->setSelected(false);
            result = TRUE;
            return true;
        }
        default: return ControlKind::Handle(control, widget, message, wParam, lParam, result);
        }
    }
};

} // namespace

const ControlKind& ListViewKind()
{
    static const ListViewControl unit;
    return unit;
}

} // namespace layer
