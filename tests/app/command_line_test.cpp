// SPDX-License-Identifier: MIT
// The command line, read before the application object exists: what each
// kind of argument list asks for, the refusals, and the texts of --help and
// --version.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/version.h"
#include "tests/support/process_inputs.h"

namespace {

using tessaline::CommandLine;

// It begins with a space because it is appended straight to the problem named, and it holds no
// newline: refusal() returns the line without one, and only the text on standard error ends with
// it.
const std::string kRefusalEnd = " (tessaline-color-picker --help lists the options)";

// One command line and what is expected of it. At most one of `option` and `refusal` is filled in;
// with both empty, the arguments are accepted and the window is wanted.
struct ArgumentsCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    std::vector<std::string> arguments;  // after the program's name
    std::string option;                  // the program's option asked for; "" for the window
    std::string refusal;                 // the problem named, without the program's name
};

// GoogleTest prints a parameter through this operator when a case fails; without it, it would fall
// back to a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const ArgumentsCase& c) {
    return out << c.name;
}

using tessaline::test::ArgumentVector;

// What the command line answers before the start, and what it wrote.
struct Answer {
    std::optional<int> exitCode;  // none: the window needs the start
    std::string out;
    std::string err;
};

// Runs one command line as the program would and collects its exit code and both streams. The
// arguments are parsed before the capture begins, so the answer holds only what
// answerBeforeStart() itself writes.
Answer answerBeforeStart(const std::vector<std::string>& arguments) {
    const ArgumentVector argv(arguments);
    const CommandLine commandLine(argv.argc(), argv.argv());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const std::optional<int> exitCode = commandLine.answerBeforeStart();
    // Fetching the text also ends the capture. GoogleTest allows one capture per stream at a time,
    // so a return before both are fetched would break the next call of this helper.
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    return {exitCode, std::move(out), std::move(err)};
}

// A refusal wins wherever the bad argument stands: `--help -x` is refused and yields no option,
// while `--pick --help` yields help. In the quoted cases the expected text holds a backslash, an x
// and two hex digits as four plain characters, where the argument holds the single byte.
const std::vector<ArgumentsCase> kCases = {
    {"Nothing", {}, "", ""},
    {"Help", {"--help"}, "help", ""},
    {"HelpLetter", {"-h"}, "help", ""},
    {"HelpOneDash", {"-help"}, "help", ""},
    {"Version", {"--version"}, "version", ""},
    {"VersionLetter", {"-v"}, "version", ""},
    {"TheFirstOwnOptionWins", {"--version", "--help"}, "version", ""},
    {"Pick", {"--pick"}, "pick", ""},
    // --help and --version answer whatever else is asked.
    {"HelpBeforePick", {"--help", "--pick"}, "help", ""},
    {"HelpAfterPick", {"--pick", "--help"}, "help", ""},
    {"VersionAfterPick", {"--pick", "-v"}, "version", ""},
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
    // Bytes that would act on the terminal are shown, not sent.
    {"NewlineQuoted", {"--a\nb"}, "", "unknown option '--a\\x0Ab'"},
    {"EscapeQuoted", {"\x1b[2Jcleared"}, "", "unexpected argument '\\x1B[2Jcleared'"},
    {"ValueNeededQuoted", {"-display\r"}, "", "unknown option '-display\\x0D'"},
};

class CommandLineArguments : public testing::TestWithParam<ArgumentsCase> {};

// Both answers are checked for each case, so a refused command line must also report no option,
// and an accepted one must report an empty refusal.
TEST_P(CommandLineArguments, AskForWhatTheyName) {
    const ArgumentsCase& c = GetParam();
    const ArgumentVector argv(c.arguments);
    const CommandLine commandLine(argv.argc(), argv.argv());

    if (c.refusal.empty()) {
        EXPECT_EQ(commandLine.refusal(), "");
    } else {
        // For `--h` the whole line is "tessaline-color-picker: unknown option '--h'
        // (tessaline-color-picker --help lists the options)".
        EXPECT_EQ(commandLine.refusal(), "tessaline-color-picker: " + c.refusal + kRefusalEnd);
    }
    // A null pointer means that none of the program's own options was asked for; it is turned into
    // "" to be compared with the case.
    const tessaline::OwnOption* option = commandLine.option();
    EXPECT_EQ(option != nullptr ? std::string(option->name) : std::string(), c.option);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineArguments, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ArgumentsCase>& info) {
                             // The case's name replaces the running number, so one case can be run
                             // alone, as Cases/CommandLineArguments.AskForWhatTheyName/HelpLetter.
                             return info.param.name;
                         });

TEST(CommandLine, ARefusalIsOneLineOnStandardErrorAndExitCodeTwo) {
    const Answer answer = answerBeforeStart({"--colour"});
    EXPECT_EQ(answer.exitCode, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, "tessaline-color-picker: unknown option '--colour'" + kRefusalEnd + "\n");
}

TEST(CommandLine, VersionAndHelpAnswerOnStandardOutputWithZero) {
    for (const char* asked : {"--version", "--help"}) {
        const Answer answer = answerBeforeStart({asked});
        EXPECT_EQ(answer.exitCode, 0) << asked;
        EXPECT_EQ(answer.err, "") << asked;
        // `asked` is made a std::string because == on two character pointers would compare
        // addresses, not text.
        EXPECT_EQ(answer.out, std::string(asked) == "--version" ? tessaline::versionText()
                                                                : tessaline::helpText());
    }
}

TEST(CommandLine, TheWindowNeedsTheStart) {
    const Answer answer = answerBeforeStart({"-platform", "xcb"});
    // No exit code differs from 0: the caller has to go on and start the window, and nothing may
    // have been written by then.
    EXPECT_EQ(answer.exitCode, std::nullopt);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, VersionText) {
    EXPECT_EQ(tessaline::versionText(),
              std::string("tessaline-color-picker ") + TESSALINE_VERSION + "\n");
    // The number is spelled out here on purpose of comparison with the build's, so raising the
    // version means changing this line too.
    EXPECT_EQ(std::string(TESSALINE_VERSION), "1.0.1.15");
}

TEST(CommandLine, HelpNamesEveryOptionInLinesThatFitATerminal) {
    const std::string help = tessaline::helpText();
    EXPECT_TRUE(help.starts_with("Usage: tessaline-color-picker [OPTION]...\n")) << help;
    for (const char* own : {"-h, --help", "-v, --version"})
        EXPECT_NE(help.find(own), std::string::npos) << own;
    // Goes through the table of Qt's options itself, so an option added there is checked here
    // without a change to the test.
    for (const tessaline::QtOption& option : tessaline::qtOptions()) {
        std::string spelled = "-";
        spelled += option.name;
        if (!option.value.empty()) {
            spelled += ' ';
            spelled += option.value;
        }
        // The comma or line end must follow at once, or a longer option would count as a shorter
        // one: a bare search for "-style" is also met by "-stylesheet".
        const bool shown = help.find(spelled + ",") != std::string::npos ||
                           help.find(spelled + "\n") != std::string::npos;
        // Works both ways: an option marked as listed must be in the help, and one not marked must
        // be absent from it.
        EXPECT_EQ(shown, option.listed) << spelled;
    }
    std::istringstream lines(help);
    // getline drops the newline, so 79 counts the text alone. It counts bytes, so a letter outside
    // ASCII would take up more than one.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

struct ValueCase {
    std::vector<std::string> arguments;
    std::string name;
    const char* expected;  // null: not given
};

// A word used up as another option's value is no option: in `-name -platform` the second word is
// the name, so the platform is not given. A trailing `-platform` with nothing after it gives null
// as well.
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
        // Made anew for each case and kept until the comparison is done, because `value` is a bare
        // pointer that owns no text.
        const ArgumentVector argv(c.arguments);
        const char* value = tessaline::qtOptionValue(argv.argc(), argv.argv(), c.name);
        if (c.expected == nullptr) {
            EXPECT_EQ(value, nullptr) << c.name;
        } else {
            // Stops the whole test, not just this case, so that a null pointer is reported here
            // and the cases after it are not run.
            ASSERT_NE(value, nullptr) << c.name;
            EXPECT_STREQ(value, c.expected);
        }
    }
}

}  // namespace
