// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>
#include <chrono>

namespace tessaline {

// Whether the desktop portal on the session bus offers colour picking: its
// Screenshot interface at version 2 or later. Asked once, when first wanted,
// and never waited for: the answer comes as a signal, and stays known. The
// program that owns the portal's name is followed from then on: a portal
// may end and another start under a new unique name.
class PortalProbe : public QObject {
    Q_OBJECT
public:
    enum class State { Unknown, Asking, Available, Unavailable };

    PortalProbe(QDBusConnection bus, std::chrono::milliseconds patience, QObject* parent = nullptr);

    State state() const { return m_state; }
    // The unique name of the program that owns the portal's name now, once
    // the portal is known to be available: the only sender whose answers to
    // a pick are believed. Empty while no program owns it (between a portal
    // that ended and its successor).
    const QString& portal() const { return m_portal; }
    // Asks the bus, the first time only; answered() follows, never at once.
    void ask();
    // Asks again, as the first time: a portal that ended has left its name,
    // and the bus starts its successor when asked for it.
    void askAgain();

signals:
    void answered();

private:
    void settle(State state, const QString& portal = {});

    QDBusConnection m_bus;
    std::chrono::milliseconds m_patience;
    State m_state = State::Unknown;
    QString m_portal;
    QDBusServiceWatcher m_owner;
};

}  // namespace tessaline
