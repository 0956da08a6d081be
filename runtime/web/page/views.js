// The HTML elements of the window and its controls. Every place and size is the
// window's in twips, 15 to a CSS pixel, from the client area's top-left corner, so
// browser zoom keeps them exact; the stacking follows the window's rule (controls that
// are windows of their own in front of labels and shapes, the one created first in
// front within each). The elements only show: every press, key and click goes to the
// program, which decides, and the elements follow its controls.
'use strict';

var GameViews = (() => {
    const kTwipsPerPixel = 15;
    // Kinds as the program numbers them (rt::ControlKind).
    const Kind = {Option: 0, Command: 1, TextBox: 2, Label: 3, Picture: 4, Shape: 5};
    const kCircle = 1;  // rt::ShapeKind
    // The system colours by meaning, in the order of rt::SystemColour: the desktop, the
    // button face and its text, a window's (or field's) background and its text.
    const kSystemColours = ['Background', 'ButtonFace', 'ButtonText', 'Canvas', 'CanvasText'];

    const px = (twips) => `${twips / kTwipsPerPixel}px`;

    function colour(code) {
        if (code < 0)
            return kSystemColours[-1 - code];
        return `#${code.toString(16).padStart(6, '0')}`;
    }

    class Views {
        constructor(root) {
            this.root = root;
            this.client = null;
            this.controls = new Map();  // id -> {spec, element, focusTarget}
            this.order = 0;
        }

        beginWindow(caption, width, height, back, picture, description) {
            document.title = caption;
            const client = document.createElement('div');
            client.id = 'window';
            client.tabIndex = -1;
            client.setAttribute('role', 'group');
            client.setAttribute('aria-label', caption);
            client.style.width = px(width);
            client.style.height = px(height);
            client.style.background = colour(back);
            client.style.visibility = 'hidden';
            if (picture) {
                // Drawn once at the top-left corner at its natural size, clipped.
                const img = GameArt.image(picture);
                img.className = 'background';
                img.alt = description;
                client.append(img);
            }
            this.root.append(client);
            this.client = client;
            GameArt.watchRatio();
        }

        addControl(spec) {
            const element = this.makeElement(spec);
            element.dataset.name = spec.name;
            element.classList.add('control');
            // Windows lie in front of labels and shapes; within each, earlier in front.
            element.style.zIndex = String((spec.windowed ? 2000 : 1000) - this.order++);
            element.style.width = px(spec.width);
            element.style.height = px(spec.height);
            if (spec.fontPoints > 0) {
                element.classList.add('song');
                element.style.fontSize = `${spec.fontPoints}pt`;
            }
            const view = {spec, element, focusTarget: element};
            if (spec.kind === Kind.Option)
                view.focusTarget = element.querySelector('input');
            this.controls.set(spec.id, view);
            this.client.append(element);
        }

        makeElement(spec) {
            switch (spec.kind) {
                case Kind.Option: {
                    const label = document.createElement('label');
                    label.className = 'option';
                    const mark = document.createElement('input');
                    mark.type = 'radio';
                    mark.name = 'option-group';
                    mark.tabIndex = -1;
                    const caption = document.createElement('span');
                    label.append(mark, caption);
                    label.style.background = colour(spec.back);
                    label.style.color = colour(spec.fore);
                    return label;
                }
                case Kind.Command: {
                    const button = document.createElement('button');
                    button.type = 'button';
                    button.tabIndex = -1;
                    button.style.background = colour(spec.back);
                    button.style.color = colour(spec.fore);
                    return button;
                }
                case Kind.TextBox: {
                    const input = document.createElement('input');
                    input.readOnly = true;
                    input.tabIndex = -1;
                    input.spellcheck = false;
                    input.style.background = colour(spec.back);
                    input.style.color = colour(spec.fore);
                    return input;
                }
                case Kind.Label: {
                    const div = document.createElement('div');
                    div.className = 'label';
                    div.style.color = colour(spec.fore);
                    div.style.background = spec.transparent ? 'transparent' : colour(spec.back);
                    return div;
                }
                case Kind.Picture: {
                    const img = GameArt.image(spec.picture);
                    img.className = 'picture';
                    img.alt = spec.description;
                    img.draggable = false;
                    img.style.background = colour(spec.back);
                    return img;
                }
                default: {
                    // A shape only draws; assistive technology has nothing to read in it.
                    const div = document.createElement('div');
                    div.className = 'shape';
                    div.setAttribute('aria-hidden', 'true');
                    div.style.background = colour(spec.back);
                    div.style.borderColor = colour(spec.outline);
                    if (spec.shape === kCircle)
                        div.style.borderRadius = '50%';
                    return div;
                }
            }
        }

        update(id, visible, left, top, caption, value) {
            const view = this.controls.get(id);
            const {spec, element} = view;
            // Only what changed is written: a ball step moves the ball and nothing else,
            // and each write costs the browser a style recalculation.
            const last = view.shown || {};
            if (last.visible !== visible)
                element.hidden = !visible;
            if (last.left !== left || last.top !== top) {
                let x = left, y = top;
                if (spec.kind === Kind.Shape && spec.shape === kCircle) {
                    // The circle's diameter is the smaller side, centred in the rectangle.
                    const d = Math.min(spec.width, spec.height);
                    x += (spec.width - d) / 2;
                    y += (spec.height - d) / 2;
                    element.style.width = element.style.height = px(d);
                }
                if (spec.kind === Kind.Shape) {
                    // Shapes are what moves every few milliseconds: moved by a transform
                    // on a layer of their own, they cost the browser no layout and no paint.
                    element.style.transform = `translate(${px(x)}, ${px(y)})`;
                } else {
                    element.style.left = px(x);
                    element.style.top = px(y);
                }
            }
            if (last.caption !== caption || last.value !== value) {
                switch (spec.kind) {
                    case Kind.Option:
                        element.querySelector('span').textContent = caption;
                        element.querySelector('input').checked = value;
                        break;
                    case Kind.Command:
                    case Kind.Label:
                        element.textContent = caption;
                        break;
                    case Kind.TextBox:
                        element.value = caption;
                        break;
                    default:
                        break;
                }
            }
            view.shown = {visible, left, top, caption, value};
        }

        // The element that has the focus when the window gives it to a control.
        focusTarget(id) {
            return id < 0 ? this.client : this.controls.get(id).focusTarget;
        }

        isTextBox(id) {
            return id >= 0 && this.controls.get(id).spec.kind === Kind.TextBox;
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

    return {Views, kTwipsPerPixel};
})();
