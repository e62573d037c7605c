// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "picker/errors.h"

namespace tessaline {

// A fatal error that libjpeg reported while reading a JPEG picture; it carries
// libjpeg's message number.
class EJPEG : public Exception {
public:
    // Not inlined, so the return address is the raising code's.
    TESSALINE_NOINLINE explicit EJPEG(int messageCode)
        : Exception("JPEG error #" + std::to_string(messageCode), TESSALINE_RETURN_ADDRESS()),
          m_messageCode(messageCode) {}

    const char* className() const noexcept override { return "EJPEG"; }
    int messageCode() const noexcept { return m_messageCode; }

private:
    int m_messageCode;
};

// A picture record or picture that cannot be used: damaged, of an unknown
// kind, or too large to decode.
class EInvalidGraphic : public Exception {
public:
    TESSALINE_NOINLINE explicit EInvalidGraphic(const std::string& message)
        : Exception(message, TESSALINE_RETURN_ADDRESS()) {}

    const char* className() const noexcept override { return "EInvalidGraphic"; }
};

}  // namespace tessaline
