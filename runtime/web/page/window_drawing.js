// The drawing calls of drawing_calls.h, one method of WindowDrawing for each, by the names
// in GameConstants.drawingCalls: what the program calls as it draws its window, and what
// the page replays of the recording of its opening. The recording checks at build time
// that every call of the list is a method here (record_opening.js).
'use strict';

var GameWindowDrawing = (() => {
    class WindowDrawing {
        // opened(drawing) is called once the window's client area and box exist.
        constructor(opened) {
            this.opened = opened;
            this.window = null;      // GameFormWindow.FormWindow
            this.views = null;       // GameViews.Views
            this.messageBox = null;  // GameMessageBox.MessageBox
            this.messageTitle = '';
            this.focused = -1;       // the window's focus as the program last gave it
            this.showing = false;    // whether the window has been asked to show
            this.shown = false;      // whether it is on the page yet
            // Settles once the first frame with the window in it is on the screen.
            this.painted = new Promise((resolve) => {
                this.hasPainted = resolve;
            });
        }

        beginWindow(caption, messageTitle, width, height, back, picture, description) {
            const root = document.getElementById('desktop');
            this.window = new GameFormWindow.FormWindow(root, caption, width, height, back,
                                                        picture, description);
            this.views = new GameViews.Views(this.window.client);
            this.messageBox = new GameMessageBox.MessageBox(root);
            this.messageTitle = messageTitle;
            this.opened(this);
        }

        addControl(spec) {
            this.views.addControl(spec);
        }

        update(id, visible, left, top, width, height, caption, value) {
            this.views.update(id, visible, left, top, width, height, caption, value);
        }

        focus(id) {
            this.focused = id;
            this.followFocus();
        }

        showWindow() {
            if (this.showing)
                return;
            this.showing = true;
            this.window.show().then(() => {
                this.shown = true;
                this.followFocus();
                // The first frame with the window in it: what the load benchmark measures.
                requestAnimationFrame(() => {
                    performance.mark('window-shown');
                    // A task posted in the frame runs once the frame is on the screen.
                    const channel = new MessageChannel();
                    channel.port1.onmessage = () => this.hasPainted();
                    channel.port2.postMessage(null);
                });
            });
        }

        // The page's focus onto the control that has the window's. Not before the window
        // shows: a hidden element takes no focus, and asking would only make the browser
        // lay out the page once more before its first frame. Not while the box is up,
        // which keeps the focus.
        followFocus() {
            if (this.focused < 0 || !this.shown || this.messageBox.isOpen)
                return;
            const target = this.views.focusTarget(this.focused);
            if (document.activeElement !== target)
                target.focus({preventScroll: true});
        }
    }

    return {WindowDrawing};
})();

if (typeof module === 'object')
    module.exports = GameWindowDrawing;
