#include "runtime/qt/views/text_box_view.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

#include "runtime/core/units.h"
#include "runtime/qt/base/colours.h"

namespace rt::qt {

TextBoxView::TextBoxView(const ControlSpec& spec, QWidget* surface) : QLineEdit(surface) {
    SetColours(this, spec, QPalette::Base, QPalette::Text);
    setAcceptDrops(false);
    setDragEnabled(false);
}

void TextBoxView::keyPressEvent(QKeyEvent* event) {
    // Only keys that move the caret, select or copy get through.
    static const QKeySequence::StandardKey kAllowed[] = {
        QKeySequence::Copy,
        QKeySequence::SelectAll,
        QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::MoveToStartOfBlock,
        QKeySequence::MoveToEndOfBlock,
        QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock,
        QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectEndOfDocument,
    };
    // Typed characters, Backspace and paste match nothing in the list, so they never reach the
    // base class, which would edit the text.
    for (QKeySequence::StandardKey key : kAllowed) {
        if (event->matches(key)) {
            QLineEdit::keyPressEvent(event);
            return;
        }
    }
    event->ignore();  // Tab and the rest go on to the window
}

void TextBoxView::inputMethodEvent(QInputMethodEvent* event) {
    // Composed text arrives here and not as key presses, so the key filter could not stop it.
    event->ignore();
}

void TextBoxView::mouseReleaseEvent(QMouseEvent* event) {
    // A middle click would paste the X selection.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBoxView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("&Copy"), this, &QLineEdit::copy);
    copy->setEnabled(hasSelectedText());
    menu.addAction(tr("Select All"), this, &QLineEdit::selectAll);
    menu.exec(event->globalPos());
}

void TextBoxView::focusInEvent(QFocusEvent* event) {
    // Qt selects the whole text when Tab brings the focus; a text box here keeps its
    // caret and selects nothing until the player does.
    const int caret = cursorPosition();
    QLineEdit::focusInEvent(event);
    // With the caret at 2 in "abcdef", Tab selects all six characters; the selection is then
    // cleared and the caret put back at 2. A mouse press places the caret by itself, so it is left
    // alone.
    if (event->reason() != Qt::MouseFocusReason) {
        deselect();
        setCursorPosition(caret);
    }
}

void TextBoxView::Show(const Control& control) {
    const QString text = QString::fromStdString(control.Text());
    // Setting the text moves the caret to the end and clears the selection, so an unchanged text
    // must not be set again.
    if (this->text() != text)
        setText(text);
}

}  // namespace rt::qt
