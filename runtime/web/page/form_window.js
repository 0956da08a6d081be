// The window's client area: a <div id="window"> at the window's size in the middle of the
// page, with its background picture, hidden until that picture has loaded; and the page's
// device pixel ratio, which the window follows.
'use strict';

var GameFormWindow = (() => {
    class FormWindow {
        constructor(root, caption, width, height, back, picture, description) {
            document.title = caption;
            const client = document.createElement('div');
            client.id = 'window';
            client.tabIndex = -1;
            client.setAttribute('role', 'group');
            client.setAttribute('aria-label', caption);
            client.style.width = `${width}px`;
            client.style.height = `${height}px`;
            client.style.background = back;
            client.style.visibility = 'hidden';
            if (picture) {
                // Drawn once at the top-left corner at its natural size, clipped.
                const img = GamePictures.image(picture);
                img.className = 'background';
                img.alt = description;
                client.append(img);
            }
            root.append(client);
            this.client = client;
        }

        // Shows the window once its background picture has loaded, so that its first
        // frame is the whole window: Firefox had not yet loaded the art of a data: URI in
        // the frame after it was set. Resolves when it is shown.
        show() {
            const background = this.client.querySelector('img.background');
            const loaded = !background || background.complete ? Promise.resolve()
                : new Promise((resolve) => {
                    background.addEventListener('load', resolve, {once: true});
                    background.addEventListener('error', resolve, {once: true});
                });
            return loaded.then(() => {
                this.client.style.visibility = '';
            });
        }
    }

    // Calls changed(ratio) whenever the device pixel ratio changes. Browsers tell of a new
    // ratio by its media query, and of zoom, which changes the viewport's size in CSS
    // pixels, by a resize as well.
    function watchRatio(changed) {
        let ratio = window.devicePixelRatio;
        const check = () => {
            if (window.devicePixelRatio === ratio)
                return;
            ratio = window.devicePixelRatio;
            changed(ratio);
        };
        const query = () => matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
            .addEventListener('change', () => {
                check();
                query();
            }, {once: true});
        query();
        window.addEventListener('resize', check);
    }

    return {FormWindow, watchRatio};
})();
