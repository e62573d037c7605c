// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <chrono>

#include "ui/pick/screen_pick.h"

namespace tessaline {

// Picking through the desktop portal (Screenshot.PickColor), where the
// desktop picks and hands the colour over: on Wayland, which keeps the
// screen from the program. The portal answers on a request object of its
// own; answers from any other sender are not believed. A portal that leaves
// the bus (or hands its name to another) while a pick waits ends the pick as
// failed at once: no answer will come. The desktop's answer
// 0 gives the colour, 1 is a cancel, anything else, or no answer within the
// patience given, a failure. Destroyed while it waits, it closes the
// request, so the desktop's picker goes away too.
class PortalPick : public ScreenPick {
    Q_OBJECT
public:
    // `portal` is the unique name of the program that owns the portal's name
    // (PortalProbe follows it); `parentWindow` the window the desktop's picker belongs to, as the
    // portal names windows
    // ("x11:1a00003"), or empty.
    PortalPick(QDBusConnection bus, QString portal, QString parentWindow,
               std::chrono::milliseconds patience, QObject* parent = nullptr);
    ~PortalPick() override;

    void start() override;

private slots:
    void answered(uint response, const QVariantMap& results);

private:
    void listenAt(const QString& request);
    void stopListening();
    void closeRequest();
    void fail(const QString& message);
    bool stopWaiting();

    QDBusConnection m_bus;
    QString m_portal;
    QString m_parentWindow;
    QDBusServiceWatcher m_portalOwner;
    QString m_request;  // the request object's path while it waits
    QTimer m_patience;
    bool m_waiting = false;
};

}  // namespace tessaline
