// SPDX-License-Identifier: MIT
#include "ui/accessibility/line_edit_accessible.h"

#include <QFontMetrics>
#include <QVariant>

namespace tessaline {

// The role is fixed here because the factory builds this class only for a line edit whose class
// information names EditableText.
LineEditAccessible::LineEditAccessible(QLineEdit* lineEdit)
    : QAccessibleWidget(lineEdit, QAccessible::EditableText) {
    // Whatever is connected to either signal is reported to assistive technology as controlled by
    // this box.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessible::lineEdit() const {
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    // An empty box falls through to the base class, as do the name and description.
    if (t == QAccessible::Value && !lineEdit()->text().isEmpty()) return lineEdit()->text();
    return QAccessibleWidget::text(t);
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
    // QLineEdit::setText() writes to a read-only box too, so this check is what keeps a swatch
    // unchanged; the request is dropped silently.
    if (!lineEdit()->isReadOnly()) lineEdit()->setText(text);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Read afresh on each call, so exactly one of the two flags is set and it follows the box.
    if (lineEdit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    // The result loses its type as void*, so the pointer must first be moved to the right base; a
    // bare `this` would address another part of the object.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface && !lineEdit()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // With no selection, or an index other than 0, both offsets stay 0.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText()) return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const {
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    // A line edit holds one selection, so adding one replaces the last.
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) lineEdit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit wants a start and a length: offsets 2 and 5 become 2 and 3.
    if (selectionIndex == 0) lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const {
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    lineEdit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    // A reversed range such as 3 to 2 would give mid() a length of -1, which it takes as "up to
    // the end".
    if (startOffset > endOffset) return {};
    return lineEdit()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::resolved(int offset) const {
    return offset == -2 ? cursorPosition() : offset;
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    // Qt's version finds the boundaries through text() and characterCount() above; only the caret
    // offset needs translating first.
    return QAccessibleTextInterface::textBeforeOffset(resolved(offset), boundaryType, startOffset,
                                                      endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAfterOffset(resolved(offset), boundaryType, startOffset,
                                                     endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAtOffset(resolved(offset), boundaryType, startOffset,
                                                  endOffset);
}

int LineEditAccessible::characterCount() const {
    return int(lineEdit()->text().size());
}

// Measured from the caret, whose place Qt gives with the box's scrolling and
// margins already counted in.
QRect LineEditAccessible::characterRect(int offset) const {
    const QString character = text(offset, offset + 1);
    // Offsets outside the text have no character, hence no rectangle.
    if (character.isEmpty()) return {};
    const QLineEdit& box = *lineEdit();
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(box.font());
    const QString& all = box.text();
    // With digits 8 pixels wide, "254" and the caret at 3, offset 1 lies at caret.x() + 8 - 24, 16
    // pixels left of the caret.
    const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                  metrics.horizontalAdvance(all.left(box.cursorPosition()));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(character), caret.height());
    return QRect(box.mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The box scrolls to keep its caret in view, so the end is visited first and the start last,
    // which leaves the start visible and the caret there.
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

// A box's text has one look throughout: one run, with no attributes of its
// own, that covers the whole text.
QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    // In "254", offset 1 gives the run 0 to 3, while offset 3 gives an empty run at 3.
    if (offset < 0 || offset >= count) {
        *startOffset = *endOffset = offset;
    } else {
        *startOffset = 0;
        *endOffset = count;
    }
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    if (lineEdit()->isReadOnly()) return;
    // Offsets 1 to 3 of "254" leave "2". setText() also moves the caret to the end, clears the
    // undo history and emits textChanged but not textEdited.
    lineEdit()->setText(lineEdit()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    if (lineEdit()->isReadOnly()) return;
    lineEdit()->setText(lineEdit()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (lineEdit()->isReadOnly()) return;
    // One setText() rather than a delete and an insert, so listeners never see the text half
    // replaced: 0 to 2 of "254" with "9" goes straight to "94".
    lineEdit()->setText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
}

}  // namespace tessaline
