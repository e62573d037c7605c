// The baseline the picker's start-up is measured against: the same window
// size and the same kinds and numbers of standard controls, built the
// plainest way Qt offers (no Designer form, no layouts, default style, no
// pictures, no handlers). Anything the picker spends beyond this is its own.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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
    addEdit(group, {352, top, 17, 21}, true);
    addEdit(group, {376, top, 41, 21}, false);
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
