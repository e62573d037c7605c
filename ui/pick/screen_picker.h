// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>

#include "picker/color_values.h"

class QDBusConnection;

namespace tessaline {

class PortalProbe;
class ScreenPick;

// Picks a colour from anywhere on the screen, the way the desktop allows:
//  - on X11 the program reads the screen itself (X11Pick), unless a Wayland
//    display is set too (the program is on XWayland in a Wayland session,
//    where X11 shows only the X11 windows): then through the desktop portal
//    if it offers picking, and itself only if it does not;
//  - natively on Wayland only through the portal; without one the pick
//    fails, saying that this desktop offers no colour picking;
//  - on Windows the program reads the screen itself (GdiPick);
//  - on any other platform it fails so too.
// The portal is asked whether it picks once, at the first pick, without
// waiting. One pick at a time; start() while one runs does nothing.
class ScreenPicker : public QObject {
    Q_OBJECT
public:
    enum class Display { X11, Wayland, Windows, Other };
    // Where the program shows its windows, as far as picking goes.
    struct Setting {
        Display display = Display::Other;
        bool waylandDisplaySet = false;
        // Patience with the portal: to learn whether it picks, and for the
        // desktop's answer to a pick, in which the user takes their time.
        std::chrono::milliseconds probePatience{10'000};
        std::chrono::milliseconds answerPatience{300'000};
    };

    // The application's own setting, and its session bus once a pick first
    // needs the portal: never while the program starts.
    explicit ScreenPicker(QObject* parent = nullptr);
    // On Linux: the setting given, and the bus given (the session bus when
    // none is).
    ScreenPicker(Setting setting, std::optional<QDBusConnection> bus, QObject* parent = nullptr);
    ~ScreenPicker() override;

    static Setting applicationSetting();

    // The window that picks, which the desktop's picker then belongs to.
    void setWindow(QWidget* window) { m_window = window; }

    bool isPicking() const { return m_picking; }
    // Starts a pick; it ends with exactly one of the signals, never before
    // start() has returned.
    void start();

signals:
    void picked(tessaline::TColor color);
    void cancelled();
    void failed(const QString& message);

private:
    // The platform's part (screen_picker_linux.cpp, screen_picker_windows.cpp):
    // which way to pick, now.
    void choose();
    PortalProbe& probe();
    void pickThrough(std::unique_ptr<ScreenPick> pick);
    void end();
    QString portalParentWindow() const;

    Setting m_setting;
    // What the platform's ways to pick keep between picks.
    struct Platform;
    std::unique_ptr<Platform> m_platform;
    QPointer<QWidget> m_window;
    ScreenPick* m_pick = nullptr;
    bool m_picking = false;
    // Whether this pick has asked the portal again (once at most).
    bool m_askedAgain = false;
};

}  // namespace tessaline
