// The program's WebAssembly, from the page's gzipped data block of it, which comes after
// the script that draws the window. Its compilation is streamed through the browser's own
// gunzip, and Emscripten's glue instantiates the compiled module instead of fetching a
// .wasm.
'use strict';

var GameProgram = (() => {
    const gzipped = new Blob([GameData.bytesOf('program-wasm')]);
    const wasm = gzipped.stream().pipeThrough(new DecompressionStream('gzip'));
    const compiled = WebAssembly.compileStreaming(
        new Response(wasm, {headers: {'Content-Type': 'application/wasm'}}));
    return {compiled};
})();

var Module = {
    instantiateWasm(imports, receive) {
        GameProgram.compiled.then((module) => WebAssembly.instantiate(module, imports))
            .then((instance) => receive(instance), GamePage.fail);
        return {};  // the exports come through receive
    },
    // The program has failed beyond its own handlers (a trap, memory exhausted).
    onAbort: (what) => GamePage.fail(what),
};
