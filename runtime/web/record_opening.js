// Prepended to the program built for node at build time: a page that records how the
// program draws its window as it opens, up to the end of main(), and writes those calls
// as JSON to the file named by the last argument. The game's page replays them as its
// script starts, so that the window is drawn before the WebAssembly has compiled.
//   node PROGRAM.js CONSTANTS.json WINDOW_DRAWING.js OPENING.json
// The names of the calls come from the one list of them (drawing_calls.h, through the
// page's constants); the recording fails, and the build with it, on a call the program
// makes that is on neither list, and on a drawing call that the page's replay lacks.
var GamePage = (() => {
    const [constantsPath, drawingPath, outPath] = process.argv.slice(-3);
    const fail = (why) => {
        console.error(`record_opening.js: ${why}`);
        process.exit(1);
    };
    const {drawingCalls, otherPageCalls} = JSON.parse(require('fs').readFileSync(constantsPath));
    const page = require(drawingPath).WindowDrawing.prototype;
    const missing = drawingCalls.filter((name) => typeof page[name] !== 'function');
    if (missing.length)
        fail(`the page cannot replay the drawing call(s) ${missing.join(', ')}`);

    const calls = [];
    process.on('exit', (status) => {
        if (status === 0)
            require('fs').writeFileSync(outPath, JSON.stringify(calls));
    });
    const recorder = {
        draw(call, ...args) {
            if (!(call in drawingCalls))
                fail(`a drawing call ${call} beyond the list`);
            calls.push([drawingCalls[call], ...args]);
        },
        // The page at build time lays out at ratio 1.
        ratio: () => 1,
    };
    return new Proxy(recorder, {
        get: (target, name) => {
            if (name in target)
                return target[name];
            if (!otherPageCalls.includes(name))
                fail(`the program calls GamePage.${String(name)}, on no list of the page's calls`);
            return () => {};
        },
    });
})();
