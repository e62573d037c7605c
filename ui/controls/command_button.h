// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace tessaline {

// A push button that also clicks on Enter when focused, whose arrow keys
// move the focus among the controls that share its parent, and whose access
// key clicks at once.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void focusSibling(bool forward);
};

}  // namespace tessaline
