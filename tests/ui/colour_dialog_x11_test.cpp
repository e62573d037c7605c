// Qt's "Pick Screen Color" must keep working with the component on X11: the
// eyedropper helper runs on a private Xvfb server and picks a red window.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

TEST(EyeDropper, PicksTheColourUnderThePointerOnX11) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";

    QProcess server;
    // -displayfd: Xvfb picks a free display and writes its number once ready.
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted());
    QByteArray display;
    while (!display.contains('\n') && server.waitForReadyRead(10000))
        display += server.readAllStandardOutput();
    ASSERT_TRUE(display.contains('\n')) << "Xvfb did not start";

    QTemporaryDir home;  // whatever the desktop libraries write stays in here
    ASSERT_TRUE(home.isValid());
    QProcess picker;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"),
               QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    picker.setProcessEnvironment(env);
    picker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    picker.start(QStringLiteral(TESSALINE_COLOUR_DIALOG_EYEDROPPER), QStringList());
    EXPECT_TRUE(picker.waitForFinished(30000));
    const QString output = QString::fromUtf8(picker.readAllStandardOutput());
    server.terminate();
    server.waitForFinished();

    EXPECT_EQ(picker.exitCode(), 0);
    // Red as the component gives it: 0x00BBGGRR.
    EXPECT_EQ(output.trimmed().toStdString(), "picking 1 confirmed 1 chosen 0000FF");
}

}  // namespace
