// The window's fit to the viewport: the share of its designed size that it is shown at,
// min(1, what fits), so that the whole window (and the room the page keeps below it) lies
// in the viewport on a phone either way up, and never grows past its size on a desktop.
// The window is laid out at the scale devicePixelRatio x fit, exactly as at a lower device
// pixel ratio: its elements stand on the device pixel grid, the art and the conversion of
// a click into twips follow from that one number, and the page shows the client area with
// CSS zoom at the fit, which scales its layout (fonts, borders and marks with it) rather
// than resampling a picture of it.
'use strict';

var GameFit = (() => {
    let designed = null;  // [width, height] of the window at fit 1, in CSS pixels
    let below = 0;        // CSS pixels the page keeps under the window
    let fit = 1;

    // The share of `size` that fits in `room`: a window at most a device pixel larger than
    // its designed size rounds to it, and one that just fits may round up by half of one.
    const share = (room, size) => (room >= size ? 1 : Math.max(room - 1, 1) / size);

    // The fit for the viewport now. The page does not scroll, so the viewport is
    // innerWidth by innerHeight.
    function measure() {
        if (!designed)
            return fit;
        fit = Math.min(share(window.innerWidth, designed[0]),
                       share(window.innerHeight - below, designed[1]));
        return fit;
    }

    // Calls changed() whenever the viewport's size or the device pixel ratio changes,
    // after the browser has laid the page out and before it paints (a ResizeObserver on
    // the root, whose box is the viewport's), so that no frame shows the window at the
    // size it had. A ratio alone (another screen) comes by its media query.
    function watch(changed) {
        new ResizeObserver(() => changed()).observe(document.documentElement);
        const query = () => matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
            .addEventListener('change', () => {
                changed();
                query();
            }, {once: true});
        query();
    }

    return {
        // The window's designed size, and the room kept below it, in CSS pixels.
        setWindow(width, height) {
            designed = [width, height];
            measure();
        },
        setBelow(pixels) {
            below = pixels;
            measure();
        },
        measure,
        fit: () => fit,
        // Device pixels per CSS pixel of the window's own layout.
        scale: () => window.devicePixelRatio * fit,
        watch,
    };
})();
