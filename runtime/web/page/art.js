// The pictures' art for the device pixel ratio: the 2x picture above ratio 1, the 1x
// one at 1. The page chooses it, not the browser from a srcset of both: Chromium took the
// 2x art at ratio 1 too. The one candidate's density keeps a picture at its size in CSS
// pixels, and the art changes with the ratio (zoom, or a move to another screen).
//
// As the page's script starts, the <img> of every picture begins to load its art for the
// page's ratio, beside the program's compilation; the window then shows the picture in that
// same element, already loaded, rather than a new one that loads it again.
'use strict';

var GameArt = (() => {
    const shown = [];         // [img, name] of every picture's element, kept at the ratio
    const ahead = new Map();  // name -> the <img> that began loading its art with the page
    let high = window.devicePixelRatio > 1;  // whether the 2x art is shown

    // A picture's art as a data: URI, from the page's data block of it (make_page.py):
    // Chromium loads one of those at once, where a blob: URL waits for its browser process.
    function urlOf(name, twice) {
        const block = document.getElementById(`art-${name}${twice ? '@2x' : ''}`);
        return `data:image/jpeg;base64,${block.textContent}`;
    }

    function setArt(img, name) {
        img.srcset = `${urlOf(name, high)} ${high ? 2 : 1}x`;
    }

    function track(img, name) {
        shown.push([img, name]);
        setArt(img, name);
        return img;
    }

    // An <img> showing the picture's art: the one that began loading it with the page, for
    // the picture's first element, else a new one.
    function image(name) {
        const img = ahead.get(name);
        if (!img)
            return track(new Image(), name);
        ahead.delete(name);
        return img;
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

    for (const block of document.querySelectorAll('script[id^="art-"]:not([id$="@2x"])')) {
        const name = block.id.slice('art-'.length);
        const img = track(new Image(), name);
        img.decode().catch(() => {});  // Firefox decodes only on a paint, or when asked
        ahead.set(name, img);
    }

    return {image, watchRatio, urlOf};
})();
