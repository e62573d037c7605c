#pragma once

// What a fuzz target does when the code under test disagrees with what the
// target expects of it: it prints what went wrong and the input text, bytes
// outside printable ASCII as \xNN, and aborts, so libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tessaline::fuzz {

[[noreturn]] inline void fail(const char* what, std::string_view text, const std::string& detail) {
    std::fprintf(stderr, "MISMATCH: %s\n  text (%zu bytes): '", what, text.size());
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F)
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02X", c);
    }
    std::fprintf(stderr, "'\n  %s\n", detail.c_str());
    std::abort();
}

}  // namespace tessaline::fuzz
