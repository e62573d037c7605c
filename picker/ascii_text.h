// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace tessaline {

// Texts as bytes where only ASCII has a meaning: the colour texts, the
// custom-colour names, and bytes quoted in messages.

// ASCII white space: blank, tab, line feed, carriage return, form feed and
// vertical tab. A text copied from a terminal or an editor often ends in one.
bool isAsciiBlank(char c);

// The lower-case form of an ASCII letter; every other byte as it is.
char asciiLower(char c);

// Whether two texts are the same but for the case of ASCII letters.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The bytes fit for a message: printable ASCII as it is, every other byte
// as \xNN (upper-case hexadecimal).
std::string printableAscii(std::string_view bytes);

}  // namespace tessaline
