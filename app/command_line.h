// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tessaline {

class Application;
class TfrmMain;

// One of the program's own options: an entry of the table in
// command_line.cpp, with the function that carries it out. It is given as
// --name or, like Qt's own options, -name, or as -letter.
struct OwnOption {
    std::string_view name;
    char letter = 0;           // 0: no one-letter form
    std::string_view summary;  // its line in --help
    // What the option does, instead of the window; exactly one is set, and
    // the run ends with the exit code it returns. Without a display: before
    // any display is opened (--help, --version). With the application: once
    // the application object exists, the display open and the session's end
    // taking the close road.
    int (*withoutDisplay)() = nullptr;
    int (*withApplication)(Application& app) = nullptr;
    // For an option run with the application: a check made before the
    // display opens, whose exit code, if it gives one, ends the run.
    std::optional<int> (*beforeStart)() = nullptr;
};

// An option that Qt 6.4 takes out of argv when the application object is
// made: QCoreApplication's, QGuiApplication's, QApplication's and the X11
// plugin's (the Wayland plugin takes none). Each is given with one dash or
// two; a value follows as the next argument, or, where `attached`, also
// after "=" ("-style=fusion").
struct QtOption {
    std::string_view name;
    std::string_view value;  // what the value is, for --help; "" for none
    bool attached = false;
    bool x11 = false;    // the X11 plugin's, or read only when running on X11
    bool listed = true;  // shown by --help; the unlisted ones Qt ignores
};
std::span<const QtOption> qtOptions();

// The command line, read before the application object exists. It takes
// Qt's own options and the program's; any other argument is refused.
class CommandLine {
public:
    CommandLine(int argc, const char* const* argv);

    // What is done before the start: the refusal of a wrong command line (one
    // line on standard error, exit code 2) or an option that needs no
    // display. Returns the exit code then, else nothing: the run goes on.
    std::optional<int> answerBeforeStart() const;

    // With the application object made: the option asked for, or the window.
    int run(Application& app,
            const std::function<std::unique_ptr<TfrmMain>()>& createMainWindow) const;

    // The program's option given, else null: the first if several, but
    // one that needs no display (--help, --version) before any other.
    const OwnOption* option() const { return m_option; }
    // The line a wrong command line is refused with, else "".
    const std::string& refusal() const { return m_refusal; }

private:
    const OwnOption* m_option = nullptr;
    std::string m_refusal;
};

// The value given to one of Qt's own options, such as "-platform xcb" or the
// X11 plugin's "-display :1"; the last one given, as Qt reads them; null when
// it is not given. The application object takes these out of argv, so
// whatever needs them reads them before it is made.
const char* qtOptionValue(int argc, const char* const* argv, std::string_view name);

// The texts of --help and --version.
std::string helpText();
std::string versionText();

}  // namespace tessaline
