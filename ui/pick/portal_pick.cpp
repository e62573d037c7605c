// SPDX-License-Identifier: MIT
#include "ui/pick/portal_pick.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "picker/portal_color.h"
#include "ui/pick/portal_names.h"

namespace tessaline {

namespace {

// A token of ours for each request: with the program's name on the bus it
// makes the path of the request object, known before the portal answers.
QString couldNotPick() {
    return PortalPick::tr("The desktop could not pick a colour from the screen");
}

QString portalGone() {
    return PortalPick::tr("The desktop portal ended before it picked a colour from the screen");
}

QString nextToken() {
    static unsigned counter = 0;
    return QStringLiteral("tessaline_pick_%1").arg(++counter);
}

// The path the portal gives a request: its sender's unique name without the
// ":" and with "_" for ".", then the token.
QString requestPath(const QString& sender, const QString& token) {
    QString name = sender.mid(1);
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(name, token);
}

// The colour the answer holds: three fractions (ddd) under "color".
std::optional<TColor> colorOf(const QVariantMap& results) {
    const QVariant color = results.value(QStringLiteral("color"));
    if (color.userType() != qMetaTypeId<QDBusArgument>()) return std::nullopt;
    const auto argument = color.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)")) return std::nullopt;
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return colorFromUnitChannels(red, green, blue);
}

}  // namespace

PortalPick::PortalPick(QDBusConnection bus, QString portal, QString parentWindow,
                       std::chrono::milliseconds patience, QObject* parent)
    : ScreenPick(parent),
      m_bus(std::move(bus)),
      m_portal(std::move(portal)),
      m_parentWindow(std::move(parentWindow)),
      m_portalOwner(portal::kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange) {
    // The portal that was asked is gone (it ended, or another took its
    // name): no answer will come from it.
    connect(&m_portalOwner, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString& oldOwner, const QString&) {
                if (!oldOwner.isEmpty()) fail(portalGone());
            });
    m_patience.setSingleShot(true);
    m_patience.setInterval(patience);
    connect(&m_patience, &QTimer::timeout, this, [this] {
        closeRequest();
        fail(tr("The desktop did not answer the request to pick a colour from the screen"));
    });
}

PortalPick::~PortalPick() {
    if (m_waiting) closeRequest();
}

void PortalPick::start() {
    const QString token = nextToken();
    // Listening before asking: the answer may come right after the call's
    // own reply.
    listenAt(requestPath(m_bus.baseService(), token));
    m_waiting = true;
    m_patience.start();

    QDBusMessage call = QDBusMessage::createMethodCall(
        portal::kService, portal::kObject, portal::kScreenshot, QStringLiteral("PickColor"));
    call << m_parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (!m_waiting) return;
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) return fail(couldNotPick());
        // A portal older than the token names the request itself.
        if (reply.value().path() != m_request) listenAt(reply.value().path());
    });
}

void PortalPick::listenAt(const QString& request) {
    stopListening();
    m_request = request;
    // By the owner's unique name, which needs no look-up on the bus.
    m_bus.connect(m_portal, m_request, portal::kRequest, QStringLiteral("Response"), this,
                  SLOT(answered(uint, QVariantMap)));
}

void PortalPick::stopListening() {
    if (m_request.isEmpty()) return;
    m_bus.disconnect(m_portal, m_request, portal::kRequest, QStringLiteral("Response"), this,
                     SLOT(answered(uint, QVariantMap)));
}

void PortalPick::answered(uint response, const QVariantMap& results) {
    if (!stopWaiting()) return;
    switch (response) {
        case 0:
            if (const auto color = colorOf(results)) {
                emit picked(*color);
            } else {
                emit failed(couldNotPick());
            }
            return;
        case 1:
            emit cancelled();
            return;
        default:
            emit failed(couldNotPick());
            return;
    }
}

// Closing tells the desktop to take its picker away; no answer is awaited.
void PortalPick::closeRequest() {
    if (m_request.isEmpty()) return;
    QDBusMessage close = QDBusMessage::createMethodCall(m_portal, m_request, portal::kRequest,
                                                        QStringLiteral("Close"));
    m_bus.send(close);
}

void PortalPick::fail(const QString& message) {
    if (stopWaiting()) emit failed(message);
}

// Whichever way the request ends, it ends once: false when it already has.
bool PortalPick::stopWaiting() {
    if (!m_waiting) return false;
    m_waiting = false;
    m_patience.stop();
    stopListening();
    return true;
}

}  // namespace tessaline
