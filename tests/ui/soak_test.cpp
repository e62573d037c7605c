// SPDX-License-Identifier: MIT
// A long random session on the real window: keys, clicks, drags, typed and
// pasted texts of every kind. It checks the picker's promises after every
// action and that memory stays flat.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <array>
#include <optional>
#include <random>
#include <string>

#include "picker/color_values.h"
#include "picker/errors.h"
#include "tests/support/qt_print.h"
#include "tests/support/window_controls.h"
#include "ui/controls/qt_color.h"
#include "ui/tfrm_main.h"

namespace tessaline {
namespace {

// AddressSanitizer holds freed memory in quarantine, so resident memory grows
// there by design; LeakSanitizer checks that build for leaks instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryIsMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kResidentMemoryIsMeaningful = false;
#else
constexpr bool kResidentMemoryIsMeaningful = true;
#endif
#else
constexpr bool kResidentMemoryIsMeaningful = true;
#endif

long residentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ')[0].toLong();
    return 0;
}

// The hex text and the colour of three channel values, written out from
// what they are rather than taken from the code under test: "#" and each
// channel's 32 bits in upper-case hexadecimal, two digits at least; the low
// byte of each channel, red in the lowest.
std::string expectedHexText(int red, int green, int blue) {
    return QString::asprintf("#%02X%02X%02X", static_cast<unsigned>(red),
                             static_cast<unsigned>(green), static_cast<unsigned>(blue))
        .toStdString();
}

TColor expectedColor(int red, int green, int blue) {
    return (static_cast<TColor>(red) & 0xFF) | (static_cast<TColor>(green) & 0xFF) << 8 |
           (static_cast<TColor>(blue) & 0xFF) << 16;
}

std::optional<int> valueOf(const ChannelEdit* box) {
    try {
        return ChannelFromText(box->valueText());
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

class Soak {
public:
    explicit Soak(unsigned seed) : m_random(seed) {
        m_window.setErrorReport([this](const std::exception&) { ++m_reports; });
        m_window.show();
        m_window.activateWindow();
        m_channels = {{{ui().sbRed, ui().txtRed},
                       {ui().sbGreen, ui().txtGreen},
                       {ui().sbBlue, ui().txtBlue}}};
    }

    bool waitUntilActive() { return QTest::qWaitForWindowActive(&m_window); }
    int reports() const { return m_reports; }

    // One random user action, then the checks. Returns false on a broken promise.
    void step() {
        const int channel = pick(3);
        const auto& [bar, box] = m_channels[channel];
        const int before[3] = {m_channels[0].first->value(), m_channels[1].first->value(),
                               m_channels[2].first->value()};
        const QString hexBefore = ui().lblHexValue->text();
        const bool barAction = pick(2) == 0;
        if (barAction)
            actOnBar(bar);
        else
            actOnBox(box);

        bool anyBarMoved = false;
        for (int c = 0; c < 3; ++c) {
            ChannelScrollBar* b = m_channels[c].first;
            ASSERT_GE(b->value(), 0);
            ASSERT_LE(b->value(), 255);
            anyBarMoved |= b->value() != before[c];
        }
        if (barAction && bar->value() != before[channel]) {
            ASSERT_EQ(box->text(), QString::number(bar->value()));
        }
        checkHexText(anyBarMoved, hexBefore);
    }

private:
    const test::WindowControls& ui() const { return m_controls; }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void actOnBar(ChannelScrollBar* bar) {
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,
                                       Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown,
                                       Qt::Key_Home,   Qt::Key_End,    Qt::Key_5,
                                       Qt::Key_Escape, Qt::Key_Return};
        const int y = bar->height() / 2;
        switch (pick(3)) {
            case 0:
                bar->setFocus();
                QTest::keyClick(bar, keys[pick(std::size(keys))]);
                break;
            case 1:
                QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(pick(bar->width()), y));
                break;
            default: {
                // Drag the thumb from where it stands to somewhere else.
                const int span = bar->width() - 3 * bar->height();
                const int thumb = bar->height() + bar->height() / 2 + bar->value() * span / 255;
                QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(thumb, y));
                for (int i = pick(4); i >= 0; --i)
                    QTest::mouseMove(bar, QPoint(pick(bar->width() + 40) - 20, y));
                QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(pick(bar->width()), y));
            }
        }
    }

    void actOnBox(ChannelEdit* box) {
        box->setFocus();
        switch (pick(4)) {
            case 0:
                type(box, randomText(1));  // one keystroke: every action is one event
                break;
            case 1:
                QTest::keyClick(box, pick(2) ? Qt::Key_Backspace : Qt::Key_Delete);
                break;
            case 2:
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                [[fallthrough]];
            default:
                QApplication::clipboard()->setText(pick(50) == 0 ? QString(5000, QChar('9'))
                                                                 : randomText(pick(12)));
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
    }

    // QTest::keyClicks knows only ASCII; other characters arrive as text.
    static void type(QWidget* box, const QString& text) {
        for (QChar c : text) {
            if (c.unicode() > ' ' && c.unicode() < 0x7F)
                QTest::keyClick(box, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), {});
        }
    }

    QString randomText(int length) {
        static const QString alphabet = QStringLiteral("0123456789012345$xX-+ aFf\t.\u00e9\u4e2d");
        QString text;
        for (int i = 0; i < length; ++i) text += alphabet[pick(alphabet.size())];
        return text;
    }

    // The hex text names the colour of the boxes whenever it was rewritten,
    // and a bar move with three valid boxes always rewrites it.
    void checkHexText(bool anyBarMoved, const QString& hexBefore) {
        const auto red = valueOf(ui().txtRed), green = valueOf(ui().txtGreen),
                   blue = valueOf(ui().txtBlue);
        const QString hex = ui().lblHexValue->text();
        if (red && green && blue && (anyBarMoved || hex != hexBefore)) {
            ASSERT_EQ(hex.toStdString(), expectedHexText(*red, *green, *blue));
            ASSERT_EQ(fromQColor(ui().txtRGBCol->background()), expectedColor(*red, *green, *blue));
        }
        if (!(red && green && blue)) {
            ASSERT_EQ(hex, hexBefore);
        }
    }

    std::mt19937 m_random;
    TfrmMain m_window;
    test::WindowControls m_controls{m_window};
    std::array<std::pair<ChannelScrollBar*, ChannelEdit*>, 3> m_channels{};
    int m_reports = 0;
};

TEST(Soak, AHundredThousandRandomActionsKeepEveryPromiseInFlatMemory) {
    Soak soak(20261215);
    ASSERT_TRUE(soak.waitUntilActive());
    constexpr int kActions = 100000, kWindow = 10000;
    long early = 0;
    for (int i = 1; i <= kActions; ++i) {
        soak.step();
        if (testing::Test::HasFatalFailure()) FAIL() << "after action " << i;
        if (i == kWindow) early = residentKiB();
    }
    const long late = residentKiB();
    EXPECT_GT(soak.reports(), 0);  // the session did meet invalid texts
    if (kResidentMemoryIsMeaningful) {
        EXPECT_LT(late - early, 4096) << "RSS grew from " << early << " KiB to " << late << " KiB";
    }
}

}  // namespace
}  // namespace tessaline
