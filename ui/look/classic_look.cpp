// SPDX-License-Identifier: MIT
#include "ui/look/classic_look.h"

#include <private/qguiapplication_p.h>

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "ui/controls/qt_color.h"
#include "ui/look/desktop_palette.h"
#include "ui/look/readable_palette.h"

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

// The "Windows" style with the details of the classic controls it misses.
class ClassicStyle : public QProxyStyle {
    Q_OBJECT
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    // The error box shows the classic error icon.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon != SP_MessageBoxCritical) return QProxyStyle::standardIcon(icon, option, widget);
        const int side = pixelMetric(PM_MessageBoxIconSize, option, widget);
        const qreal ratio = widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
        return QIcon(classicErrorIcon(side, ratio));
    }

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
};

// The style the user named with -style or QT_STYLE_OVERRIDE, which Qt has
// already made the application's, where Qt has a style of that name; empty
// when they named none (or none Qt knows, which Qt has warned of).
QString userChosenStyle() {
    const QString& named = QGuiApplicationPrivate::styleOverride;
    if (named.isEmpty()) return {};
    return QStyleFactory::keys().contains(named, Qt::CaseInsensitive) ? named : QString();
}

}  // namespace

QPalette systemColours() {
    if (std::optional<QPalette> desktop = desktopPalette()) return withReadableText(*desktop);
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    return windows->standardPalette();
}

void applyClassicLook(QApplication& app) {
    // The system colours hold under the user's style too.
    if (userChosenStyle().isEmpty()) QApplication::setStyle(new ClassicStyle);
    app.setPalette(systemColours());
}

}  // namespace tessaline

#include "classic_look.moc"
