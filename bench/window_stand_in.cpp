// Starts the picker's window the way the program does, for measuring it
// before the application shell is built. It has the same title, so the
// start-up timing finds it like the real program.
#include <QApplication>

#include "ui/classic_look.h"
#include "ui/picture_kinds.h"
#include "ui/tfrm_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    applyClassicLook(app);
    // The window description's gradient strips are read while it is built.
    tessaline::registerPictureKinds();
    TfrmMain frmMain;
    frmMain.show();
    return app.exec();
}
