// The view of a text box.
#pragma once

#include <QLineEdit>

#include "runtime/qt/views/control_view.h"

namespace rt::qt {

// A one-line box whose text the player can select and copy, and move the caret in,
// but not change. Qt's own read-only mode hides the caret, so edits are refused here.
class TextBoxView : public QLineEdit, public ControlView {
    Q_OBJECT
public:
    TextBoxView(const ControlSpec& spec, QWidget* surface);
    QWidget* widget() override { return this; }
    void Show(const Control& control) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace rt::qt
