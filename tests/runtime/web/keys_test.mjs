// The page's key codes: the letter the layout types on a Latin layout, the place's letter
// where the layout types another script, and the named keys; run under node alone.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {test} from 'node:test';

const require = createRequire(import.meta.url);
const GameKeys = require('../../../runtime/web/page/keys.js');

test('key codes by letter, by place and by name', () => {
    const cases = [
        // [KeyboardEvent.key, KeyboardEvent.code, code]
        ['a', 'KeyA', 65], ['A', 'KeyA', 65], ['d', 'KeyD', 68],
        ['q', 'KeyA', 81],   // AZERTY: the letter typed, not the place
        ['ф', 'KeyA', 65],   // Russian: the place, as on a US keyboard
        ['α', 'KeyA', 65],   // Greek
        ['ش', 'KeyA', 65],   // Arabic
        ['é', 'Digit2', 0],  // a Latin letter of another key: no code of its own
        ['ß', 'Minus', 0],
        ['1', 'Digit1', 49], ['!', 'Digit1', 0],
        [' ', 'Space', 32], ['Enter', 'Enter', 13], ['Tab', 'Tab', 9],
        ['Escape', 'Escape', 27], ['ArrowLeft', 'ArrowLeft', 37], ['ArrowDown', 'ArrowDown', 40],
        ['F1', 'F1', 112], ['F5', 'F5', 116], ['F24', 'F24', 135], ['F25', 'F25', 0],
        ['Shift', 'ShiftLeft', 16], ['Dead', 'Quote', 0], ['Unidentified', '', 0],
    ];
    for (const [key, code, expected] of cases)
        assert.equal(GameKeys.codeOf(key, code), expected, `${key} at ${code}`);
});

test('shift state and the browser\'s own keys', () => {
    const event = (fields) => ({shiftKey: false, ctrlKey: false, altKey: false,
                                metaKey: false, key: 'a', ...fields});
    assert.equal(GameKeys.shiftOf(event({shiftKey: true, altKey: true})), 5);
    assert.equal(GameKeys.shiftOf(event({ctrlKey: true})), 2);
    for (const [fields, browsers] of [[{}, false], [{shiftKey: true}, false],
                                      [{ctrlKey: true}, true], [{metaKey: true}, true],
                                      [{altKey: true}, true], [{key: 'F11'}, true],
                                      [{key: 'F'}, false]])
        assert.equal(GameKeys.isBrowsers(event(fields)), browsers, JSON.stringify(fields));
});
