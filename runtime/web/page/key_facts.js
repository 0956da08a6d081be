// What the page tells the program of a browser's key event (runtime/web/input.h
// makes the key's code of it by the core's rule): the event's `key` and `code`, and
// whether `key` is one letter, by the browser's own character tables; and the keys that
// stay the browser's.
'use strict';

var GameKeys = (() => {
    // [key, code, keyIsLetter] of a key event, keyIsLetter 1 or 0.
    function factsOf(event) {
        return [event.key, event.code, /^\p{L}$/u.test(event.key) ? 1 : 0];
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

    return {factsOf, shiftOf, isBrowsers};
})();

if (typeof module === 'object')
    module.exports = GameKeys;
