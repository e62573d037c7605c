// SPDX-License-Identifier: MIT
#include <windows.h>

#include <string>

#include "app/error_text.h"

namespace tessaline {

namespace {

// The module's file name, without its folders, in UTF-8.
std::string moduleFileName(HMODULE module) {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    // A result equal to the buffer's size means the path was cut off, so the buffer doubles (260,
    // 520, 1040, ...) until the path fits or the size has reached 32768.
    while ((length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()))) ==
               path.size() &&
           path.size() < 32768)
        path.resize(path.size() * 2);
    if (length == 0) return {};
    path.resize(length);
    // This first call only measures. As the length is passed explicitly, no ending zero is
    // counted.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()),
                                          nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), utf8.data(), bytes,
                        nullptr, nullptr);
    return fileNameOf(utf8);
}

}  // namespace

CodeLocation locateCode(const void* address) {
    HMODULE module = nullptr;
    // With these flags the second argument is an address inside the module, not a name, and no
    // reference is added that would have to be released.
    constexpr DWORD kFromAddress =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (address != nullptr &&
        GetModuleHandleExW(kFromAddress, static_cast<LPCWSTR>(address), &module) != 0) {
        // A module's handle is its load base, so the difference is the offset within the module.
        return {moduleFileName(module), reinterpret_cast<std::uintptr_t>(address) -
                                            reinterpret_cast<std::uintptr_t>(module)};
    }
    return {moduleFileName(GetModuleHandleW(nullptr)), reinterpret_cast<std::uintptr_t>(address)};
}

}  // namespace tessaline
