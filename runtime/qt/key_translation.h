// Qt key events to the key codes and shift states that KeyDown handlers see.
#pragma once

#include <QtGlobal>

class QKeyEvent;

namespace rt::qt {

// Letters give their capital's code whatever the shift state; 0 for a key with no code.
int KeyCode(const QKeyEvent& event);
// The same from Qt's key (the symbol the active layout gives the key) and the native
// scan code (the key's place on the keyboard).
int KeyCodeOf(int key, quint32 scan_code);
// Shift 1, Ctrl 2, Alt 4.
int ShiftState(const QKeyEvent& event);

}  // namespace rt::qt
