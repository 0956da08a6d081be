// Benchmarks of the game pages; they print figures and assert nothing.
//   node bench/web/page_bench.mjs size      BUILD         the parts of each page, KiB
//   node bench/web/page_bench.mjs load      BUILD [RUNS]  navigation to the window's first
//                                                         frame and first paint, against a
//                                                         floor page
//   node bench/web/page_bench.mjs countdown BUILD         a real 60 s game against 60 s
//   node bench/web/page_bench.mjs cpu       BUILD [SECONDS] CPU with the ball moving,
//                                                         against a floor page
// BUILD is the web build folder (build-web). Uses the web tests' node modules. What each
// figure means and its goal: docs/benchmarks.md.
import {createHash} from 'node:crypto';
import {readFileSync, readdirSync, writeFileSync, mkdtempSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';

import {launch} from './browsers.mjs';

const [command, build = 'build-web', extra] = process.argv.slice(2);
const pages = ['kestrafel', 'bindolay'].map((name) => ({name, path: resolve(build, `${name}.html`)}));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const kib = (bytes) => (bytes / 1024).toFixed(1);

// A script's or a style's source in a Content-Security-Policy.
const hash = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

// The page `html` padded to the game page's size, in a folder of its own.
function writePadded(html, gamePath, name) {
    const size = readFileSync(gamePath).length;
    html += `<!--${'x'.repeat(Math.max(0, size - Buffer.byteLength(html) - 7))}-->`;
    const path = join(mkdtempSync(join(tmpdir(), `${name}-`)), `${name}.html`);
    writeFileSync(path, html);
    return path;
}

// The page's policy, as the game pages have it, for the floor pages.
function policyOf(path) {
    return /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(
        readFileSync(path, 'utf8'))[1];
}

// A floor page: the same policy (for its own script and style), one label "Score：" in
// the Song face, marked as shown in its first frame as the game marks its window, and
// padded to the game page's size. With a picture (a data: URI), the label stands on it,
// as Kestrafel's do on its lawn: the picture floor, what any page that shows that
// picture pays for.
function floorPage(gamePath, body, picture = null) {
    const faces = /\.song \{\s*font-family: ([^;]*);/.exec(readFileSync(gamePath, 'utf8'))[1];
    const style = 'body{margin:0;display:grid;place-items:center;height:100vh}' +
        `.song{font-family:${faces};font-size:18pt;position:relative}` +
        'img{position:absolute}';
    const art = picture ? `<img alt="" src="${picture}">` : '';
    const policy = policyOf(gamePath)
        .replace(/script-src [^;]*/, `script-src ${hash(body)} 'wasm-unsafe-eval'`)
        .replace(/style-src [^;]*/, `style-src ${hash(style)}`);
    const html = `<!DOCTYPE html><html><head><meta charset="utf-8"><meta http-equiv=` +
        `"Content-Security-Policy" content="${policy}"><style>${style}</style></head><body>` +
        `${art}<script>${body}</script></body></html>`;
    return writePadded(html, gamePath, 'floor');
}

// The game's window as its page first shows it, as a page of the same size that has its
// elements in its HTML and no program: how much of the first frame is the window's own
// elements (their layout, fonts and pictures) rather than the program that makes them.
async function elementsPage(browser, gamePath) {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(gamePath).href);
    await page.waitForFunction(() => performance.getEntriesByName('window-shown').length > 0,
                               {timeout: 60000});
    const body = await page.evaluate(() => {
        for (const img of document.querySelectorAll('#desktop img')) {
            img.src = img.currentSrc;
            img.removeAttribute('srcset');
        }
        return document.getElementById('desktop').outerHTML;
    });
    await page.close();
    const html = readFileSync(gamePath, 'utf8');
    const style = /<style>([\s\S]*?)<\/style>/.exec(html)[1];
    const script = "requestAnimationFrame(() => performance.mark('window-shown'));";
    // The elements carry their places in style attributes, which the policy allows here.
    const policy = policyOf(gamePath).replace(/script-src [^;]*/, `script-src ${hash(script)}`)
        .replace(/style-src [^;]*/, "style-src 'unsafe-inline'");
    const elements = `<!DOCTYPE html><html lang="zh-Hans"><head><meta charset="utf-8"><meta ` +
        `http-equiv="Content-Security-Policy" content="${policy}"><style>${style}</style>` +
        `</head><body>${body}<script>${script}</script></body></html>`;
    return writePadded(elements, gamePath, 'elements');
}

const kLabelFloor = `const d = document.createElement('div'); d.className = 'song';
d.textContent = 'Score：'; document.body.append(d);
requestAnimationFrame(() => performance.mark('window-shown'));`;

async function size() {
    console.log('page        total KiB  script  wasm  art  (KiB; base64 as carried)');
    for (const {name, path} of pages) {
        const s = JSON.parse(readFileSync(path.replace(/\.html$/, '.sizes.json'), 'utf8'));
        console.log(`${name.padEnd(11)} ${kib(s.page).padStart(9)}  ${kib(s.script).padStart(6)}` +
                    `  ${kib(s.wasm).padStart(4)}  ${kib(s.art).padStart(5)}` +
                    `${s.page > 400 * 1024 ? '  ! above 400 KiB' : ''}`);
    }
}

// Milliseconds from navigation to the frame with the window (or the floor's label), as
// the page marks it when the frame begins, and to the browser's first contentful paint,
// when that frame's pixels are on the screen.
async function loadOnce(browser, path) {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(path).href);
    const entry = (name) => page.waitForFunction(
        (n) => performance.getEntriesByName(n)[0]?.startTime, {timeout: 60000}, name)
        .then((handle) => handle.jsonValue());
    const times = {frame: await entry('window-shown'), paint: await entry('first-contentful-paint')};
    await page.close();
    return times;
}

async function load() {
    const runs = Number(extra || 9);
    for (const engine of ['chromium', 'firefox']) {
        const browser = await launch(engine);
        for (const {name, path} of pages) {
            const floor = floorPage(path, kLabelFloor);
            const elements = await elementsPage(browser, path);
            const lawn = /id="art-lawn">([^<]*)</.exec(readFileSync(path, 'utf8'));
            const pictureFloor =
                lawn && floorPage(path, kLabelFloor, `data:image/jpeg;base64,${lawn[1]}`);
            const game = [], base = [], own = [], pictured = [];
            for (let i = 0; i < runs; ++i) {  // alternating, so that drift hits them all
                game.push(await loadOnce(browser, path));
                base.push(await loadOnce(browser, floor));
                own.push(await loadOnce(browser, elements));
                if (pictureFloor)
                    pictured.push(await loadOnce(browser, pictureFloor));
            }
            for (const what of ['frame', 'paint']) {
                const of = (runs) => median(runs.map((t) => t[what]));
                const [g, b, o] = [game, base, own].map(of);
                const p = pictureFloor && of(pictured);
                console.log(`${engine.padEnd(8)} ${name.padEnd(9)} ${what.padEnd(5)} ` +
                            `${g.toFixed(1)} ms, floor ${b.toFixed(1)} ms, x${(g / b).toFixed(2)}` +
                            `${g / b > 1.3 ? ' !' : '  '}  the window's elements without the ` +
                            `program ${o.toFixed(1)} ms, x${(o / b).toFixed(2)}` +
                            (p ? `;  picture floor ${p.toFixed(1)} ms, game x${(g / p).toFixed(2)}`
                               : ''));
            }
        }
        await browser.close();
    }
}

async function countdown() {
    const browser = await launch('chromium');
    const page = await browser.newPage();
    await page.goto(pathToFileURL(pages[0].path).href);
    await page.waitForFunction(() => performance.getEntriesByName('program-running').length > 0);
    // The time of the press that starts the game and of the box's opening, both where
    // the browser delivers them.
    await page.evaluate(() => {
        window.addEventListener('pointerdown', () => { window.startedAt = performance.now(); },
                                {capture: true, once: true});
        new MutationObserver(() => { window.endedAt ??= performance.now(); })
            .observe(document.querySelector('dialog.message'), {attributes: true});
    });
    const start = await page.evaluate(() => {
        const r = document.querySelector('[data-name="start"]').getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
    });
    await page.mouse.click(...start);
    await page.waitForFunction(() => window.endedAt !== undefined, {timeout: 120000, polling: 100});
    const wall = await page.evaluate(() => (window.endedAt - window.startedAt) / 1000);
    console.log(`60 s game in headless Chromium: ${wall.toFixed(3)} s of wall time, ` +
                `ratio ${(wall / 60).toFixed(5)}${wall > 60.12 ? '  ! above 60.12 s' : ''}`);
    await browser.close();
}

// CPU seconds of a process and all its descendants, from /proc.
function treeCpu(root) {
    const parents = new Map(), cpu = new Map();
    for (const pid of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
        try {
            const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
            const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            parents.set(Number(pid), Number(f[1]));
            cpu.set(Number(pid), (Number(f[11]) + Number(f[12])) / 100);
        } catch { /* gone */ }
    }
    const inTree = (pid) => pid === root || (parents.has(pid) && pid > 1 && inTree(parents.get(pid)));
    let total = 0;
    for (const [pid, seconds] of cpu)
        if (inTree(pid))
            total += seconds;
    return total;
}

const kCircleFloor = `const c = document.createElement('div');
c.style.cssText = 'position:absolute;width:49px;height:49px;border-radius:50%;background:red';
document.body.append(c); let x = 0; const t0 = performance.now(); let n = 0;
const step = () => { c.style.left = (x = (x + 2.5) % 480) + 'px'; c.style.top = '100px';
  n++; setTimeout(step, Math.max(0, t0 + (n + 1) * 15 - performance.now())); };
step(); requestAnimationFrame(() => performance.mark('window-shown'));`;

async function cpuOf(path, seconds, play) {
    const browser = await launch('chromium');
    const page = await browser.newPage();
    await page.goto(pathToFileURL(path).href);
    // The game's program starts after its window's first frame; the floor has none.
    const ready = play ? 'program-running' : 'window-shown';
    await page.waitForFunction((n) => performance.getEntriesByName(n).length > 0, {}, ready);
    const pid = browser.process().pid;
    let playing = true;
    // Game after game: Space starts one, Enter closes its box.
    const player = play ? (async () => {
        while (playing) {
            await page.keyboard.press(' ');
            await page.waitForFunction(() => document.querySelector('dialog.message').open,
                                       {polling: 'mutation', timeout: 60000}).catch(() => {});
            await page.keyboard.press('Enter');
        }
    })() : null;
    await sleep(1000);
    const before = treeCpu(pid);
    await sleep(seconds * 1000);
    const used = treeCpu(pid) - before;
    playing = false;
    await player;
    await browser.close();
    return used / seconds;
}

async function cpu() {
    const seconds = Number(extra || 10);
    const floor = floorPage(pages[1].path, kCircleFloor);
    const game = await cpuOf(pages[1].path, seconds, true);
    const base = await cpuOf(floor, seconds, false);
    const ratio = game / base;
    console.log(`Chromium, ${seconds} s: Bindolay with the ball moving ${(game * 100).toFixed(1)} % ` +
                `of a core, floor (a circle moved every 15 ms) ${(base * 100).toFixed(1)} %, ` +
                `ratio x${ratio.toFixed(2)}${ratio > 1.2 ? '  ! above x1.2' : ''}`);
}

await ({size, load, countdown, cpu}[command] ?? (() => {
    console.error('usage: page_bench.mjs size|load|countdown|cpu BUILD [RUNS|SECONDS]');
    process.exit(2);
}))();
