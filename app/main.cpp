#include <memory>

#include "app/application.h"
#include "ui/tfrm_main.h"

int main(int argc, char** argv) {
    tessaline::Application app(argc, argv);
    return app.run([] { return std::make_unique<tessaline::TfrmMain>(); });
}
