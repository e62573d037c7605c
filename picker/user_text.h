// SPDX-License-Identifier: MIT
#pragma once

// The picker's texts for the user are written in English and given to ui/
// as they are; ui/ shows them in the user's language. TESSALINE_TEXT marks
// such a text for Qt's lupdate, which collects it into the catalogs under
// its context (the build tells lupdate that it spells QT_TRANSLATE_NOOP).
// It changes nothing: the picker itself knows no Qt.
#define TESSALINE_TEXT(context, text) text
