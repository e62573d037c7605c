// SPDX-License-Identifier: MIT
// Picking on Linux: the program's own X11 pick, or the desktop portal's.
#include <QDBusConnection>
#include <QWidget>

#include "ui/pick/portal_pick.h"
#include "ui/pick/portal_probe.h"
#include "ui/pick/screen_pick.h"
#include "ui/pick/screen_picker.h"
#include "ui/pick/x11_pick.h"

namespace tessaline {

// The bus the portal is asked on, and the answer to whether it picks.
struct ScreenPicker::Platform {
    std::optional<QDBusConnection> bus;
    PortalProbe* probe = nullptr;
};

ScreenPicker::ScreenPicker(QObject* parent)
    : ScreenPicker(applicationSetting(), std::nullopt, parent) {}

ScreenPicker::ScreenPicker(Setting setting, std::optional<QDBusConnection> bus, QObject* parent)
    : QObject(parent), m_setting(setting), m_platform(new Platform{std::move(bus)}) {}

// A pick still running ends with its object, which lets the pointer and the
// keyboard go, or closes the desktop's picker.
ScreenPicker::~ScreenPicker() = default;

PortalProbe& ScreenPicker::probe() {
    PortalProbe*& probe = m_platform->probe;
    if (probe == nullptr) {
        std::optional<QDBusConnection>& bus = m_platform->bus;
        if (!bus) bus = QDBusConnection::sessionBus();
        probe = new PortalProbe(*bus, m_setting.probePatience, this);
        connect(probe, &PortalProbe::answered, this, [this] {
            if (m_picking && m_pick == nullptr) choose();
        });
    }
    return *probe;
}

void ScreenPicker::choose() {
    const bool portalFirst = m_setting.display == Display::Wayland ||
                             (m_setting.display == Display::X11 && m_setting.waylandDisplaySet);
    if (portalFirst) {
        PortalProbe& portal = probe();
        portal.ask();
        if (portal.state() == PortalProbe::State::Asking) return;  // back when answered
        // A portal that ended has left its name, which nobody's answer could
        // then be believed under: the bus starts its successor when asked,
        // once a pick.
        if (portal.state() == PortalProbe::State::Available && portal.portal().isEmpty() &&
            !m_askedAgain) {
            m_askedAgain = true;
            portal.askAgain();
            return;  // back when answered
        }
        if (portal.state() == PortalProbe::State::Available && !portal.portal().isEmpty()) {
            return pickThrough(std::make_unique<PortalPick>(
                *m_platform->bus, portal.portal(), portalParentWindow(), m_setting.answerPatience));
        }
    }
    if (m_setting.display == Display::X11) return pickThrough(std::make_unique<X11Pick>());
    end();
    emit failed(ScreenPick::noScreenPicking());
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
