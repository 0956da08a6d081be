// A browser's key event to the facts that the core's key rule takes: the name of a named
// key, the one character that `key` types, and the US letter or digit of the key's place.
#include "runtime/web/input.h"

#include <gtest/gtest.h>

#include <string_view>

#include "runtime/core/key_codes.h"

namespace {

struct KeyCase {
    std::string_view key, code;
    bool key_is_letter;  // as the page's /^\p{L}$/u says
    rt::KeyFacts facts;
};

class KeyTranslation : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesTheFactsOfTheEvent) {
    const KeyCase& c = GetParam();
    const rt::KeyFacts facts = rt::web::FactsOf(c.key, c.code, c.key_is_letter);
    EXPECT_EQ(facts.named, c.facts.named);
    EXPECT_EQ(facts.typed, c.facts.typed);
    EXPECT_EQ(facts.typed_is_letter, c.facts.typed_is_letter);
    EXPECT_EQ(facts.place, c.facts.place);
}

INSTANTIATE_TEST_SUITE_P(
    Events, KeyTranslation,
    testing::Values(KeyCase{"a", "KeyA", true, {0, U'a', true, 'A'}},
                    // AZERTY: the A key types q; both facts go, the rule picks the letter typed.
                    KeyCase{"q", "KeyA", true, {0, U'q', true, 'A'}},
                    // Russian, Greek: letters of another script, with the place's letter beside.
                    KeyCase{"ф", "KeyA", true, {0, U'ф', true, 'A'}},
                    KeyCase{"ω", "KeyV", true, {0, U'ω', true, 'V'}},
                    KeyCase{"😀", "KeyZ", false, {0, U'😀', false, 'Z'}},
                    KeyCase{"é", "Digit2", true, {0, U'é', true, '2'}},
                    KeyCase{"1", "Digit1", false, {0, U'1', false, '1'}},
                    KeyCase{"&", "Digit1", false, {0, U'&', false, '1'}},
                    // Named keys by their UI Events names; Space is " ".
                    KeyCase{" ", "Space", false, {rt::kKeySpace, 0, false, 0}},
                    KeyCase{"Enter", "NumpadEnter", false, {rt::kKeyEnter, 0, false, 0}},
                    KeyCase{"ArrowLeft", "ArrowLeft", false, {rt::kKeyLeft, 0, false, 0}},
                    KeyCase{"F24", "F24", false, {rt::kKeyF1 + 23, 0, false, 0}},
                    // No character and no name: nothing but the place.
                    KeyCase{"Dead", "Quote", false, {0, 0, false, 0}},
                    KeyCase{"Unidentified", "KeyQ", false, {0, 0, false, 'Q'}},
                    KeyCase{"", "", false, {0, 0, false, 0}},
                    // Places other than the letter and digit keys carry nothing.
                    KeyCase{"k", "Keyboard", true, {0, U'k', true, 0}},
                    KeyCase{"x", "Keya", true, {0, U'x', true, 0}},
                    KeyCase{"1", "Numpad1", false, {0, U'1', false, 0}},
                    KeyCase{"1", "DigitX", false, {0, U'1', false, 0}}));

// The facts through the core's rule: on each layout, the key the games take.
TEST(KeyTranslationCodes, FollowTheCoreRuleOnEachLayout) {
    const struct {
        std::string_view key, code;
        bool key_is_letter;
        int key_code;
    } cases[] = {
        {"d", "KeyD", true, rt::LetterKey('D')},  // US
        {"q", "KeyA", true, rt::LetterKey('Q')},  // AZERTY types Q there
        {"a", "KeyQ", true, rt::LetterKey('A')},  // and A on the Q key
        {"в", "KeyD", true, rt::LetterKey('D')},  // Russian: the place's letter
        {"ф", "KeyA", true, rt::LetterKey('A')},
        {"ß", "Minus", true, 0},                    // German: a Latin letter of its own key
        {"&", "Digit1", false, rt::DigitKey('1')},  // AZERTY's digit row: by its place
        {"é", "Digit2", true, rt::DigitKey('2')},
        {"Escape", "Escape", false, rt::kKeyEscape},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::web::KeyCodeOf(c.key, c.code, c.key_is_letter), c.key_code) << c.key;
}

}  // namespace
