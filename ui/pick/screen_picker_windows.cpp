// SPDX-License-Identifier: MIT
// Picking on Windows: no way yet, which the pick says plainly.
#include "ui/pick/screen_pick.h"
#include "ui/pick/screen_picker.h"

namespace tessaline {

struct ScreenPicker::Platform {};

ScreenPicker::ScreenPicker(QObject* parent)
    : QObject(parent), m_setting(applicationSetting()), m_platform(new Platform) {}

ScreenPicker::~ScreenPicker() = default;

void ScreenPicker::choose() {
    end();
    emit failed(ScreenPick::noScreenPicking());
}

}  // namespace tessaline
