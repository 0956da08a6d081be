// The Windows host's key codes: letters by the layout's own virtual key, letters of
// non-Latin layouts by the key's place, and the named keys.
#include "runtime/win32/key_translation.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/core/key_codes.h"

namespace {

using rt::win32::KeyCodeOf;

// Each row gives KeyCodeOf a virtual key, a scan code and the other-letter flag, and names the
// code it must return.
TEST(Win32KeyCodes, LettersAndNamedKeysGiveTheRuntimesCodes) {
    const struct {
        const char* what;
        unsigned vk;
        // The place must not override a Latin virtual key: scan 0x1E with 'Q' stays 'Q'.
        unsigned scan;
        // Only when true does the place decide: VK_OEM_1 at 0x1E gives 'A', while VK_OEM_COMMA at
        // 0x32 with false gives 0.
        bool other_letter;
        // 0 stands for no code.
        int code;
    } cases[] = {
        {"A on a US keyboard", 'A', 0x1E, false, 'A'},
        {"D on a US keyboard", 'D', 0x20, false, 'D'},
        {"AZERTY: the layout's A lies at the US Q's place", 'A', 0x10, false, 'A'},
        {"AZERTY: the US A's place types Q", 'Q', 0x1E, false, 'Q'},
        {"a layout that gives a letter key no Latin key: by its place", VK_OEM_1, 0x1E, true, 'A'},
        {"the same at D's place", VK_OEM_3, 0x20, true, 'D'},
        {"punctuation at a letter's place keeps no letter", VK_OEM_COMMA, 0x32, false, 0},
        {"digits", '7', 0x08, false, '7'},
        {"space", VK_SPACE, 0x39, false, rt::kKeySpace},
        {"enter", VK_RETURN, 0x1C, false, rt::kKeyEnter},
        {"tab", VK_TAB, 0x0F, false, rt::kKeyTab},
        {"F4", VK_F4, 0x3E, false, rt::kKeyF1 + 3},
        {"left arrow", VK_LEFT, 0x4B, false, rt::kKeyLeft},
        {"a key with no code", VK_LWIN, 0x5B, false, 0},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and c.what names the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(KeyCodeOf(c.vk, c.scan, c.other_letter), c.code) << c.what;
}

}  // namespace
