// Screenshots of both pages in Chromium and Firefox at device pixel ratio 1 and 2, for
// comparing with the desktop programs by eye: opening screen and one moment of play; and
// at ratio 1 under a forced light and dark palette, as Windows' high contrast would force.
//   node bench/web/screenshots.mjs BUILD OUT_DIR
// Writes OUT_DIR/BROWSER[-forced-PALETTE]-PROGRAM-xRATIO[-play].png (docs/benchmarks.md).
// WebKit's come from the smoke test (tests/runtime/web/webkit_smoke.mjs --shots OUT_DIR).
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

// The palettes forced: Firefox's own colours always, by its page colours; Chromium's
// emulated forced colours, by the colour scheme.
const forced = {
    light: {'browser.display.document_color_use': 2},
    dark: {'browser.display.document_color_use': 2, 'browser.display.background_color': '#000000',
           'browser.display.foreground_color': '#ffffff'},
};
const runs = [{palette: null, ratios: [1, 2]}, {palette: 'light', ratios: [1]},
              {palette: 'dark', ratios: [1]}];

for (const engine of ['chromium', 'firefox']) for (const {palette, ratios} of runs) {
    const browser = await launch(engine, palette ? forced[palette] : {});
    for (const program of ['kestrafel', 'bindolay']) {
        for (const ratio of ratios) {
            const page = await browser.newPage();
            await page.setViewport({width: 760, height: 480, deviceScaleFactor: ratio});
            if (palette && engine === 'chromium') {
                await (await page.createCDPSession()).send('Emulation.setEmulatedMedia', {features: [
                    {name: 'forced-colors', value: 'active'}, {name: 'prefers-color-scheme', value: palette}]});
            }
            await page.goto(pathToFileURL(resolve(build, `${program}.html`)).href);
            await page.waitForFunction(() => document.getElementById('window')?.style.visibility === '');
            await new Promise((r) => setTimeout(r, 200));
            const name = join(out, `${engine}${palette ? `-forced-${palette}` : ''}-${program}-x${ratio}`);
            await page.screenshot({path: `${name}.png`});
            await play[program](page);
            await page.screenshot({path: `${name}-play.png`});
            await page.close();
        }
    }
    await browser.close();
}
