// SPDX-License-Identifier: MIT
#include "ui/pick/screen_picker.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "ui/pick/portal_pick.h"
#include "ui/pick/portal_probe.h"
#include "ui/pick/screen_pick.h"
#include "ui/pick/x11_pick.h"

namespace tessaline {

ScreenPicker::ScreenPicker(QObject* parent)
    : ScreenPicker(applicationSetting(), std::nullopt, parent) {}

ScreenPicker::ScreenPicker(Setting setting, std::optional<QDBusConnection> bus, QObject* parent)
    : QObject(parent), m_setting(setting), m_bus(std::move(bus)) {}

// A pick still running ends with its object, which lets the pointer and the
// keyboard go, or closes the desktop's picker.
ScreenPicker::~ScreenPicker() = default;

ScreenPicker::Setting ScreenPicker::applicationSetting() {
    Setting setting;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) setting.display = Display::X11;
    if (platform == QLatin1String("wayland")) setting.display = Display::Wayland;
    setting.waylandDisplaySet = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return setting;
}

void ScreenPicker::start() {
    if (m_picking) return;
    m_picking = true;
    // From the loop, once whatever started it is over: a context menu has
    // then closed and let go of the pointer it held.
    QTimer::singleShot(0, this, &ScreenPicker::choose);
}

PortalProbe& ScreenPicker::probe() {
    if (m_probe == nullptr) {
        if (!m_bus) m_bus = QDBusConnection::sessionBus();
        m_probe = new PortalProbe(*m_bus, m_setting.probePatience, this);
        connect(m_probe, &PortalProbe::answered, this, [this] {
            if (m_picking && m_pick == nullptr) choose();
        });
    }
    return *m_probe;
}

void ScreenPicker::choose() {
    const bool portalFirst = m_setting.display == Display::Wayland ||
                             (m_setting.display == Display::X11 && m_setting.waylandDisplaySet);
    if (portalFirst) {
        PortalProbe& portal = probe();
        portal.ask();
        if (portal.state() == PortalProbe::State::Asking) return;  // back when answered
        if (portal.state() == PortalProbe::State::Available) {
            return pickThrough(std::make_unique<PortalPick>(
                *m_bus, portal.portal(), portalParentWindow(), m_setting.answerPatience));
        }
    }
    if (m_setting.display == Display::X11) return pickThrough(std::make_unique<X11Pick>());
    end();
    emit failed(kNoScreenPicking);
}

void ScreenPicker::pickThrough(std::unique_ptr<ScreenPick> pick) {
    m_pick = pick.release();
    m_pick->setParent(this);
    connect(m_pick, &ScreenPick::picked, this, [this](TColor color) {
        end();
        emit picked(color);
    });
    connect(m_pick, &ScreenPick::cancelled, this, [this] {
        end();
        emit cancelled();
    });
    connect(m_pick, &ScreenPick::failed, this, [this](const QString& message) {
        end();
        emit failed(message);
    });
    m_pick->start();
}

// The pick is over; its object goes once its signal has been handled.
void ScreenPicker::end() {
    if (m_pick) m_pick->deleteLater();
    m_pick = nullptr;
    m_picking = false;
}

// The portal names an X11 window by its id in hexadecimal; a Wayland window
// would need an exported handle, which Qt 6.4 does not give, so natively the
// desktop's picker has no parent.
QString ScreenPicker::portalParentWindow() const {
    if (m_setting.display != Display::X11 || !m_window) return {};
    return QStringLiteral("x11:%1").arg(static_cast<qulonglong>(m_window->window()->winId()), 0,
                                        16);
}

}  // namespace tessaline
