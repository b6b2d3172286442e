// Static icons. The program has one icon, so the template's resource text is not read.
#include <QLabel>
#include <QPixmap>

#include "LayerImpl.h"
#include "controls/ControlKind.h"

namespace layer {
namespace {

class IconControl : public ControlKind {
public:
    QWidget* Create(const QString&, DWORD, QWidget* parent) const override
    {
        auto* l = new QLabel(parent);
        if (HICON icon = AfxLoadIcon(IDR_MAINFRAME))
            l->setPixmap(QPixmap::fromImage(icon->image));
        return l;
    }
};

} // namespace

const ControlKind& IconKind()
{
    static const IconControl unit;
    return unit;
}

} // namespace layer
