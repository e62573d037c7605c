// SPDX-License-Identifier: MIT
// The program's list of Qt's own options, checked against Qt: for every
// spelling the list allows, a real application object on the X11 platform
// takes the option and its value out of argv, as the program expects; the
// program's own options and an unknown one it leaves alone. Each start runs
// in a process of its own (this program, started again), on the X display
// the test is given (with_x_display.sh).
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

constexpr char kChild[] = "--qt-takes";

// A value each option accepts without failing the start.
std::string sampleValue(std::string_view option) {
    static const std::map<std::string_view, std::string> values = {
        {"platform", "xcb"},         {"display", qEnvironmentVariable("DISPLAY").toStdString()},
        {"style", "fusion"},         {"visual", "33"},
        {"qmljsdebugger", "port:1"},
    };
    const auto found = values.find(option);
    return found != values.end() ? found->second : "x";
}

// What the application object leaves of the arguments after the program's
// name, one per line.
QString leftByQt(const QStringList& arguments) {
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(QStringList{QString::fromLatin1(kChild)} + arguments);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start();
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        return QStringLiteral("(still running)");
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QStringLiteral("(the start failed: ") +
               QString::fromLocal8Bit(child.readAllStandardError()) + ")";
    return QString::fromLocal8Bit(child.readAllStandardOutput());
}

std::vector<QStringList> spellingsOf(const tessaline::QtOption& option) {
    const QString name = QString::fromLatin1(option.name.data(), option.name.size());
    const QString value = QString::fromStdString(sampleValue(option.name));
    std::vector<QStringList> spellings;
    for (const QString& dashes : {QStringLiteral("-"), QStringLiteral("--")}) {
        if (option.value.empty()) {
            spellings.push_back({dashes + name});
            continue;
        }
        spellings.push_back({dashes + name, value});
        if (option.attached) spellings.push_back({dashes + name + "=" + value});
    }
    return spellings;
}

TEST(QtOptions, QtTakesEveryOptionOfTheList) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "run with with_x_display.sh";
    for (const tessaline::QtOption& option : tessaline::qtOptions())
        for (const QStringList& spelling : spellingsOf(option))
            EXPECT_EQ(leftByQt(spelling).toStdString(), "") << spelling.join(' ').toStdString();
}

TEST(QtOptions, QtLeavesTheProgramsOwnAndUnknownOnes) {
    for (const char* argument : {"--help", "-h", "--version", "-v", "--colour", "-platform=xcb"})
        EXPECT_EQ(leftByQt({QString::fromLatin1(argument)}).toStdString(),
                  std::string(argument) + "\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], kChild) == 0) {
        // The child: the marker goes, the rest is the command line to try.
        std::vector<char*> arguments = {argv[0]};
        for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
        int count = static_cast<int>(arguments.size());
        arguments.push_back(nullptr);
        qputenv("QT_QPA_PLATFORM", "xcb");
        const QApplication app(count, arguments.data());
        for (int i = 1; i < count; ++i) std::printf("%s\n", arguments[static_cast<std::size_t>(i)]);
        return 0;
    }
    QCoreApplication parent(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
