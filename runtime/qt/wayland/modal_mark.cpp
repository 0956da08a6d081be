#include "runtime/qt/wayland/modal_mark.h"

#include <wayland-client.h>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include "gtk-shell-client.h"
#include "runtime/qt/wayland/connection.h"

namespace rt::qt::wayland {

namespace {

// The mark lives until the pointer reaches the window that the dialog blocks, and no
// longer than the surface it is on: Qt's plugin destroys a window's surface when the
// window hides.
//
// mutter keeps the pointer's buttons from a window that a modal dialog blocks, so a
// click on the program's own close control in the game window's title bar did nothing
// while the box was up (5 of 5 tries), where the program must end at once in any state.
// mutter places the dialog over its parent when it maps it, and keeps it there once the
// mark has gone; it still tells the parent of the pointer entering and moving over it.
// By then the dialog has long been placed (a mark dropped as soon as the dialog's first
// frame had been dealt with was, in 3 of 4 runs, dropped before mutter placed it).
class Mark : public QObject {
public:
    Mark(QWindow* dialog, gtk_surface1* surface) : QObject(dialog), surface_(surface) {
        dialog->installEventFilter(this);
        if (QWindow* parent = dialog->transientParent()) {
            parent_ = parent;
            parent->installEventFilter(this);
        }
    }
    ~Mark() override {
        if (parent_)
            parent_->removeEventFilter(this);
        Drop();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent_) {
            if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
                Unmark();
        } else if (event->type() == QEvent::Hide) {
            Drop();
        }
        return false;
    }

private:
    // Sent and dealt with before the program goes on, so that the compositor passes on
    // the buttons of a click that follows.
    void Unmark() {
        if (!surface_)
            return;
        gtk_surface1_unset_modal(surface_);
        Drop();
        wayland::Roundtrip();
    }

    void Drop() {
        if (surface_)
            gtk_surface1_destroy(surface_);
        surface_ = nullptr;
    }

    gtk_surface1* surface_;
    QPointer<QWindow> parent_;
};

}  // namespace

bool MarkModal(QWindow* dialog) {
    auto* shell = reinterpret_cast<gtk_shell1*>(Global(gtk_shell1_interface, 1));
    wl_surface* surface = Surface(dialog);
    if (!shell || !surface || !Toplevel(dialog))
        return false;
    gtk_surface1* mark = gtk_shell1_get_gtk_surface(shell, surface);
    gtk_surface1_set_modal(mark);
    new Mark(dialog, mark);
    return true;
}

}  // namespace rt::qt::wayland
