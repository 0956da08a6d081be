// The window's client area: a <div id="window"> at the window's size in the middle of the
// page, shown at its fit to the viewport (fit.js), with its background picture, hidden
// until that picture has loaded.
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
            GameFit.setWindow(width, height);
            this.client = client;
            this.zoomTo(GameFit.fit());
            if (picture) {
                // Drawn once at the top-left corner at its natural size, clipped.
                const img = GamePictures.image(picture);
                img.className = 'background';
                img.alt = description;
                client.append(img);
            }
            root.append(client);
        }

        // The client area at `fit` of its layout's size. Its elements are laid out at the
        // scale devicePixelRatio x fit, so that zoomed they stand on the device pixels.
        zoomTo(fit) {
            this.client.style.zoom = fit === 1 ? '' : String(fit);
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

    return {FormWindow};
})();
