// What the page tests share: the browser from the command line, the page opened with
// the fake clock, the requests it makes, and input sent as the player's devices send it.
//   node TEST.mjs --browser chromium|firefox --page PAGE.html --table window_table.js
// Fails, saying what is missing, when the browser or the node modules are.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {parseArgs} from 'node:util';

import {coloursIn, contrast, decodePng} from './pixels.mjs';

// Twips per CSS pixel.
export const kTwips = 15;
const here = dirname(fileURLToPath(import.meta.url));

export const options = parseArgs({
    options: {
        browser: {type: 'string', default: 'chromium'},
        page: {type: 'string'},
        table: {type: 'string'},
    },
    allowPositionals: true,
}).values;

const executables = {chromium: '/usr/bin/chromium', firefox: '/usr/bin/firefox-esr'};
// The Debian package of each browser.
const packages = {chromium: 'chromium', firefox: 'firefox-esr'};

function missing(what) {
    console.error(`MISSING: ${what}`);
    process.exit(1);
}

export async function loadPuppeteer() {
    const executable = executables[options.browser];
    if (!executable || !existsSync(executable))
        missing(`${options.browser} at ${executable}: install Debian's ${packages[options.browser]}`);
    try {
        return (await import('puppeteer-core')).default;
    } catch {
        missing(`puppeteer-core: run ${join(here, 'node_modules.sh')}, or the web tests, which run it first`);
    }
}

// With `touch`, a browser whose primary pointer is coarse, as a phone's or a tablet's:
// Chromium's pages take it from their emulated screen (openPage's `screen`), Firefox from a
// preference of the browser (its capabilities: coarse, no hover).
export async function launch({touch = false} = {}) {
    const puppeteer = await loadPuppeteer();
    const executablePath = executables[options.browser];
    if (options.browser === 'firefox') {
        const extraPrefsFirefox = touch ? {'ui.primaryPointerCapabilities': 1} : {};
        return puppeteer.launch({browser: 'firefox', executablePath, headless: true,
                                 extraPrefsFirefox});
    }
    // Chromium's sandbox cannot start as root; anyone else keeps it.
    const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
    return puppeteer.launch({executablePath, headless: true, args});
}

// The designed controls of the game's window, from the program that prints them.
export function windowTable(program) {
    const json = execFileSync(process.execPath, [options.table], {encoding: 'utf8'});
    return JSON.parse(json)[program];
}

const fakeClock = readFileSync(join(here, 'fake_clock.js'), 'utf8');

// Installed before the page's scripts: records in window.firstShown, as the window first
// becomes visible, whether its background picture had loaded by then, and its size.
const firstShownRecorder = `new MutationObserver((changes, observer) => {
    const client = document.getElementById('window');
    if (!client || client.style.visibility !== '')
        return;
    observer.disconnect();
    const back = client.querySelector('img.background');
    window.firstShown = back && {loaded: back.complete && back.naturalWidth > 0,
                                 width: back.width, height: back.height};
}).observe(document, {subtree: true, attributes: true, attributeFilter: ['style']});`;

// Keeps the page's program from ever starting: its WebAssembly never instantiates.
const programHeld = 'WebAssembly.instantiate = () => new Promise(() => {});';

// A desktop's viewport, and phones' and a tablet's, in CSS pixels.
export const kDesktop = {width: 900, height: 600};
export const kScreens = [
    {name: 'small phone upright', width: 320, height: 568, ratio: 2},
    {name: 'phone upright', width: 390, height: 844, ratio: 3},
    {name: 'phone sideways', width: 844, height: 390, ratio: 3},
    {name: 'small tablet upright', width: 600, height: 960, ratio: 2},
];

// The viewport of `screen` (a desktop's unless given) at the device pixel ratio, with a
// touch screen where screen.touch.
export const viewportOf = (screen = kDesktop, ratio = 1) => ({
    width: screen.width, height: screen.height, deviceScaleFactor: ratio,
    isMobile: !!screen.touch, hasTouch: !!screen.touch,
});

// The page (the one of the command line, unless `path`) in a fresh tab on the screen at
// the device pixel ratio, with the fake clock (unless realClock), once its window shows
// and its program runs.
// Every request it makes is in `requests`. With holdProgram, the program never starts.
export async function openPage(browser, {ratio = 1, screen = kDesktop, realClock = false,
                                         holdProgram = false, path = options.page} = {}) {
    const page = await browser.newPage();
    await page.setViewport(viewportOf(screen, ratio));
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.evaluateOnNewDocument(firstShownRecorder);
    if (holdProgram)
        await page.evaluateOnNewDocument(programHeld);
    if (!realClock)
        await page.evaluateOnNewDocument(fakeClock);
    await page.goto(pathToFileURL(path).href);
    await page.waitForFunction(
        () => document.getElementById('window')?.style.visibility === '', {timeout: 60000});
    // The program starts after the window's first frame; until then input is dropped.
    if (!holdProgram)
        await page.waitForFunction(() => performance.getEntriesByName('program-running').length,
                                   {timeout: 60000});
    return {page, requests, errors};
}

// Moves the page's fake clock on by ms.
export const tick = (page, ms) => page.evaluate((t) => window.__clock.tick(t), ms);
export const jump = (page, ms) => page.evaluate((t) => window.__clock.jump(t), ms);

// A place in twips as the page lays it out: in CSS pixels, on the edge of the nearest
// device pixel at the ratio.
export const onDevicePixels = (twips, ratio = 1) => Math.round(twips * ratio / kTwips) / ratio;

// The control's element box in CSS pixels from the client area's top-left corner.
export function boxOf(page, name) {
    return page.evaluate((n) => {
        const area = document.getElementById('window').getBoundingClientRect();
        const e = document.querySelector(`[data-name="${n}"]`);
        const r = e.getBoundingClientRect();
        return {left: r.left - area.left, top: r.top - area.top, width: r.width,
                height: r.height, hidden: e.hidden};
    }, name);
}

// Every control of the window table stands at its place and size, to a fiftieth of a CSS
// pixel, and the hidden ones are hidden; in a window shown at a fit below 1, at that share
// of its place and size, to the device pixels its edges round to.
export async function expectControlsAtTheirPlaces(page, table, fit = 1) {
    const within = fit === 1 ? 0.02 : 2 / await page.evaluate(() => devicePixelRatio);
    for (const c of table.controls) {
        const b = await boxOf(page, c.name);
        assert.equal(b.hidden, !c.visible, c.name);
        if (!c.visible)
            continue;
        for (const side of ['left', 'top', 'width', 'height'])
            assert.ok(Math.abs(b[side] - c[side] / kTwips * fit) < within,
                      `${c.name} ${side} ${b[side]} != ${c[side] / kTwips} x ${fit}`);
    }
}

// The elements stack as the window stacks its controls, front to back, whatever their
// order in the page (the order a screen reader walks).
export async function expectStackedAsTheWindow(page, table) {
    const stacked = await page.evaluate(() => [...document.querySelectorAll('.control')]
        .map((e) => [e.dataset.name, Number(getComputedStyle(e).zIndex)])
        .sort((a, b) => b[1] - a[1]).map(([name]) => name));
    assert.deepEqual(stacked, table.frontToBack);
}

// The window as the page draws it before its program has started: every control in
// place, the focus where the program puts it, and input dropped until the program runs;
// then, once it runs, the program has taken over those elements rather than adding its own.
export async function expectWindowBeforeTheProgram(browser, table, focused, clicked) {
    const held = await openPage(browser, {holdProgram: true});
    await expectControlsAtTheirPlaces(held.page, table);
    assert.equal(await held.page.evaluate(() => document.activeElement.dataset.name), focused);
    const before = await held.page.evaluate(() => document.getElementById('window').innerHTML);
    await clickOn(held.page, clicked);
    await held.page.keyboard.press(' ');
    assert.equal(await held.page.evaluate(() => document.getElementById('window').innerHTML),
                 before);
    assert.deepEqual(held.errors, []);
    await held.page.close();

    const {page} = await openPage(browser);
    assert.deepEqual(await page.evaluate(() => [document.querySelectorAll('#window').length,
                                                document.querySelectorAll('.control').length]),
                     [1, table.controls.length]);
    await page.close();
}

// Everything the player and assistive technology can tell of the window's elements, in
// document order: the element, its place and size, its text or value, its font, colours,
// border, stacking and picture, and its state; with the page's title and focus.
function windowElements(page) {
    return page.evaluate(() => {
        const client = document.getElementById('window');
        const area = client.getBoundingClientRect();
        const round = (x) => Math.round(x * 100) / 100;
        const elements = [client, ...client.querySelectorAll('*')].map((e) => {
            const r = e.getBoundingClientRect();
            const style = getComputedStyle(e);
            const own = (name) => e.getAttribute(name);
            return {
                element: `${e.tagName.toLowerCase()}.${e.className} ${e.dataset.name ?? ''}`,
                box: [r.left - area.left, r.top - area.top, r.width, r.height].map(round),
                text: e.tagName === 'INPUT' ? `${e.value} ${e.checked}` : e.textContent,
                font: `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`,
                colours: [style.color, style.backgroundColor, style.borderColor,
                          style.forcedColorAdjust].join(' '),
                border: `${style.borderStyle} ${style.borderWidth} ${style.borderRadius}`,
                stacking: `${style.zIndex} ${style.transform}`,
                shown: [e.hidden, style.visibility].join(' '),
                picture: e.tagName === 'IMG' ? `${own('srcset')?.length} ${e.alt}` : null,
                access: ['id', 'role', 'aria-label', 'aria-labelledby', 'aria-hidden', 'tabindex',
                         'readonly', 'type', 'name']
                    .map((a) => `${a}=${own(a)}`).join(' '),
            };
        });
        const focused = document.activeElement;
        return {title: document.title, elements,
                focus: (focused.dataset.name ? focused : focused.parentElement).dataset.name};
    });
}

// The window as the page draws it from the recording of its opening, before the program
// runs, is the window as the program draws it in a page with no recording, at ratio 1 and 2.
export async function expectReplayAsTheProgramDraws(browser) {
    const html = readFileSync(options.page, 'utf8');
    const unrecorded = html.replace(/<script type="application\/json" id="window-opening">.*?<\/script>/s, '');
    assert.notEqual(unrecorded, html, 'the page has no recording to leave out');
    const path = join(mkdtempSync(join(tmpdir(), 'unrecorded-')), 'page.html');
    writeFileSync(path, unrecorded);
    for (const ratio of [1, 2]) {
        const replayed = await openPage(browser, {ratio, holdProgram: true});
        const built = await openPage(browser, {ratio, path});
        assert.deepEqual(await windowElements(replayed.page), await windowElements(built.page),
                         `ratio ${ratio}`);
        for (const {page, errors} of [replayed, built]) {
            assert.deepEqual(errors, []);
            await page.close();
        }
    }
}

// The client area's rectangle on the page, in CSS pixels.
export const windowRect = (page) => page.evaluate(() => {
    const r = document.getElementById('window').getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
            height: r.height};
});

// A click of the mouse at a point of the client area, in CSS pixels; with `button`, of
// that button.
export async function clickAt(page, x, y, button = 'left') {
    const area = await windowRect(page);
    await page.mouse.click(area.left + x, area.top + y, {button});
}

// A tap on the touch screen at a point of the client area, in CSS pixels (which the
// browsers take as whole ones).
export async function tapAt(page, x, y) {
    const area = await windowRect(page);
    await page.touchscreen.tap(area.left + x, area.top + y);
}

// A tap at the middle of a control's element.
export async function tapOn(page, name) {
    const b = await boxOf(page, name);
    await tapAt(page, b.left + b.width / 2, b.top + b.height / 2);
}

// A click at the middle of a control's element.
export async function clickOn(page, name) {
    const b = await boxOf(page, name);
    await clickAt(page, b.left + b.width / 2, b.top + b.height / 2);
}

// What a control shows: a text box's text, a button's or label's caption.
export function shown(page, name) {
    return page.evaluate((n) => {
        const e = document.querySelector(`[data-name="${n}"]`);
        return e.tagName === 'INPUT' ? e.value : e.textContent;
    }, name);
}

export const isHidden = (page, name) =>
    page.evaluate((n) => document.querySelector(`[data-name="${n}"]`).hidden, name);

export const dialogOpen = (page) =>
    page.evaluate(() => document.querySelector('dialog.message')?.open === true);

export const dialogText = (page) =>
    page.evaluate(() => document.querySelector('dialog.message p').textContent);

// The space bar by the name each engine knows it by.
export const kSpace = ' ';

// Requests beyond the page itself and the pictures inside it (data: and blob: URLs).
export function outsideRequests(requests) {
    const self = pathToFileURL(options.page).href;
    return requests.filter((url) => url !== self && !/^(data|blob):/.test(url));
}

// A click on the page beside the window, in the middle of its widest margin.
export async function clickBesideTheWindow(page) {
    const [x, y] = await page.evaluate(() => {
        const r = document.getElementById('window').getBoundingClientRect();
        const margins = [[r.left, [r.left / 2, r.top + r.height / 2]],
                         [innerWidth - r.right, [(r.right + innerWidth) / 2, r.top + r.height / 2]],
                         [r.top, [r.left + r.width / 2, r.top / 2]],
                         [innerHeight - r.bottom, [r.left + r.width / 2, (r.bottom + innerHeight) / 2]]];
        const [width, point] = margins.sort((a, b) => b[0] - a[0])[0];
        return width >= 2 ? point : [NaN, NaN];
    });
    assert.ok(Number.isFinite(x), 'the window leaves no page beside it');
    await page.mouse.click(x, y);
}

async function shiftTab(page) {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
}

// The ways the player may take the focus from the box that is up, each with a key that
// answers the box then, pressed wherever the focus went: [what, takeAway(page), key].
export const awayFromTheBox = [
    ['Tab', (page) => page.keyboard.press('Tab'), 'Enter'],
    ['Shift+Tab', shiftTab, kSpace],
    ['Tab twice', async (page) => {
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
    }, 'Escape'],
    ['a click on the window', (page) => clickAt(page, 10, 10), 'Escape'],
    ['a click on the box', (page) => page.click('dialog.message p'), 'Enter'],
    ['a click on the page beside the window', clickBesideTheWindow, kSpace],
];

// The element that has the focus, as HTML.
export const focusedElement = (page) => page.evaluate(() => document.activeElement.outerHTML);
export const kBoxOk = '<button type="button">OK</button>';

// The controls that the browser's accessibility tree gives a role, and the name where one
// is given, in the tree's order, by their names in the window: Chromium's tree through
// DevTools, Firefox's through WebDriver BiDi (puppeteer's aria/ queries).
export async function accessibleControls(page, role, name = '') {
    const found = await page.$$(`aria/${name}[role="${role}"]`);
    return Promise.all(found.map((e) => e.evaluate((element) =>
        element.closest('[data-name]')?.dataset.name ?? element.outerHTML)));
}

// The box as assistive technology meets it: an alert dialog named by its title, with the
// window behind it out of reach (no button but its OK); in Chromium's tree, also modal,
// described by its text, and with the focus on its OK.
export async function expectTheBoxAnnounced(page, title, text) {
    const dialogs = await page.$$(`aria/${title}[role="alertdialog"]`);
    assert.equal(dialogs.length, 1, `no alert dialog named ${title}`);
    assert.deepEqual(await accessibleControls(page, 'button'), [kBoxOk]);
    if (options.browser !== 'chromium')
        return;
    const tree = await page.accessibility.snapshot();
    const dialog = tree.children.find((node) => node.role === 'alertdialog');
    assert.deepEqual({name: dialog.name, description: dialog.description, modal: dialog.modal},
                     {name: title, description: text, modal: true});
    assert.deepEqual(dialog.children.filter((node) => node.focused).map((node) => node.name),
                     ['OK']);
}

// The page as the browser draws it now: its pixels (pixels.mjs), and `box(b)`, a box of
// CSS pixels from the client area's top-left corner (boxOf's) in device pixels of the shot.
export async function screenshot(page) {
    const shot = decodePng(await page.screenshot());
    const [left, top, width] = await page.evaluate(() => {
        const r = document.getElementById('window').getBoundingClientRect();
        return [r.left, r.top, innerWidth];
    });
    const scale = shot.width / width;
    shot.box = (b) => ({left: (left + b.left) * scale, top: (top + b.top) * scale,
                        right: (left + b.left + b.width) * scale,
                        bottom: (top + b.top + b.height) * scale});
    return shot;
}

// The window's face, the colour most of the window shows; and on each side, at its
// middle, the colour inside the window there, a device pixel in from its edge, and of the
// device pixel that holds the edge and the two outside it (the window may stand between
// two device pixels), the one of most contrast with that: its edge.
export async function windowEdge(page, shot) {
    const size = await page.evaluate(() => {
        const r = document.getElementById('window').getBoundingClientRect();
        return {left: 0, top: 0, width: r.width, height: r.height};
    });
    const b = shot.box(size);
    const x = Math.floor((b.left + b.right) / 2), y = Math.floor((b.top + b.bottom) / 2);
    const pixel = ([px, py]) => shot.at(px, py).slice(0, 3);
    const side = (inside, outside) => {
        const within = pixel(inside);
        const edge = outside.map(pixel).reduce((best, c) =>
            contrast(c, within) > contrast(best, within) ? c : best);
        return {inside: within, edge};
    };
    // The device pixels that hold the edge and the two before it, from outside in.
    const outward = (edge, step) => [0, 1, 2].map((i) => Math.floor(edge) - step * i);
    const [left, right] = [outward(b.left, 1), outward(b.right, -1)];
    const [top, bottom] = [outward(b.top, 1), outward(b.bottom, -1)];
    return {
        face: coloursIn(shot, b).back,
        sides: [side([Math.ceil(b.left) + 1, y], left.map((px) => [px, y])),
                side([Math.ceil(b.right) - 2, y], right.map((px) => [px, y])),
                side([x, Math.ceil(b.top) + 1], top.map((py) => [x, py])),
                side([x, Math.ceil(b.bottom) - 2], bottom.map((py) => [x, py]))],
    };
}

// The window's edge stands out from the window on every side.
export async function expectTheWindowsEdgeVisible(page, shot) {
    for (const {inside, edge} of (await windowEdge(page, shot)).sides)
        assert.ok(contrast(edge, inside) >= 3, `the window's edge ${edge} beside ${inside}`);
}

// The name of the control whose element has the focus.
export const focusedControl = (page) => page.evaluate(() =>
    document.activeElement.closest('[data-name]')?.dataset.name ?? null);

// Tabs through the window's controls, once round, and holds each one's focus ring as drawn
// whole on the page: the device pixels that change as the focus leaves its element all lie
// inside the element's box, on each of its four sides (within 6 CSS pixels of it: a
// button's ring is the desktop's, 5 pixels in). A ring drawn around the score box lost its
// top to the client area, which clips, and a ring around an option button's mark lost its
// left to the button. Returns the controls in the order Tab reached them.
export async function expectFocusRingsWhole(page) {
    const reached = [];
    for (;;) {
        await page.keyboard.press('Tab');
        const name = await focusedControl(page);
        if (reached.includes(name))
            return reached;
        reached.push(name);
        const ringed = await screenshot(page);
        await page.evaluate(() => document.activeElement.blur());
        const plain = await screenshot(page);
        const box = ringed.box(await boxOf(page, name));
        const reach = 6 * ringed.width / await page.evaluate(() => innerWidth);
        const changed = {left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity};
        const sides = {left: false, top: false, right: false, bottom: false};
        for (let y = 0; y < ringed.height; ++y) {
            for (let x = 0; x < ringed.width; ++x) {
                if (String(ringed.at(x, y)) === String(plain.at(x, y)))
                    continue;
                changed.left = Math.min(changed.left, x);
                changed.top = Math.min(changed.top, y);
                changed.right = Math.max(changed.right, x + 1);
                changed.bottom = Math.max(changed.bottom, y + 1);
                sides.left ||= x < box.left + reach;
                sides.right ||= x + 1 > box.right - reach;
                sides.top ||= y < box.top + reach;
                sides.bottom ||= y + 1 > box.bottom - reach;
            }
        }
        const inside = changed.left >= Math.floor(box.left) && changed.top >= Math.floor(box.top) &&
            changed.right <= Math.ceil(box.right) && changed.bottom <= Math.ceil(box.bottom);
        const where = `${name}: the ring ${JSON.stringify(changed)}, the box ${JSON.stringify(box)}`;
        assert.ok(inside, where);
        assert.deepEqual(sides, {left: true, top: true, right: true, bottom: true}, where);
    }
}

// The palettes the tests have a browser force on the page, as Windows' high contrast or
// the browser's own colour setting does: Firefox's own colours always
// (browser.display.document_color_use), light or dark by its page colours, set as it
// starts; Chromium's emulated forced-colors, light or dark by the colour scheme, set on
// the page.
const kForcedPrefs = {
    light: {'browser.display.document_color_use': 2},
    dark: {'browser.display.document_color_use': 2, 'browser.display.background_color': '#000000',
           'browser.display.foreground_color': '#ffffff'},
};
export const kForcedPalettes = Object.keys(kForcedPrefs);

// A browser of the command line that forces the palette on the pages openForced opens.
export async function launchForced(palette) {
    if (options.browser !== 'firefox')
        return launch();
    const puppeteer = await loadPuppeteer();
    return puppeteer.launch({browser: 'firefox', executablePath: executables.firefox,
                             headless: true, extraPrefsFirefox: kForcedPrefs[palette]});
}

// The page (openPage) with the palette forced on it, in a browser of launchForced.
export async function openForced(browser, palette) {
    const opened = await openPage(browser);
    if (options.browser === 'chromium') {
        await (await opened.page.createCDPSession()).send('Emulation.setEmulatedMedia', {
            features: [{name: 'forced-colors', value: 'active'},
                       {name: 'prefers-color-scheme', value: palette}]});
    }
    assert.ok(await opened.page.evaluate(() => matchMedia('(forced-colors: active)').matches),
              'the browser forces no palette');
    return opened;
}
