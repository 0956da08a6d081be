/*
 * Shows a form and its controls as Qt widgets and turns mouse events into clicks. The form
 * surface, labels and pictures share one path: a press goes to their ClickTracker, the release
 * asks it whether the two make a click, and the stored handler then runs if one is set. Shapes let
 * the mouse through, and the text box filters its input so that the user can select and copy but
 * not edit.
 */
#include "widgets.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace rt::qt {

void ClickTracker::Press(QMouseEvent* event) {
    // A press of another button clears the mark, so a right press while the left button is held
    // cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

bool ClickTracker::Release(QMouseEvent* event, const QWidget& widget) {
    event->accept();
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // the position must be tested. In a widget 100 pixels wide, x = 99 still counts and x = 100
    // does not.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       widget.rect().contains(event->position().toPoint());
    // Cleared whatever the outcome, so that one press can give at most one click.
    pressed_ = false;
    return click;
}

FormSurface::FormSurface(const QPixmap& background, const QColor& back)
    : background_(background), back_(back) {
    // Qt no longer erases the area before painting, so paintEvent must go on filling the whole
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (!background_.isNull())
        painter.drawPixmap(0, 0, background_);
}

void FormSurface::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(event);
}

void FormSurface::mouseReleaseEvent(QMouseEvent* event) {
    // Release comes first in the test so that it clears the mark even when no handler is set;
    // calling an empty handler would throw.
    if (clicks_.Release(event, *this) && on_click_)
        on_click_();
}

LabelView::LabelView(QWidget* parent) : QLabel(parent) {
    // With the default format, text that looks like HTML would be rendered as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
}

void LabelView::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(event);
}

void LabelView::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.Release(event, *this) && on_click_)
        on_click_();
}

PictureView::PictureView(QWidget* parent, const QPixmap& picture, const QColor& back)
    : QWidget(parent), picture_(picture), back_(back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    // A null picture draws nothing, which leaves the plain fill.
    painter.drawPixmap(0, 0, picture_);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(event);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.Release(event, *this) && on_click_)
        on_click_();
}

ShapeView::ShapeView(QWidget* parent, ShapeKind shape, const QColor& fill, const QColor& outline)
    : QWidget(parent), shape_(shape), fill_(fill), outline_(outline) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A circle leaves the corners of its box unpainted, so Qt must still draw what lies behind
    // them; a rectangle reaches every edge.
    if (shape == ShapeKind::Rectangle)
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The outline is one pixel wide and lies inside the shape's rectangle.
    painter.setPen(QPen(outline_, 1));
    painter.setBrush(fill_);
    if (shape_ == ShapeKind::Rectangle) {
        // The pen is centred on the path, so the path is set in by half a pixel. At width 10 it
        // runs from 0.5 to 9.5 and the outline covers 0 to 10, just inside the widget.
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // The circle takes the shorter side, less one pixel for the outline, and is centred. In a box
    // of 40 by 20 the diameter is 19 and the top-left corner is (10.5, 0.5).
    const qreal diameter = std::min(width(), height()) - 1;
    painter.drawEllipse(
        QRectF((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter));
}

TextBoxView::TextBoxView(QWidget* parent) : QLineEdit(parent) {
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
    // The first match hands the key to the base class; typing, deleting and pasting match nothing
    // and so cannot change the text.
    for (QKeySequence::StandardKey key : kAllowed) {
        if (event->matches(key)) {
            QLineEdit::keyPressEvent(event);
            return;
        }
    }
    event->ignore();  // Tab and the rest go on to the window
}

void TextBoxView::inputMethodEvent(QInputMethodEvent* event) {
    // Input methods deliver composed text outside keyPressEvent, so it has to be refused
    // separately.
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
    // Replaces the standard menu, which offers cut, paste and delete.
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
    // The base class may have moved the caret while selecting, which is why it was saved before
    // that call. After a mouse press the caret belongs where the user clicked.
    if (event->reason() != Qt::MouseFocusReason) {
        deselect();
        setCursorPosition(caret);
    }
}

ButtonView::ButtonView(QWidget* parent) : QPushButton(parent) {
    // Outside a dialog a push button ignores Enter unless it is auto-default.
    setAutoDefault(true);
}

}  // namespace rt::qt
