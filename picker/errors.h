// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#if defined(_MSC_VER)
#include <intrin.h>
#define TESSALINE_RETURN_ADDRESS() _ReturnAddress()
#define TESSALINE_NOINLINE __declspec(noinline)
#else
#define TESSALINE_RETURN_ADDRESS() __builtin_return_address(0)
#define TESSALINE_NOINLINE __attribute__((noinline))
#endif

namespace tessaline {

// Base of the program's own failures. Besides the message for the user it
// knows its class name and the code address that raised it, which is what the
// start-up failure box reports.
class Exception : public std::runtime_error {
public:
    Exception(const std::string& message, const void* raisedAt)
        : std::runtime_error(message), m_message(message), m_raisedAt(raisedAt) {}

    // The whole message; what() stops at the first NUL byte a text may hold.
    const std::string& message() const noexcept { return m_message; }
    virtual const char* className() const noexcept { return "Exception"; }
    const void* raisedAt() const noexcept { return m_raisedAt; }

private:
    std::string m_message;
    const void* m_raisedAt;
};

// A text that is not an integer.
class EConvertError : public Exception {
public:
    // Not inlined, so the return address is the raising code's.
    TESSALINE_NOINLINE explicit EConvertError(const std::string& message)
        : Exception(message, TESSALINE_RETURN_ADDRESS()) {}

    // A message made of an English pattern marked with TESSALINE_TEXT, its
    // "%1" standing for the argument (the text that was refused), so that it
    // can be given in the user's language: message() is the English one.
    TESSALINE_NOINLINE EConvertError(const char* context, const char* pattern,
                                     const std::string& argument)
        : Exception(filledIn(pattern, argument), TESSALINE_RETURN_ADDRESS()),
          m_context(context),
          m_pattern(pattern),
          m_argument(argument) {}

    const char* className() const noexcept override { return "EConvertError"; }
    // Empty for a message given whole.
    const char* context() const noexcept { return m_context; }
    const char* pattern() const noexcept { return m_pattern; }
    const std::string& argument() const noexcept { return m_argument; }

private:
    static std::string filledIn(std::string_view pattern, const std::string& argument) {
        std::string message(pattern);
        if (const auto at = message.find("%1"); at != std::string::npos)
            message.replace(at, 2, argument);
        return message;
    }

    const char* m_context = "";
    const char* m_pattern = "";
    std::string m_argument;
};

}  // namespace tessaline
