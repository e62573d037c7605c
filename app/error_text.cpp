// SPDX-License-Identifier: MIT
#include "app/error_text.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "picker/errors.h"

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define TESSALINE_HAVE_CXXABI 1
#endif

namespace tessaline {

namespace {

std::string demangled(const char* name) {
#ifdef TESSALINE_HAVE_CXXABI
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    if (status == 0 && readable) return readable.get();
#endif
    return name;
}

}  // namespace

std::string fileNameOf(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The rule names the lead byte of a trailing multibyte character. In UTF-8
// every byte of a character beyond ASCII, lead and continuation bytes alike,
// is 0x80 or above, so the last byte answers the same: such a character is
// always "above" the full stop, and only a trailing ASCII byte can end a text
// without one. Comparing signed chars would get exactly those texts wrong.
std::string withFullStop(std::string_view message) {
    std::string shown(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') shown += '.';
    return shown;
}

std::string withStartupFullStop(std::string_view message) {
    std::string shown(message);
    if (!message.empty() && message.back() != '.') shown += '.';
    return shown;
}

ExceptionFacts factsOf(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return {own->message(), own->className(), own->raisedAt()};
    return {error.what(), demangled(typeid(error).name()), nullptr};
}

std::string startupFailureText(const ExceptionFacts& facts, const CodeLocation& where) {
    char address[2 * sizeof(std::uintptr_t) + 1];
    std::snprintf(address, sizeof address, "%08" PRIXPTR, where.offset);
    return "Exception " + facts.className + " in module " + where.module + " at " + address +
           ".\n" + withStartupFullStop(facts.message);
}

}  // namespace tessaline
