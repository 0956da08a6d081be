// The message box: a modal <dialog> over the window with the program's title, the text
// and one OK button. While it is up the rest of the page is inert, so no press reaches
// the window; Enter, Space and Esc close it, as its OK button does.
'use strict';

var GameDialog = (() => {
    class Dialog {
        constructor(root) {
            this.dialog = document.createElement('dialog');
            this.dialog.className = 'message';
            this.title = document.createElement('div');
            this.title.className = 'title';
            this.title.id = 'message-title';
            this.text = document.createElement('p');
            this.text.id = 'message-text';
            this.ok = document.createElement('button');
            this.ok.type = 'button';
            this.ok.textContent = 'OK';
            this.dialog.setAttribute('aria-labelledby', 'message-title');
            this.dialog.setAttribute('aria-describedby', 'message-text');
            this.dialog.append(this.title, this.text, this.ok);
            root.append(this.dialog);
            this.closed = null;  // resolves the open box's promise

            this.ok.addEventListener('click', () => this.close());
            this.dialog.addEventListener('keydown', (event) => {
                if (['Enter', ' ', 'Spacebar', 'Escape'].includes(event.key)) {
                    event.preventDefault();
                    if (!event.repeat)
                        this.close();
                }
                event.stopPropagation();
            });
            // Esc through the browser's own close request.
            this.dialog.addEventListener('cancel', (event) => {
                event.preventDefault();
                this.close();
            });
        }

        // Opens the box; the promise resolves once it has been closed.
        show(title, text) {
            this.title.textContent = title;
            this.text.textContent = text;
            this.dialog.showModal();
            this.ok.focus();
            return new Promise((resolve) => {
                this.closed = resolve;
            });
        }

        close() {
            if (!this.closed)
                return;
            const resolve = this.closed;
            this.closed = null;
            this.dialog.close();
            resolve();
        }

        // The box of a program that cannot go on: it stays, and nothing waits on it.
        showFinal(title, text) {
            this.closed = null;
            this.title.textContent = title;
            this.text.textContent = text;
            this.ok.hidden = true;
            this.dialog.showModal();
        }
    }

    return {Dialog};
})();
