// The page's side of a key event (runtime/web/page/key_facts.js): what it tells the
// program of the key, whether `key` is one letter by the browser's character tables, the
// shift state, and the keys that stay the browser's; run under node alone.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {test} from 'node:test';

const require = createRequire(import.meta.url);
const GameKeys = require('../../../runtime/web/page/key_facts.js');

const event = (fields) => ({shiftKey: false, ctrlKey: false, altKey: false, metaKey: false,
                            key: 'a', code: 'KeyA', ...fields});

test('the key, its place, and whether the key is one letter', () => {
    const cases = [
        // [KeyboardEvent.key, KeyboardEvent.code, keyIsLetter]
        ['a', 'KeyA', 1], ['Q', 'KeyA', 1],  // US, and AZERTY's A key with Shift
        ['ф', 'KeyA', 1], ['α', 'KeyA', 1], ['ش', 'KeyA', 1], ['é', 'Digit2', 1],
        ['1', 'Digit1', 0], ['!', 'Digit1', 0], [' ', 'Space', 0],
        // A name is no letter, however many letters it has.
        ['Enter', 'Enter', 0], ['F1', 'F1', 0], ['Dead', 'Quote', 0],
        ['😀', 'KeyZ', 0],
    ];
    for (const [key, code, isLetter] of cases)
        assert.deepEqual(GameKeys.factsOf(event({key, code})), [key, code, isLetter], key);
});

test('shift state and the browser\'s own keys', () => {
    assert.equal(GameKeys.shiftOf(event({shiftKey: true, altKey: true})), 5);
    assert.equal(GameKeys.shiftOf(event({ctrlKey: true})), 2);
    for (const [fields, browsers] of [[{}, false], [{shiftKey: true}, false],
                                      [{ctrlKey: true}, true], [{metaKey: true}, true],
                                      [{altKey: true}, true], [{key: 'F11'}, true],
                                      [{key: 'F'}, false]])
        assert.equal(GameKeys.isBrowsers(event(fields)), browsers, JSON.stringify(fields));
});
