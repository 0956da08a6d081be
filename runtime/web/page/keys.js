// The key codes that the game's window sees, from a browser's key event: the letter that
// the layout types (KeyboardEvent.key) on a Latin layout, the letter of the key's place
// on a US keyboard (KeyboardEvent.code) where the layout types another script, and the
// codes of the named keys. 0 for a key with no code.
'use strict';

var GameKeys = (() => {
    const kNamed = {
        Backspace: 8, Tab: 9, Enter: 13, Shift: 16, Control: 17, Alt: 18, Pause: 19,
        CapsLock: 20, Escape: 27, ' ': 32, PageUp: 33, PageDown: 34, End: 35, Home: 36,
        ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Insert: 45, Delete: 46,
    };
    const kF1 = 112;
    const kFunctionKeys = 24;

    // A single letter of a script other than Latin (Cyrillic, Greek, Arabic...). Accented
    // Latin letters belong to Latin layouts, whose letter keys give their own letters.
    const isNonLatinLetter = (key) =>
        /^\p{L}$/u.test(key) && !/^\p{Script=Latin}$/u.test(key);

    function codeOf(key, code) {
        if (/^[a-zA-Z]$/.test(key))
            return key.toUpperCase().charCodeAt(0);
        if (/^[0-9]$/.test(key))
            return key.charCodeAt(0);
        if (isNonLatinLetter(key)) {
            const place = /^Key([A-Z])$/.exec(code);
            return place ? place[1].charCodeAt(0) : 0;
        }
        const f = /^F([0-9]{1,2})$/.exec(key);
        if (f && Number(f[1]) >= 1 && Number(f[1]) <= kFunctionKeys)
            return kF1 + Number(f[1]) - 1;
        // Space is ' ' on most engines; a few older ones name it.
        if (key === 'Spacebar')
            return 32;
        return Object.hasOwn(kNamed, key) ? kNamed[key] : 0;
    }

    // Shift 1, Ctrl 2, Alt 4, as the window's KeyDown takes them.
    function shiftOf(event) {
        return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
    }

    // Keys that belong to the browser: with Ctrl, Alt or the system key held, and the
    // function keys (reload, full screen, zoom, closing the tab...). The game still sees
    // them, as on the desktop, but the browser keeps its own response.
    function isBrowsers(event) {
        return event.ctrlKey || event.altKey || event.metaKey || /^F[0-9]{1,2}$/.test(event.key);
    }

    return {codeOf, shiftOf, isBrowsers};
})();

if (typeof module === 'object')
    module.exports = GameKeys;
