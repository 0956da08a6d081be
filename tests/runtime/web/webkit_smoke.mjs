// A smoke test of both pages in WebKit (Safari's engine), as WebKitGTK's MiniBrowser
// under WebKitWebDriver, over plain W3C WebDriver calls, with the real clock: each page
// loads with no request and its controls at their places, Kestrafel's text boxes are named
// by their labels and its Start begins a game, and Bindolay's untouched first game ends
// with its box, whose title stands out from its bar.
//   node webkit_smoke.mjs --page kestrafel.html --page2 bindolay.html --table window_table.js
//       [--shots DIR]
// Runs in an X display (DISPLAY); fails, saying what is missing, without WebKit. With
// --shots, each page's opening screen is saved there as webkit-PROGRAM.png, and Bindolay's
// box as webkit-bindolay-box.png.
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {once} from 'node:events';
import {existsSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {createServer} from 'node:net';
import {after, before, describe, it} from 'node:test';
import {pathToFileURL} from 'node:url';
import {parseArgs} from 'node:util';

import {coloursIn, decodePng} from './pixels.mjs';

const {values: options} = parseArgs({
    options: {page: {type: 'string'}, page2: {type: 'string'}, table: {type: 'string'},
              shots: {type: 'string'}},
});
const kDriver = '/usr/bin/WebKitWebDriver';
const kBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const kTwips = 15;
// How long a screenshot waits for the page to settle on the screen, ms.
const kShotSettle = 1500;
// Generous: a slow machine is not a hung one.
const kPatience = 60000;

if (!existsSync(kDriver) || !existsSync(kBrowser) || !process.env.DISPLAY) {
    console.error('MISSING: WebKitWebDriver, MiniBrowser (Debian\'s webkit2gtk-driver) or an X display');
    process.exit(1);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function freePort() {
    return new Promise((resolve) => {
        const server = createServer();
        server.listen(0, '127.0.0.1', () => {
            const {port} = server.address();
            server.close(() => resolve(port));
        });
    });
}

let driver;
let base;
let session;

async function call(method, path, body) {
    const response = await fetch(`${base}${path}`, {
        method,
        headers: {'Content-Type': 'application/json'},
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const reply = await response.json();
    if (!response.ok)
        throw new Error(`${method} ${path}: ${JSON.stringify(reply.value)}`);
    return reply.value;
}

const run = (script, ...args) =>
    call('POST', `/session/${session}/execute/sync`, {script, args});

async function waitFor(script, ...args) {
    const deadline = Date.now() + kPatience;
    for (;;) {
        if (await run(script, ...args))
            return;
        if (Date.now() > deadline)
            throw new Error(`waited in vain for: ${script}`);
        await sleep(20);
    }
}

async function open(path) {
    await call('POST', `/session/${session}/url`, {url: pathToFileURL(path).href});
    await waitFor("return document.getElementById('window')?.style.visibility === ''");
    // The program starts after the window's first frame; until then input is dropped.
    await waitFor("return performance.getEntriesByName('program-running').length > 0");
}

async function clickOn(name) {
    const [x, y] = await run(`const r = document.querySelector('[data-name="' + arguments[0]
        + '"]').getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];`,
                             name);
    await call('POST', `/session/${session}/actions`, {actions: [{
        type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'},
        actions: [{type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport'},
                  {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}],
    }]});
}

async function pressKey(key) {
    await call('POST', `/session/${session}/actions`, {actions: [{
        type: 'key', id: 'keyboard',
        actions: [{type: 'keyDown', value: key}, {type: 'keyUp', value: key}],
    }]});
}

// The screen as WebKit draws it, saved in the shots' folder as webkit-NAME.png with --shots.
async function screenshot(name) {
    const png = await call('GET', `/session/${session}/screenshot`);
    if (options.shots)
        writeFileSync(join(options.shots, `webkit-${name}.png`), Buffer.from(png, 'base64'));
    return decodePng(png);
}

// The colours drawn in each element's box on the screen now (pixels.mjs: coloursIn).
async function coloursDrawnIn(selectors, shotName) {
    const boxes = await run(`return arguments[0].map((s) => {
        const r = document.querySelector(s).getBoundingClientRect();
        return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
    });`, selectors);
    const width = await run('return innerWidth;');
    const shot = await screenshot(shotName);
    const scale = shot.width / width;
    return boxes.map((b) => coloursIn(shot, {left: b.left * scale, top: b.top * scale,
                                             right: b.right * scale, bottom: b.bottom * scale}));
}

// The accessible name WebKit computes for the element.
async function computedLabel(selector) {
    const element = await call('POST', `/session/${session}/element`,
                               {using: 'css selector', value: selector});
    return call('GET', `/session/${session}/element/${Object.values(element)[0]}/computedlabel`);
}

// The designed controls against the elements, and no resource fetched from anywhere.
async function checkPlacesAndRequests(program) {
    const table = JSON.parse(execFileSync(process.execPath, [options.table],
                                          {encoding: 'utf8'}))[program];
    const boxes = await run(`const area = document.getElementById('window')
        .getBoundingClientRect(); return [...document.querySelectorAll('.control')].map((e) => {
        const r = e.getBoundingClientRect(); return {name: e.dataset.name, hidden: e.hidden,
        left: r.left - area.left, top: r.top - area.top, width: r.width, height: r.height}; });`);
    for (const c of table.controls) {
        const b = boxes.find((box) => box.name === c.name);
        assert.equal(b.hidden, !c.visible, c.name);
        if (c.visible) {
            for (const side of ['left', 'top', 'width', 'height'])
                assert.ok(Math.abs(b[side] - c[side] / kTwips) < 0.02, `${c.name} ${side}`);
        }
    }
    if (options.shots) {
        // MiniBrowser's snapshot showed a blank page until a while after the first frame.
        await waitFor("return performance.getEntriesByName('window-shown').length > 0");
        await sleep(kShotSettle);
        const png = await call('GET', `/session/${session}/screenshot`);
        writeFileSync(join(options.shots, `webkit-${program}.png`), Buffer.from(png, 'base64'));
    }
    const fetched = await run(`return performance.getEntriesByType('resource')
        .map((e) => e.name).filter((n) => !/^(data|blob):/.test(n));`);
    assert.deepEqual(fetched, []);
}

before(async () => {
    const port = await freePort();
    base = `http://127.0.0.1:${port}`;
    // No shader cache: WebKit's processes wrote to it in the session's folder while the
    // session removed that folder behind them.
    driver = spawn(kDriver, [`--port=${port}`],
                   {stdio: 'inherit', env: {...process.env, MESA_SHADER_CACHE_DISABLE: 'true'}});
    const deadline = Date.now() + kPatience;
    for (;;) {
        try {
            const status = await (await fetch(`${base}/status`)).json();
            if (status.value.ready)
                break;
        } catch {
            // not listening yet
        }
        if (Date.now() > deadline)
            throw new Error('WebKitWebDriver did not come up');
        await sleep(50);
    }
    const created = await call('POST', '/session', {capabilities: {alwaysMatch: {
        'webkitgtk:browserOptions': {binary: kBrowser, args: ['--automation']},
    }}});
    session = created.sessionId;
});

// The browser closes with the session, and the driver is gone before the test ends, so
// that nothing of WebKit's outlives it.
after(async () => {
    if (session)
        await call('DELETE', `/session/${session}`).catch(() => {});
    if (driver && driver.exitCode === null) {
        const exited = once(driver, 'exit');
        driver.kill();
        await exited;
    }
});

describe('Pages in WebKit', () => {
    it('Kestrafel: loads with no request, controls in place, the text boxes named by their '
       + 'labels, Start begins a game', async () => {
        await open(options.page);
        await checkPlacesAndRequests('kestrafel');
        for (const [box, label] of [['xianshicishu', 'Score：'], ['TimeBox', 'Time：']])
            assert.equal(await computedLabel(`[data-name="${box}"]`), label, box);
        await clickOn('start');
        await waitFor(`return document.querySelector('[data-name="start"]').hidden &&
            document.querySelector('[data-name="TimeBox"]').value !== '3';`);
    });

    it('Bindolay: loads with no request, controls in place, the first game ends with its box',
       async () => {
           await open(options.page2);
           await checkPlacesAndRequests('bindolay');
           await pressKey(' ');
           await waitFor(`return document.querySelector('dialog.message').open`);
           assert.equal(await run(`return document.querySelector('dialog.message p')
               .textContent;`), 'game over!');
           assert.equal(await run(`return document.querySelector('[data-name="score"]')
               .textContent;`), '0');
           // The box's title stands out from its bar, as drawn on the screen: WebKit drew
           // the deprecated caption colours black on black. Read once the box's text is
           // on the screen: the snapshot lags behind the page.
           const deadline = Date.now() + kPatience;
           let title, text;
           do {
               [title, text] = await coloursDrawnIn(['dialog.message .title', 'dialog.message p'],
                                                    'bindolay-box');
           } while (text.contrast < 3 && Date.now() < deadline);
           assert.ok(text.contrast >= 3, 'the box never showed its text');
           assert.ok(title.contrast >= 4.5, `the title ${title.far} on its bar ${title.back}`);
       });
});
