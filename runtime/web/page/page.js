// The page side of the web host: what the program calls (GamePage, from page_bridge.cpp
// and clock.cpp) and what the page calls in the program. The browser's pointer presses,
// keys and the clock's wakes each go to the program as one event; the program decides
// what they do, and the elements follow. A call that shows the message box returns a
// Promise (Asyncify); until it settles the program waits in that box and is not entered:
// input is dropped, and a wake or a new device pixel ratio that comes meanwhile is
// remembered and delivered once it settles. The ticks that fell due under the box are the
// program's to hold.
//
// The window is drawn as the page's script starts, from a recording of how the program
// draws it as it opens (make_page.py), before the WebAssembly has compiled. The program
// then draws it again: the window and its controls, which come from its build, are already
// there, and its updates and focus bring any difference. Input before it runs is dropped.
'use strict';

var GamePage = (() => {
    const Result = GameConstants.inputResult;
    let running = false;     // whether the program has started
    let busy = false;        // whether it waits in a message box
    let stopped = false;     // whether it cannot go on
    let wakeHeld = false;    // a wake that came while it was busy
    let ratioHeld = false;   // a new ratio that came while it was busy
    let laidOutAt = window.devicePixelRatio;  // the ratio the program lays out for

    const clock = new GameClock.Clock(wake);
    const drawing = new GameWindowDrawing.WindowDrawing(
        (opened) => GameInput.listen(opened, enter, () => laidOutAt));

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
        if (ratioHeld) {
            ratioHeld = false;
            tellRatio();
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

    function tellRatio() {
        if (busy) {
            ratioHeld = true;
            return;
        }
        if (!running || laidOutAt === window.devicePixelRatio)
            return;
        laidOutAt = window.devicePixelRatio;
        enter('game_ratio_changed', ['number'], [laidOutAt]);
    }

    function ratioChanged(ratio) {
        GamePictures.refresh(ratio);
        tellRatio();
    }
    GameFormWindow.watchRatio(ratioChanged);

    const opening = document.getElementById('window-opening');
    const drawn = !!opening;  // whether the window was drawn from the recorded opening
    if (opening) {
        for (const [name, ...args] of JSON.parse(opening.textContent))
            drawing[name](...args);
    }

    // The window and its controls of the recording are the program's own.
    const drawnAlready = new Set(drawn ? ['beginWindow', 'addControl'] : []);

    return {
        draw(call, ...args) {
            const name = GameConstants.drawingCalls[call];
            if (name === 'beginWindow')
                running = true;
            if (!drawnAlready.has(name))
                drawing[name](...args);
        },
        ratio() {
            laidOutAt = window.devicePixelRatio;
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
