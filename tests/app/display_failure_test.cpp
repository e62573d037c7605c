// SPDX-License-Identifier: MIT
// The one line a start ends with when its displays cannot be used: what Qt
// tried, read from the environment and the command line as the start reads
// them, and who chose it.
#include "app/display_failure.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QtGlobal>
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/process_inputs.h"
#include "ui/language/translations.h"

namespace {

// The environment guards below are built from this list, and each variable the tests set is in it.
// A case that sets another one needs it added here, or its value is not covered by the guard.
constexpr std::array kVariables = {"QT_QPA_PLATFORM", "DISPLAY",
                                   "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                   "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM_PLUGIN_PATH"};
// A fixed list in place of the plugins Qt has on this machine, so the expected lines are the same
// everywhere. Its order shows in the line for an unknown platform. "XCB:nograb" counts as the
// "xcb" in it: neither the case of the letters nor what follows the colon matters.
const std::vector<std::string> kAvailable = {"offscreen", "wayland", "wayland-egl", "xcb"};
const std::string kProgram = "tessaline-color-picker: ";
// Ends the English lines about a display or platform that failed. The line that finds no known
// platform at all goes without it, since a graphical session would not help there.
const std::string kSession = ": the picker needs a graphical session";

struct FailureCase {
    std::string name;
    std::map<std::string, std::string> environment;  // every other one unset
    std::vector<std::string> arguments;              // after the program's name
    // When true, the line leaves out the platform, which the user never named. ChosenX and
    // UsersVariableIsNamed have the same environment and differ only in this, and only the second
    // says with the Qt platform "xcb".
    bool chosenByProgram;
    std::string couldNotOpen;  // the line, without the program's name
    // An empty text skips the check in the test; it does not expect an empty line.
    std::string didNotAnswer;  // "" when the case does not wait
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << c.name;
}

// Options win over variables: with DISPLAY at ":7" and `--display :9`, the line names ":9". A
// Wayland display given by name is looked up in XDG_RUNTIME_DIR, so a missing folder is mentioned,
// but not for an absolute path. With no name, "wayland-0" is the display tried. Two plugins that
// use the same display name it once.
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
private:
    // GoogleTest makes a new fixture object for each case, so this guard is in place before the
    // case's variables are set and goes away when the case ends.
    tessaline::test::EnvironmentGuard m_environment{kVariables};
};

TEST_P(DisplayFailure, NamesWhatWasTried) {
    const FailureCase& c = GetParam();
    // Has to come before platformTries(), which looks at the environment when it is called.
    tessaline::test::setEnvironment(c.environment);
    const tessaline::test::ArgumentVector arguments(c.arguments);

    const tessaline::PlatformTries tries =
        tessaline::platformTries(arguments.argc(), arguments.argv(), c.chosenByProgram);
    // Both lines are built from the same tries, so they must name the same displays and differ
    // only in what went wrong.
    EXPECT_EQ(tessaline::couldNotOpenLine(tries, kAvailable), kProgram + c.couldNotOpen);
    if (!c.didNotAnswer.empty()) {
        // The 5 is the number of seconds that appears in the expected text.
        EXPECT_EQ(tessaline::didNotAnswerLine(tries, 5), kProgram + c.didNotAnswer);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, DisplayFailure, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             // Used in the test's name, as in
                             // Starts/DisplayFailure.NamesWhatWasTried/ChosenX, so names must be
                             // unique and hold only letters, digits and underscores.
                             return info.param.name;
                         });

// The same lines in each shipped language: every piece translated and in
// its place, the names the user gave quoted as the language quotes.
struct TranslatedCase {
    // Serves twice: as the locale asked for and as the exact answer expected from languageInUse().
    const char* language;
    std::string couldNotOpen;  // the dead X display and an unknown platform, asked for
    std::string nothingSet;    // neither DISPLAY nor WAYLAND_DISPLAY
    std::string didNotAnswer;  // two displays the program chose
};

const TranslatedCase kTranslated[] = {
    {"de",
     "konnte das X-Display „:7“ mit der Qt-Plattform „foo;xcb“ nicht öffnen (Qt hat keine "
     "Plattform „foo“): der Farbwähler braucht eine grafische Sitzung",
     "konnte kein Display öffnen (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt): der "
     "Farbwähler braucht eine grafische Sitzung",
     "das X-Display „:7“ oder das Wayland-Display „wayland-0“ (WAYLAND_DISPLAY und "
     "XDG_RUNTIME_DIR sind nicht gesetzt) hat nicht binnen 5 Sekunden geantwortet: der "
     "Farbwähler braucht eine grafische Sitzung"},
    {"fr",
     "impossible d’ouvrir l’affichage X «\u00a0:7\u00a0» avec la plateforme Qt "
     "«\u00a0foo;xcb\u00a0» (Qt n’a pas la plateforme «\u00a0foo\u00a0»)\u00a0: le sélecteur "
     "a besoin d’une session graphique",
     "impossible d’ouvrir un affichage (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)\u00a0: le "
     "sélecteur a besoin d’une session graphique",
     "l’affichage X «\u00a0:7\u00a0» ou l’affichage Wayland «\u00a0wayland-0\u00a0» "
     "(WAYLAND_DISPLAY et XDG_RUNTIME_DIR ne sont pas définis) n’a pas répondu en 5 "
     "secondes\u00a0: le sélecteur a besoin d’une session graphique"},
    {"es",
     "no se pudo abrir la pantalla X «:7» con la plataforma Qt «foo;xcb» (Qt no tiene la "
     "plataforma «foo»): el selector necesita una sesión gráfica",
     "no se pudo abrir ninguna pantalla (no se ha definido ni DISPLAY ni WAYLAND_DISPLAY): el "
     "selector necesita una sesión gráfica",
     "la pantalla X «:7» o la pantalla Wayland «wayland-0» (no se han definido WAYLAND_DISPLAY "
     "ni XDG_RUNTIME_DIR) no respondió en 5 segundos: el selector necesita una sesión gráfica"},
};

// An application object for the language's catalog, as the program has
// once it has chosen its language.
class TranslatedDisplayFailure : public testing::Test {
protected:
    // The language outlives the fixture, so it is set back for the tests that follow, also when an
    // assertion ended the test early. A destructor's body runs before the members go, so the
    // application object still exists here.
    ~TranslatedDisplayFailure() override { tessaline::useLanguage(QLocale::c()); }

private:
    tessaline::test::EnvironmentGuard m_environment{kVariables};
    // QCoreApplication keeps a reference to the count and uses the argument array as long as it
    // lives. These three members therefore stand before it, which makes them first and destroys
    // them last.
    int m_argc = 1;
    char m_name[5] = "test";
    char* m_argv[2] = {m_name, nullptr};
    QCoreApplication m_application{m_argc, m_argv};
};

TEST_F(TranslatedDisplayFailure, EveryPieceOfTheLinesIsInTheLanguage) {
    for (const TranslatedCase& c : kTranslated) {
        // Adds the language to each failure in this round, since the comparisons below do not name
        // it.
        SCOPED_TRACE(c.language);
        tessaline::useLanguage(QLocale(QString::fromLatin1(c.language)));
        // Without the catalog every comparison below would fail too, so the test ends here with
        // the real cause.
        ASSERT_EQ(tessaline::languageInUse(), QString::fromLatin1(c.language));

        tessaline::test::setEnvironment({{"DISPLAY", ":7"}, {"QT_QPA_PLATFORM", "foo;xcb"}});
        // No arguments beside the program's name, so what was tried comes from the environment
        // alone.
        const tessaline::test::ArgumentVector none;
        EXPECT_EQ(tessaline::couldNotOpenLine(
                      tessaline::platformTries(none.argc(), none.argv(), false), kAvailable),
                  kProgram + c.couldNotOpen);
        // Both must go: a display left set would be named as tried, and a platform left set would
        // be named as the user's choice. The guard does not help here, as it lasts for the whole
        // test.
        qunsetenv("DISPLAY");
        qunsetenv("QT_QPA_PLATFORM");
        EXPECT_EQ(tessaline::couldNotOpenLine(
                      tessaline::platformTries(none.argc(), none.argv(), false), kAvailable),
                  kProgram + c.nothingSet);
        // WAYLAND_DISPLAY and XDG_RUNTIME_DIR stay unset, so the line falls back to "wayland-0"
        // and gives both as missing. The true passed below marks the platforms as the program's
        // choice, which keeps them out of the line.
        tessaline::test::setEnvironment({{"DISPLAY", ":7"}, {"QT_QPA_PLATFORM", "xcb;wayland"}});
        EXPECT_EQ(tessaline::didNotAnswerLine(
                      tessaline::platformTries(none.argc(), none.argv(), true), 5),
                  kProgram + c.didNotAnswer);
    }
}

TEST(PlatformTries, KeepThePluginPathTheStartSearches) {
    // This test has no fixture, so it holds a guard of its own, made before the variable is set.
    const tessaline::test::EnvironmentGuard environment(kVariables);
    qputenv("QT_QPA_PLATFORM_PLUGIN_PATH", "/from/the/variable");
    const tessaline::test::ArgumentVector withOption({"-platformpluginpath", "/from/the/option"});
    EXPECT_EQ(tessaline::platformTries(withOption.argc(), withOption.argv(), false).pluginPath,
              "/from/the/option");
    // The variable is still set from above, so the two checks differ only in the option: given, it
    // wins; left out, the variable counts.
    const tessaline::test::ArgumentVector without;
    EXPECT_EQ(tessaline::platformTries(without.argc(), without.argv(), false).pluginPath,
              "/from/the/variable");
}

}  // namespace
