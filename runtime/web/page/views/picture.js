// The pictures' art for the scale the window is laid out at (the device pixel ratio times
// the window's fit, fit.js): the 2x art above the core's threshold (GameConstants.
// doubleArtAbove, from ShowsDoubleArt), the 1x art at or below it. The page
// chooses it, not the browser from a srcset of both: Chromium took the 2x art at ratio 1
// too. The one candidate's density keeps a picture at its size in CSS pixels, and the art
// changes with the scale (zoom, a move to another screen, a new fit).
//
// As the window is first drawn, at its fit, the <img> of every picture begins to load its
// art for that scale, beside the program's compilation; the window then shows the picture
// in that same element, already loaded, rather than a new one that loads it again.
'use strict';

var GamePictures = (() => {
    const shown = [];         // [img, name] of every picture's element, kept at the ratio
    const ahead = new Map();  // name -> the <img> that began loading its art with the page
    const showsDouble = (scale) => scale > GameConstants.doubleArtAbove;
    let double = false;    // whether the 2x art is shown
    let loading = false;   // whether every picture has begun to load

    // A picture's art as a data: URI, from the page's data block of it (make_page.py):
    // Chromium loads one of those at once, where a blob: URL waits for its browser process.
    function urlOf(name, twice) {
        const block = document.getElementById(`art-${name}${twice ? '@2x' : ''}`);
        return `data:image/jpeg;base64,${block.textContent}`;
    }

    function setArt(img, name) {
        img.srcset = `${urlOf(name, double)} ${double ? 2 : 1}x`;
    }

    function track(img, name) {
        shown.push([img, name]);
        setArt(img, name);
        return img;
    }

    // Every picture's <img> begins to load its art at the window's scale now.
    function loadAll() {
        loading = true;
        double = showsDouble(GameFit.scale());
        for (const block of document.querySelectorAll('script[id^="art-"]:not([id$="@2x"])')) {
            const name = block.id.slice('art-'.length);
            const img = track(new Image(), name);
            img.decode().catch(() => {});  // Firefox decodes only on a paint, or when asked
            ahead.set(name, img);
        }
    }

    // An <img> showing the picture's art: the one that began loading it with the page, for
    // the picture's first element, else a new one.
    function image(name) {
        if (!loading)
            loadAll();
        const img = ahead.get(name);
        if (!img)
            return track(new Image(), name);
        ahead.delete(name);
        return img;
    }

    // The art for the window's scale now.
    function refresh(scale) {
        const now = showsDouble(scale);
        if (now === double)
            return;
        double = now;
        for (const [img, name] of shown)
            setArt(img, name);
    }

    return {image, refresh, urlOf};
})();
