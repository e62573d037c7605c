// SPDX-License-Identifier: MIT
// The one line a start ends with when its displays cannot be used: what Qt
// tried, read from the environment and the command line as the start reads
// them, and who chose it.
#include "app/display_failure.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::array kVariables = {"QT_QPA_PLATFORM", "DISPLAY",
                                   "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                   "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM_PLUGIN_PATH"};
const std::vector<std::string> kAvailable = {"offscreen", "wayland", "wayland-egl", "xcb"};
const std::string kProgram = "tessaline-color-picker: ";
const std::string kSession = ": the picker needs a graphical session";

struct FailureCase {
    std::string name;
    std::map<std::string, std::string> environment;  // every other one unset
    std::vector<std::string> arguments;              // after the program's name
    bool chosenByProgram;
    std::string couldNotOpen;  // the line, without the program's name
    std::string didNotAnswer;  // "" when the case does not wait
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << c.name;
}

const std::vector<FailureCase> kCases = {
    {"NoDisplayAtAll",
     {{"XDG_RUNTIME_DIR", "/run/user/1"}},
     {},
     false,
     "could not open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)" + kSession,
     "the display did not answer within 5 seconds" + kSession},
    {"ChosenX",
     {{"DISPLAY", ":7"}, {"QT_QPA_PLATFORM", "xcb"}},
     {},
     true,
     "could not open X display \":7\"" + kSession,
     "X display \":7\" did not answer within 5 seconds" + kSession},
    {"ChosenXThenWayland",
     {{"DISPLAY", ":7"},
      {"WAYLAND_DISPLAY", "wayland-1"},
      {"XDG_RUNTIME_DIR", "/run/user/1"},
      {"QT_QPA_PLATFORM", "xcb;wayland"}},
     {},
     true,
     "could not open X display \":7\" or Wayland display \"wayland-1\"" + kSession,
     "X display \":7\" or Wayland display \"wayland-1\" did not answer within 5 seconds" +
         kSession},
    {"UsersVariableIsNamed",
     {{"DISPLAY", ":7"}, {"QT_QPA_PLATFORM", "xcb"}},
     {},
     false,
     "could not open X display \":7\" with the Qt platform \"xcb\"" + kSession,
     "X display \":7\" with the Qt platform \"xcb\" did not answer within 5 seconds" + kSession},
    {"UsersOptionsAreNamed",
     {{"DISPLAY", ":7"}, {"QT_QPA_PLATFORM", "wayland"}},
     {"-platform", "xcb", "--display", ":9"},
     false,
     "could not open X display \":9\" with the Qt platform \"xcb\"" + kSession,
     ""},
    {"TheLastPlatformOptionCounts",
     {{"DISPLAY", ":7"}},
     {"-platform", "wayland", "-platform", "XCB:nograb"},
     false,
     "could not open X display \":7\" with the Qt platform \"XCB:nograb\"" + kSession,
     ""},
    {"UnknownPlatformIsNotBlamedOnTheDisplay",
     {{"DISPLAY", ":0"}},
     {"-platform", "foo"},
     false,
     "Qt has no platform \"foo\" (it has offscreen, wayland, wayland-egl, xcb)",
     ""},
    {"UnknownAndKnown",
     {{"DISPLAY", ":7"}, {"QT_QPA_PLATFORM", "foo;xcb"}},
     {},
     false,
     "could not open X display \":7\" with the Qt platform \"foo;xcb\" (Qt has no platform "
     "\"foo\")" +
         kSession,
     ""},
    {"WaylandWithoutRuntimeFolder",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "wayland"}},
     {},
     true,
     "could not open Wayland display \"wayland-0\" (XDG_RUNTIME_DIR is not set)" + kSession,
     ""},
    {"WaylandPathNeedsNoRuntimeFolder",
     {{"WAYLAND_DISPLAY", "/tmp/w/socket"}, {"QT_QPA_PLATFORM", "wayland"}},
     {},
     true,
     "could not open Wayland display \"/tmp/w/socket\"" + kSession,
     ""},
    {"WaylandDefaultDisplay",
     {{"QT_QPA_PLATFORM", "wayland"}},
     {},
     false,
     "could not open Wayland display \"wayland-0\" (WAYLAND_DISPLAY and XDG_RUNTIME_DIR are not "
     "set) with the Qt platform \"wayland\"" +
         kSession,
     ""},
    {"HandedOverConnection",
     {{"WAYLAND_SOCKET", "5"}, {"QT_QPA_PLATFORM", "wayland"}},
     {},
     true,
     "could not open the Wayland connection handed over in WAYLAND_SOCKET" + kSession,
     ""},
    {"OneWaylandDisplayForTwoPlugins",
     {{"WAYLAND_DISPLAY", "w"}, {"XDG_RUNTIME_DIR", "/run/user/1"}},
     {"-platform", "wayland-egl;wayland"},
     false,
     "could not open Wayland display \"w\" with the Qt platform \"wayland-egl;wayland\"" + kSession,
     ""},
    {"NoXDisplay",
     {{"QT_QPA_PLATFORM", "xcb"}},
     {},
     false,
     "could not open X display none (DISPLAY is not set) with the Qt platform \"xcb\"" + kSession,
     ""},
    {"OtherPlatform",
     {{"QT_QPA_PLATFORM", "offscreen"}},
     {},
     false,
     "could not start the Qt platform \"offscreen\"" + kSession,
     ""},
};

class DisplayFailure : public testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            if (qEnvironmentVariableIsSet(name)) m_saved[name] = qgetenv(name);
            qunsetenv(name);
        }
    }
    void TearDown() override {
        for (const char* name : kVariables) {
            if (m_saved.contains(name))
                qputenv(name, m_saved[name]);
            else
                qunsetenv(name);
        }
    }

private:
    std::map<std::string, QByteArray> m_saved;
};

TEST_P(DisplayFailure, NamesWhatWasTried) {
    const FailureCase& c = GetParam();
    for (const auto& [name, value] : c.environment) qputenv(name.c_str(), value.c_str());
    std::vector<const char*> argv = {"tessaline-color-picker"};
    for (const std::string& argument : c.arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    const tessaline::PlatformTries tries =
        tessaline::platformTries(static_cast<int>(argv.size()) - 1, argv.data(), c.chosenByProgram);
    EXPECT_EQ(tessaline::couldNotOpenLine(tries, kAvailable), kProgram + c.couldNotOpen);
    if (!c.didNotAnswer.empty()) {
        EXPECT_EQ(tessaline::didNotAnswerLine(tries, 5), kProgram + c.didNotAnswer);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, DisplayFailure, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return info.param.name;
                         });

TEST(PlatformTries, KeepThePluginPathTheStartSearches) {
    qputenv("QT_QPA_PLATFORM_PLUGIN_PATH", "/from/the/variable");
    const std::vector<const char*> withOption = {"p", "-platformpluginpath", "/from/the/option",
                                                 nullptr};
    EXPECT_EQ(tessaline::platformTries(3, withOption.data(), false).pluginPath, "/from/the/option");
    const std::vector<const char*> without = {"p", nullptr};
    EXPECT_EQ(tessaline::platformTries(1, without.data(), false).pluginPath, "/from/the/variable");
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
}

}  // namespace
