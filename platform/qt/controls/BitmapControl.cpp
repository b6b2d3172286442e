// Static pictures of the program's bitmaps. The template line names the bitmap by its id; the
// bitmap's painter draws it with the layer's own drawing at the picture's size, and the picture
// shows that image. A picture of no size in its template line takes the bitmap's own size. A
// bitmap that no painter draws leaves the picture empty.
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <map>

#include "Gdi.h"
#include "LayerImpl.h"
#include "Resources.h"
#include "controls/ControlKind.h"

namespace {

struct BitmapEntry {
    BITMAPPAINTER painter;
    SIZE size;
};

std::map<UINT, BitmapEntry>& Bitmaps()
{
    static std::map<UINT, BitmapEntry> bitmaps;
    return bitmaps;
}

class BitmapWidget : public QWidget {
public:
    BitmapWidget(UINT id, QWidget* parent) : QWidget(parent), id_(id) {}
    UINT Id() const { return id_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (image_.size() != size())
            Render();
        QPainter p(this);
        p.drawImage(0, 0, image_);
    }

private:
    void Render()
    {
        image_ = QImage();
        BITMAPPAINTER painter = AfxFindBitmap(id_);
        if (!painter || width() <= 0 || height() <= 0)
            return;
        CDC dc;
        CBitmap bitmap;
        if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateCompatibleBitmap(&dc, width(), height()))
            return;
        CBitmap* old = dc.SelectObject(&bitmap);
        painter(dc, width(), height());
        dc.SelectObject(old);
        if (bitmap.Image())
            image_ = *bitmap.Image();
    }

    UINT id_;
    QImage image_;
};

} // namespace

void AfxRegisterBitmap(UINT id, BITMAPPAINTER painter, int width, int height)
{
    Bitmaps()[id] = {painter, {std::max(0, width), std::max(0, height)}};
}

BITMAPPAINTER AfxFindBitmap(UINT id)
{
    const auto& bitmaps = Bitmaps();
    auto it = bitmaps.find(id);
    return it == bitmaps.end() ? nullptr : it->second.painter;
}

SIZE AfxBitmapSize(UINT id)
{
    const auto& bitmaps = Bitmaps();
    auto it = bitmaps.find(id);
    return it == bitmaps.end() ? SIZE{0, 0} : it->second.size;
}

namespace layer {
namespace {

class BitmapControl : public ControlKind {
public:
    QWidget* Create(const QString& caption, DWORD, QWidget* parent) const override
    {
        auto* w = new BitmapWidget(caption.toUInt(), parent);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        return w;
    }
    QRect Placement(const QWidget& widget, const QRect& templateRect) const override
    {
        const auto* picture = dynamic_cast<const BitmapWidget*>(&widget);
        if (!picture || !templateRect.isEmpty())
            return templateRect;
        const SIZE own = AfxBitmapSize(picture->Id());
        return QRect(templateRect.topLeft(), QSize(own.cx, own.cy));
    }
};

} // namespace

const ControlKind& BitmapKind()
{
    static const BitmapControl unit;
    return unit;
}

} // namespace layer
