// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>

#include "picker/controls.h"

namespace tessaline {

// A channel's value box, as the channel handlers see it. Qt reports
// textChanged even when a paste or retype leaves the text as it was;
// `change` fires only for a real change. Assistive technology reads it
// through LineEditAccessible.
class ChannelEdit : public QLineEdit, public EditBox {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "EditableText")
public:
    explicit ChannelEdit(QWidget* parent = nullptr);

    // The contract's UTF-8 text; QLineEdit::text() gives the QString.
    std::string valueText() const override;
    void setValueText(const std::string& text) override;

    // Selects the text as Tab does, if Tab brought the focus while a screen
    // reader listened and the text is still waiting for it.
    void finishTabFocus();

signals:
    void change();

protected:
    // The keyboard's own Copy and Paste keys copy and paste the text, as
    // Ctrl+C and Ctrl+V do; Qt's line edit knows only the latter.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void noteText(const QString& text);

    QString m_reported;
    bool m_selectionHeld = false;
};

}  // namespace tessaline
