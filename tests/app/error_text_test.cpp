// SPDX-License-Identifier: MIT
// The texts of the error box and of the start-up failure box.
#include "app/error_text.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "picker/errors.h"

namespace startup_cases {
struct DiskFull : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace startup_cases

namespace {

using tessaline::withFullStop;
using tessaline::withStartupFullStop;

struct StopCase {
    std::string message;
    std::string boxText;
    std::string startupText;
};

std::ostream& operator<<(std::ostream& out, const StopCase& c) {
    return out << testing::PrintToString(c.message);
}

class FullStop : public testing::TestWithParam<StopCase> {};

TEST_P(FullStop, FollowsTheRuleOfEachBox) {
    EXPECT_EQ(withFullStop(GetParam().message), GetParam().boxText);
    EXPECT_EQ(withStartupFullStop(GetParam().message), GetParam().startupText);
}

// The error box compares the last character's byte, unsigned, with "."
// (0x2E); the start-up box only asks whether the text already ends in ".".
INSTANTIATE_TEST_SUITE_P(
    Messages, FullStop,
    testing::Values(
        StopCase{"'12a' is not a valid integer value", "'12a' is not a valid integer value.",
                 "'12a' is not a valid integer value."},
        StopCase{"'' is not a valid integer value", "'' is not a valid integer value.",
                 "'' is not a valid integer value."},
        StopCase{"", "", ""},                         // nothing to end
        StopCase{"Done.", "Done.", "Done."},          // 0x2E itself
        StopCase{"Really?", "Really?.", "Really?."},  // 0x3F
        StopCase{"Path a/", "Path a/.", "Path a/."},  // 0x2F, the first above "."
        StopCase{"Count 0", "Count 0.", "Count 0."},  // a digit
        StopCase{"Stop!", "Stop!", "Stop!."},         // 0x21
        StopCase{"Gap ", "Gap ", "Gap ."},            // space
        StopCase{"List,", "List,", "List,."},         // 0x2C
        StopCase{"(aside)", "(aside)", "(aside)."},   // 0x29
        StopCase{"Dash -", "Dash -", "Dash -."},      // 0x2D
        StopCase{"Line\n", "Line\n", "Line\n."},      // a control character
        StopCase{std::string("NUL\0", 4), std::string("NUL\0", 4), std::string("NUL\0.", 5)},
        StopCase{"DEL\x7F", "DEL\x7F.", "DEL\x7F."},
        // Bytes above 0x7F must not compare as negative numbers: every byte
        // of a UTF-8 character beyond ASCII, its lead byte included, is above
        // ".", so a text ending in one gets its full stop.
        StopCase{"caf\xC3\xA9", "caf\xC3\xA9.", "caf\xC3\xA9."},                    // é
        StopCase{"\xE2\x82\xAC", "\xE2\x82\xAC.", "\xE2\x82\xAC."},                 // €
        StopCase{"x\xF0\x9F\x98\x80", "x\xF0\x9F\x98\x80.", "x\xF0\x9F\x98\x80."},  // 😀
        StopCase{"\xE2\x80\xA6", "\xE2\x80\xA6.", "\xE2\x80\xA6."},                 // … is no "."
        StopCase{"lone \x80", "lone \x80.", "lone \x80."},  // a continuation byte alone
        StopCase{"cut \xC3", "cut \xC3.", "cut \xC3."}));   // a lead byte without its tail

struct ClassCase {
    std::function<void()> raise;
    std::string className;
    std::string message;
    bool knowsWhere;
};

// A message with a NUL byte inside, which what() would cut short.
constexpr char kHeldNul[] = "'1\0002' is not a valid integer value";
const std::string kNulMessage(kHeldNul, sizeof kHeldNul - 1);

TESSALINE_NOINLINE void raiseConvertError() {
    throw tessaline::EConvertError(kNulMessage);
}

TEST(ExceptionFacts, NameTheClassAndKeepTheWholeMessage) {
    const ClassCase cases[] = {
        {raiseConvertError, "EConvertError", kNulMessage, true},
        {[] { throw std::runtime_error("No window"); }, "std::runtime_error", "No window", false},
        {[] { throw startup_cases::DiskFull("Disk full"); }, "startup_cases::DiskFull", "Disk full",
         false},
        {[] { throw std::bad_alloc(); }, "std::bad_alloc", "std::bad_alloc", false},
    };
    for (const ClassCase& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << "nothing raised";
        } catch (const std::exception& error) {
            const tessaline::ExceptionFacts facts = tessaline::factsOf(error);
            EXPECT_EQ(facts.className, c.className);
            EXPECT_EQ(facts.message, c.message);
            EXPECT_EQ(facts.raisedAt != nullptr, c.knowsWhere) << c.className;
        }
    }
}

std::string ownFileName() {
    return std::filesystem::read_symlink("/proc/self/exe").filename().string();
}

// The lowest mapping of the file that holds the address, read from the
// kernel's own account rather than from the dynamic linker.
std::uintptr_t mappingBase(const void* address, std::string* file) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    std::uintptr_t base = 0;
    std::string holder;
    std::vector<std::pair<std::uintptr_t, std::string>> starts;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, path;
        fields >> range >> perms >> offset >> device >> inode >> path;
        const auto dash = range.find('-');
        const auto from = std::stoull(range.substr(0, dash), nullptr, 16);
        const auto to = std::stoull(range.substr(dash + 1), nullptr, 16);
        starts.emplace_back(from, path);
        const auto at = reinterpret_cast<std::uintptr_t>(address);
        if (at >= from && at < to) holder = path;
    }
    for (const auto& [start, path] : starts)
        if (path == holder && (base == 0 || start < base)) base = start;
    *file = holder;
    return base;
}

TEST(CodeLocation, IsTheModuleFileAndTheOffsetFromItsBase) {
    const void* own = reinterpret_cast<const void*>(&raiseConvertError);
    const void* library = reinterpret_cast<const void*>(&dlopen);
    for (const void* address : {own, library}) {
        std::string file;
        const std::uintptr_t base = mappingBase(address, &file);
        const tessaline::CodeLocation where = tessaline::locateCode(address);
        // The name the module was loaded by may be a link to the mapped file.
        const std::filesystem::path named =
            std::filesystem::path(file).parent_path() / where.module;
        EXPECT_TRUE(std::filesystem::exists(named) && std::filesystem::equivalent(named, file))
            << where.module << " is not " << file;
        EXPECT_EQ(where.offset, reinterpret_cast<std::uintptr_t>(address) - base) << file;
    }
    EXPECT_EQ(tessaline::locateCode(own).module, ownFileName());
}

TEST(CodeLocation, OfAnUnknownAddressIsTheProgramItself) {
    const tessaline::CodeLocation where = tessaline::locateCode(nullptr);
    EXPECT_EQ(where.module, ownFileName());
    EXPECT_EQ(where.offset, 0u);
}

struct FailureCase {
    tessaline::ExceptionFacts facts;
    tessaline::CodeLocation where;
    std::string text;
};

TEST(StartupFailureText, FillsTheTemplate) {
    const FailureCase cases[] = {
        {{"'7x' is not a valid integer value", "EConvertError", nullptr},
         {"tessaline-color-picker", 0x1A2B},
         "Exception EConvertError in module tessaline-color-picker at 00001A2B.\n"
         "'7x' is not a valid integer value."},
        {{"Cannot read the window.", "std::runtime_error", nullptr},
         {"libui.so", 0xFEDCBA98},
         "Exception std::runtime_error in module libui.so at FEDCBA98.\n"
         "Cannot read the window."},
        {{"", "Exception", nullptr},
         {"picker", 0},
         "Exception Exception in module picker at 00000000.\n"},
        {{"Bye!", "X", nullptr},
         {"p", 0xABCDEF012},  // a wide offset is shown whole, not cut to eight digits
         "Exception X in module p at ABCDEF012.\nBye!."},
    };
    for (const FailureCase& c : cases)
        EXPECT_EQ(tessaline::startupFailureText(c.facts, c.where), c.text);
}

}  // namespace
