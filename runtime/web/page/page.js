// The page side of the web host: what the program calls (GamePage, from page_bridge.cpp)
// and what the page calls in the program. The browser's pointer presses, keys and timer
// ticks each go to the program as one event; the program decides what they do, and the
// elements follow. A call that shows the message box returns a Promise (Asyncify); until
// it settles the program is busy in that box: input is dropped, and a timer's tick that
// falls due is held, once per timer, and delivered after it.
//
// The window is drawn as the page's script starts, from a recording of how the program
// draws it as it opens (make_page.py), before the WebAssembly has compiled. The program
// then draws it again: the window and its controls, which come from its build, are already
// there, and its updates and focus bring any difference. Input before it runs is dropped.
'use strict';

var GamePage = (() => {
    // rt::InputResult
    const Result = {Dropped: 0, Taken: 1, Passed: 2};

    let views = null;
    let dialog = null;
    let schedule = null;
    let running = false;     // whether the program has started
    let drawn = false;       // whether the window was drawn from the recorded opening
    let showing = false;     // whether the window has been asked to show
    let shown = false;       // whether it is on the page yet
    let busy = false;
    let stopped = false;
    const held = new Set();  // timer ids in the order their ticks fell due
    let focused = -1;        // the window's focus as the program last gave it
    let pressing = false;

    // One event into the program. Returns its result, or Dropped before the program runs
    // and while a box is up.
    function enter(name, types, args) {
        if (!running || busy || stopped)
            return Result.Dropped;
        const result = Module.ccall(name, 'number', types, args);
        if (result instanceof Promise) {
            busy = true;
            result.then(() => {
                busy = false;
                deliverHeld();
            });
            return Result.Taken;
        }
        return result;
    }

    function tick(id) {
        if (busy) {
            held.add(id);
            return;
        }
        enter('game_timer_due', ['number'], [id]);
    }

    function deliverHeld() {
        for (const id of [...held]) {
            if (busy)
                return;
            held.delete(id);
            tick(id);
        }
    }

    // A point of the event in twips from the client area's top-left corner.
    function twipsAt(event) {
        const area = views.client.getBoundingClientRect();
        const k = GameViews.kTwipsPerPixel;
        return [(event.clientX - area.left) * k, (event.clientY - area.top) * k];
    }

    // The browser may put the caret into a text box, and select in it, where the window
    // has given that text box the focus; everywhere else the window's focus stands.
    function mayKeepDefault(event) {
        return views.isTextBox(focused) && event.target === views.focusTarget(focused);
    }

    // The page's focus onto the control that has the window's. Not before the window
    // shows: a hidden element takes no focus, and asking would only make the browser
    // lay out the page once more before its first frame.
    function followFocus() {
        if (focused < 0 || !shown)
            return;
        const target = views.focusTarget(focused);
        if (document.activeElement !== target && !dialog.dialog.open)
            target.focus({preventScroll: true});
    }

    function listen() {
        const client = views.client;
        client.addEventListener('pointerdown', (event) => {
            if (!event.isPrimary || event.button !== 0) {
                enter('game_other', [], []);
                return;
            }
            const [x, y] = twipsAt(event);
            const result = enter('game_press', ['number', 'number'], [x, y]);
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
            const [x, y] = event.type === 'pointerup' ? twipsAt(event) : [-1, -1];
            enter('game_release', ['number', 'number'], [x, y]);
        };
        client.addEventListener('pointerup', release);
        client.addEventListener('pointercancel', release);
        // The program has already acted on the press and the release: the browser's own
        // activation (a radio button checked, a button clicked) must not come on top.
        client.addEventListener('click', (event) => event.preventDefault(), true);
        client.addEventListener('dblclick', (event) => event.preventDefault(), true);

        window.addEventListener('keydown', (event) => {
            if (dialog.dialog.open)
                return;  // the box's own
            const code = GameKeys.codeOf(event.key, event.code);
            const result = code === 0
                ? enter('game_other', [], [])
                : enter('game_key', ['number', 'number', 'number'],
                        [code, GameKeys.shiftOf(event), event.repeat ? 1 : 0]);
            if (GameKeys.isBrowsers(event))
                return;
            // Keys the window takes, or that reach no text box, do not scroll the page.
            if (result !== Result.Passed || !views.isTextBox(focused))
                event.preventDefault();
        }, true);
        window.addEventListener('keyup', () => enter('game_other', [], []), true);
    }

    // Drawing the window, for the program and for the recording of its opening alike.
    const draw = {
        beginWindow(caption, width, height, back, picture, description) {
            const root = document.getElementById('desktop');
            views = new GameViews.Views(root);
            views.beginWindow(caption, width, height, back, picture, description);
            dialog = new GameDialog.Dialog(root);
            schedule = new GameSchedule.Schedule(tick);
            listen();
        },
        addControl: (spec) => views.addControl(spec),
        update: (id, visible, left, top, caption, value) =>
            views.update(id, visible, left, top, caption, value),
        focus(id) {
            focused = id;
            followFocus();
        },
        showWindow() {
            if (showing)
                return;
            showing = true;
            views.show().then(() => {
                shown = true;
                followFocus();
                // The first frame with the window in it: what the load benchmark measures.
                requestAnimationFrame(() => performance.mark('window-shown'));
            });
        },
    };

    const opening = document.getElementById('window-opening');
    if (opening) {
        for (const [name, ...args] of JSON.parse(opening.textContent))
            draw[name](...args);
        drawn = true;
    }

    return {
        beginWindow(...args) {
            running = true;
            if (!drawn)
                draw.beginWindow(...args);
        },
        addControl(spec) {
            if (!drawn)
                draw.addControl(spec);
        },
        update: draw.update,
        focus: draw.focus,
        showWindow: draw.showWindow,
        armTimer(id, interval) {
            held.delete(id);
            schedule.arm(id, interval);
        },
        disarmTimer(id) {
            held.delete(id);
            schedule.disarm(id);
        },
        messageBox: (title, text) => dialog.show(title, text),
        endMessageBox: () => dialog.close(),
        showFatal(title, text) {
            stopped = true;
            dialog.showFinal(title, text);
        },
    };
})();
