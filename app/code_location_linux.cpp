// SPDX-License-Identifier: MIT
#include <dlfcn.h>

#include "app/error_text.h"

namespace tessaline {

namespace {
// Any function of ours: its module is the program's own.
void anchor() {}
}  // namespace

CodeLocation locateCode(const void* address) {
    Dl_info info{};
    if (address != nullptr && dladdr(address, &info) != 0 && info.dli_fname != nullptr &&
        info.dli_fbase != nullptr) {
        // The distance from the module's load base stays the same from run to run, even when the
        // module is loaded elsewhere each time.
        return {fileNameOf(info.dli_fname), reinterpret_cast<std::uintptr_t>(address) -
                                                reinterpret_cast<std::uintptr_t>(info.dli_fbase)};
    }
    // A null address, or one in no loaded module, is returned as it is, under the name of the
    // program's own module.
    Dl_info own{};
    if (dladdr(reinterpret_cast<const void*>(&anchor), &own) != 0 && own.dli_fname != nullptr)
        return {fileNameOf(own.dli_fname), reinterpret_cast<std::uintptr_t>(address)};
    return {"", reinterpret_cast<std::uintptr_t>(address)};
}

}  // namespace tessaline
