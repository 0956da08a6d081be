// Screenshots of both pages in Chromium and Firefox at device pixel ratio 1 and 2, for
// comparing with the desktop programs by eye: opening screen and one moment of play.
//   node bench/web/screenshots.mjs BUILD OUT_DIR
// Writes OUT_DIR/BROWSER-PROGRAM-xRATIO[-play].png (docs/benchmarks.md). WebKit's come from the smoke test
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

for (const engine of ['chromium', 'firefox']) {
    const browser = await launch(engine);
    for (const program of ['kestrafel', 'bindolay']) {
        for (const ratio of [1, 2]) {
            const page = await browser.newPage();
            await page.setViewport({width: 760, height: 480, deviceScaleFactor: ratio});
            await page.goto(pathToFileURL(resolve(build, `${program}.html`)).href);
            await page.waitForFunction(() => document.getElementById('window')?.style.visibility === '');
            await new Promise((r) => setTimeout(r, 200));
            const name = join(out, `${engine}-${program}-x${ratio}`);
            await page.screenshot({path: `${name}.png`});
            await play[program](page);
            await page.screenshot({path: `${name}-play.png`});
            await page.close();
        }
    }
    await browser.close();
}
