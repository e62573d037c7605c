// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace tessaline {

// The message of an error box: the text with a "." appended when it is not
// empty and its last character's code, compared as an unsigned byte, is above
// that of ".". Texts ending in ".", a space, "!", ",", ")" or "-" stay as
// they are. A trailing UTF-8 character counts by its lead byte, which for
// any character beyond ASCII means it gets the full stop.
std::string withFullStop(std::string_view message);

// The message of a failed start: a "." unless the text is empty or already
// ends in one (a stricter rule than the error box's: "Bye!" becomes "Bye!.").
std::string withStartupFullStop(std::string_view message);

// What the program knows of an exception for its reports: the whole message
// (our own exceptions may hold NUL bytes that what() would cut off), the class
// name, and the code address that raised it where that is known.
struct ExceptionFacts {
    std::string message;
    std::string className;
    const void* raisedAt = nullptr;
};
ExceptionFacts factsOf(const std::exception& error);

// The file name of a path, without its folders (either slash separates).
std::string fileNameOf(std::string_view path);

// Where a code address lies (code_location_linux.cpp, code_location_windows.cpp): the file name (no
// folder) of the module that holds it and its offset from that module's base. For an address that
// is unknown or in no module, the program's own module and the raw address.
struct CodeLocation {
    std::string module;
    std::uintptr_t offset = 0;
};
CodeLocation locateCode(const void* address);

// "Exception %s in module %s at %p.\n%s%s" for a start that failed.
std::string startupFailureText(const ExceptionFacts& facts, const CodeLocation& where);

}  // namespace tessaline
