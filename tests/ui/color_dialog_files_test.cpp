// SPDX-License-Identifier: MIT
// The program reads and writes no file: a session with the colour dialog, run
// with a home and a configuration folder of its own, leaves both as they were
// and does not read the custom colours that Qt programs share there.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace {

// Every file and folder below `root`, hidden ones included: "a, b/c".
std::string contentsOf(const QString& root) {
    // The entries are relative to `root`, so an empty folder gives an empty string and two
    // listings can be compared whatever the temporary path is. Folders count as well as files: a
    // session that merely created a folder would show up.
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order, and two listings of the same tree must compare equal.
    found.sort();
    return found.join(QStringLiteral(", ")).toStdString();
}

// Qt's custom colours as another Qt program saves them: slot 0 opaque blue.
constexpr char kSharedSettings[] = "[Qt]\ncustomColors\\0=4278190335\n";

// googletest builds a new fixture for each test, so both folders start empty there and are deleted
// with it.
class SettingsFiles : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(config.isValid());
    }

    struct Run {
        int exitCode;
        QString output;
    };

    Run runSession(const QStringList& arguments = {}) {
        QProcess session;
        // The session starts from the test's own environment, so that it still finds its
        // libraries. The names removed next could lead it to a real display, or to XDG folders
        // outside the two watched ones. Without them the data, cache and state folders default to
        // places below HOME, where contentsOf sees them.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        session.setProcessEnvironment(env);
        // Errors go straight to the test's own error stream, which leaves just the printed report
        // in `output`.
        session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        session.start(QStringLiteral(TESSALINE_COLOR_DIALOG_SESSION), arguments);
        // This is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        // After a timeout the exit code means nothing, and this failure is the one to look at.
        EXPECT_TRUE(session.waitForFinished(60000));
        return {session.exitCode(), QString::fromUtf8(session.readAllStandardOutput())};
    }

    QTemporaryDir home;
    QTemporaryDir config;
};

// The leading space of each part lets the result follow "offered #000000" directly, as the session
// prints it. White is what Qt reports for an empty slot.
QString sixteenEmptySlots() {
    QString empty;
    for (int i = 0; i < 16; ++i) empty += QStringLiteral(" #ffffff");
    return empty;
}

TEST_F(SettingsFiles, ASessionLeavesHomeAndConfigurationEmpty) {
    const Run run = runSession();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("offered #000000") + sixteenEmptySlots()))
        << run.output.toStdString();
    EXPECT_EQ(contentsOf(home.path()), "");
    EXPECT_EQ(contentsOf(config.path()), "");
}

TEST_F(SettingsFiles, CustomColorsSavedByOtherQtProgramsAreNeitherReadNorChanged) {
    // Opening a file for writing does not create its folder.
    QDir(home.path()).mkpath(QStringLiteral(".config"));
    // With XDG_CONFIG_HOME set, Qt looks in `config`; the copy under .config covers the default
    // place below HOME.
    const QStringList planted{config.filePath(QStringLiteral("QtProject.conf")),
                              home.filePath(QStringLiteral(".config/QtProject.conf"))};
    for (const QString& path : planted) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kSharedSettings);
    }
    // Taken once the loop has closed the files, so the last write is already in the time.
    const auto written =
        QFileInfo(planted[0]).lastModified().toString(Qt::ISODateWithMs).toStdString();
    const std::string before = contentsOf(home.path()) + " | " + contentsOf(config.path());

    // The planted file is one Qt itself reads when left alone.
    const Run control = runSession({QStringLiteral("--without-component")});
    // 4278190335 is 0xFF0000FF, so a Qt that reads the file prints ff0000ff. Without this control,
    // the white slot expected below could just mean that the file was in the wrong place.
    ASSERT_TRUE(control.output.contains(QStringLiteral("qt holds ff0000ff")))
        << control.output.toStdString();

    const Run run = runSession();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("qt holds ffffffff")))
        << "Qt's saved custom colours were read: " << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("offered #000000") + sixteenEmptySlots()))
        << run.output.toStdString();
    EXPECT_EQ(contentsOf(home.path()) + " | " + contentsOf(config.path()), before);
    for (const QString& path : planted) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), kSharedSettings) << path.toStdString();
    }
    // Equal bytes do not rule out a rewrite with the same content; the time of change does, to the
    // millisecond.
    EXPECT_EQ(QFileInfo(planted[0]).lastModified().toString(Qt::ISODateWithMs).toStdString(),
              written);
}

}  // namespace
