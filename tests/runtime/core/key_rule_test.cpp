// The key rule every host follows, from what a host's event tells of a key: the letter a
// Latin layout types, the place's letter where the layout types another script, the
// digit row by its place, the named keys, and no code for the rest.
#include "runtime/core/key_rule.h"

#include <gtest/gtest.h>

#include "runtime/core/key_codes.h"

namespace {

using rt::KeyFacts;

TEST(KeyRuleTest, EachKeyGivesTheCodeOfItsLetterPlaceOrName) {
    const struct {
        const char* what;
        KeyFacts key;
        int code;
    } cases[] = {
        {"A on a US keyboard", {0, U'a', true, 'A'}, 'A'},
        {"a capital gives the same code", {0, U'A', true, 'A'}, 'A'},
        {"AZERTY: the US Q's place types A", {0, U'a', true, 'Q'}, 'A'},
        {"AZERTY: the US A's place types Q", {0, U'q', true, 'A'}, 'Q'},
        {"Cyrillic ф at the US A's place", {0, U'ф', true, 'A'}, 'A'},
        {"Cyrillic в at the US D's place", {0, U'В', true, 'D'}, 'D'},
        {"Greek α at the US A's place", {0, U'α', true, 'A'}, 'A'},
        {"Arabic ش at the US A's place", {0, U'ش', true, 'A'}, 'A'},
        {"a letter of another script off the letter rows has no code", {0, U'ж', true, 0}, 0},
        {"accented Latin letters belong to their layout", {0, U'é', true, 'Q'}, 0},
        {"Vietnamese ạ is Latin too", {0, U'ạ', true, 'A'}, 0},
        {"a non-letter of another script keeps no letter", {0, U'№', false, 'A'}, 0},
        {"AZERTY: the comma at the US M's place is no second M", {0, U',', false, 0}, 0},
        {"digits", {0, U'7', false, '7'}, '7'},
        {"AZERTY: the digit row's unshifted & is its place's 1", {0, U'&', false, '1'}, '1'},
        {"AZERTY: é on the 2 key", {0, U'é', true, '2'}, '2'},
        {"Czech: ě on the 2 key", {0, U'ě', true, '2'}, '2'},
        {"a digit typed where the place has none (the keypad)", {0, U'4', false, 0}, '4'},
        {"a named key whatever it types", {rt::kKeyEnter, U'\r', false, 0}, rt::kKeyEnter},
        {"space", {rt::kKeySpace, U' ', false, 0}, rt::kKeySpace},
        {"F4", {rt::kKeyF1 + 3, 0, false, 0}, rt::kKeyF1 + 3},
        {"a key with nothing known", {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::KeyCodeOf(c.key), c.code) << c.what;
}

TEST(KeyRuleTest, PlacesOfTheLetterAndDigitRowsCarryTheirUsKeys) {
    const struct {
        unsigned scan_code;
        char letter;
    } cases[] = {
        {0x01, 0},   {0x02, '1'}, {0x0A, '9'}, {0x0B, '0'}, {0x0C, 0},  // the digit row
        {0x10, 'Q'}, {0x19, 'P'}, {0x1A, 0},               // the top row and the bracket after it
        {0x1E, 'A'}, {0x20, 'D'}, {0x26, 'L'}, {0x27, 0},  // the middle row and the semicolon
        {0x2C, 'Z'}, {0x32, 'M'}, {0x33, 0},               // the bottom row and the comma
        {0x0F, 0},   {0x39, 0},   {0, 0},                  // Tab, Space, nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::UsKeyAt(c.scan_code), c.letter) << std::hex << c.scan_code;
}

TEST(KeyRuleTest, NamedKeysByTheirStandardNames) {
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"Enter", rt::kKeyEnter},
        {" ", rt::kKeySpace},
        {"Spacebar", rt::kKeySpace},
        {"Escape", rt::kKeyEscape},
        {"ArrowLeft", rt::kKeyLeft},
        {"Tab", rt::kKeyTab},
        {"F1", rt::kKeyF1},
        {"F24", rt::kKeyF1 + 23},
        {"F25", 0},
        {"F0", 0},
        {"F01", 0},
        {"F", 0},
        {"F1x", 0},
        {"a", 0},
        {"enter", 0},
        {"", 0},
        {"Meta", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::NamedKeyCode(c.name), c.code) << '"' << c.name << '"';
}

TEST(KeyRuleTest, EnterSpaceAndEscapeAnswerTheBox) {
    for (int code : {rt::kKeyEnter, rt::kKeySpace, rt::kKeyEscape})
        EXPECT_TRUE(rt::AnswersMessageBox(code)) << code;
    for (int code : {rt::kKeyTab, rt::LetterKey('A'), rt::kKeyF1, 0})
        EXPECT_FALSE(rt::AnswersMessageBox(code)) << code;
}

}  // namespace
