// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

namespace tessaline {

// The notice a screen reader speaks when it appears (a notification, to
// AT-SPI). Empty and of no size: nothing of it shows on the screen.
class ColorNotice : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Notification")
public:
    explicit ColorNotice(QWidget* parent);
};

// Speaks the colour once it settles, whichever way it changed: every route
// (a bar, a typed value, a paste or a drop, the colour dialog) ends in the
// hex text being written, and each write comes here. Qt 6.4 has no call to
// make a screen reader say something, and Orca 43 speaks neither a change
// of a control it is not on nor the description or name changes Qt sends
// (their value is the object, not the text). It does speak a notification
// when it appears, and without the word "notification" when it sits in a
// status bar. So the announcer is a status bar of no size holding one
// notice, shown anew with "#FF0000, red" (the hex text as shown and the
// colour's name) once no write has come for kSettleTime and no mouse button
// is held: held keys, a dragged thumb and fast typing are spoken once, when
// they stop. On Windows the same text also goes out as UI Automation's
// notification event (announcement_windows.cpp). Nothing is done while no
// assistive technology is listening.
class ColorAnnouncer : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "StatusBar")
public:
    // Longer than the usual delay before a held key repeats (660 ms on X,
    // 500 ms on GNOME), so that a held key is heard once, when released.
    static constexpr std::chrono::milliseconds kSettleTime{700};

    // Reads the hex text the window starts with, without announcing it.
    ColorAnnouncer(QWidget* window, const QString& hexText);

    // What the status bar and the notice read: the last colour announced.
    QString announcement() const { return accessibleName(); }

    // Asked when a colour settles: a text said once after the colour's
    // ("contrast 5.36 to 1, passes AA"), or an empty one for nothing.
    void setAddition(std::function<QString()> addition) { m_addition = std::move(addition); }

public slots:
    // The hex text has just been written.
    void hexTextWritten(const QString& hexText);

private:
    void settled();
    void setAnnouncement(const QString& text);

    ColorNotice* m_notice;
    QTimer m_settle;
    QString m_hexText;
    std::function<QString()> m_addition;
};

}  // namespace tessaline
