// Screenshots of both pages in Chromium and Firefox under a forced light and dark palette,
// as Windows' high contrast or the browser's own colours force them, to look at: opening
// screen, one moment of play, and the box at the game's end.
//   node bench/web/forced_screenshots.mjs BUILD OUT_DIR
// Writes OUT_DIR/BROWSER-forced-PALETTE-PROGRAM[-play|-box].png (docs/benchmarks.md).
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, '../../tests/runtime/web/package.json'));
const puppeteer = require('puppeteer-core');

const [build = 'build-web', out = '.'] = process.argv.slice(2);
// The tests' fake clock, so that a game comes to its end at once.
const fakeClock = readFileSync(join(here, '../../tests/runtime/web/fake_clock.js'), 'utf8');
const tick = (page, ms) => page.evaluate((t) => window.__clock.tick(t), ms);

// Firefox forces its own colours always, light or dark by its page colours; Chromium's
// DevTools emulate forced colours, light or dark by the colour scheme.
const firefoxPrefs = {
    light: {'browser.display.document_color_use': 2},
    dark: {'browser.display.document_color_use': 2, 'browser.display.background_color': '#000000',
           'browser.display.foreground_color': '#ffffff'},
};

function launch(engine, palette) {
    if (engine === 'firefox')
        return puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                                 headless: true, extraPrefsFirefox: firefoxPrefs[palette]});
    // Chromium's sandbox cannot start as root.
    const args = process.getuid() === 0 ? ['--no-sandbox'] : [];
    return puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
}

// A moment of play, the king with its red banner or the red ball in flight; then the game
// played to its end, with its box up.
const play = {
    kestrafel: async (page) => {
        await page.click('[data-name="start"]');
        while (await page.evaluate(() => document.querySelector('[data-name="dishuking"]').hidden))
            await tick(page, 800);
    },
    bindolay: async (page) => {
        await page.keyboard.press(' ');
        await tick(page, 400);
    },
};
const end = {kestrafel: 61000, bindolay: 3000};

for (const engine of ['chromium', 'firefox']) {
    for (const palette of Object.keys(firefoxPrefs)) {
        const browser = await launch(engine, palette);
        for (const program of ['kestrafel', 'bindolay']) {
            const page = await browser.newPage();
            await page.setViewport({width: 760, height: 480, deviceScaleFactor: 1});
            if (engine === 'chromium') {
                await (await page.createCDPSession()).send('Emulation.setEmulatedMedia', {
                    features: [{name: 'forced-colors', value: 'active'},
                               {name: 'prefers-color-scheme', value: palette}]});
            }
            await page.evaluateOnNewDocument(fakeClock);
            await page.goto(pathToFileURL(resolve(build, `${program}.html`)).href);
            await page.waitForFunction(() => document.getElementById('window')?.style.visibility === '');
            const name = join(out, `${engine}-forced-${palette}-${program}`);
            await page.screenshot({path: `${name}.png`});
            await play[program](page);
            await page.screenshot({path: `${name}-play.png`});
            await tick(page, end[program]);
            await page.screenshot({path: `${name}-box.png`});
            await page.close();
        }
        await browser.close();
    }
}
