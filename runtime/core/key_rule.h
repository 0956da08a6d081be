// Which key code a key going down gives, on every host. On a layout that types Latin
// letters a letter key gives the letter it types, wherever it lies (AZERTY's A key is
// A); on a layout that types another script (Cyrillic, Greek, Arabic...) a letter key
// gives the letter that its place carries on a US keyboard, so that A and D are still
// A and D; a key of the digit row gives its digit whatever the layout types there
// (AZERTY's & key is 1), as Windows' virtual keys have it; a named key (Enter, the
// arrows, F1...) gives its own code; anything else has no code. Each host only says what
// its event tells of the key, in these terms.
#pragma once

#include <string_view>

namespace rt {

struct KeyFacts {
    // The key's code when it is a named key (kKeyEnter, kKeyLeft, kKeyF1 + n...), as the
    // host's own table of its named keys gives it; 0 for any other key.
    int named = 0;
    // The character that the layout types on the key, where it types one; 0 otherwise.
    // Letters may come in either case.
    char32_t typed = 0;
    // Whether that character is a letter, as the host's own character tables say.
    bool typed_is_letter = false;
    // The letter or digit that the key's place carries on a US keyboard (UsKeyAt), or 0.
    char place = 0;
};

// The key code of a key going down (key_codes.h), or 0 for a key with none.
int KeyCodeOf(const KeyFacts& key);

// The letter or digit that a key of the three letter rows or the digit row carries on a
// US keyboard, by its scan code in set 1, which is the same on every layout (Windows'
// scan code, and the Linux evdev code: an XKB keycode less 8); 0 for the other keys.
char UsKeyAt(unsigned scan_code);

// The keys that answer a message box, as its one button does, wherever the focus is:
// Enter, Space and Esc. A host whose program cannot take events while its box is up
// (the web page, while the program waits for the box) applies this rule itself.
bool AnswersMessageBox(int key_code);
inline constexpr int kMessageBoxKeys[] = {13, 32, 27};  // kKeyEnter, kKeySpace, kKeyEscape

// The code of a named key by the name that the UI Events standard gives it ("Enter",
// "ArrowLeft", "F1", " " for Space...); 0 for a name with none. The other hosts name
// their keys by their own constants and keep their own tables.
int NamedKeyCode(std::string_view name);

}  // namespace rt
