// The box of ShowMessage: the text, one OK button and the program's title, owned by the
// game window and centred over it. Its close control counts as OK, as do Enter, Space
// and Escape.
//
// The box does not use Qt's modality: Qt drops a close request for a window that a
// modal box blocks, and the game window must close at once in any state. The host's
// input step drops the game window's input while the box is up instead.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <functional>

namespace rt::qt {

class MessageBox : public QDialog {
    Q_OBJECT
public:
    MessageBox(QWidget* owner, const QString& title, const QString& text);

    QPushButton* ok() const { return ok_; }
    // Shows the box and returns once it has been closed, running the event loop meanwhile;
    // `shown` runs from that loop once the box is up.
    void Run(const std::function<void()>& shown);
    // Brings the box back into view and gives it the focus, as when the player reaches
    // for the window it blocks: also where it was minimised or had gone behind.
    void Recall();
    // Closes the box, and hands the keyboard focus back to the window it blocked. On
    // Wayland the box may close a moment later, once Qt is done with its last frame
    // (window_system/last_frame.h).
    void done(int result) override;

private:
    QPushButton* ok_;
};

}  // namespace rt::qt
