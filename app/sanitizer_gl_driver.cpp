// SPDX-License-Identifier: MIT
// Built into the programs of the sanitizer build that run on Wayland, and
// only there. Qt's Wayland plugin opens EGL, which loads Mesa's DRI driver,
// and unloads it again before the program ends; the driver leaves a little
// memory allocated, and by the time LeakSanitizer looks, the leak's frames
// name no module that a suppression could match. Opened here first, never
// to be unloaded, the driver stays mapped to the end: the leak is reported
// in it, and .ci/lsan-suppressions.txt suppresses that one driver's leaks
// while every other leak stays fatal. All of Debian's DRI drivers are one
// file under several names, which the loader knows for one object.
#include <dlfcn.h>

namespace {

const bool kGlDriverKeptLoaded = [] {
    return dlopen(TESSALINE_GL_DRIVER, RTLD_LAZY | RTLD_NODELETE) != nullptr;
}();

}  // namespace
