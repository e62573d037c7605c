#pragma once

#include <QPushButton>

namespace tessaline {

// A push button that also clicks on Enter when focused, and whose arrow keys
// move the focus among the controls that share its parent.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void focusSibling(bool forward);
};

}  // namespace tessaline
