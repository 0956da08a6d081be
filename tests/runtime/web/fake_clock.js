// A clock under the test's control, installed in the page before any of its scripts:
// setTimeout, clearTimeout, setInterval, clearInterval, performance.now() and Date.now()
// follow it, and only the test moves it on.
//   __clock.tick(ms)  runs every timer that falls due within the next ms, in order of
//                     due time, each seeing the time at which it fell due;
//   __clock.jump(ms)  moves the time on at once, as when a throttled tab wakes up, and
//                     then runs each timer that fell due meanwhile once, late.
(() => {
    // A fixed time of day, so that the program's random source, which it seeds from the
    // time, draws the same in every run.
    const epoch = Date.UTC(2026, 0, 1);
    let now = 0;
    let nextId = 1;
    const timers = new Map();  // id -> {at, run, every}

    function add(run, delay, every) {
        const id = nextId++;
        const wait = Math.max(0, Number(delay) || 0);
        timers.set(id, {at: now + wait, run, every: every ? Math.max(1, wait) : 0});
        return id;
    }

    // The timer due first (by time, then by creation) up to `limit`, or null.
    function first(limit) {
        let best = null;
        for (const [id, t] of timers) {
            if (t.at <= limit && (!best || t.at < best[1].at || (t.at === best[1].at && id < best[0])))
                best = [id, t];
        }
        return best;
    }

    function run(id, t) {
        if (t.every)
            t.at += t.every;
        else
            timers.delete(id);
        t.run();
    }

    window.setTimeout = (f, delay, ...args) => add(() => f(...args), delay, false);
    window.setInterval = (f, delay, ...args) => add(() => f(...args), delay, true);
    window.clearTimeout = window.clearInterval = (id) => timers.delete(id);
    performance.now = () => now;
    Date.now = () => epoch + now;

    window.__clock = {
        tick(ms) {
            const end = now + ms;
            for (let next = first(end); next; next = first(end)) {
                now = Math.max(now, next[1].at);
                run(...next);
            }
            now = end;
        },
        jump(ms) {
            now += ms;
            const due = [...timers].filter(([, t]) => t.at <= now).sort((a, b) => a[1].at - b[1].at);
            for (const [id, t] of due) {
                if (timers.get(id) === t) {
                    if (t.every)
                        t.at = now + t.every;
                    else
                        timers.delete(id);
                    t.run();
                }
            }
        },
        now: () => now,
    };
})();
