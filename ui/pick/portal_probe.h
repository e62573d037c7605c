// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <chrono>

namespace tessaline {

// Whether the desktop portal on the session bus offers colour picking: its
// Screenshot interface at version 2 or later. Asked once, when first wanted,
// and never waited for: the answer comes as a signal, and stays known.
class PortalProbe : public QObject {
    Q_OBJECT
public:
    enum class State { Unknown, Asking, Available, Unavailable };

    PortalProbe(QDBusConnection bus, std::chrono::milliseconds patience, QObject* parent = nullptr);

    State state() const { return m_state; }
    // Asks the bus, the first time only; answered() follows, never at once.
    void ask();

signals:
    void answered();

private:
    void settle(State state);

    QDBusConnection m_bus;
    std::chrono::milliseconds m_patience;
    State m_state = State::Unknown;
};

}  // namespace tessaline
