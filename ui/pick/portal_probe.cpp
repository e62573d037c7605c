// SPDX-License-Identifier: MIT
#include "ui/pick/portal_probe.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTimer>

#include "ui/pick/portal_names.h"

namespace tessaline {

namespace {

// The first Screenshot version with PickColor.
constexpr uint kPickColorVersion = 2;

}  // namespace

PortalProbe::PortalProbe(QDBusConnection bus, std::chrono::milliseconds patience, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_patience(patience) {
    // The bus tells of each change of owner: no call is made, nothing waits.
    m_owner.setConnection(m_bus);
    m_owner.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    m_owner.addWatchedService(portal::kService);
    connect(&m_owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // Until the state is Available the name comes from settle() alone. When the owner
                // leaves the bus newOwner is empty, so the name empties while the state stays
                // Available.
                if (m_state == State::Available) m_portal = newOwner;
            });
}

void PortalProbe::ask() {
    if (m_state != State::Unknown) return;
    // Set before anything is sent, so a second ask() returns above while the first is under way.
    m_state = State::Asking;
    if (!m_bus.isConnected()) {
        // No session bus (there is none, or the program kept libdbus from
        // launching one): no portal either.
        QTimer::singleShot(0, this, [this] { settle(State::Unavailable); });
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        portal::kService, portal::kObject, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << portal::kScreenshot << QStringLiteral("version");
    // The patience is the call's timeout: a portal that stays silent ends as an error reply, and
    // so as Unavailable.
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(get, static_cast<int>(m_patience.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (reply.isError()) return settle(State::Unavailable);
        // A value that is no number reads as 0, which is below the version needed.
        const uint version = reply.value().variant().toUInt();
        if (version < kPickColorVersion) return settle(State::Unavailable);
        // The call went to the well-known name, but the reply's sender is the owner's unique name,
        // which is what portal() gives.
        settle(State::Available, reply.reply().service());
    });
}

void PortalProbe::askAgain() {
    if (m_state == State::Asking) return;
    // Back to Unknown, or ask() would return without asking.
    m_state = State::Unknown;
    ask();
}

// State and name are both set before the signal, so its receivers can read them; without a name
// given, the old one is cleared.
void PortalProbe::settle(State state, const QString& portal) {
    m_state = state;
    m_portal = portal;
    emit answered();
}

}  // namespace tessaline
