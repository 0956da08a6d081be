// The program's WebAssembly, from the page's gzipped data block of it (make_page.py).
// This script runs first: the decoding and the compilation, streamed through the
// browser's own gunzip, go on beside the rest of the page's script, and Emscripten's
// glue instantiates the compiled module instead of fetching a .wasm.
'use strict';

var GameProgram = (() => {
    // atob's string in a plain loop where the browser cannot decode base64 to bytes
    // itself (Uint8Array.from with a mapping function is several times slower).
    function decode(text) {
        if (Uint8Array.fromBase64)
            return Uint8Array.fromBase64(text);
        const binary = atob(text);
        const bytes = new Uint8Array(binary.length);
        for (let i = 0; i < binary.length; ++i)
            bytes[i] = binary.charCodeAt(i);
        return bytes;
    }

    const gzipped = decode(document.getElementById('program-wasm').textContent);
    const wasm = new Blob([gzipped]).stream().pipeThrough(new DecompressionStream('gzip'));
    const compiled = WebAssembly.compileStreaming(
        new Response(wasm, {headers: {'Content-Type': 'application/wasm'}}));
    return {compiled};
})();

var Module = {
    instantiateWasm(imports, receive) {
        GameProgram.compiled.then((module) => WebAssembly.instantiate(module, imports))
            .then((instance) => receive(instance));
        return {};  // the exports come through receive
    },
};
