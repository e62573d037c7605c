// SPDX-License-Identifier: MIT
// Picking through the desktop portal, in-process against the real
// xdg-desktop-portal frontend on a session bus of its own, with the stand-in
// desktop behind it (tests/support/portal_backend). Run by portal_tests.sh,
// which starts them and names the stand-in's answer file and log in
// TESSALINE_PORTAL_ANSWER and TESSALINE_PORTAL_LOG.
#include "ui/pick/portal_pick.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <memory>

#include "picker/color_values.h"
#include "tests/support/qt_print.h"
#include "ui/pick/portal_probe.h"
#include "ui/pick/screen_picker.h"

namespace tessaline {
namespace {

using namespace std::chrono_literals;

const QString kFailed = QStringLiteral("The desktop could not pick a colour from the screen");

QString fileText(const char* variable) {
    QFile file(qEnvironmentVariable(variable));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll());
}

// What the stand-in desktop answers to the next pick.
void desktopAnswers(const QString& answer) {
    QFile file(qEnvironmentVariable("TESSALINE_PORTAL_ANSWER"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    file.write(answer.toUtf8() + '\n');
}

// The stand-in's log: one line per call it had.
QStringList desktopLog() {
    return fileText("TESSALINE_PORTAL_LOG").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// How one pick ended.
struct Outcome {
    std::optional<TColor> picked;
    bool cancelled = false;
    std::optional<QString> failed;
    int endings = 0;
};

template <typename Pick>
std::shared_ptr<Outcome> watch(Pick& pick) {
    auto outcome = std::make_shared<Outcome>();
    QObject::connect(&pick, &Pick::picked, [outcome](TColor color) {
        outcome->picked = color;
        ++outcome->endings;
    });
    QObject::connect(&pick, &Pick::cancelled, [outcome] {
        outcome->cancelled = true;
        ++outcome->endings;
    });
    QObject::connect(&pick, &Pick::failed, [outcome](const QString& message) {
        outcome->failed = message;
        ++outcome->endings;
    });
    return outcome;
}

class PortalPickTest : public testing::Test {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("TESSALINE_PORTAL_LOG"))
            GTEST_SKIP() << "run by portal_tests.sh, with the portal it starts";
        ASSERT_TRUE(bus.isConnected());
        PortalProbe probe(bus, 10s);
        QSignalSpy answered(&probe, &PortalProbe::answered);
        probe.ask();
        EXPECT_EQ(probe.state(), PortalProbe::State::Asking);  // it never waits
        ASSERT_TRUE(answered.wait(10000));
        ASSERT_EQ(probe.state(), PortalProbe::State::Available);
        portal = probe.portal();
        logBefore = desktopLog().size();
    }

    // Picks through the portal with the stand-in answering `answer`.
    std::shared_ptr<Outcome> pickAnswered(const QString& answer,
                                          std::chrono::milliseconds patience = 20s) {
        desktopAnswers(answer);
        pick = std::make_unique<PortalPick>(bus, portal, QStringLiteral("x11:1a2b3c"), patience);
        auto outcome = watch(*pick);
        pick->start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome->endings > 0; }, 15000));
        QTest::qWait(50);  // and nothing more comes
        EXPECT_EQ(outcome->endings, 1);
        return outcome;
    }

    QStringList newLog() const { return desktopLog().mid(logBefore); }
    // The picks the desktop was asked for in this test (a request an earlier
    // test closed may still be logged as closed in it).
    QStringList picksAsked() const { return newLog().filter(QRegularExpression("^PickColor ")); }

    QDBusConnection bus = QDBusConnection::sessionBus();
    QString portal;
    qsizetype logBefore = 0;
    std::unique_ptr<PortalPick> pick;
};

TEST_F(PortalPickTest, TheDesktopsColourIsRoundedToTheNearestChannels) {
    const auto outcome = pickAnswered(QStringLiteral("colour 0.5 0.25 1.0"));
    ASSERT_TRUE(outcome->picked);
    EXPECT_EQ(redOf(*outcome->picked), 128);
    EXPECT_EQ(greenOf(*outcome->picked), 64);
    EXPECT_EQ(blueOf(*outcome->picked), 255);
    EXPECT_EQ(HexValueFromColor(*outcome->picked), "#8040FF");
    ASSERT_EQ(picksAsked().size(), 1);
    EXPECT_TRUE(picksAsked().front().endsWith(QStringLiteral(" parent_window=x11:1a2b3c")))
        << picksAsked().front().toStdString();
}

TEST_F(PortalPickTest, ACancelIsACancel) {
    const auto outcome = pickAnswered(QStringLiteral("response 1"));
    EXPECT_TRUE(outcome->cancelled);
}

TEST_F(PortalPickTest, AnyOtherAnswerIsAFailure) {
    for (const char* answer : {"response 2", "response 3", "response 0"}) {
        const auto outcome = pickAnswered(QString::fromLatin1(answer));
        EXPECT_EQ(outcome->failed, kFailed) << answer;  // "response 0" has no colour
    }
}

TEST_F(PortalPickTest, NoAnswerInTimeIsAFailureAndClosesTheRequest) {
    const auto outcome = pickAnswered(QStringLiteral("silent"), 700ms);
    EXPECT_EQ(outcome->failed, QStringLiteral("The desktop did not answer the request to pick a "
                                              "colour from the screen"));
    // The desktop's picker is taken away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return newLog().contains(QStringLiteral("Close")); }, 5000))
        << newLog().join(QLatin1Char('\n')).toStdString();
}

TEST_F(PortalPickTest, AnAbandonedPickClosesTheRequest) {
    desktopAnswers(QStringLiteral("silent"));
    pick = std::make_unique<PortalPick>(bus, portal, QString(), 20s);
    pick->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picksAsked().size() == 1; }, 5000));
    pick.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return newLog().contains(QStringLiteral("Close")); }, 5000))
        << newLog().join(QLatin1Char('\n')).toStdString();
}

// Only the portal's own answer counts: another program that sends a
// Response to the program on the request's path is not believed.
TEST_F(PortalPickTest, AnAnswerFromAnyoneButThePortalIsNotBelieved) {
    desktopAnswers(QStringLiteral("silent"));
    pick = std::make_unique<PortalPick>(bus, portal, QString(), 20s);
    const auto outcome = watch(*pick);
    pick->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picksAsked().size() == 1; }, 5000));
    const auto handle =
        QRegularExpression(QStringLiteral("handle=(\\S+)")).match(picksAsked().front()).captured(1);
    ASSERT_FALSE(handle.isEmpty());

    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                          QStringLiteral("another program"));
    ASSERT_TRUE(other.isConnected());
    QDBusMessage forged = QDBusMessage::createTargetedSignal(
        bus.baseService(), handle, QStringLiteral("org.freedesktop.portal.Request"),
        QStringLiteral("Response"));
    forged << 0u << QVariantMap();
    ASSERT_TRUE(other.send(forged));
    QTest::qWait(500);
    EXPECT_EQ(outcome->endings, 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("another program"));
}

// The choice, on a Wayland display: the portal when it picks.
TEST_F(PortalPickTest, OnWaylandThePickerGoesThroughThePortal) {
    desktopAnswers(QStringLiteral("colour 0 0.5 1"));
    ScreenPicker::Setting wayland;
    wayland.display = ScreenPicker::Display::Wayland;
    ScreenPicker picker(wayland, bus);
    const auto outcome = watch(picker);
    picker.start();
    EXPECT_TRUE(picker.isPicking());
    picker.start();  // one pick at a time
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome->endings > 0; }, 15000));
    ASSERT_TRUE(outcome->picked);
    EXPECT_EQ(HexValueFromColor(*outcome->picked), "#0080FF");
    EXPECT_FALSE(picker.isPicking());
    ASSERT_EQ(picksAsked().size(), 1);
    EXPECT_TRUE(picksAsked().front().endsWith(QStringLiteral(" parent_window=")));  // none natively
}

// A bus where nothing answers for the portal: natively on Wayland there is
// then no way to pick.
TEST_F(PortalPickTest, OnWaylandWithoutAPortalThereIsNoPick) {
    ScreenPicker::Setting wayland;
    wayland.display = ScreenPicker::Display::Wayland;
    ScreenPicker picker(wayland, QDBusConnection(QStringLiteral("never connected")));
    const auto outcome = watch(picker);
    picker.start();
    EXPECT_EQ(outcome->endings, 0);  // never before start() has returned
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome->endings > 0; }, 5000));
    EXPECT_EQ(outcome->failed,
              QStringLiteral("This desktop offers no colour picking from the screen"));
    EXPECT_TRUE(picksAsked().isEmpty());
}

}  // namespace
}  // namespace tessaline
