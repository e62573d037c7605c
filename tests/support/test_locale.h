// SPDX-License-Identifier: MIT
#pragma once

namespace tessaline::test {

// The tests read texts and numbers as the program writes them without a
// language of the user's: in English, in the C locale's forms. A session in
// another language (LANGUAGE, LC_ALL, LANG) is set aside for the process and
// whatever it starts; a test of another language sets that one itself.
void useTheCLocale();

}  // namespace tessaline::test
