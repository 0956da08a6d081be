// The clocks of the timer controls. Each armed timer has a schedule of its own from
// performance.now(): its n-th tick falls due at its start time plus n intervals, so
// the browser's lateness in one tick does not shift the next, and a 60 s countdown of
// 600 ticks of 100 ms lasts 60 s. A tick that comes late is delivered once, and the
// ticks that fell due meanwhile are skipped, never caught up: a hidden tab whose timers
// the browser throttles only makes the game longer.
'use strict';

var GameSchedule = (() => {
    class Schedule {
        // deliver(id) is called with a timer's id at each of its ticks.
        constructor(deliver) {
            this.deliver = deliver;
            this.timers = new Map();  // id -> {interval, start, next, handle}
        }

        // Starts the timer's count afresh from now, whether it ran or not.
        arm(id, interval) {
            this.disarm(id);
            const timer = {interval, start: performance.now(), next: 1, handle: 0};
            this.timers.set(id, timer);
            this.wait(id, timer);
        }

        disarm(id) {
            const timer = this.timers.get(id);
            if (timer) {
                clearTimeout(timer.handle);
                this.timers.delete(id);
            }
        }

        wait(id, timer) {
            const due = timer.start + timer.next * timer.interval;
            timer.handle = setTimeout(() => this.fire(id, timer),
                                      Math.max(0, due - performance.now()));
        }

        fire(id, timer) {
            if (this.timers.get(id) !== timer)
                return;
            const now = performance.now();
            const elapsed = Math.floor((now - timer.start) / timer.interval);
            if (elapsed < timer.next) {
                this.wait(id, timer);  // woken before the tick was due
                return;
            }
            // The next tick is the first one still to come; any others that have passed
            // are skipped. The wait is set before the delivery, which may arm the timer
            // afresh or disarm it.
            timer.next = elapsed + 1;
            this.wait(id, timer);
            this.deliver(id);
        }
    }

    return {Schedule};
})();

if (typeof module === 'object')
    module.exports = GameSchedule;
