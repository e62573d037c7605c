// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

namespace tessaline {

// Has the platform's screen readers speak an announcement, once its text is
// on `notice` (the announcer's notice, whose accessible name it is): the
// platform's own way, announcement_linux.cpp or announcement_windows.cpp.
void presentAnnouncement(QWidget& notice, const QString& text);

}  // namespace tessaline
