// SPDX-License-Identifier: MIT
#include "ui/accessibility/color_announcer.h"

#include <QAccessible>
#include <QGuiApplication>

#include "ui/accessibility/announcement.h"
#include "ui/language/color_name_text.h"

namespace tessaline {

namespace {

// Said after the hex text, the comma gives the name a pause of its own.
QString spokenColor(const QString& hexText) {
    return namedHexText(hexText, QStringLiteral(", "));
}

void makeInvisible(QWidget& widget) {
    widget.setGeometry(0, 0, 0, 0);
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    widget.setFocusPolicy(Qt::NoFocus);
}

}  // namespace

ColorNotice::ColorNotice(QWidget* parent) : QWidget(parent) {
    makeInvisible(*this);
}

ColorAnnouncer::ColorAnnouncer(QWidget* window, const QString& hexText)
    : QWidget(window), m_notice(new ColorNotice(this)) {
    makeInvisible(*this);
    m_notice->hide();
    setAnnouncement(spokenColor(hexText));
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleTime);
    connect(&m_settle, &QTimer::timeout, this, &ColorAnnouncer::settled);
}

void ColorAnnouncer::hexTextWritten(const QString& hexText) {
    if (!QAccessible::isActive()) return;
    m_hexText = hexText;
    m_settle.start();
}

void ColorAnnouncer::settled() {
    // A thumb dragged or an arrow held with the mouse is not settled yet.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return m_settle.start();
    QString spoken = spokenColor(m_hexText);
    if (const QString addition = m_addition ? m_addition() : QString(); !addition.isEmpty())
        spoken += QStringLiteral(", ") + addition;
    setAnnouncement(spoken);
    presentAnnouncement(*m_notice, spoken);
}

void ColorAnnouncer::setAnnouncement(const QString& text) {
    setAccessibleName(text);
    m_notice->setAccessibleName(text);
}

}  // namespace tessaline
