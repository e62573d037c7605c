// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace tessaline {

// The value given to one of Qt's own options, "-platform xcb" or the X11
// plugin's "-display :1", with one dash or two as Qt reads them; the last one
// given, as Qt reads them; null when the option is not given. The
// application object takes these out of argv, so whatever needs them reads
// them before it is made.
inline const char* qtOptionValue(int argc, const char* const* argv, std::string_view name) {
    const char* value = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument.starts_with('-') && argument.substr(1) == name) value = argv[i + 1];
    }
    return value;
}

}  // namespace tessaline
