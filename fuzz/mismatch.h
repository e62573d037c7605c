// SPDX-License-Identifier: MIT
#pragma once

// What a fuzz target does when the code under test disagrees with what the
// target expects of it: it prints what went wrong and the input text, bytes
// outside printable ASCII as \xNN, and aborts, so libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "picker/ascii_text.h"

namespace tessaline::fuzz {

[[noreturn]] inline void fail(const char* what, std::string_view text, const std::string& detail) {
    std::fprintf(stderr, "MISMATCH: %s\n  text (%zu bytes): '%s'\n  %s\n", what, text.size(),
                 printableAscii(text).c_str(), detail.c_str());
    std::abort();
}

}  // namespace tessaline::fuzz
