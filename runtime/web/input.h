// A browser's key event to the core's key rule: what the event's `key` (what the layout
// types, or the key's name) and `code` (the key's place) tell of the key, as KeyFacts.
// Whether `key` is a letter the page says (its own character tables), and the page keeps
// the browser's own keys (key_facts.js).
#pragma once

#include <string_view>

#include "runtime/core/key_rule.h"

namespace rt::web {

KeyFacts FactsOf(std::string_view key, std::string_view code, bool key_is_letter);

// The key code of the event (key_codes.h), or 0 for a key with none.
int KeyCodeOf(std::string_view key, std::string_view code, bool key_is_letter);

}  // namespace rt::web
