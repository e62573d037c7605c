// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include "picker/color_values.h"

namespace tessaline {

// One pick of a colour from the screen, by one of the ways a desktop offers.
// Once started it ends with exactly one of its three signals, and is then
// done: a new pick is a new object.
class ScreenPick : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;

signals:
    void picked(tessaline::TColor color);
    // The user changed their mind: nothing to report.
    void cancelled();
    // A plain sentence for the user, without a full stop.
    void failed(const QString& message);

public:
    // What a pick reports where the desktop gives the program no way to pick.
    static QString noScreenPicking() {
        return tr("This desktop offers no colour picking from the screen");
    }
};

}  // namespace tessaline
