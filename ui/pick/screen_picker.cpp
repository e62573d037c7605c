// SPDX-License-Identifier: MIT
#include "ui/pick/screen_picker.h"

#include <QGuiApplication>
#include <QTimer>

#include "ui/pick/screen_pick.h"

namespace tessaline {

ScreenPicker::Setting ScreenPicker::applicationSetting() {
    Setting setting;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) setting.display = Display::X11;
    if (platform == QLatin1String("wayland")) setting.display = Display::Wayland;
    if (platform == QLatin1String("windows")) setting.display = Display::Windows;
    setting.waylandDisplaySet = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return setting;
}

void ScreenPicker::start() {
    if (m_picking) return;
    m_picking = true;
    m_askedAgain = false;
    // From the loop, once whatever started it is over: a context menu has
    // then closed and let go of the pointer it held.
    QTimer::singleShot(0, this, &ScreenPicker::choose);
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

}  // namespace tessaline
