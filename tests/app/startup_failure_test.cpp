// SPDX-License-Identifier: MIT
// A start that fails: the "Application Error" box and exit code 1. Each case
// runs the start-up in a process of its own (this test program, started
// again with the case's name), whose box is read and closed from inside.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>

#include "app/application.h"
#include "picker/errors.h"
#include "ui/tfrm_main.h"

using tessaline::Application;
using tessaline::TfrmMain;

namespace startup_cases {

// Lies in a named namespace because the box is expected to show the qualified name,
// "startup_cases::ResourceMissing".
struct ResourceMissing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Not inlined, so the address the failure names lies in this function.
TESSALINE_NOINLINE std::unique_ptr<TfrmMain> failingWindow() {
    // The text has no full stop, while the expected box text ends in one, so this case also covers
    // the added ".".
    throw tessaline::EConvertError("'7x' is not a valid integer value");
}

}  // namespace startup_cases

namespace {

using Factory = Application::WindowFactory;

// Factories by case name. A name must be spelled here as in the FailureCase list below, since the
// child looks it up with at(), which throws for an unknown one. The last case returns an empty
// pointer instead of throwing, and run() itself has to turn that into a failure.
const std::map<std::string, Factory>& failures() {
    static const std::map<std::string, Factory> cases{
        {"convert-error", [] { return startup_cases::failingWindow(); }},
        {"std-exception",
         []() -> std::unique_ptr<TfrmMain> {
             throw std::runtime_error("Cannot read the window description");
         }},
        {"own-class-bang",
         []() -> std::unique_ptr<TfrmMain> {
             throw startup_cases::ResourceMissing("No TFRMMAIN resource!");
         }},
        {"ends-in-full-stop",
         []() -> std::unique_ptr<TfrmMain> {
             throw std::runtime_error("The description is damaged.");
         }},
        {"empty-message", []() -> std::unique_ptr<TfrmMain> { throw std::runtime_error(""); }},
        {"after-the-window-was-made",
         []() -> std::unique_ptr<TfrmMain> {
             // The window exists when the throw happens; unwinding destroys it, which the "others"
             // count of 0 checks from outside.
             auto window = std::make_unique<TfrmMain>();
             throw std::runtime_error("Late failure");
         }},
        {"no-window", [] { return std::unique_ptr<TfrmMain>(); }},
    };
    return cases;
}

// The child: starts the picker with a failing window, reports on stdout what
// the box showed, closes the box with OK and exits with run()'s code.
int runFailingStart(int argc, char** argv, const std::string& name) {
    Application app(argc, argv);
    QTimer reader;
    // Polled, because run() does not return while the box is open: the timer still fires in the
    // box's own event loop and can reach it from there.
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, [&reader] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        // Stopped before the report, so that the box is read and clicked once.
        reader.stop();
        int otherWindows = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget != box && widget->isVisible()) ++otherWindows;
        // Base64 keeps the report at one line per key: the text holds a line break between its two
        // sentences, which would otherwise split it in the parent.
        std::printf("title=%s\n", box->windowTitle().toUtf8().toBase64().constData());
        std::printf("text=%s\n", box->text().toUtf8().toBase64().constData());
        std::printf("icon=%d\n", static_cast<int>(box->icon()));
        std::printf("buttons=%d\n", static_cast<int>(box->buttons().size()));
        std::printf("ok=%d\n", box->standardButtons() == QMessageBox::Ok ? 1 : 0);
        std::printf("owner=%d\n", box->parentWidget() != nullptr ? 1 : 0);
        std::printf("modal=%d\n", box->windowModality() == Qt::ApplicationModal ? 1 : 0);
        std::printf("others=%d\n", otherWindows);
        // Flushed before the click, so the report is in the pipe however the process ends
        // afterwards.
        std::fflush(stdout);
        box->button(QMessageBox::Ok)->click();
    });
    reader.start();
    // Never wait for ever: a box that never comes ends the loops it is in.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(99); });
    // Blocks until the click above ends the box, or the 20 s timer ends the loops with 99, a code
    // that no case expects.
    return app.run(failures().at(name));
}

struct Outcome {
    // Stays -1 when the child had to be killed, so the test's check for 1 fails as well.
    int exitCode = -1;
    std::map<std::string, std::string> seen;
};

// Runs one case in a child and parses its "key=value" lines. The argument has to match the prefix
// that main() looks for.
Outcome startFailing(const std::string& name) {
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--failing-start=") + QString::fromStdString(name)});
    child.start();
    Outcome outcome;
    // Longer than the child's own 20 s limit, so a child whose box never comes can end by itself
    // with 99 before it is killed here.
    if (!child.waitForFinished(30000)) {
        child.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed.
        child.waitForFinished();
        ADD_FAILURE() << name << ": still running after 30 s";
        return outcome;
    }
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << name;
    outcome.exitCode = child.exitCode();
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        // Splits at the first "=", so Base64 padding stays in the value: "text=QQ==" gives the key
        // "text" and the value "QQ==". The empty piece after the last line break has no "=" and is
        // skipped.
        const auto equals = line.indexOf('=');
        if (equals < 0) continue;
        QByteArray value = line.mid(equals + 1);
        const std::string key = line.left(equals).toStdString();
        if (key == "title" || key == "text") value = QByteArray::fromBase64(value);
        outcome.seen[key] = value.toStdString();
    }
    return outcome;
}

std::string ownFileName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
}

// What the box must say for one case: the class name as shown, the whole second line with its
// final ".", and whether an address is expected. Where knowsWhere is false the address must be
// eight zeros.
struct FailureCase {
    std::string name;
    std::string className;
    std::string secondLine;
    bool knowsWhere;
};

// Found by googletest through the argument's type; failures then print the case name instead of
// the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class FailedStart : public testing::TestWithParam<FailureCase> {};

TEST_P(FailedStart, ShowsTheApplicationErrorBoxAndExitsWithOne) {
    const FailureCase& c = GetParam();
    const Outcome outcome = startFailing(c.name);
    EXPECT_EQ(outcome.exitCode, 1);
    // Fatal, because at() below would throw on an empty report and hide the real reason.
    ASSERT_EQ(outcome.seen.count("text"), 1u) << "no box was shown";
    const auto& seen = outcome.seen;
    EXPECT_EQ(seen.at("title"), "Application Error");
    EXPECT_EQ(seen.at("icon"), std::to_string(QMessageBox::Critical));
    EXPECT_EQ(seen.at("buttons"), "1");
    EXPECT_EQ(seen.at("ok"), "1");
    EXPECT_EQ(seen.at("owner"), "0");
    EXPECT_EQ(seen.at("modal"), "1");
    EXPECT_EQ(seen.at("others"), "0");  // no half-made window on the screen

    const std::string& text = seen.at("text");
    // Captures class, module, address and second line. The address has eight or more upper-case
    // hex digits, and the dot option lets the last group take in further line breaks.
    const QRegularExpression form(
        QStringLiteral("^Exception (.+) in module (.+) at ([0-9A-F]{8,})\\.\\n(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto match = form.match(QString::fromStdString(text));
    ASSERT_TRUE(match.hasMatch()) << text;
    EXPECT_EQ(match.captured(1).toStdString(), c.className);
    EXPECT_EQ(match.captured(2).toStdString(), ownFileName());
    EXPECT_EQ(match.captured(4).toStdString(), c.secondLine);

    const QString address = match.captured(3);
    if (!c.knowsWhere) {
        EXPECT_EQ(address, QStringLiteral("00000000"));
        return;
    }
    // The address, relative to the module, must lie in the code that raised:
    // ask the binutils' own reader of this program's symbols.
    QProcess lookup;
    // -i: the raising call may sit in code inlined into that function.
    lookup.start(
        QStringLiteral(TESSALINE_ADDR2LINE),
        {QStringLiteral("-f"), QStringLiteral("-i"), QStringLiteral("-C"), QStringLiteral("-e"),
         QCoreApplication::applicationFilePath(), QStringLiteral("0x") + address});
    ASSERT_TRUE(lookup.waitForFinished(30000));
    const QString functions = QString::fromUtf8(lookup.readAllStandardOutput());
    // A search and not a comparison, since the output also holds source positions and, with -i,
    // the functions around an inlined call.
    EXPECT_TRUE(functions.contains(QStringLiteral("startup_cases::failingWindow()")))
        << functions.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedStart,
    testing::Values(
        FailureCase{"convert-error", "EConvertError", "'7x' is not a valid integer value.", true},
        FailureCase{"std-exception", "std::runtime_error", "Cannot read the window description.",
                    false},
        // The start-up box only leaves out the "." after a ".".
        FailureCase{"own-class-bang", "startup_cases::ResourceMissing", "No TFRMMAIN resource!.",
                    false},
        FailureCase{"ends-in-full-stop", "std::runtime_error", "The description is damaged.",
                    false},
        FailureCase{"empty-message", "std::runtime_error", "", false},
        FailureCase{"after-the-window-was-made", "std::runtime_error", "Late failure.", false},
        FailureCase{"no-window", "std::runtime_error", "The main window was not created.", false}),
    [](const testing::TestParamInfo<FailureCase>& info) {
        // Googletest allows letters, digits and underscores in a test name, so "no-window" becomes
        // "no_window" here while the parameter keeps its dash for the child.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return name;
    });

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The boxes' texts are read as written, in English, whatever the
    // session's language; each failing start inherits it.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    constexpr char kChild[] = "--failing-start=";
    if (argc == 2 && std::strncmp(argv[1], kChild, sizeof kChild - 1) == 0)
        return runFailingStart(argc, argv, argv[1] + sizeof kChild - 1);

    QCoreApplication parent(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
