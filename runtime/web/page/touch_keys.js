// The host's keyboard for a device that has none: where the primary pointer is coarse (a
// touch screen), the game's touch keys (GameConstants.touchKeys, from its build) stand in a
// row below its window, outside the client area, each a <button> named by its key. A
// press is the key going down, into the program as the keyboard's key would go (input.js,
// with the facts of the key at its US place: "a" at KeyA), held it repeats at a desktop's
// pace, and its release, a cancel or the finger leaving it is the key going up. As with
// two keys held on a keyboard, only the one pressed last repeats. The keys take no focus
// from the window and add nothing to it: its layout and the program's window stay as they
// are. On a fine pointer they are not there.
'use strict';

var GameTouchKeys = (() => {
    // A desktop's key repeat, Windows' and GNOME's default pace: the first repeat 500 ms
    // after the key went down, then one every 33 ms.
    const kRepeatDelayMs = 500;
    const kRepeatEveryMs = 33;
    // The row's height and its distance below the window, in CSS pixels, which the
    // window's fit keeps free in the viewport.
    const kRowHeight = 64;
    const kRowGap = 12;

    const letters = GameConstants.touchKeys;
    const coarse = matchMedia('(pointer: coarse)');
    const wanted = () => letters.length > 0 && coarse.matches;
    // Before the window is drawn, so that its first fit leaves the row's room.
    GameFit.setBelow(wanted() ? kRowHeight + kRowGap : 0);

    // The repeat of the key pressed last, while it is held.
    class Repeat {
        constructor(down) {
            this.down = down;  // down(letter, repeat)
            this.letter = null;
            this.timer = 0;
        }

        start(letter) {
            this.stop();
            this.letter = letter;
            this.timer = setTimeout(() => {
                this.timer = setInterval(() => this.down(letter, true), kRepeatEveryMs);
                this.down(letter, true);
            }, kRepeatDelayMs);
        }

        stop(letter = this.letter) {
            if (letter !== this.letter)
                return;
            clearTimeout(this.timer);  // a timeout or an interval: browsers keep one list
            this.letter = null;
        }
    }

    // The row of keys for the window of `drawing`, where the game has any; `enter` calls
    // the program, and relayout() fits the window again when the row comes or goes.
    function offer(drawing, enter, relayout) {
        if (!letters.length)
            return;
        const down = (letter, repeat) => {
            if (!drawing.messageBox.isOpen)
                GameInput.keyDown(enter, {key: letter.toLowerCase(), code: `Key${letter}`}, 0,
                                  repeat);
        };
        const repeat = new Repeat(down);
        const row = document.createElement('div');
        row.id = 'touch-keys';
        row.style.height = `${kRowHeight}px`;
        row.style.marginTop = `${kRowGap}px`;
        const keys = letters.map((letter) => {
            const key = document.createElement('button');
            key.type = 'button';
            key.tabIndex = -1;
            key.textContent = letter;
            let pointer = null;  // the pointer that holds it down
            const release = (event) => {
                if (pointer === null || (event && event.pointerId !== pointer))
                    return;
                pointer = null;
                key.classList.remove('held');
                repeat.stop(letter);
                GameInput.keyUp(enter);
            };
            key.addEventListener('pointerdown', (event) => {
                // The focus stays where the window has it, and no mouse events follow.
                event.preventDefault();
                if (pointer !== null || event.button !== 0)
                    return;
                pointer = event.pointerId;
                // A touch is held by the element it began on; let go, so that the finger
                // leaving the key releases it.
                if (key.hasPointerCapture(pointer))
                    key.releasePointerCapture(pointer);
                key.classList.add('held');
                down(letter, false);
                repeat.start(letter);
            });
            key.addEventListener('pointerleave', release);
            // Wherever it ends: over the page, or over a box that came up meanwhile.
            window.addEventListener('pointerup', release, true);
            window.addEventListener('pointercancel', release, true);
            for (const type of ['mousedown', 'contextmenu', 'dragstart'])
                key.addEventListener(type, (event) => event.preventDefault());
            return {key, release};
        });
        row.append(...keys.map(({key}) => key));
        drawing.window.client.after(row);

        // The fit already leaves the row's room, if it is wanted now.
        row.hidden = !wanted();
        coarse.addEventListener('change', () => {
            row.hidden = !wanted();
            if (row.hidden)
                keys.forEach(({release}) => release());
            GameFit.setBelow(row.hidden ? 0 : kRowHeight + kRowGap);
            relayout();
        });
    }

    return {offer};
})();
