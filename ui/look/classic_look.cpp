#include "ui/look/classic_look.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace tessaline {

namespace {

// The "Windows" style with the details of the classic controls it misses.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    // With a page step of 1 the "Windows" style shrinks the thumb to a
    // sliver; a minimum as large as the bar is thick gives the familiar
    // square thumb.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ScrollBarSliderMin)
            return QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // Told the colour behind it, the style dots its focus rectangle in that
    // colour's inverse, which on a mid grey is the same grey. Dotted in black
    // or in white, whichever stands out more, it reads on any colour, a
    // swatch's included; black and white themselves get the dots they had.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        if (element != PE_FrameFocusRect || focus == nullptr || !focus->backgroundColor.isValid())
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        QStyleOptionFocusRect contrasting = *focus;
        // The style dots in the inverse of what it is given as background.
        contrasting.backgroundColor = isLight(focus->backgroundColor) ? Qt::white : Qt::black;
        QProxyStyle::drawPrimitive(element, &contrasting, painter, widget);
    }

    // A captioned group box's frame begins half the text height less one
    // pixel from its top, a row above where the style puts it.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control == CC_GroupBox && part == SC_GroupBoxFrame && group != nullptr &&
            !group->text.isEmpty())
            rect.setTop(std::max(0, group->fontMetrics.height() / 2 - 1));
        return rect;
    }

private:
    static bool isLight(const QColor& color) {
        return 299 * color.red() + 587 * color.green() + 114 * color.blue() >= 128 * 1000;
    }
};

}  // namespace

void applyClassicLook(QApplication& app) {
    auto* style = new ClassicStyle;  // the application takes ownership
    QApplication::setStyle(style);
    app.setPalette(style->standardPalette());
}

}  // namespace tessaline
