// SPDX-License-Identifier: MIT
#include "ui/transfer/copy_as_menu.h"

#include <QCoreApplication>
#include <QMenu>

#include "picker/color_forms.h"
#include "ui/transfer/color_transfer.h"

namespace tessaline {

// Fills a submenu from colorFormTexts and leaves the copying to copyColorText once an item is
// chosen.
QMenu* addCopyAsMenu(QMenu& menu, std::optional<TColor> color) {
    QMenu* copyAs = menu.addMenu(QCoreApplication::translate("tessaline::CopyAsMenu", "Copy A&s"));
    if (!color) {
        copyAs->setEnabled(false);
        return copyAs;
    }
    for (const std::string& form : colorFormTexts(*color)) {
        const QString text = QString::fromStdString(form);
        // Captured by value, as the item fires after this function returns; the colour goes along
        // because copyColorText(text) alone adds colour data only for a plain "#RRGGBB".
        copyAs->addAction(text, copyAs, [text, color = *color] { copyColorText(text, color); });
    }
    return copyAs;
}

}  // namespace tessaline
