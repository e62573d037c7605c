// SPDX-License-Identifier: MIT
// The picker reads and writes its texts the same way in every C locale. The
// program's application object takes on the user's locale (Qt sets the C
// library's locale from LC_ALL and LANG), and a locale with a decimal comma
// must change neither the figures it writes ("4.68:1", "APCA Lc 33.0",
// "oklch(…)") nor the colour texts it reads ("rgb(50.5% …)").
#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "picker/color_forms.h"
#include "picker/color_text.h"
#include "picker/contrast.h"

namespace tessaline {
namespace {

// Asked through setlocale, put back at once: glibc's newlocale keeps its copy
// of LOCPATH and never frees it, which the sanitizer pass counts as a leak.
bool hasDecimalComma(const char* name) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, name) == nullptr) return false;
    const bool comma = std::string(std::localeconv()->decimal_point) == ",";
    std::setlocale(LC_NUMERIC, before.c_str());
    return comma;
}

// A locale whose decimal point is a comma: German or French where the
// system has them generated, else one made here by localedef from a
// definition of its own (localedef needs the character maps of Debian's
// locales package), found through LOCPATH.
class CommaLocale {
public:
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
            if (hasDecimalComma(name)) {
                m_name = name;
                return;
            }
        }
        makeOwn();
    }
    ~CommaLocale() {
        if (m_folder.empty()) return;
        ::unsetenv("LOCPATH");
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Empty when none could be had.
    const std::string& name() const { return m_name; }

private:
    void makeOwn() {
        char folder[] = "/tmp/tessaline-comma-locale-XXXXXX";
        if (::mkdtemp(folder) == nullptr) return;
        m_folder = folder;
        const std::string definition = m_folder + "/comma.def";
        std::ofstream(definition) << "LC_NUMERIC\n"
                                     "decimal_point \"<U002C>\"\n"
                                     "thousands_sep \"<U002E>\"\n"
                                     "grouping 3;3\n"
                                     "END LC_NUMERIC\n";
        // -c: the categories it does not define are left out, with a warning.
        const std::string command =
            "localedef -c -i '" + definition + "' '" + m_folder + "/comma' >/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str());
        ::setenv("LOCPATH", m_folder.c_str(), 1);
        if (hasDecimalComma("comma")) m_name = "comma";
    }

    std::string m_name;
    std::string m_folder;
};

// The whole C locale set, as the application object sets it, while it lives.
class GlobalLocale {
public:
    explicit GlobalLocale(const std::string& name)
        : m_set(std::setlocale(LC_ALL, name.c_str()) != nullptr) {}
    ~GlobalLocale() { std::setlocale(LC_ALL, "C"); }
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;
    bool isSet() const { return m_set; }

private:
    bool m_set;
};

std::string shownColor(std::optional<TColor> color) {
    if (!color) return "none";
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(*color));
    return text;
}

struct Case {
    const char* what;
    std::function<std::string()> text;
};

const std::vector<Case> kCases = {
    {"a ratio", [] { return ratioText(4.686); }},
    {"an APCA Lc", [] { return apcaText(33.04); }},
    {"a negative APCA Lc", [] { return apcaText(-68.46); }},
    {"the contrast report", [] { return contrastReport(0, 0x777777); }},
    {"rgb()", [] { return rgbText(0x3366CC); }},
    {"hsl()", [] { return hslText(0x3366CC); }},
    {"oklch()", [] { return oklchText(0x3366CC); }},
    {"read: rgb() in percentages", [] { return shownColor(parseColorText("rgb(50.5% 20% 10%)")); }},
    {"read: hsl() with a fraction",
     [] { return shownColor(parseColorText("hsl(120.5 50% 50%)")); }},
    {"read: oklch()", [] { return shownColor(parseColorText("oklch(0.5 0.1 30)")); }},
    {"read: a comma is no decimal point",
     [] { return shownColor(parseColorText("oklch(0,5 0,1 30)")); }},
};

TEST(LocaleIndependence, ACommaLocaleChangesNoTextThePickerReadsOrWrites) {
    std::vector<std::string> inC;
    for (const Case& c : kCases) inC.push_back(c.text());

    const CommaLocale comma;
    if (comma.name().empty())
        GTEST_SKIP() << "no locale with a decimal comma: none is generated and localedef could "
                        "not make one (scripts/install-deps test installs Debian's locales)";
    const GlobalLocale global(comma.name());
    ASSERT_TRUE(global.isSet()) << comma.name();
    // The locale is in force: the C library writes a comma now.
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5") << comma.name();

    for (std::size_t i = 0; i < kCases.size(); ++i)
        EXPECT_EQ(kCases[i].text(), inC[i]) << kCases[i].what << " in " << comma.name();
}

}  // namespace
}  // namespace tessaline
