// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>

#include "picker/color_values.h"

class QLabel;
class QPushButton;

namespace tessaline {

class ContrastSample;
class FigureBox;
class SwatchEdit;

// "Contrast": how readable the combined colour is on the chosen colour. A
// tool window of the main window's, not modal, that follows every change of
// either swatch at once: the sample, the WCAG ratio and its five verdicts,
// APCA's Lc (for information), the ratios against white and black, and the
// nearest colours that pass AA and AAA, each with a "Use" that hands it to
// the main window to take in as a paste. "Swap" makes the chosen colour
// the text for the sample and APCA; the ratio is the same either way, and
// the nearest colours are always for the combined colour, which "Use"
// changes. Its context menu copies a one-line report. It keeps nothing.
class ContrastWindow : public QWidget {
    Q_OBJECT
public:
    // Reads the two swatches of `owner`, which owns the window; it closes
    // when the owner closes.
    ContrastWindow(QWidget& owner, SwatchEdit& combined, SwatchEdit& chosen);

    // Shows the window beside its owner, on the owner's monitor, or raises
    // it where it is; either way it becomes the active window. Asked while
    // it is the active window, it makes its owner the active one instead.
    void open();

    TColor textColor() const;
    TColor backgroundColor() const;
    bool swapped() const { return m_swapped; }

    // What the colour announcement adds: "contrast 5.36 to 1, passes AA".
    QString spokenSummary() const;
    // "#3366CC on #FFFFFF: 5.36:1, AA pass, AAA fail (normal text); APCA Lc 76.3"
    QString report() const;
    void copyReport() const;

signals:
    // "Use": the nearest colour chosen, for the main window to take in.
    void colorUsed(TColor color);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Nearest {
        double target;
        SwatchEdit* swatch;
        FigureBox* text;
        QPushButton* use;
        QLabel* caption;
        TColor color = 0;
    };

    // The form's captions, one for each row of figures.
    struct Captions {
        QLabel* colors = nullptr;
        QLabel* ratio = nullptr;
        std::array<QLabel*, 5> verdicts{};
        QLabel* apca = nullptr;
        QLabel* againstWhite = nullptr;
        QLabel* againstBlack = nullptr;
    };

    void buildLayout();
    void retranslate();
    void refresh();
    void showNearest(Nearest& nearest, TColor combined, TColor chosen);
    static QString noneReaches(double target);
    void placeBesideOwner();

    QWidget& m_owner;
    SwatchEdit& m_combined;
    SwatchEdit& m_chosen;
    bool m_swapped = false;

    ContrastSample* m_sample = nullptr;
    FigureBox* m_colors = nullptr;
    FigureBox* m_ratio = nullptr;
    std::array<FigureBox*, 5> m_verdicts{};
    FigureBox* m_apca = nullptr;
    FigureBox* m_againstWhite = nullptr;
    FigureBox* m_againstBlack = nullptr;
    QPushButton* m_swap = nullptr;
    std::array<Nearest, 2> m_nearest{};
    Captions m_captions;
};

}  // namespace tessaline
