// SPDX-License-Identifier: MIT
// The colour dialog on a real X11 server (a private Xvfb): Qt's "Pick Screen
// Color" keeps working with the component, and under a window manager
// (openbox), whose frame is known only once the dialog is shown, the dialog's
// frame still ends up centred on the monitor with a third of the free height
// above it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

class OnX11 : public testing::Test {
protected:
    void SetUp() override {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(home.isValid());
        // -displayfd: Xvfb picks a free display and writes its number once ready.
        server.start(
            xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
        ASSERT_TRUE(server.waitForStarted());
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(10000))
            number += server.readAllStandardOutput();
        ASSERT_TRUE(number.contains('\n')) << "Xvfb did not start";

        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"),
                   QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Whatever the desktop libraries write stays in here.
        env.insert(QStringLiteral("HOME"), home.path());
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    }

    void TearDown() override {
        for (QProcess* process : {&windowManager, &server}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    bool startWindowManager() {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty()) return false;
        windowManager.setProcessEnvironment(env);
        windowManager.start(openbox, QStringList());
        return windowManager.waitForStarted();
    }

    QString runSession(const QStringList& arguments) {
        QProcess session;
        session.setProcessEnvironment(env);
        session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        session.start(QStringLiteral(TESSALINE_COLOR_DIALOG_X11_SESSION), arguments);
        EXPECT_TRUE(session.waitForFinished(40000));
        EXPECT_EQ(session.exitCode(), 0);
        return QString::fromUtf8(session.readAllStandardOutput());
    }

    QTemporaryDir home;
    QProcess server;
    QProcess windowManager;
    QProcessEnvironment env;
};

TEST_F(OnX11, PickScreenColorPicksTheColorUnderThePointer) {
    const QString output = runSession({});
    // Red as the component gives it: 0x00BBGGRR.
    EXPECT_TRUE(output.contains(QStringLiteral("picking 1 confirmed 1 chosen 0000FF")))
        << output.toStdString();
}

TEST_F(OnX11, AWindowManagersFrameIsCentredOnTheMonitor) {
    if (!startWindowManager()) GTEST_SKIP() << "openbox is not installed";
    const QString output = runSession({QStringLiteral("--managed")});
    const auto match =
        QRegularExpression(
            QStringLiteral(
                R"(frame (-?\d+),(-?\d+) (\d+)x(\d+) client (\d+)x(\d+) expected (-?\d+),(-?\d+))"))
            .match(output);
    ASSERT_TRUE(match.hasMatch()) << output.toStdString();
    EXPECT_NE(match.captured(4), match.captured(6)) << "the window manager framed the dialog";
    EXPECT_EQ(match.captured(1), match.captured(7)) << output.toStdString();
    EXPECT_EQ(match.captured(2), match.captured(8)) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("chosen 0000FF"))) << output.toStdString();
}

}  // namespace
