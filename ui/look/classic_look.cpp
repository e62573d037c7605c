#include "ui/look/classic_look.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace tessaline {

namespace {

// The classic error icon, drawn: a red disc with a white cross. Qt's own
// styles ask the desktop's icon theme for it first, which costs the first
// error box of a run the parsing of the theme's index (some 29 million
// instructions, and files read) only to fall back, wherever the theme has no
// such icon, to a picture much like this one.
QPixmap classicErrorIcon(int side, qreal ratio) {
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(0, 0, side, side).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(QColor(0x80, 0, 0), 1));
    painter.setBrush(QColor(0xFF, 0, 0));
    painter.drawEllipse(disc);
    painter.setPen(QPen(Qt::white, side / 8.0, Qt::SolidLine, Qt::SquareCap));
    const qreal inset = side * 0.32;
    const QRectF cross = QRectF(0, 0, side, side).adjusted(inset, inset, -inset, -inset);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    return pixmap;
}

// Qt's "Windows" style with two changes. With a page step of 1 it shrinks
// the thumb to a sliver; a minimum as large as the bar is thick gives the
// familiar square thumb. And the error box shows the classic error icon.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon != SP_MessageBoxCritical) return QProxyStyle::standardIcon(icon, option, widget);
        const int side = pixelMetric(PM_MessageBoxIconSize, option, widget);
        const qreal ratio = widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
        return QIcon(classicErrorIcon(side, ratio));
    }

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
