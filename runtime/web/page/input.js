// The browser's input on the window to the program: a press and a release of the primary
// button or a touch, at the device pixel of the client area that holds it; a key going
// down with what its event tells of it (key_facts.js), from the keyboard or the page's
// touch keys (touch_keys.js); anything else as other input.
// Each is one call of the program through enter(), which says whether the page's own
// element may still respond (GameConstants.inputResult).
'use strict';

var GameInput = (() => {
    const Result = GameConstants.inputResult;

    // A key going down into the program: the event's `key` and `code` (or a touch key's,
    // as a keyboard's event would have them), its Shift, Ctrl and Alt, and whether it
    // repeats; and a key going up, which the program takes as other input.
    const keyDown = (enter, event, shift, repeat) =>
        enter('game_key', ['string', 'string', 'number', 'number', 'number'],
              [...GameKeys.factsOf(event), shift, repeat ? 1 : 0]);
    const keyUp = (enter) => enter('game_other', [], []);

    // `enter(name, types, args)` calls the program; `ratio()` is the device pixels of the
    // program's layout per CSS pixel of the page.
    function listen(drawing, enter, ratio) {
        const {views, messageBox} = drawing;
        const client = drawing.window.client;
        let pressing = false;

        // The point of the event in device pixels from the client area's top-left corner.
        function deviceAt(event) {
            const area = client.getBoundingClientRect();
            const r = ratio();
            return [(event.clientX - area.left) * r, (event.clientY - area.top) * r];
        }

        // The browser may put the caret into a text box, and select in it, where the
        // window has given that text box the focus; everywhere else the window's focus
        // stands.
        const mayKeepDefault = (event) => views.isTextBox(drawing.focused) &&
            event.target === views.focusTarget(drawing.focused);

        client.addEventListener('pointerdown', (event) => {
            if (!event.isPrimary || event.button !== 0) {
                enter('game_other', [], []);
                return;
            }
            const result = enter('game_press', ['number', 'number'], deviceAt(event));
            if (result === Result.Dropped)
                return;
            pressing = true;
            // The release comes here wherever it happens, in the window or outside.
            client.setPointerCapture(event.pointerId);
            if (!mayKeepDefault(event))
                event.preventDefault();
        });
        client.addEventListener('mousedown', (event) => {
            if (!mayKeepDefault(event))
                event.preventDefault();
        });
        const release = (event) => {
            if (!pressing || !event.isPrimary)
                return;
            pressing = false;
            const at = event.type === 'pointerup' ? deviceAt(event) : [-1, -1];
            enter('game_release', ['number', 'number'], at);
        };
        client.addEventListener('pointerup', release);
        client.addEventListener('pointercancel', release);
        // The program has already acted on the press and the release: the browser's own
        // activation (a radio button checked, a button clicked) must not come on top.
        client.addEventListener('click', (event) => event.preventDefault(), true);
        client.addEventListener('dblclick', (event) => event.preventDefault(), true);
        // No browser menu over the window, from the right button or a long touch, as on the
        // desktop: the right button is other input to the program, as there.
        client.addEventListener('contextmenu', (event) => event.preventDefault());
        client.addEventListener('dragstart', (event) => event.preventDefault());

        window.addEventListener('keydown', (event) => {
            if (messageBox.isOpen)
                return;  // the box's own
            const result = keyDown(enter, event, GameKeys.shiftOf(event), event.repeat);
            if (GameKeys.isBrowsers(event))
                return;
            // Keys the window takes, or that reach no text box, do not scroll the page.
            if (result !== Result.Passed || !views.isTextBox(drawing.focused))
                event.preventDefault();
        }, true);
        window.addEventListener('keyup', () => keyUp(enter), true);
    }

    return {listen, keyDown, keyUp};
})();
