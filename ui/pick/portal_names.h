// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tessaline::portal {

// The desktop portal's names on the session bus.
inline const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
inline const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
inline const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

}  // namespace tessaline::portal
