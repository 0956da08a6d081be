#include "key_rule.h"

#include <charconv>

#include "key_codes.h"

namespace rt {

namespace {

// Latin letters above Latin Extended-B and the IPA, which end below Greek (U+0370).
constexpr struct {
    char32_t first, last;
} kLatinBlocksAboveGreek[] = {
    {0x1D00, 0x1DBF},  // phonetic extensions
    {0x1E00, 0x1EFF},  // Latin Extended Additional (Vietnamese)
    {0x2C60, 0x2C7F},  // Latin Extended-C
    {0xA720, 0xA7FF},  // Latin Extended-D
    {0xAB30, 0xAB6F},  // Latin Extended-E
    {0xFF21, 0xFF5A},  // full-width Latin
};

// A letter of a script other than Latin. Accented Latin letters (é, ğ, ạ) belong to
// Latin layouts, whose own letter keys give their letters; a place's letter would then
// come twice.
bool IsOtherScriptLetter(const KeyFacts& key) {
    if (!key.typed_is_letter || key.typed < 0x0370)
        return false;
    for (const auto& block : kLatinBlocksAboveGreek) {
        if (key.typed >= block.first && key.typed <= block.last)
            return false;
    }
    return true;
}

constexpr struct {
    std::string_view name;
    int code;
} kNamedKeys[] = {
    {"Backspace", kKeyBackspace}, {"Tab", kKeyTab},
    {"Enter", kKeyEnter},         {"Shift", kKeyShift},
    {"Control", kKeyCtrl},        {"Alt", kKeyAlt},
    {"Pause", kKeyPause},         {"CapsLock", kKeyCapsLock},
    {"Escape", kKeyEscape},       {" ", kKeySpace},
    {"Spacebar", kKeySpace},      {"PageUp", kKeyPageUp},
    {"PageDown", kKeyPageDown},   {"End", kKeyEnd},
    {"Home", kKeyHome},           {"ArrowLeft", kKeyLeft},
    {"ArrowUp", kKeyUp},          {"ArrowRight", kKeyRight},
    {"ArrowDown", kKeyDown},      {"Insert", kKeyInsert},
    {"Delete", kKeyDelete},
};

}  // namespace

int KeyCodeOf(const KeyFacts& key) {
    if (key.named != 0)
        return key.named;
    const char32_t c = key.typed;
    if (c >= 'a' && c <= 'z')
        return LetterKey(static_cast<char>(c - 'a' + 'A'));
    if (c >= 'A' && c <= 'Z')
        return LetterKey(static_cast<char>(c));
    if (c >= '0' && c <= '9')
        return DigitKey(static_cast<char>(c));
    if (key.place >= '0' && key.place <= '9')
        return DigitKey(key.place);
    if (IsOtherScriptLetter(key) && key.place >= 'A' && key.place <= 'Z')
        return LetterKey(key.place);
    return 0;
}

char UsKeyAt(unsigned scan_code) {
    static constexpr struct {
        unsigned first;
        std::string_view letters;
    } kRows[] = {
        {0x02, "1234567890"}, {0x10, "QWERTYUIOP"}, {0x1E, "ASDFGHJKL"}, {0x2C, "ZXCVBNM"}};
    for (const auto& row : kRows) {
        if (scan_code >= row.first && scan_code < row.first + row.letters.size())
            return row.letters[scan_code - row.first];
    }
    return 0;
}

static_assert(kMessageBoxKeys[0] == kKeyEnter && kMessageBoxKeys[1] == kKeySpace &&
              kMessageBoxKeys[2] == kKeyEscape);

bool AnswersMessageBox(int key_code) {
    for (int key : kMessageBoxKeys) {
        if (key == key_code)
            return true;
    }
    return false;
}

int NamedKeyCode(std::string_view name) {
    for (const auto& named : kNamedKeys) {
        if (named.name == name)
            return named.code;
    }
    // F1 to F24.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && name[1] != '0') {
        int n = 0;
        const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (error == std::errc{} && end == name.data() + name.size() && n >= 1 &&
            n <= kFunctionKeys)
            return kKeyF1 + n - 1;
    }
    return 0;
}

}  // namespace rt
