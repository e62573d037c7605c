// SPDX-License-Identifier: MIT
#pragma once

class QKeyEvent;

namespace tessaline {

// The keys that copy and paste: the platform's own bindings (Ctrl+C,
// Ctrl+Insert, the Sun keyboards' F16 ...), and the Copy and Paste keys of
// keyboards that have them (XF86Copy, XF86Paste), which Qt's bindings leave
// out.
bool isCopyKey(const QKeyEvent& event);
bool isPasteKey(const QKeyEvent& event);

}  // namespace tessaline
