// The page side of the web host: what the program calls (GamePage, from page_bridge.cpp
// and clock.cpp) and what the page calls in the program. The browser's pointer presses,
// keys and the clock's wakes each go to the program as one event; the program decides
// what they do, and the elements follow. A call that shows the message box returns a
// Promise (Asyncify); until it settles the program waits in that box and is not entered:
// input is dropped, and a wake or a new scale (the device pixel ratio times the window's
// fit to the viewport, fit.js) that comes meanwhile is remembered and delivered once it
// settles; the window's zoom follows the fit at once. The ticks that fell due under the box
// are the program's to hold.
//
// The window is drawn as the page's script starts, from a recording of how the program
// draws it as it opens (make_page.py), before the program's script has run; that runs
// once the window's first frame is on the screen. The program then draws it again: the
// window and its controls, which come from its build, are already there, and its updates
// and focus bring any difference. Input before it runs is dropped.
'use strict';

var GamePage = (() => {
    const Result = GameConstants.inputResult;
    let running = false;     // whether the program has started
    let busy = false;        // whether it waits in a message box
    let stopped = false;     // whether it cannot go on
    let wakeHeld = false;    // a wake that came while it was busy
    let scaleHeld = false;   // a new scale that came while it was busy
    let laidOutAt = GameFit.scale();  // the scale the program lays out for

    const clock = new GameClock.Clock(wake);
    // A point of the client area goes to the program in the device pixels of its layout:
    // CSS pixels of the page times the scale laid out at, over the zoom shown at.
    const drawing = new GameWindowDrawing.WindowDrawing((opened) => {
        GameInput.listen(opened, enter, () => laidOutAt / GameFit.fit());
        // A page whose game has no touch keys carries no touch_keys.js.
        if (typeof GameTouchKeys === 'object')
            GameTouchKeys.offer(opened, enter, relayout);
    });

    // The program has failed where its own handlers could not catch it.
    function fail(error) {
        stopped = true;
        drawing.messageBox?.showFinal(drawing.messageTitle,
                                      GameConstants.fatalErrorText + String(error?.message ?? error));
    }

    // One event into the program. Returns its result, or Dropped before the program runs,
    // while a box is up, and once it has stopped.
    function enter(name, types, args) {
        if (!running || busy || stopped)
            return Result.Dropped;
        let result;
        try {
            result = Module.ccall(name, 'number', types, args);
        } catch (error) {
            fail(error);
            return Result.Dropped;
        }
        if (result instanceof Promise) {
            busy = true;
            result.then(settled, fail);
            return Result.Taken;
        }
        return result;
    }

    function settled() {
        busy = false;
        if (scaleHeld) {
            scaleHeld = false;
            tellScale();
        }
        if (wakeHeld) {
            wakeHeld = false;
            wake();
        }
    }

    function wake() {
        if (busy) {
            wakeHeld = true;
            return;
        }
        enter('game_wake', [], []);
    }

    function tellScale() {
        if (busy) {
            scaleHeld = true;
            return;
        }
        if (!running || laidOutAt === GameFit.scale())
            return;
        laidOutAt = GameFit.scale();
        enter('game_ratio_changed', ['number'], [laidOutAt]);
    }

    // The window at its fit to the viewport now, and laid out at its scale.
    function relayout() {
        GameFit.measure();
        drawing.window?.zoomTo(GameFit.fit());
        GamePictures.refresh(GameFit.scale());
        tellScale();
    }
    GameFit.watch(relayout);

    const opening = document.getElementById('window-opening');
    const drawn = !!opening;  // whether the window was drawn from the recorded opening
    if (opening) {
        for (const [name, ...args] of JSON.parse(opening.textContent))
            drawing[name](...args);
    }

    // The window and its controls of the recording are the program's own.
    const drawnAlready = new Set(drawn ? ['beginWindow', 'addControl'] : []);

    // The program and the icons come once the window's first frame is on the screen, so
    // that none of them delays it: the program's script, its WebAssembly's decompression
    // and compilation and its start held Chromium's first frame of Kestrafel back until
    // they were done, and Firefox's first paint waited 10-14 ms for the icons' links in the
    // head. Without a recording the program draws the window itself, and runs as soon as
    // the page has been read. Its script runs from its block as an inline script, which its
    // hash in the policy allows.
    const parsed = new Promise((resolve) => (document.readyState === 'loading'
        ? document.addEventListener('DOMContentLoaded', resolve, {once: true}) : resolve()));
    Promise.all([drawn ? drawing.painted : null, parsed]).then(() => {
        document.head.append(document.getElementById('page-icons').content);
        const program = document.createElement('script');
        program.textContent = document.getElementById('program-script').textContent;
        document.body.append(program);
    });

    return {
        draw(call, ...args) {
            const name = GameConstants.drawingCalls[call];
            if (name === 'beginWindow') {
                running = true;
                performance.mark('program-running');
            }
            if (!drawnAlready.has(name))
                drawing[name](...args);
            // A window drawn first by the program learns its fit only now: it is laid out
            // again at that scale as soon as the program has drawn it, before any frame.
            if (name === 'beginWindow' && !drawn)
                queueMicrotask(relayout);
        },
        ratio() {
            laidOutAt = GameFit.scale();
            return laidOutAt;
        },
        wakeAt: (dueMs) => clock.wakeAt(dueMs),
        showMessageBox: (title, text) => drawing.messageBox.show(title, text),
        waitMessageBox: () => drawing.messageBox.wait(),
        closeMessageBox: () => drawing.messageBox.close(),
        showFatal(title, text) {
            stopped = true;
            drawing.messageBox.showFinal(title, text);
        },
        fail,
    };
})();
