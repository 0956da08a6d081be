// What the Windows host reads from a key message for the key rule: the named keys by
// their virtual keys (left and right ones as the pair), the character the layout types,
// whether Windows counts it a letter, and the US letter or digit of the key's place. What code
// those facts give is the core's rule, tested there.
#include "runtime/win32/input.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/core/key_codes.h"

namespace {

TEST(Win32KeyFacts, AKeyMessageGivesItsNameTypedCharacterAndPlace) {
    const struct {
        const char* what;
        unsigned vk;
        unsigned scan;
        wchar_t typed;
        rt::KeyFacts facts;
    } cases[] = {
        {"A on a US keyboard", 'A', 0x1E, L'A', {0, U'A', true, 'A'}},
        {"AZERTY: the A at the US Q's place", 'A', 0x10, L'A', {0, U'A', true, 'Q'}},
        {"Russian: ф at the US A's place", 'A', 0x1E, L'ф', {0, U'ф', true, 'A'}},
        {"a letter key with no Latin virtual key", VK_OEM_1, 0x20, L'в', {0, U'в', true, 'D'}},
        {"punctuation is no letter", VK_OEM_COMMA, 0x33, L',', {0, U',', false, 0}},
        {"AZERTY: the comma at the US M's place", VK_OEM_COMMA, 0x32, L',', {0, U',', false, 'M'}},
        {"a digit", '7', 0x08, L'7', {0, U'7', false, '7'}},
        {"AZERTY: the 1 key types &", '1', 0x02, L'&', {0, U'&', false, '1'}},
        {"a dead key's accent", VK_OEM_6, 0x1A, L'^', {0, U'^', false, 0}},
        {"enter", VK_RETURN, 0x1C, L'\r', {rt::kKeyEnter, U'\r', false, 0}},
        {"space", VK_SPACE, 0x39, L' ', {rt::kKeySpace, U' ', false, 0}},
        {"escape", VK_ESCAPE, 0x01, 0x1B, {rt::kKeyEscape, 0x1B, false, 0}},
        {"the left shift as shift", VK_LSHIFT, 0x2A, 0, {rt::kKeyShift, 0, false, 0}},
        {"the right control as control", VK_RCONTROL, 0x1D, 0, {rt::kKeyCtrl, 0, false, 0}},
        {"the left Alt as Alt", VK_LMENU, 0x38, 0, {rt::kKeyAlt, 0, false, 0}},
        {"F4", VK_F4, 0x3E, 0, {rt::kKeyF1 + 3, 0, false, 0}},
        {"F24, the last", VK_F24, 0x76, 0, {rt::kKeyF1 + 23, 0, false, 0}},
        {"the left arrow", VK_LEFT, 0x4B, 0, {rt::kKeyLeft, 0, false, 0}},
        {"a key with nothing to tell", VK_LWIN, 0x5B, 0, {}},
    };
    for (const auto& c : cases) {
        const rt::KeyFacts facts = rt::win32::KeyFactsOf(c.vk, c.scan, c.typed);
        EXPECT_EQ(facts.named, c.facts.named) << c.what;
        EXPECT_EQ(facts.typed, c.facts.typed) << c.what;
        EXPECT_EQ(facts.typed_is_letter, c.facts.typed_is_letter) << c.what;
        EXPECT_EQ(facts.place, c.facts.place) << c.what;
    }
}

}  // namespace
