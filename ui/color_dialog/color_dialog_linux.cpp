// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>

#include "ui/color_dialog/color_dialog.h"
#include "ui/color_dialog/monitor_placement.h"
#include "ui/controls/qt_color.h"

namespace tessaline {
namespace {

// Qt's colour dialog reads its custom colours from the settings file that all
// Qt programs share (organisation "QtProject", always the native format) when
// it is first used, and writes them back whenever a dialog is destroyed. This
// program reads and writes no file, so the native format's user and system
// paths are pointed below the null device, where no file can be found and
// none, nor its folder, can be created. This holds for the whole process and
// is done before any colour dialog exists. (On Windows and macOS the native
// format is the registry or the preferences store, which no path redirects.)
void keepQtSettingsOffDisk() {
    static const bool done = [] {
        const QString nowhere = QProcess::nullDevice();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, nowhere);
        return true;
    }();
    static_cast<void>(done);
}

// Slots and Qt. Qt shows an empty slot as white, and its dialog only tells
// the red, green and blue of a slot, so an unset slot and a white one look
// the same to it. An unset slot is therefore offered as white, Qt's own empty
// slot, and on OK every slot whose colour the dialog left as it was offered
// keeps the value it had: unset stays unset and a real white (0x00FFFFFF)
// stays white, round after round. A slot the user changed takes the new
// colour. The one case this can't tell apart, white put into an unset slot,
// stays unset, which Qt shows and picks as white all the same.
QColor offeredColor(std::uint32_t slot) {
    return slot == kUnsetCustomColor ? QColor(Qt::white) : toQColor(slot & 0x00FFFFFFu);
}

std::uint32_t returnedColor(const QColor& shown, std::uint32_t offered) {
    return shown.rgb() == offeredColor(offered).rgb() ? offered : fromQColor(shown);
}

// The owner window's monitor, and the frame the dialog will have there.
void placeOnOwnersMonitor(const QWidget* owner, QColorDialog& dialog) {
    const QWidget* ownerWindow = owner ? owner->window() : nullptr;
    const QScreen* screen = ownerWindow ? ownerWindow->screen() : QGuiApplication::primaryScreen();
    // The same window manager frames the owner, so its frame is the best guess
    // at the dialog's until the dialog has one of its own.
    const QMargins frame = ownerWindow && ownerWindow->windowHandle()
                               ? ownerWindow->windowHandle()->frameMargins()
                               : QMargins();
    dialog.adjustSize();  // the size its layout fixes
    new MonitorPlacement(dialog, screen->geometry(), dialog.size().grownBy(frame));
}

}  // namespace

TColorDialog::TColorDialog(QWidget* owner) : QObject(owner), m_owner(owner) {
    keepQtSettingsOffDisk();
}

bool TColorDialog::runDialog(TColor& color, CustomColorArray& customColors) {
    // Qt's custom slots are shared by all its colour dialogs and change as soon
    // as the user adds a colour, even in a dialog that is then cancelled.
    const CustomColorArray offered = customColors;
    for (int slot = 0; slot < kCustomColorCount; ++slot)
        QColorDialog::setCustomColor(slot, offeredColor(offered[static_cast<std::size_t>(slot)]));

    // Declared first so it runs last, after the dialog is gone, on every way
    // out including an exception.
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    const auto reactivate = qScopeGuard([&previouslyActive] {
        if (previouslyActive) previouslyActive->activateWindow();
    });

    // The owner's destruction would take the dialog along; QPointer notices.
    const QPointer<QColorDialog> dialog = new QColorDialog(m_owner);
    const auto discard = qScopeGuard([&dialog] { delete dialog.data(); });
    // The native (GTK) dialog has no custom colours.
    dialog->setOptions(QColorDialog::DontUseNativeDialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setCurrentColor(toQColor(color));
    placeOnOwnersMonitor(m_owner, *dialog);

    // A loop of our own rather than exec(): an exception leaving exec() leaves
    // the dialog pointing at exec()'s finished loop, which its destruction
    // then uses.
    QEventLoop loop;
    connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog->show();
    loop.exec();
    if (!dialog || dialog->result() != QDialog::Accepted) return false;

    color = fromQColor(dialog->selectedColor());
    for (int slot = 0; slot < kCustomColorCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        customColors[i] = returnedColor(QColorDialog::customColor(slot), offered[i]);
    }
    return true;
}

}  // namespace tessaline
