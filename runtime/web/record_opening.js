// Prepended to the program built for node at build time: a page that records how the
// program draws its window as it opens, up to the end of main(), and writes those calls
// as JSON to the file named by the last argument. The game's page replays them as its
// script starts, so that the window is drawn before the WebAssembly has compiled.
var GamePage = (() => {
    const drawing = new Set(['beginWindow', 'addControl', 'update', 'focus', 'showWindow']);
    const calls = [];
    process.on('exit', () => {
        require('fs').writeFileSync(process.argv[process.argv.length - 1],
                                    JSON.stringify(calls));
    });
    return new Proxy({}, {
        get: (target, name) => (...args) => {
            if (drawing.has(name))
                calls.push([name, ...args]);
        },
    });
})();
