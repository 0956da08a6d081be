#include "runtime/qt/wayland/modal_mark.h"

#include <wayland-client.h>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include "gtk-shell-client.h"
#include "runtime/qt/wayland/connection.h"

namespace rt::qt::wayland {

namespace {

// The mark lives as long as the surface it is on: Qt's plugin destroys a window's
// surface when the window hides.
class Mark : public QObject {
public:
    Mark(QWindow* dialog, gtk_surface1* surface) : QObject(dialog), surface_(surface) {
        dialog->installEventFilter(this);
    }
    ~Mark() override { Drop(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            Drop();
        return false;
    }

private:
    void Drop() {
        if (surface_)
            gtk_surface1_destroy(surface_);
        surface_ = nullptr;
    }

    gtk_surface1* surface_;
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
