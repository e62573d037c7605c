// SPDX-License-Identifier: MIT
#include "ui/look/readable_palette.h"

#include <QColor>
#include <utility>

#include "picker/contrast.h"
#include "ui/controls/qt_color.h"

namespace tessaline {

// Measures the contrast of each background and text pair in two colour groups and overwrites just
// the text colour of a pair that falls short, working on its own copy, so the caller's palette
// stays as it was.
QPalette withReadableText(QPalette palette) {
    // No role stands in two pairs, so changing one pair's text cannot upset a pair already
    // checked.
    constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kTextOnBackground[] = {
        {QPalette::Window, QPalette::WindowText},
        {QPalette::Base, QPalette::Text},
        {QPalette::Button, QPalette::ButtonText},
        {QPalette::Highlight, QPalette::HighlightedText},
        {QPalette::ToolTipBase, QPalette::ToolTipText},
    };
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto& [background, text] : kTextOnBackground) {
            const QColor behind = palette.color(group, background);
            const QColor written = palette.color(group, text);
            // A ratio of exactly 3.0 passes, and the desktop's own text colour then stays.
            if (contrastRatio(fromQColor(written), fromQColor(behind)) >= kLeastTextContrast)
                continue;
            palette.setColor(group, text, isLight(behind) ? QColor(Qt::black) : QColor(Qt::white));
        }
    }
    return palette;
}

}  // namespace tessaline
