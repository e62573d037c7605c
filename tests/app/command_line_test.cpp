// SPDX-License-Identifier: MIT
// The command line, read before the application object exists: what each
// kind of argument list asks for, the refusals, and the texts of --help and
// --version.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/version.h"

namespace {

using tessaline::CommandLine;

const std::string kRefusalEnd = " (tessaline-color-picker --help lists the options)";

struct ArgumentsCase {
    std::string name;
    std::vector<std::string> arguments;  // after the program's name
    std::string option;                  // the program's option asked for; "" for the window
    std::string refusal;                 // the problem named, without the program's name
};

std::ostream& operator<<(std::ostream& out, const ArgumentsCase& c) {
    return out << c.name;
}

// The argv of a command line; it points into `arguments`, which must outlive it.
std::vector<const char*> argvOf(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv = {"tessaline-color-picker"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    return argv;
}

const std::vector<ArgumentsCase> kCases = {
    {"Nothing", {}, "", ""},
    {"Help", {"--help"}, "help", ""},
    {"HelpLetter", {"-h"}, "help", ""},
    {"HelpOneDash", {"-help"}, "help", ""},
    {"Version", {"--version"}, "version", ""},
    {"VersionLetter", {"-v"}, "version", ""},
    {"TheFirstOwnOptionWins", {"--version", "--help"}, "version", ""},
    {"QtOptionsBeside", {"-platform", "xcb", "--qwindowgeometry", "+1+1", "-h"}, "help", ""},
    {"QtOptionsOnly",
     {"-platform", "xcb", "-display", ":1", "-name", "x", "-nograb", "--reverse", "-style=fusion",
      "--style", "fusion", "-stylesheet=a.qss", "-qmljsdebugger=port:1", "-qwindowtitle", "T"},
     "",
     ""},
    // A value is a value, whatever it looks like: here X11's resource name.
    {"OptionLikeValue", {"-name", "--help"}, "", ""},
    {"EndOfOptions", {"--"}, "", ""},
    {"UnknownOption", {"--colour"}, "", "unknown option '--colour'"},
    {"UnknownBeforeHelp", {"--colour", "--help"}, "", "unknown option '--colour'"},
    {"UnknownAfterHelp", {"--help", "-x"}, "", "unknown option '-x'"},
    {"LetterWithTwoDashes", {"--h"}, "", "unknown option '--h'"},
    {"LettersTogether", {"-hv"}, "", "unknown option '-hv'"},
    {"OwnOptionTakesNoValue", {"--help=yes"}, "", "unknown option '--help=yes'"},
    // Qt reads "-platform=xcb" as no option of its own: the program says so.
    {"ValueAttachedWhereQtTakesNone", {"-platform=xcb"}, "", "unknown option '-platform=xcb'"},
    {"MissingValue", {"-platform"}, "", "the option '-platform' needs a value"},
    {"MissingValueAtTheEnd",
     {"-style", "fusion", "-display"},
     "",
     "the option '-display' needs a value"},
    {"Argument", {"colours.txt"}, "", "unexpected argument 'colours.txt'"},
    {"ArgumentAfterEndOfOptions", {"--", "-x"}, "", "unexpected argument '-x'"},
    {"LoneDash", {"-"}, "", "unexpected argument '-'"},
};

class CommandLineArguments : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineArguments, AskForWhatTheyName) {
    const ArgumentsCase& c = GetParam();
    const std::vector<const char*> argv = argvOf(c.arguments);
    const CommandLine commandLine(static_cast<int>(argv.size()) - 1, argv.data());

    if (c.refusal.empty()) {
        EXPECT_EQ(commandLine.refusal(), "");
    } else {
        EXPECT_EQ(commandLine.refusal(), "tessaline-color-picker: " + c.refusal + kRefusalEnd);
    }
    const tessaline::OwnOption* option = commandLine.option();
    EXPECT_EQ(option != nullptr ? std::string(option->name) : std::string(), c.option);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineArguments, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ArgumentsCase>& info) {
                             return info.param.name;
                         });

TEST(CommandLine, ARefusalIsOneLineOnStandardErrorAndExitCodeTwo) {
    const std::vector<std::string> arguments = {"--colour"};
    const std::vector<const char*> argv = argvOf(arguments);
    const CommandLine commandLine(2, argv.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const std::optional<int> answered = commandLine.answerBeforeStart();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "tessaline-color-picker: unknown option '--colour'" + kRefusalEnd + "\n");
}

TEST(CommandLine, VersionAndHelpAnswerOnStandardOutputWithZero) {
    for (const char* asked : {"--version", "--help"}) {
        const std::vector<std::string> arguments = {asked};
        const std::vector<const char*> argv = argvOf(arguments);
        const CommandLine commandLine(2, argv.data());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const std::optional<int> answered = commandLine.answerBeforeStart();
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answered, 0) << asked;
        EXPECT_EQ(err, "") << asked;
        EXPECT_EQ(out, std::string(asked) == "--version" ? tessaline::versionText()
                                                         : tessaline::helpText());
    }
}

TEST(CommandLine, TheWindowNeedsTheStart) {
    const std::vector<std::string> arguments = {"-platform", "xcb"};
    const std::vector<const char*> argv = argvOf(arguments);
    EXPECT_EQ(CommandLine(3, argv.data()).answerBeforeStart(), std::nullopt);
}

TEST(CommandLine, VersionText) {
    EXPECT_EQ(tessaline::versionText(),
              std::string("tessaline-color-picker ") + TESSALINE_VERSION + "\n");
    EXPECT_EQ(std::string(TESSALINE_VERSION), "1.0.1.15");
}

TEST(CommandLine, HelpNamesEveryOptionInLinesThatFitATerminal) {
    const std::string help = tessaline::helpText();
    EXPECT_TRUE(help.starts_with("Usage: tessaline-color-picker [OPTION]...\n")) << help;
    for (const char* own : {"-h, --help", "-v, --version"})
        EXPECT_NE(help.find(own), std::string::npos) << own;
    for (const tessaline::QtOption& option : tessaline::qtOptions()) {
        std::string spelled = "-" + std::string(option.name);
        if (!option.value.empty()) spelled += " " + std::string(option.value);
        const bool shown = help.find(spelled + ",") != std::string::npos ||
                           help.find(spelled + "\n") != std::string::npos;
        EXPECT_EQ(shown, option.listed) << spelled;
    }
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

struct ValueCase {
    std::vector<std::string> arguments;
    std::string name;
    const char* expected;  // null: not given
};

TEST(QtOptionValue, IsTheLastGivenAsQtReadsIt) {
    const std::vector<ValueCase> cases = {
        {{"-platform", "wayland"}, "platform", "wayland"},
        {{"--platform", "a", "-platform", "b"}, "platform", "b"},
        {{"-display", ":3"}, "display", ":3"},
        {{"-style=fusion"}, "style", "fusion"},
        {{"-name", "-platform"}, "platform", nullptr},
        {{"-platform"}, "platform", nullptr},
        {{"-qwindowgeometry", "+1+1"}, "platform", nullptr},
        {{}, "display", nullptr},
    };
    for (const ValueCase& c : cases) {
        const std::vector<const char*> argv = argvOf(c.arguments);
        const char* value =
            tessaline::qtOptionValue(static_cast<int>(argv.size()) - 1, argv.data(), c.name);
        if (c.expected == nullptr) {
            EXPECT_EQ(value, nullptr) << c.name;
        } else {
            ASSERT_NE(value, nullptr) << c.name;
            EXPECT_STREQ(value, c.expected);
        }
    }
}

}  // namespace
