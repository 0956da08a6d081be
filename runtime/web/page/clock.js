// The page's side of the host's clock: one browser timer, set to the moment on
// performance.now() that the program names (runtime/web/clock.h), in place of the one
// before. The program keeps every timer's schedule; the page only wakes it.
'use strict';

var GameClock = (() => {
    class Clock {
        // wake() is called once the moment has come.
        constructor(wake) {
            this.wake = wake;
            this.handle = 0;
        }

        // dueMs < 0: no wake.
        wakeAt(dueMs) {
            clearTimeout(this.handle);
            this.handle = 0;
            if (dueMs < 0)
                return;
            // Whole milliseconds, rounded up, so that the wake never comes before the
            // moment and finds nothing due.
            const wait = Math.max(0, Math.ceil(dueMs - performance.now()));
            this.handle = setTimeout(() => {
                this.handle = 0;
                this.wake();
            }, wait);
        }
    }

    return {Clock};
})();
