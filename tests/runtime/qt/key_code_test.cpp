// Key codes on any keyboard layout: a letter key gives the Latin letter that the layout
// types on it, and where the layout types another script, the letter of its US place.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "runtime/qt/key_translation.h"

namespace {

// XKB keycodes (evdev + 8) of some key places, as X11 and Wayland report them.
constexpr quint32 kPlaceQ = 24, kPlaceA = 38, kPlaceD = 40, kPlaceM = 58, kPlace2 = 11;

struct KeyCase {
    const char* what;
    int qt_key;
    quint32 scan_code;
    int code;
};

TEST(KeyCodeTest, LettersGiveTheirCapitalOnEveryLayout) {
    const KeyCase cases[] = {
        {"US a", Qt::Key_A, kPlaceA, 65},
        {"US d", Qt::Key_D, kPlaceD, 68},
        {"AZERTY a, on the US q place", Qt::Key_A, kPlaceQ, 65},
        {"AZERTY q, on the US a place", Qt::Key_Q, kPlaceA, 81},
        {"Russian ф on the a place", 0x0424, kPlaceA, 65},
        {"Russian в on the d place", 0x0412, kPlaceD, 68},
        {"Russian ь on the m place", 0x042C, kPlaceM, 77},
        {"Greek α on the a place", 0x0391, kPlaceA, 65},
        {"Greek δ on the d place", 0x0394, kPlaceD, 68},
        {"Hebrew ש on the a place", 0x05E9, kPlaceA, 65},
        {"Arabic ش on the a place", 0x0634, kPlaceA, 65},
        {"a letter off the letter rows has no code", 0x00C9, kPlace2, 0},
        {"an accented Latin letter in the letter rows (bepo é) has no code", 0x00C9, 25, 0},
        {"Turkish ğ on the US e place has no code", 0x011E, 26, 0},
        {"a letter with no known place has no code", 0x0424, 0, 0},
        {"a digit", Qt::Key_2, kPlace2, 50},
        {"space", Qt::Key_Space, 65, 32},
        {"left arrow", Qt::Key_Left, 113, 37},
        {"a symbol", Qt::Key_Ampersand, kPlace2, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rt::qt::KeyCodeOf(c.qt_key, c.scan_code), c.code);
    }
}

TEST(KeyCodeTest, ShiftAndCapsLockChangeNeitherTheCodeNorAnythingButTheShiftState) {
    // Qt gives a letter key the same key whatever the shift or caps state; only the text
    // differs.
    const QKeyEvent plain(QEvent::KeyPress, 0x0424, Qt::NoModifier, kPlaceA, 0x6c6, 0,
                          QStringLiteral("ф"));
    const QKeyEvent shifted(QEvent::KeyPress, 0x0424, Qt::ShiftModifier, kPlaceA, 0x6e6, 1,
                            QStringLiteral("Ф"));
    EXPECT_EQ(rt::qt::KeyCode(plain), 65);
    EXPECT_EQ(rt::qt::KeyCode(shifted), 65);
    EXPECT_EQ(rt::qt::ShiftState(plain), 0);
    EXPECT_EQ(rt::qt::ShiftState(shifted), 1);
}

}  // namespace
