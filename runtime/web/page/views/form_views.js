// The HTML elements of the window's controls, one of its kind for each. Places and sizes
// come in CSS pixels from the client area's top-left corner, already on the device pixel
// grid (runtime/web/units.h), and only for a control that changed (ChangedControls): each
// update is written as it comes. The elements come in the order a screen reader walks
// them, top to bottom, then left to right, and each is stacked by the z-index the program
// gives it from the window's rule, whatever that order. A text box is named by the label
// the program names (aria-labelledby). The elements only show: every press, key and click
// goes to the program, which decides, and the elements follow its controls.
'use strict';

var GameViews = (() => {
    const Kind = GameConstants.controlKind;
    const kCircle = GameConstants.shapeKind.Circle;
    const px = (pixels) => `${pixels}px`;
    // The element id of a control, by its id in the window.
    const elementId = (id) => `control-${id}`;

    // An element in the control's own colours, its back and its fore.
    function painted(element, spec) {
        element.style.background = spec.back;
        element.style.color = spec.fore;
        return element;
    }

    function makeElement(spec) {
        switch (spec.kind) {
            case Kind.OptionButton: {
                const label = document.createElement('label');
                label.className = 'option';
                const mark = document.createElement('input');
                mark.type = 'radio';
                mark.name = 'option-group';
                mark.tabIndex = -1;
                const caption = document.createElement('span');
                label.append(mark, caption);
                return painted(label, spec);
            }
            case Kind.CommandButton: {
                const button = document.createElement('button');
                button.type = 'button';
                button.tabIndex = -1;
                return painted(button, spec);
            }
            case Kind.TextBox: {
                const input = document.createElement('input');
                input.readOnly = true;
                input.tabIndex = -1;
                input.spellcheck = false;
                if (spec.namingLabel !== undefined)
                    input.setAttribute('aria-labelledby', elementId(spec.namingLabel));
                return painted(input, spec);
            }
            case Kind.Label: {
                // A transparent label shows the window around its letters (page.css).
                const div = document.createElement('div');
                div.className = spec.transparent ? 'label transparent' : 'label';
                div.style.color = spec.fore;
                if (!spec.transparent)
                    div.style.background = spec.back;
                return div;
            }
            case Kind.PictureBox: {
                const img = GamePictures.image(spec.picture);
                img.className = 'picture';
                img.alt = spec.description;
                img.draggable = false;
                img.style.background = spec.back;
                return img;
            }
            default: {
                // A shape only draws; assistive technology has nothing to read in it.
                const div = document.createElement('div');
                div.className = 'shape';
                div.setAttribute('aria-hidden', 'true');
                div.style.background = spec.back;
                div.style.borderColor = spec.outline;
                if (spec.shape === kCircle)
                    div.style.borderRadius = '50%';
                return div;
            }
        }
    }

    // What a control shows of its caption and value, by kind.
    function showCaption(view, caption, value) {
        switch (view.spec.kind) {
            case Kind.OptionButton:
                view.caption.textContent = caption;
                view.focusTarget.checked = value;
                break;
            case Kind.CommandButton:
            case Kind.Label:
                view.element.textContent = caption;
                break;
            case Kind.TextBox:
                view.element.value = caption;
                break;
            default:
                break;
        }
    }

    class Views {
        constructor(client) {
            this.client = client;
            this.controls = new Map();  // id -> {spec, element, focusTarget, caption}
        }

        addControl(spec) {
            const element = makeElement(spec);
            element.id = elementId(spec.id);
            element.dataset.name = spec.name;
            element.classList.add('control');
            element.style.zIndex = String(spec.zIndex);
            // Kept where the browser forces the player's palette (page.css).
            if (spec.ownColours)
                element.classList.add('own-colours');
            if (spec.fontPoints > 0) {
                element.classList.add('song');
                element.style.fontSize = `${spec.fontPoints}pt`;
            }
            const view = {spec, element, focusTarget: element, caption: null};
            if (spec.kind === Kind.OptionButton) {
                view.focusTarget = element.querySelector('input');
                view.caption = element.querySelector('span');
            }
            this.controls.set(spec.id, view);
            this.client.append(element);
        }

        update(id, visible, left, top, width, height, caption, value) {
            const view = this.controls.get(id);
            const {spec, element} = view;
            element.hidden = !visible;
            if (spec.kind === Kind.Shape) {
                let x = left, y = top;
                if (spec.shape === kCircle) {
                    // The circle's diameter is the smaller side, centred in the rectangle.
                    const d = Math.min(width, height);
                    x += (width - d) / 2;
                    y += (height - d) / 2;
                    width = height = d;
                }
                // Shapes are what moves every few milliseconds: moved by a transform on a
                // layer of their own, they cost the browser no layout and no paint.
                element.style.transform = `translate(${px(x)}, ${px(y)})`;
            } else {
                element.style.left = px(left);
                element.style.top = px(top);
            }
            element.style.width = px(width);
            element.style.height = px(height);
            showCaption(view, caption, value);
        }

        // The element that has the focus when the window gives it to a control.
        focusTarget(id) {
            return id < 0 ? this.client : this.controls.get(id).focusTarget;
        }

        isTextBox(id) {
            return id >= 0 && this.controls.get(id).spec.kind === Kind.TextBox;
        }
    }

    return {Views};
})();
