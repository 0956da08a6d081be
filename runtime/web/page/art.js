// The pictures' art for the device pixel ratio: the 2x picture above ratio 1, the 1x
// one at 1. The page chooses it, not the browser from a srcset of both: Chromium took the
// 2x art at ratio 1 too. The one candidate's density keeps a picture at its size in CSS
// pixels, and the art changes with the ratio (zoom, or a move to another screen).
'use strict';

var GameArt = (() => {
    const shown = [];  // [img, name] of every picture on the page
    let high = null;   // whether the 2x art is shown

    // A picture's art as a data: URI, from the page's data block of it (make_page.py).
    function uriOf(name, twice) {
        const block = document.getElementById(`art-${name}${twice ? '@2x' : ''}`);
        return `data:image/jpeg;base64,${block.textContent}`;
    }

    function setArt(img, name) {
        img.srcset = `${uriOf(name, high)} ${high ? 2 : 1}x`;
    }

    // Shows the picture's art in the <img>, and keeps it right for the ratio.
    function show(img, name) {
        high ??= window.devicePixelRatio > 1;
        shown.push([img, name]);
        setArt(img, name);
    }

    function refresh() {
        const now = window.devicePixelRatio > 1;
        if (now === high)
            return;
        high = now;
        for (const [img, name] of shown)
            setArt(img, name);
    }

    // Browsers tell of a new ratio by its media query, and of zoom, which changes the
    // viewport's size in CSS pixels, by a resize as well.
    function watchRatio() {
        const query = () => matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
            .addEventListener('change', () => {
                refresh();
                query();
            }, {once: true});
        query();
        window.addEventListener('resize', refresh);
    }

    return {show, watchRatio, uriOf};
})();
