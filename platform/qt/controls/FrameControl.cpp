// Static frames: plain for SS_BLACKFRAME, sunken for SS_ETCHEDFRAME.
#include <QFrame>

#include "controls/ControlKind.h"

namespace layer {
namespace {

class FrameControl : public ControlKind {
public:
    QWidget* Create(const QString&, DWORD style, QWidget* parent) const override
    {
        auto* f = new QFrame(parent);
        f->setFrameStyle(QFrame::Box | ((style & 0xFFFF) == SS_ETCHEDFRAME ? QFrame::Sunken : QFrame::Plain));
        return f;
    }
};

} // namespace

const ControlKind& FrameKind()
{
    static const FrameControl unit;
    return unit;
}

} // namespace layer
