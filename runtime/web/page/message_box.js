// The message box: a modal <dialog> over the window with the program's title, the text
// and one OK button. While it is up the rest of the page is inert, so no press reaches
// the window, and the box keeps the keyboard: the focus goes back to its OK wherever it
// went (a Tab, a click on the window), and the keys that answer a box (the core's, in
// GameConstants.messageBoxKeys) close it wherever the focus is, since the program, which
// waits in the box, cannot take them.
'use strict';

var GameMessageBox = (() => {
    const answers = (event) => GameConstants.messageBoxKeys.includes(event.key);

    class MessageBox {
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
            // Announced as a desktop's message box is: a modal alert named by its title,
            // whose text is read with it.
            this.dialog.setAttribute('role', 'alertdialog');
            this.dialog.setAttribute('aria-modal', 'true');
            this.dialog.setAttribute('aria-labelledby', 'message-title');
            this.dialog.setAttribute('aria-describedby', 'message-text');
            this.dialog.append(this.title, this.text, this.ok);
            root.append(this.dialog);
            this.closed = Promise.resolve();  // settles once the open box has closed
            this.resolve = null;              // settles it; null while no box waits

            this.ok.addEventListener('click', () => this.close());
            // Before any other listener of the page's: while the box is up, every key is
            // the box's.
            window.addEventListener('keydown', (event) => {
                if (!this.resolve)
                    return;
                event.stopImmediatePropagation();
                event.preventDefault();
                if (answers(event) && !event.repeat)
                    this.close();
                else
                    this.recall();
            }, true);
            // Esc through the browser's own close request.
            this.dialog.addEventListener('cancel', (event) => {
                event.preventDefault();
                this.close();
            });
            // The focus that leaves OK, for the page behind the box, the box itself or
            // nothing (a click on the inert window, a Tab out of the document), comes back.
            this.dialog.addEventListener('focusout', (event) => {
                if (this.resolve && event.relatedTarget !== this.ok)
                    queueMicrotask(() => this.recall());
            });
        }

        get isOpen() {
            return this.dialog.open;
        }

        // Opens the box: it is up, with the focus on its OK, when this returns.
        show(title, text) {
            this.title.textContent = title;
            this.text.textContent = text;
            this.dialog.showModal();
            this.ok.focus();
            this.closed = new Promise((resolve) => {
                this.resolve = resolve;
            });
        }

        // Settles once the box that show() opened has closed; at once if it has.
        wait() {
            return this.closed;
        }

        // The focus back on OK, where the box is up and the focus is elsewhere.
        recall() {
            if (this.resolve && document.activeElement !== this.ok)
                this.ok.focus();
        }

        close() {
            if (!this.resolve)
                return;
            const resolve = this.resolve;
            this.resolve = null;
            this.dialog.close();
            resolve();
        }

        // The box of a program that cannot go on: it stays, and nothing waits on it.
        showFinal(title, text) {
            this.resolve = null;
            this.title.textContent = title;
            this.text.textContent = text;
            this.ok.hidden = true;
            if (!this.dialog.open)
                this.dialog.showModal();
        }
    }

    return {MessageBox};
})();
