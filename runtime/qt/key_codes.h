// Qt key events to the key codes and shift states that KeyDown handlers see.
#pragma once

class QKeyEvent;

namespace rt::qt {

// Letters give their capital's code whatever the shift state; 0 for a key with no code.
int KeyCode(const QKeyEvent& event);
// Shift 1, Ctrl 2, Alt 4.
int ShiftState(const QKeyEvent& event);

}  // namespace rt::qt
