// The runtime's key code of a Windows key message.
#pragma once

namespace rt::win32 {

// `virtual_key` is the message's wParam, `scan_code` bits 16-23 of its lParam. Windows
// gives a letter key the virtual key of the letter that the layout types there, so an
// AZERTY keyboard's A key is VK 'A'. A layout with no Latin letters (Russian, Greek)
// gives its letter keys the virtual keys of their places on a US keyboard, and where a
// layout gives a letter key none of A-Z but it types a letter of another script than
// Latin (`types_other_letter`), the key's place (its scan code) names the letter. A key
// that types punctuation keeps no letter, so that on AZERTY the comma at the US M's place
// does not give a second M.
int KeyCodeOf(unsigned virtual_key, unsigned scan_code, bool types_other_letter);

// Whether the key of a message types a letter of a script other than Latin.
bool TypesOtherLetter(unsigned virtual_key);

// The runtime's shift bits from the keyboard's state as the message left it.
int ShiftState();

}  // namespace rt::win32
