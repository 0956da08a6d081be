// The page's data blocks: the binary parts that make_page.py put into the page as
// base64, each in a <script type="application/octet-stream"> that no engine runs.
'use strict';

var GameData = (() => {
    // The bytes of the block `id`. Where the browser cannot decode base64 to bytes itself,
    // atob's string in a plain loop (Uint8Array.from with a mapping function is several
    // times slower).
    function bytesOf(id) {
        const text = document.getElementById(id).textContent;
        if (Uint8Array.fromBase64)
            return Uint8Array.fromBase64(text);
        const binary = atob(text);
        const bytes = new Uint8Array(binary.length);
        for (let i = 0; i < binary.length; ++i)
            bytes[i] = binary.charCodeAt(i);
        return bytes;
    }

    return {bytesOf};
})();
