#include "ui/look/classic_look.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace tessaline {

namespace {

// With a page step of 1 the "Windows" style shrinks the thumb to a sliver;
// a minimum as large as the bar is thick gives the familiar square thumb.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ScrollBarSliderMin)
            return QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

void applyClassicLook(QApplication& app) {
    auto* style = new ClassicStyle;  // the application takes ownership
    QApplication::setStyle(style);
    app.setPalette(style->standardPalette());
}

}  // namespace tessaline
