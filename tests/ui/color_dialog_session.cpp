// SPDX-License-Identifier: MIT
// A short session with the colour dialog component, run by the files test in
// a home of its own: three openings (confirmed, cancelled, confirmed) that
// choose colours and add custom colours, then the program ends. It prints
// the first custom slot that Qt holds once the component exists, before any
// opening ("qt holds <argb>"), and what the first opening offered ("offered
// <current> <16 custom slots>"). With --without-component it prints only
// what Qt holds when no component exists, which shows that a planted settings
// file is one Qt would read.
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "ui/color_dialog/color_dialog.h"

namespace {

void clickButton(QColorDialog& dialog, QDialogButtonBox::StandardButton which) {
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

void addToCustomColors(QColorDialog& dialog, const QColor& color) {
    dialog.setCurrentColor(color);
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&Add to Custom Colors")) button->click();
}

bool execute(tessaline::TColorDialog& dlgColor, const std::function<void(QColorDialog&)>& drive) {
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget()))
            drive(*dialog);
    });
    return dlgColor.Execute();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto printQtHolds = [] { std::printf("qt holds %08x\n", QColorDialog::customColor(0).rgb()); };
    if (app.arguments().contains(QStringLiteral("--without-component"))) {
        printQtHolds();
        return 0;
    }

    QWidget owner;
    owner.show();
    auto* dlgColor = new tessaline::TColorDialog(&owner);
    printQtHolds();

    const bool first = execute(*dlgColor, [](QColorDialog& dialog) {
        std::printf("offered %s", qPrintable(dialog.currentColor().name()));
        for (int slot = 0; slot < QColorDialog::customCount(); ++slot)
            std::printf(" %s", qPrintable(QColorDialog::customColor(slot).name()));
        std::printf("\n");
        addToCustomColors(dialog, QColor(0x11, 0x22, 0x33));
        addToCustomColors(dialog, QColor(0x44, 0x55, 0x66));
        dialog.setCurrentColor(QColor(0x77, 0x88, 0x99));
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    const bool second = execute(*dlgColor, [](QColorDialog& dialog) {
        addToCustomColors(dialog, QColor(0xAA, 0xBB, 0xCC));
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    const bool third = execute(*dlgColor, [](QColorDialog& dialog) {
        addToCustomColors(dialog, QColor(0xDD, 0xEE, 0xFF));
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    std::printf("answers %d %d %d colour %06X\n", first, second, third, dlgColor->Color());
    return first && !second && third ? 0 : 1;
}
