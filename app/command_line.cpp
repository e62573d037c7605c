// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "app/application.h"
#include "app/pick_command.h"
#include "app/session_end.h"
#include "app/version.h"
#include "picker/ascii_text.h"
#include "ui/language/translations.h"
#include "ui/tfrm_main.h"

namespace tessaline {

namespace {

constexpr std::string_view kProgram = "tessaline-color-picker";
// Must stay equal to the context written out in each QT_TRANSLATE_NOOP below: the texts are
// collected under that literal and looked up under this one, and a mismatch would leave them in
// English.
constexpr const char* kContext = "tessaline::CommandLine";

// A text of the command line in the user's language.
std::string said(const char* text) {
    return translatedUtf8(kContext, text);
}

// The same with its "%1" filled in.
std::string said(const char* text, std::string_view argument) {
    // The size is passed along because a string_view need not end in a zero byte.
    return translatedText(kContext, text)
        .arg(QString::fromUtf8(argument.data(), qsizetype(argument.size())))
        .toStdString();
}

// ---- the program's own options --------------------------------------------------

int showHelp() {
    std::fputs(helpText().c_str(), stdout);
    // Output to a file or pipe may sit in the buffer until now, so the flush is where a failed
    // write shows and turns the exit code into 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int showVersion() {
    std::fputs(versionText().c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// To add an option: one entry here and the function it names.
constexpr std::array kOwnOptions = {
    OwnOption{"help", 'h', QT_TRANSLATE_NOOP("tessaline::CommandLine", "show this help and end"),
              &showHelp, nullptr},
    OwnOption{"version", 'v',
              QT_TRANSLATE_NOOP("tessaline::CommandLine", "show the version and end"), &showVersion,
              nullptr},
    OwnOption{"pick", 0,
              QT_TRANSLATE_NOOP("tessaline::CommandLine",
                                "pick a colour from the screen, print it as #RRGGBB and end"),
              nullptr, &runPickCommand, &refusePickBeforeStart},
};

// ---- Qt's options ----------------------------------------------------------------

// Checked against Qt itself by tests/app/qt_options_test.cpp.
constexpr std::array kQtOptions = {
    QtOption{"platform", "NAME"},
    QtOption{"platformpluginpath", "PATH"},
    QtOption{"platformtheme", "NAME"},
    QtOption{"plugin", "NAME"},
    QtOption{"qwindowgeometry", "GEOMETRY"},
    QtOption{"qwindowicon", "ICON"},
    QtOption{"qwindowtitle", "TITLE"},
    QtOption{"reverse", ""},
    QtOption{"session", "ID"},
    QtOption{"style", "STYLE", true},
    QtOption{"stylesheet", "FILE", true},
    QtOption{"widgetcount", ""},
    QtOption{"testability", ""},
    QtOption{"qmljsdebugger", "ARGUMENTS", true},
    QtOption{"qdebug", "", false, false, false},
    QtOption{"qdevel", "", false, false, false},
    QtOption{"display", "DISPLAY", false, true},
    QtOption{"geometry", "GEOMETRY", false, true},
    QtOption{"title", "TITLE", false, true},
    QtOption{"icon", "ICON", false, true},
    QtOption{"name", "NAME", false, true},
    QtOption{"visual", "ID", false, true},
    QtOption{"nograb", "", false, true},
    QtOption{"dograb", "", false, true},
};

// An argument without its one or two leading dashes, and any "=value".
struct Spelling {
    // Both views point into the argument they were cut from, so a Spelling must not outlive it.
    std::string_view name;
    std::optional<std::string_view> attachedValue;
    bool twoDashes = false;
};

// "-style=fusion" gives the name "style", the value "fusion" and twoDashes false. Only the first
// '=' splits, so a value may contain more of them. A lone "-" or "--" and anything without a dash
// is no option and gives nothing.
std::optional<Spelling> spellingOf(std::string_view argument) {
    if (!argument.starts_with('-') || argument == "-" || argument == "--") return std::nullopt;
    Spelling spelling;
    spelling.twoDashes = argument.starts_with("--");
    argument.remove_prefix(spelling.twoDashes ? 2 : 1);
    const std::size_t equals = argument.find('=');
    if (equals != std::string_view::npos) {
        spelling.attachedValue = argument.substr(equals + 1);
        argument = argument.substr(0, equals);
    }
    spelling.name = argument;
    return spelling;
}

}  // namespace

std::span<const QtOption> qtOptions() {
    return kQtOptions;
}

namespace {

const QtOption* qtOptionNamed(std::string_view name) {
    for (const QtOption& option : kQtOptions)
        if (option.name == name) return &option;
    return nullptr;
}

// None of the program's options takes a value, so "--help=x" matches nothing here. The letter form
// needs a single dash: "-h" is help, "--h" is not.
const OwnOption* ownOptionSpelled(const Spelling& spelling) {
    if (spelling.attachedValue) return nullptr;
    for (const OwnOption& option : kOwnOptions) {
        if (spelling.name == option.name) return &option;
        if (!spelling.twoDashes && option.letter != 0 && spelling.name.size() == 1 &&
            spelling.name[0] == option.letter)
            return &option;
    }
    return nullptr;
}

// As the error box quotes a text: a line feed or an escape sequence in an
// argument is shown, not sent to the terminal.
std::string quoted(std::string_view text) {
    std::string line = "'";
    line += printableAscii(text);
    line += '\'';
    return line;
}

// The macro only marks the text for the catalogs and leaves it in English; said() translates it
// when it is used.
constexpr const char* kUnexpectedArgument =
    QT_TRANSLATE_NOOP("tessaline::CommandLine", "unexpected argument %1");

std::string refusalLine(std::string_view problem) {
    return std::string(kProgram) + ": " + std::string(problem) + " " +
           said(QT_TRANSLATE_NOOP("tessaline::CommandLine", "(%1 --help lists the options)"),
                kProgram);
}

// Reads the arguments as Qt and the program will: calls `seen` for each of
// Qt's options given with its value (null for none), `own` for each of the
// program's, and returns the refusal of the first argument that is neither.
template <typename QtSeen, typename OwnSeen>
std::string readArguments(int argc, const char* const* argv, QtSeen seen, OwnSeen own) {
    // The constructor and qtOptionValue both read through this function, so they agree on which
    // argument is an option and which is a value. After "--" any further argument is refused, even
    // one spelled like an option.
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded) return refusalLine(said(kUnexpectedArgument, quoted(argument)));
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::optional<Spelling> spelling = spellingOf(argument);
        if (!spelling) return refusalLine(said(kUnexpectedArgument, quoted(argument)));
        // The program's own options are looked up first, so they would win over a Qt option of the
        // same name.
        if (const OwnOption* option = ownOptionSpelled(*spelling)) {
            own(*option);
            continue;
        }
        const QtOption* option = qtOptionNamed(spelling->name);
        // "=value" is accepted only where the table says `attached`: "-style=fusion" passes,
        // "-platform=xcb" is refused as unknown.
        if (option == nullptr || (spelling->attachedValue && !option->attached))
            return refusalLine(
                said(QT_TRANSLATE_NOOP("tessaline::CommandLine", "unknown option %1"),
                     quoted(argument)));
        if (option->value.empty()) {
            seen(*option, nullptr);
        } else if (spelling->attachedValue) {
            // Points at the value inside argv itself, so it ends in a zero byte and lives as long
            // as argv: in "-style=fusion" that is 13 - 6 = 7 characters in.
            seen(*option, argv[i] + (argument.size() - spelling->attachedValue->size()));
        } else if (i + 1 < argc) {
            // The next argument is consumed whatever it looks like: in "-platform --help" the
            // value is "--help" and no help is shown.
            seen(*option, argv[++i]);
        } else {
            return refusalLine(
                said(QT_TRANSLATE_NOOP("tessaline::CommandLine", "the option %1 needs a value"),
                     quoted(argument)));
        }
    }
    return {};
}

// Joins the items with commas and breaks lines at 78 columns, indent included. A line of 70 cannot
// take an item of 8 with its comma, since 70 + 1 + 8 = 79. An item too long for any line still
// gets one to itself, because a line is only broken once it holds something.
std::string wrapped(const std::vector<std::string>& items, std::string_view indent) {
    constexpr std::size_t kWidth = 78;
    std::string text;
    std::string line(indent);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string item = items[i] + (i + 1 < items.size() ? "," : "");
        if (line.size() > indent.size() && line.size() + 1 + item.size() > kWidth) {
            text += line + "\n";
            line = std::string(indent);
        }
        if (line.size() > indent.size()) line += " ";
        line += item;
    }
    return text + line + "\n";
}

std::vector<std::string> listedQtOptions(bool x11) {
    std::vector<std::string> items;
    for (const QtOption& option : kQtOptions) {
        if (!option.listed || option.x11 != x11) continue;
        std::string item = "-";
        item += option.name;
        if (!option.value.empty()) {
            item += ' ';
            item += option.value;
        }
        items.push_back(item);
    }
    return items;
}

}  // namespace

CommandLine::CommandLine(int argc, const char* const* argv) {
    m_refusal = readArguments(
        argc, argv, [](const QtOption&, const char*) {},
        [this](const OwnOption& option) {
            // The first given, except that --help and --version, which need
            // no display, answer whatever else is asked.
            const bool answersAtOnce = option.withoutDisplay != nullptr;
            // "--pick --version" ends with version, while "--version --help" keeps version. The
            // pointer stays valid because it refers to the constant table.
            if (m_option == nullptr || (answersAtOnce && m_option->withoutDisplay == nullptr))
                m_option = &option;
        });
    // Options read before the faulty argument were already recorded; dropping them ensures that a
    // refused command line never also carries an option.
    if (!m_refusal.empty()) m_option = nullptr;
}

// To be called before the application object is made. The refusal comes first, then an option that
// needs no display, then the check of one that does; if that check gives nothing, run() carries
// the option out.
std::optional<int> CommandLine::answerBeforeStart() const {
    if (!m_refusal.empty()) {
        std::fprintf(stderr, "%s\n", m_refusal.c_str());
        return 2;
    }
    if (m_option != nullptr && m_option->withoutDisplay != nullptr)
        return m_option->withoutDisplay();
    if (m_option != nullptr && m_option->beforeStart != nullptr) return m_option->beforeStart();
    return std::nullopt;
}

int CommandLine::run(Application& app,
                     const std::function<std::unique_ptr<TfrmMain>()>& createMainWindow) const {
    // An option without withApplication would open the window here, so the caller must first have
    // ended the run on any exit code from answerBeforeStart().
    if (m_option == nullptr || m_option->withApplication == nullptr)
        return app.run(createMainWindow);
    // Lives until the option's function has returned. Application::run makes its own, so the
    // window's branch above must not have one as well.
    const SessionEnd sessionEnd;
    return m_option->withApplication(app);
}

const char* qtOptionValue(int argc, const char* const* argv, std::string_view name) {
    const char* value = nullptr;
    // Later values overwrite earlier ones: "-platform xcb -platform wayland" gives "wayland".
    // Reading stops at the first refused argument; the values found before it still count, and the
    // refusal text is dropped here. The result points into argv.
    readArguments(
        argc, argv,
        [&](const QtOption& option, const char* given) {
            if (option.name == name) value = given;
        },
        [](const OwnOption&) {});
    return value;
}

std::string helpText() {
    std::string text =
        said(QT_TRANSLATE_NOOP("tessaline::CommandLine", "Usage: %1 [OPTION]..."), kProgram) + "\n";
    text += said(QT_TRANSLATE_NOOP("tessaline::CommandLine",
                                   "Compose a colour from its red, green and blue channels.")) +
            "\n\n";
    text += said(QT_TRANSLATE_NOOP("tessaline::CommandLine", "Options:")) + "\n";
    for (const OwnOption& option : kOwnOptions) {
        std::string spelled = "  ";
        spelled += option.letter != 0 ? std::string("-") + option.letter + ", " : "    ";
        spelled += "--" + std::string(option.name);
        // Summaries start at column 20, or two spaces after a longer spelling: "  -h, --help" has
        // 12 characters and is padded to 20.
        spelled.resize(std::max<std::size_t>(spelled.size() + 2, 20), ' ');
        // The copy supplies the ending zero that said() needs and a string_view does not promise.
        text += spelled + said(std::string(option.summary).c_str()) + "\n";
    }
    text += '\n';
    text +=
        said(QT_TRANSLATE_NOOP("tessaline::CommandLine", "Qt's options, with one dash or two:"));
    text += '\n';
    text += wrapped(listedQtOptions(false), "  ");
    text += said(QT_TRANSLATE_NOOP("tessaline::CommandLine", "and on X11:")) + "\n";
    text += wrapped(listedQtOptions(true), "  ");
    return text;
}

std::string versionText() {
    return std::string(kProgram) + " " + TESSALINE_VERSION + "\n";
}

}  // namespace tessaline
