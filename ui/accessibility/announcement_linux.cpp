// SPDX-License-Identifier: MIT
// Announcements on Linux: AT-SPI has no call that makes a screen reader
// speak, but Orca speaks a notification as it appears.
#include <QWidget>

#include "ui/accessibility/announcement.h"

namespace tessaline {

void presentAnnouncement(QWidget& notice, const QString&) {
    notice.hide();
    notice.show();
}

}  // namespace tessaline
