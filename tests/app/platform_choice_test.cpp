// SPDX-License-Identifier: MIT
// The choice of window system made before the application object exists:
// each case sets the environment and the command line a desktop would give.
#include "app/platform_choice.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/process_inputs.h"

namespace {

// The variables that the choice reads or that Qt reads beside it.
constexpr std::array kVariables = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                   "WAYLAND_SOCKET", "XDG_SESSION_TYPE"};

// The returned choice and the variable left behind are checked separately because they can differ:
// UserVariableWins expects "" back while QT_QPA_PLATFORM still holds "wayland". An empty optional
// in the last field means the variable must be unset, which is not the same as set to an empty
// string.
struct PlatformCase {
    std::string name;
    std::map<std::string, std::string> environment;  // every other one unset
    std::vector<std::string> arguments;              // after the program's name
    std::string chosen;                              // "" when left to the user or Qt
    std::optional<std::string> platformAfter;        // QT_QPA_PLATFORM afterwards
};

// googletest finds this operator through the argument's namespace and prints a failing case by its
// name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PlatformCase& c) {
    return out << c.name;
}

// Qt tries a semicolon-separated list from left to right, so "xcb;wayland" puts X11 first and
// keeps Wayland as the fallback. In DisplayOptionNamesAnXDisplay, "-display :3" counts as an X
// display although DISPLAY is unset, which gives the same list as a session with both variables.
const std::vector<PlatformCase> kCases = {
    {"X11Session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, {}, "xcb", "xcb"},
    {"WaylandSessionWithXWayland",
     {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}},
     {},
     "xcb;wayland",
     "xcb;wayland"},
    {"WaylandOnly",
     {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_SESSION_TYPE", "wayland"}},
     {},
     "wayland",
     "wayland"},
    {"WaylandOnlyWithoutSessionType", {{"WAYLAND_DISPLAY", "wayland-1"}}, {}, "wayland", "wayland"},
    {"ConnectionHandedOverByTheCompositor", {{"WAYLAND_SOCKET", "5"}}, {}, "wayland", "wayland"},
    {"EmptyDisplayIsNone",
     {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}},
     {},
     "wayland",
     "wayland"},
    {"UserVariableWins",
     {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
     {},
     "",
     "wayland"},
    {"EmptyUserVariableIsNoChoice", {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":0"}}, {}, "xcb", "xcb"},
    {"UserOptionWins",
     {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
     {"-platform", "wayland"},
     "",
     std::nullopt},
    {"UserOptionWithTwoDashesWins",
     {{"DISPLAY", ":0"}},
     {"-qwindowgeometry", "+10+10", "--platform", "offscreen"},
     "",
     std::nullopt},
    {"OptionWithoutValueIsIgnoredAsQtIgnoresIt", {{"DISPLAY", ":0"}}, {"-platform"}, "xcb", "xcb"},
    {"DisplayOptionNamesAnXDisplay",
     {{"WAYLAND_DISPLAY", "wayland-0"}},
     {"-display", ":3"},
     "xcb;wayland",
     "xcb;wayland"},
    {"NoDisplayLeavesItToQt", {}, {}, "", std::nullopt},
    {"SessionTypeAloneLeavesItToQt", {{"XDG_SESSION_TYPE", "wayland"}}, {}, "", std::nullopt},
};

class PlatformChoice : public testing::TestWithParam<PlatformCase> {
private:
    // googletest builds a new fixture for each case, so this guard exists before the body changes
    // the environment and goes only after its last check.
    tessaline::test::EnvironmentGuard m_environment{kVariables};
};

TEST_P(PlatformChoice, PicksTheWindowSystem) {
    const PlatformCase& c = GetParam();
    tessaline::test::setEnvironment(c.environment);
    const tessaline::test::ArgumentVector arguments(c.arguments);

    // Runs before the checks on the variable, which look at what this call left in the
    // environment.
    EXPECT_EQ(tessaline::choosePlatform(arguments.argc(), arguments.argv()), c.chosen);

    if (c.platformAfter) {
        // qgetenv gives an empty result for an unset variable as well as an empty one, so being
        // set is asserted first.
        ASSERT_TRUE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM").toStdString(), *c.platformAfter);
    } else {
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            << "set to " << qgetenv("QT_QPA_PLATFORM").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlatformChoice, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlatformCase>& info) {
                             // The name becomes part of the test's name, so each must be unique
                             // and hold only letters, digits and underscores.
                             return info.param.name;
                         });

}  // namespace
