// What the Qt host tells the key rule of a key: Qt's named keys by their codes, Qt's other
// keys as the character they type, and the key's place from its XKB keycode. The rule
// itself is tested in the core.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "runtime/core/key_codes.h"
#include "runtime/qt/input.h"

namespace {

// XKB keycodes (evdev + 8) of some key places, as X11 and Wayland report them.
constexpr quint32 kPlaceQ = 24, kPlaceA = 38, kPlaceM = 58, kPlace2 = 11;

TEST(KeyCodeTest, QtKeysBecomeWhatTheyTypeWhereTheyLieOrTheirName) {
    const struct {
        const char* what;
        int qt_key;
        quint32 scan_code;
        rt::KeyFacts facts;
    } cases[] = {
        {"US a", Qt::Key_A, kPlaceA, {0, U'A', true, 'A'}},
        {"AZERTY a, on the US q place", Qt::Key_A, kPlaceQ, {0, U'A', true, 'Q'}},
        {"Russian ф on the a place", 0x0424, kPlaceA, {0, U'Ф', true, 'A'}},
        {"Russian ь on the m place", 0x042C, kPlaceM, {0, U'Ь', true, 'M'}},
        {"Hebrew ש on the a place", 0x05E9, kPlaceA, {0, U'ש', true, 'A'}},
        {"an accented Latin letter", 0x00C9, 25, {0, U'É', true, 'W'}},
        {"a letter off the letter and digit rows", 0x00C9, 34, {0, U'É', true, 0}},
        {"AZERTY é on the 2 place", 0x00C9, kPlace2, {0, U'É', true, '2'}},
        {"no known place", 0x0424, 0, {0, U'Ф', true, 0}},
        {"a digit", Qt::Key_2, kPlace2, {0, U'2', false, '2'}},
        {"AZERTY & on the 1 place", Qt::Key_Ampersand, 10, {0, U'&', false, '1'}},
        {"a symbol off the digit row", Qt::Key_Ampersand, 34, {0, U'&', false, 0}},
        {"space", Qt::Key_Space, 65, {rt::kKeySpace, 0, false, 0}},
        {"Enter on the keypad", Qt::Key_Enter, 104, {rt::kKeyEnter, 0, false, 0}},
        {"Shift+Tab", Qt::Key_Backtab, 23, {rt::kKeyTab, 0, false, 0}},
        {"left arrow", Qt::Key_Left, 113, {rt::kKeyLeft, 0, false, 0}},
        {"F12", Qt::Key_F12, 96, {rt::kKeyF1 + 11, 0, false, 0}},
        {"a key of Qt's own with no code", Qt::Key_Menu, 135, {0, 0, false, 0}},
    };
    for (const auto& c : cases) {
        const rt::KeyFacts facts = rt::qt::KeyFactsOf(c.qt_key, c.scan_code);
        EXPECT_EQ(facts.named, c.facts.named) << c.what;
        EXPECT_EQ(facts.typed, c.facts.typed) << c.what;
        EXPECT_EQ(facts.typed_is_letter, c.facts.typed_is_letter) << c.what;
        EXPECT_EQ(facts.place, c.facts.place) << c.what;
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

// AZERTY types & and é on the digit row's 1 and 2 unshifted: the keys still give their
// digits, as on Windows, where they carry the digits' virtual keys.
TEST(KeyCodeTest, TheDigitRowGivesItsDigitsOnAzerty) {
    const QKeyEvent ampersand(QEvent::KeyPress, Qt::Key_Ampersand, Qt::NoModifier, 10, 0x26, 0,
                              QStringLiteral("&"));
    const QKeyEvent e_acute(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, 11, 0xe9, 0,
                            QStringLiteral("é"));
    EXPECT_EQ(rt::qt::KeyCode(ampersand), '1');
    EXPECT_EQ(rt::qt::KeyCode(e_acute), '2');
}

}  // namespace
