// What a Windows key message tells of its key, in the terms of the runtime's key rule
// (runtime/core/key_rule.h), which gives the key code.
#pragma once

#include "runtime/core/key_rule.h"

namespace rt::win32 {

// The facts of a key going down: `virtual_key` is the message's wParam, `scan_code` bits
// 16-23 of its lParam (the key's place), `typed` the character that the layout types on
// the key without dead-key state or shift (MapVirtualKeyW), 0 for none. Only the named
// keys come from the virtual key: Windows gives a letter key the virtual key of the
// letter that a Latin layout types there, but the virtual keys of the US places on a
// layout of another script, so the letter comes from what the key types.
KeyFacts KeyFactsOf(unsigned virtual_key, unsigned scan_code, wchar_t typed);

// The character that the active layout types on the key (MapVirtualKeyW), or 0.
wchar_t TypedOn(unsigned virtual_key);

// The runtime's shift bits from the keyboard's state as the message left it.
int ShiftState();

}  // namespace rt::win32
