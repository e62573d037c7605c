// SPDX-License-Identifier: MIT
// Shift+F10 opens the focused control's context menu, as the Menu key does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <optional>

#include "tests/support/qt_print.h"
#include "tests/support/window_fixture.h"

namespace tessaline {
namespace {

// What a menu offers and where it opened.
struct OpenedMenu {
    QStringList actions;
    QPoint place;
};

// Runs `open` and gives the context menu it opened, if any, closing it.
std::optional<OpenedMenu> menuOpenedBy(const std::function<void()>& open) {
    std::optional<OpenedMenu> opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || opened) return;
        OpenedMenu seen{{}, menu->pos()};
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) seen.actions << action->text().section('\t', 0, 0);
        opened = seen;
        menu->close();
    });
    poll.start(10);
    open();  // a modal menu returns once closed
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    return opened;
}

// The menu the Menu key opens: Qt gives the window a context-menu event from
// the keyboard, which it hands to the focused control.
std::optional<OpenedMenu> menuOfMenuKey(QWidget& window) {
    return menuOpenedBy([&] {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(window.windowHandle(), &event);
    });
}

class KeyboardMenuTest : public test::WindowFixture {
protected:
    // A closed menu gives the window back its activation when the platform
    // says so, which a slow build can outrun.
    void focusOn(QWidget* control) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
    }
};

TEST_F(KeyboardMenuTest, ShiftF10OpensTheMenuTheMenuKeyOpens) {
    for (QWidget* control :
         {static_cast<QWidget*>(ui().txtRGBCol), static_cast<QWidget*>(ui().txtWinPalCol),
          static_cast<QWidget*>(ui().txtGreen), static_cast<QWidget*>(ui().sbBlue)}) {
        const std::string name = control->objectName().toStdString();
        focusOn(control);
        const auto expected = menuOfMenuKey(window);
        ASSERT_TRUE(expected) << name << ": no menu for the Menu key";
        focusOn(control);
        const auto opened =
            menuOpenedBy([&] { QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier); });
        ASSERT_TRUE(opened) << name << ": no menu for Shift+F10";
        EXPECT_EQ(opened->actions, expected->actions) << name;
        EXPECT_EQ(opened->place, expected->place) << name;
    }
    // The swatch's own menu, at the swatch.
    focusOn(ui().txtRGBCol);
    const auto swatchMenu =
        menuOpenedBy([&] { QTest::keyClick(ui().txtRGBCol, Qt::Key_F10, Qt::ShiftModifier); });
    ASSERT_TRUE(swatchMenu);
    EXPECT_EQ(swatchMenu->actions.value(0), "Copy #000000");
    const QRect swatch(ui().txtRGBCol->mapToGlobal(QPoint(0, 0)), ui().txtRGBCol->size());
    EXPECT_TRUE(swatch.contains(swatchMenu->place));
}

TEST_F(KeyboardMenuTest, F10AloneOpensNoMenu) {
    focusOn(ui().txtRGBCol);
    EXPECT_FALSE(menuOpenedBy([&] { QTest::keyClick(ui().txtRGBCol, Qt::Key_F10); }));
}

}  // namespace
}  // namespace tessaline
