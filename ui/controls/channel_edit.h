// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>

#include "picker/controls.h"

namespace tessaline {

// A channel's value box, as the channel handlers see it. Qt reports
// textChanged even when a paste or retype leaves the text as it was;
// `change` fires only for a real change.
class ChannelEdit : public QLineEdit, public EditBox {
    Q_OBJECT
public:
    explicit ChannelEdit(QWidget* parent = nullptr);

    // The contract's UTF-8 text; QLineEdit::text() gives the QString.
    std::string valueText() const override;
    void setValueText(const std::string& text) override;

signals:
    void change();

private:
    void noteText(const QString& text);

    QString m_reported;
};

}  // namespace tessaline
