// SPDX-License-Identifier: MIT
// The baseline the picker is measured against: the same window size and the
// same kinds and numbers of standard controls, built the plainest way Qt
// offers (no Designer form, no layouts, default style, no pictures). Anything
// the picker spends beyond this is its own.
//
// For the interaction timings it does, as plainly, what the picker's user
// sees happen: the bars take the keyboard focus, Choose opens Qt's colour
// dialog, and a value box whose text is no number shows Qt's message box.
// Nothing else is handled: a bar step repaints only the bar.
#include <QApplication>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

namespace {

QLineEdit* addEdit(QWidget* parent, const QRect& place, bool swatch) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(place);
    if (swatch) {
        edit->setReadOnly(true);
    } else {
        edit->setText(QStringLiteral("0"));
    }
    return edit;
}

void addChannel(QWidget* group, int top) {
    auto* bar = new QScrollBar(Qt::Horizontal, group);
    bar->setGeometry(8, top, 337, 16);
    bar->setRange(0, 255);
    bar->setFocusPolicy(Qt::StrongFocus);
    addEdit(group, {352, top, 17, 21}, true);
    QLineEdit* value = addEdit(group, {376, top, 41, 21}, false);
    QObject::connect(value, &QLineEdit::textEdited, value, [value](const QString& text) {
        bool number = false;
        text.toInt(&number);
        if (!number)
            QMessageBox::critical(value->window(), QStringLiteral("Invalid value"),
                                  QStringLiteral("'%1' is not a number.").arg(text));
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tessaline Bench Minimal Window"));
    window.setFixedSize(438, 207);

    auto* picker = new QGroupBox(QStringLiteral("RGB Picker"), &window);
    picker->setGeometry(8, 8, 425, 137);
    for (int top : {16, 48, 80}) addChannel(picker, top);
    addEdit(picker, {8, 112, 409, 21}, true);

    auto* palette = new QGroupBox(QStringLiteral("Windows Palette"), &window);
    palette->setGeometry(8, 152, 185, 49);
    auto* choose = new QPushButton(QStringLiteral("&Choose"), palette);
    choose->setGeometry(8, 16, 97, 25);
    QObject::connect(choose, &QPushButton::clicked, &window, [&window] {
        QColorDialog::getColor(Qt::black, &window, QString(), QColorDialog::DontUseNativeDialog);
    });
    addEdit(palette, {112, 16, 65, 21}, true);

    auto* hex = new QGroupBox(QStringLiteral("Hex Value"), &window);
    hex->setGeometry(200, 152, 129, 49);
    auto* hexText = new QLabel(QStringLiteral("#000000"), hex);
    hexText->setGeometry(8, 16, 113, 17);

    auto* exitButton = new QPushButton(QStringLiteral("E&xit"), &window);
    exitButton->setGeometry(336, 176, 97, 25);
    QObject::connect(exitButton, &QPushButton::clicked, &window, &QWidget::close);

    window.show();
    return app.exec();
}
