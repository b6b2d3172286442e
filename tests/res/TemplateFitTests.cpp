// Every caption of the program's dialog templates shows whole in the font the dialogs are drawn
// with: the templates are read as registered, so a template added later is checked too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <sstream>
#include <string>

#include "Resources.h"
#include "WinDef.h"

namespace {

QString Shown(const char* text)
{
    // "&&" shows one ampersand; any other '&' marks the next letter and is not drawn.
    const QString raw = QString::fromUtf8(text);
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == QLatin1Char('&') && i + 1 < raw.size())
            ++i;
        out += raw[i];
    }
    return out;
}

// Why the caption of `c` does not fit its rectangle, or an empty string when it does.
std::string Misfit(const DLGCONTROL& c, const QFontMetrics& fm, const QStyle& style)
{
    const QString text = Shown(c.text ? c.text : "");
    if (text.isEmpty())
        return {};
    const int w = DialogUnitsToPixelsX(c.cx);
    const int h = DialogUnitsToPixelsY(c.cy);
    int needW = 0;
    int needH = fm.height();
    int roomW = w;
    switch (c.kind) {
    case DlgCtrl::LText:
    case DlgCtrl::CText:
    case DlgCtrl::RText: {
        // Static texts wrap at words: every line within the width, all lines within the height.
        const int align = c.kind == DlgCtrl::LText ? Qt::AlignLeft : c.kind == DlgCtrl::CText ? Qt::AlignHCenter
                                                                                                  : Qt::AlignRight;
        const QRect r = fm.boundingRect(QRect(0, 0, w, 100000), align | Qt::AlignTop | Qt::TextWordWrap, text);
        needW = r.width();
        needH = r.height();
        break;
    }
    case DlgCtrl::PushButton:
    case DlgCtrl::DefPushButton:
        // The bevel takes a pixel or two on each side.
        needW = fm.horizontalAdvance(text);
        roomW = w - 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth);
        break;
    case DlgCtrl::AutoCheckBox:
        needW = fm.horizontalAdvance(text);
        roomW = w - style.pixelMetric(QStyle::PM_IndicatorWidth) - style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        break;
    case DlgCtrl::AutoRadioButton:
        needW = fm.horizontalAdvance(text);
        roomW = w - style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
                style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        break;
    case DlgCtrl::GroupBox: {
        // The title stands in the frame's top edge, inset from its left end.
        QStyleOptionGroupBox opt;
        opt.rect = QRect(0, 0, w, h);
        opt.fontMetrics = fm;
        opt.text = text;
        opt.textAlignment = Qt::AlignLeft;
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = style.subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel);
        needW = label.left() + fm.horizontalAdvance(text);
        break;
    }
    default:
        return {};
    }
    if (needW <= roomW && needH <= h)
        return {};
    std::ostringstream out;
    out << "\"" << text.toStdString() << "\" at " << c.x << "," << c.y << " (" << c.cx << " x " << c.cy
        << " units): needs " << needW << " x " << needH << " px, has " << roomW << " x " << h;
    return out.str();
}

TEST(DialogTemplates, EveryCaptionFitsItsControlInTheDialogFont)
{
    const std::vector<const DLGTEMPLATE*> templates = AfxDialogTemplates();
    ASSERT_GE(templates.size(), 30u) << "the program's templates are registered";
    const QFontMetrics fm(QApplication::font());
    const QStyle& style = *QApplication::style();
    int checked = 0;
    for (const DLGTEMPLATE* t : templates) {
        for (const DLGCONTROL& c : t->controls) {
            const std::string why = Misfit(c, fm, style);
            EXPECT_TRUE(why.empty()) << "template " << t->id << ": " << why;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
