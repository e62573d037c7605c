// SPDX-License-Identifier: MIT
// Picking on Windows: the program reads the screen itself, through GDI.
#include "ui/pick/gdi_pick.h"
#include "ui/pick/screen_pick.h"
#include "ui/pick/screen_picker.h"

namespace tessaline {

struct ScreenPicker::Platform {};

ScreenPicker::ScreenPicker(QObject* parent)
    : QObject(parent), m_setting(applicationSetting()), m_platform(new Platform) {}

// A pick still running ends with its object, which lets the mouse and the
// keyboard go.
ScreenPicker::~ScreenPicker() = default;

// Only Qt's Windows platform shows windows on the screen GDI reads; on
// another (offscreen, for tests) there is nothing to pick from.
void ScreenPicker::choose() {
    if (m_setting.display == Display::Windows) return pickThrough(std::make_unique<GdiPick>());
    end();
    emit failed(ScreenPick::noScreenPicking());
}

}  // namespace tessaline
