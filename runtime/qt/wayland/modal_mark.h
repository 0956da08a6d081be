// Tells the compositor that a shown dialog blocks its transient parent, where a protocol
// for that exists. GNOME's mutter centres such a dialog over its parent and keeps it
// attached there as the parent moves; it learns of modality only through its own
// gtk_shell1 protocol, of which Qt's Wayland plugin speaks nothing. Other compositors
// have no such request: KWin centres a transient dialog by itself, weston places it
// where it likes.
#pragma once

class QWindow;

namespace rt::qt::wayland {

// Marks `dialog` modal for as long as it stays shown. Call it once the dialog is shown
// (so that it has its toplevel) and before it first paints, while the compositor has
// yet to place it. Returns whether the compositor took the mark.
bool MarkModal(QWindow* dialog);

}  // namespace rt::qt::wayland
