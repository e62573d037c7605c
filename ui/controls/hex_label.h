#pragma once

#include <QLabel>
#include <string>

#include "picker/controls.h"

namespace tessaline {

// The label that shows the hex text, as the handlers see it.
class HexLabel : public QLabel, public Label {
    Q_OBJECT
public:
    explicit HexLabel(QWidget* parent = nullptr);

    void setCaption(const std::string& caption) override;
};

}  // namespace tessaline
