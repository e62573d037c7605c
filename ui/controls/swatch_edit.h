#pragma once

#include <QColor>
#include <QLineEdit>

#include "picker/controls.h"

namespace tessaline {

// A read-only box used only for its background colour: the channel swatches,
// the combined swatch and the chosen colour's swatch. Assistive technology
// reads its colour as #RRGGBB in its description, and a focus rectangle
// shows when it has the focus.
class SwatchEdit : public QLineEdit, public Swatch {
    Q_OBJECT
    Q_PROPERTY(QColor background READ background WRITE setBackground)
public:
    explicit SwatchEdit(QWidget* parent = nullptr);

    void setColor(TColor color) override;
    QColor background() const;
    void setBackground(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describeColor();
};

}  // namespace tessaline
