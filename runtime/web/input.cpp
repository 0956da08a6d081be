#include "input.h"

namespace rt::web {

namespace {

// The one character that `key` holds in UTF-8, or 0 where it holds none or more than one
// (a named key, "Dead", "Unidentified").
char32_t OneCharacter(std::string_view key) {
    if (key.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(key[0]);
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 0;
    if (length == 0 || key.size() != length)
        return 0;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(key[i]);
        if (next >> 6 != 0x2)
            return 0;
        c = c << 6 | (next & 0x3F);
    }
    return c;
}

// The letter or digit of a letter or digit key's place, "KeyA" to "KeyZ" and "Digit0" to
// "Digit9", which name the keys by what they carry on a US keyboard.
char PlaceKey(std::string_view code) {
    constexpr std::string_view kLetterKey = "Key", kDigitKey = "Digit";
    const char last = code.empty() ? 0 : code.back();
    if (code.size() == kLetterKey.size() + 1 && code.starts_with(kLetterKey))
        return last >= 'A' && last <= 'Z' ? last : 0;
    if (code.size() == kDigitKey.size() + 1 && code.starts_with(kDigitKey))
        return last >= '0' && last <= '9' ? last : 0;
    return 0;
}

}  // namespace

KeyFacts FactsOf(std::string_view key, std::string_view code, bool key_is_letter) {
    KeyFacts facts;
    facts.named = NamedKeyCode(key);
    if (facts.named == 0) {
        facts.typed = OneCharacter(key);
        facts.typed_is_letter = facts.typed != 0 && key_is_letter;
    }
    facts.place = PlaceKey(code);
    return facts;
}

int KeyCodeOf(std::string_view key, std::string_view code, bool key_is_letter) {
    return rt::KeyCodeOf(FactsOf(key, code, key_is_letter));
}

}  // namespace rt::web
