// The program's start (app/main.cpp) with the one step it still misses: the
// picture kinds are registered before the window description is read, so the
// gradient strips load instead of ending the start with "unknown picture kind
// 'TJPEGImage'". Once the program registers them itself, measure the program
// and drop this (bench/run --stand-in chooses it meanwhile).
#include <memory>

#include "app/application.h"
#include "ui/picture_kinds.h"
#include "ui/tfrm_main.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    tessaline::registerPictureKinds();
    return app.run([] { return std::make_unique<TfrmMain>(); });
}
