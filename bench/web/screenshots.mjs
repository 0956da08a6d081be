// Screenshots of both pages in Chromium and Firefox at device pixel ratio 1 and 2, for
// comparing with the desktop programs by eye, and on a phone upright and sideways (ratio
// 3, a touch screen): opening screen and one moment of play.
//   node bench/web/screenshots.mjs BUILD OUT_DIR
// Writes OUT_DIR/BROWSER-PROGRAM-SCREEN[-play].png, SCREEN x1, x2, upright or sideways
// (docs/benchmarks.md). WebKit's come from the smoke test
// (tests/runtime/web/webkit_smoke.mjs --shots OUT_DIR).
import {join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';

import {launch} from './browsers.mjs';

const [build = 'build-web', out = '.'] = process.argv.slice(2);

// A moment of play: the mole on the lawn, or the ball and the paddle in flight.
const play = {
    kestrafel: async (page) => {
        await page.click('[data-name="start"]');
        await page.waitForFunction(() => !document.querySelector('[data-name="dishutupian"]').hidden ||
                                   !document.querySelector('[data-name="dishuking"]').hidden);
    },
    bindolay: async (page) => {
        await page.keyboard.press(' ');
        await new Promise((r) => setTimeout(r, 400));
    },
};

const screens = [
    {name: 'x1', width: 760, height: 480, ratio: 1},
    {name: 'x2', width: 760, height: 480, ratio: 2},
    {name: 'upright', width: 390, height: 844, ratio: 3, touch: true},
    {name: 'sideways', width: 844, height: 390, ratio: 3, touch: true},
];

for (const engine of ['chromium', 'firefox']) {
    for (const touch of [false, true]) {
    const browser = await launch(engine, {touch});
    for (const program of ['kestrafel', 'bindolay']) {
        for (const screen of screens.filter((s) => !!s.touch === touch)) {
            const page = await browser.newPage();
            await page.setViewport({width: screen.width, height: screen.height,
                                    deviceScaleFactor: screen.ratio, isMobile: touch,
                                    hasTouch: touch});
            await page.goto(pathToFileURL(resolve(build, `${program}.html`)).href);
            await page.waitForFunction(() => performance.getEntriesByName('program-running').length);
            await new Promise((r) => setTimeout(r, 200));
            const name = join(out, `${engine}-${program}-${screen.name}`);
            await page.screenshot({path: `${name}.png`});
            await play[program](page);
            await page.screenshot({path: `${name}-play.png`});
            await page.close();
        }
    }
    await browser.close();
    }
}
