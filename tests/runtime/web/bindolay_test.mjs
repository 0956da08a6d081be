// Bindolay's page in a real browser, with the fake clock: the controls at their places,
// the untouched first game to its box, the paddle keys, an extreme save, and the box's
// keys and modality.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {awayFromTheBox, boxOf, clickAt, clickOn, dialogOpen, dialogText,
        expectControlsAtTheirPlaces, expectFocusRingsWhole, expectReplayAsTheProgramDraws,
        expectStackedAsTheWindow, expectTheBoxAnnounced, expectTheWindowsEdgeVisible,
        expectWindowBeforeTheProgram, focusedElement, isHidden, kBoxOk, kForcedPalettes,
        kScreens, kSpace, launch, launchForced, onDevicePixels, openForced, openPage, options,
        outsideRequests, screenshot, shown, tapOn, tick, viewportOf, windowEdge, windowRect,
        windowTable} from './harness.mjs';
import {coloursIn, contrast} from './pixels.mjs';

const kStep = 15;  // ms of one ball step
let browser, touchBrowser;
before(async () => {
    browser = await launch();
    touchBrowser = await launch({touch: true});
});
after(async () => {
    await browser?.close();
    await touchBrowser?.close();
});

// A control's left edge in CSS pixels, and where the page puts a place in twips.
const leftOf = async (page, name) => (await boxOf(page, name)).left;
const at = (twips) => onDevicePixels(twips);

// The untouched first game: started with the space bar on the focused button, over on
// its 131st step.
async function playFirstGame(page) {
    await page.keyboard.press(kSpace);
    assert.equal(await isHidden(page, 'ball'), false);
    await tick(page, 130 * kStep);
    assert.equal(await dialogOpen(page), false);
    await tick(page, kStep);
    assert.ok(await dialogOpen(page));
}

describe('Bindolay page', () => {
    it('draws its window before the program runs, and the program takes it over',
       async () => {
           await expectWindowBeforeTheProgram(browser, windowTable('bindolay'), 'restart',
                                              'restart');
       });

    it('draws from the recording of its opening the window that the program draws',
       () => expectReplayAsTheProgramDraws(browser));

    it('places every control at its designed place and size, stacks them as the window does, '
       + 'and hides the hidden ones',
       async () => {
           const {page, requests} = await openPage(browser);
           const table = windowTable('bindolay');
           await expectControlsAtTheirPlaces(page, table);
           await expectStackedAsTheWindow(page, table);
           assert.equal(await page.title(), 'Bindolay by WORBLANDEX');
           assert.equal(await page.evaluate(() => document.activeElement.dataset.name),
                        'restart');
           assert.deepEqual(outsideRequests(requests), []);
           await page.close();
       });

    // Windows' high contrast, or the browser's own colours: the ball was white on the white
    // window, and the window's edge was gone.
    for (const palette of kForcedPalettes) {
        it(`keeps the ball pure red and the paddle, the score and the window's edge in sight, `
           + `under a forced ${palette} palette`, async () => {
            const kRed = [255, 0, 0];  // the ball's
            const forcing = await launchForced(palette);
            try {
                const {page} = await openForced(forcing, palette);
                await page.keyboard.press(kSpace);
                const shot = await screenshot(page);
                const {face} = await windowEdge(page, shot);
                const ball = shot.box(await boxOf(page, 'ball'));
                const middle = shot.at(Math.floor((ball.left + ball.right) / 2),
                                       Math.floor((ball.top + ball.bottom) / 2));
                assert.deepEqual(middle.slice(0, 3), kRed);
                assert.ok(contrast(kRed, face) >= 3, `the ball on the window's face ${face}`);
                const paddle = coloursIn(shot, shot.box(await boxOf(page, 'ban')), face);
                assert.ok(paddle.contrast >= 3, `the paddle's ${paddle.far} on ${face}`);
                for (const name of ['Label1', 'score']) {
                    const text = coloursIn(shot, shot.box(await boxOf(page, name)));
                    assert.ok(text.contrast >= 4.5, `${name}: ${text.far} on ${text.back}`);
                }
                await expectTheWindowsEdgeVisible(page, shot);
            } finally {
                await forcing.close();
            }
        });
    }

    it('draws the focus ring of every control that Tab reaches whole, at ratio 1 and 2',
       async () => {
           for (const ratio of [1, 2]) {
               const {page} = await openPage(browser, {ratio});
               assert.deepEqual(await expectFocusRingsWhole(page), ['restart'], `ratio ${ratio}`);
               await page.close();
           }
       });

    it('ends the untouched first game on its 131st step with a score of 0', async () => {
        const {page} = await openPage(browser);
        await playFirstGame(page);
        assert.equal(await dialogText(page), 'game over!');
        assert.equal(await shown(page, 'score'), '0');
        assert.ok(await isHidden(page, 'ball'));
        assert.ok(await isHidden(page, 'ban'));
        assert.equal(await page.evaluate(() =>
            document.querySelector('dialog.message .title').textContent), 'Bindolay');
        await expectTheBoxAnnounced(page, 'Bindolay', 'game over!');
        await page.close();
    });

    it('moves the paddle with A and D, with or without Shift, held or not', async () => {
        const {page} = await openPage(browser);
        await page.keyboard.press(kSpace);
        assert.equal(await leftOf(page, 'ban'), at(2280));
        await page.keyboard.press('d');
        assert.equal(await leftOf(page, 'ban'), at(2345));
        await page.keyboard.down('Shift');
        await page.keyboard.press('A');
        await page.keyboard.up('Shift');
        assert.equal(await leftOf(page, 'ban'), at(2280));
        // A held key repeats: each repeat moves the paddle once more.
        await page.keyboard.down('a');
        await page.keyboard.down('a');
        await page.keyboard.up('a');
        assert.equal(await leftOf(page, 'ban'), at(2150));
        for (const key of ['ArrowLeft', 'ArrowRight', 's'])
            await page.keyboard.press(key);
        assert.equal(await leftOf(page, 'ban'), at(2150));
        await page.close();
    });

    it('lays the paddle out on the device pixels of a new ratio, as with zoom or another screen',
       async (t) => {
           if (options.browser === 'chromium')
               return t.skip('Chromium\'s emulation of another ratio tells the page nothing');
           const {page} = await openPage(browser);
           await page.keyboard.press(kSpace);
           await page.keyboard.press('d');
           assert.equal(await leftOf(page, 'ban'), at(2345));
           await page.setViewport({width: 900, height: 600, deviceScaleFactor: 2});
           // 2345 twips lie on 156 CSS pixels at ratio 1, on 156.5 at ratio 2.
           await page.waitForFunction((x) =>
               document.querySelector('[data-name="ban"]').getBoundingClientRect().left -
               document.getElementById('window').getBoundingClientRect().left === x,
                                      {timeout: 30000}, onDevicePixels(2345, 2));
           await page.keyboard.press('d');
           assert.equal(await leftOf(page, 'ban'), onDevicePixels(2410, 2));
           await page.close();
       });

    it('keeps the keys it takes from scrolling the page, and leaves the browser its own',
       async () => {
           const {page} = await openPage(browser);
           await page.evaluate(() => {
               window.prevented = [];
               window.addEventListener('keydown', (e) => window.prevented.push(
                   [e.key, e.defaultPrevented]));
           });
           await page.keyboard.press(kSpace);  // the button starts the game and goes
           for (const key of [kSpace, 'd', 'ArrowDown', 'PageDown'])
               await page.keyboard.press(key);
           await page.keyboard.down('Control');
           await page.keyboard.press('Equal');
           await page.keyboard.up('Control');
           await page.keyboard.press('F11');
           const prevented = Object.fromEntries(await page.evaluate(() => window.prevented));
           assert.deepEqual(prevented, {' ': true, d: true, ArrowDown: true, PageDown: true,
                                        Control: false, '=': false, F11: false});
           await page.close();
       });

    it('shows the extreme-save label after a deep save', async () => {
        const {page} = await openPage(browser);
        await playFirstGame(page);
        await page.keyboard.press('Escape');
        // The second game starts downwards and to the right. The paddle goes out of the
        // ball's way, then comes under it when it is deep in the catch zone.
        await page.keyboard.press(kSpace);
        for (let i = 0; i < 20; ++i)
            await page.keyboard.press('a');
        await tick(page, 60 * kStep);
        for (let i = 0; i < 60; ++i)
            await page.keyboard.press('d');
        let shownAt = -1;
        for (let t = 0; t < 1000 && shownAt < 0; t += kStep) {
            await tick(page, kStep);
            if (!(await isHidden(page, 'Label2')))
                shownAt = t;
        }
        assert.ok(shownAt >= 0, 'the label never showed');
        assert.ok(Number(await shown(page, 'score')) >= 6);
        await page.close();
    });

    for (const key of ['Enter', kSpace, 'Escape']) {
        it(`closes the box with ${JSON.stringify(key)}, and nothing reaches the game while it is up`,
           async () => {
               const {page} = await openPage(browser);
               await playFirstGame(page);
               const paddle = await leftOf(page, 'ban');
               await page.keyboard.press('d');
               await clickOn(page, 'restart');
               assert.equal(await leftOf(page, 'ban'), paddle);
               assert.ok(await isHidden(page, 'restart'));
               await page.keyboard.press(key);
               assert.equal(await dialogOpen(page), false);
               assert.equal(await isHidden(page, 'restart'), false);
               assert.equal(await shown(page, 'restart'), 'restart');
               // The next game begins only with a press of the player's.
               assert.ok(await isHidden(page, 'ball'));
               await page.close();
           });
    }

    // The focus taken away from the box, then a key that answers the box, pressed wherever
    // the focus has gone.
    for (const [away, takeAway, answer] of awayFromTheBox) {
        it(`keeps the keyboard in the box after ${away}, and ${JSON.stringify(answer)} closes it`,
           async () => {
               const {page} = await openPage(browser);
               await playFirstGame(page);
               const paddle = await leftOf(page, 'ban');
               await takeAway(page);
               assert.ok(await dialogOpen(page));
               const focused = await focusedElement(page);
               await page.keyboard.press('d');
               assert.equal(await leftOf(page, 'ban'), paddle);
               await page.keyboard.press(answer);
               assert.equal(await dialogOpen(page), false);
               assert.equal(focused, kBoxOk);
               assert.equal(await shown(page, 'restart'), 'restart');
               assert.equal(await isHidden(page, 'restart'), false);
               await page.close();
           });
    }
});

// The page's touch keys: each one's name, place, and whether the focus can reach it.
const touchKeys = (page) => page.evaluate(() => {
    const row = document.getElementById('touch-keys');
    return {
        shown: !!row && !row.hidden,
        keys: [...(row?.querySelectorAll('button') ?? [])].map((b) => {
            const r = b.getBoundingClientRect();
            return {name: b.textContent, label: b.getAttribute('aria-label'), tabIndex: b.tabIndex,
                    inWindow: !!b.closest('#window'), top: r.top, bottom: r.bottom,
                    left: r.left, right: r.right};
        }),
    };
});

// A touch that holds the touch key `name` down until its end().
async function touchKey(page, name) {
    const r = await page.evaluate((n) => {
        const key = [...document.querySelectorAll('#touch-keys button')]
            .find((b) => b.textContent === n).getBoundingClientRect();
        return [key.left + key.width / 2, key.top + key.height / 2];
    }, name);
    return page.touchscreen.touchStart(...r);
}

async function tapKey(page, name) {
    await (await touchKey(page, name)).end();
}

describe('Bindolay page on a touch screen', () => {
    // A tablet's screen, where the window fits at its designed size: the paddle's places
    // are those of the desktop at the ratio.
    const kTablet = {width: 1024, height: 768, touch: true};
    const atRatio2 = (twips) => onDevicePixels(twips, 2);
    // The paddle's left edge, in steps of the game's 65 twips from its start at 2280.
    const paddleAt = async (page) => (await leftOf(page, 'ban'));
    const stepsAt = (steps) => atRatio2(2280 + 65 * steps);

    async function openAndStart(screen = kTablet) {
        const {page} = await openPage(touchBrowser, {screen, ratio: 2});
        await tapOn(page, 'restart');
        assert.equal(await isHidden(page, 'ball'), false);
        return page;
    }

    for (const screen of kScreens) {
        it(`shows A and D below the window on a ${screen.name}, ${screen.width} x ${screen.height}, `
           + 'both in the viewport and outside the client area, named by their keys and out of the '
           + 'focus order', async () => {
            const {page} = await openPage(touchBrowser, {screen: {...screen, touch: true},
                                                         ratio: screen.ratio});
            const area = await windowRect(page);
            const {shown: keysShown, keys} = await touchKeys(page);
            assert.ok(keysShown);
            assert.deepEqual(keys.map((k) => [k.name, k.label, k.tabIndex, k.inWindow]),
                             [['A', null, -1, false], ['D', null, -1, false]]);
            for (const k of keys)
                assert.ok(k.top >= area.bottom && k.bottom <= screen.height && k.left >= 0 &&
                          k.right <= screen.width, `${k.name} at ${JSON.stringify(k)}`);
            assert.ok(area.top >= 0 && area.left >= 0 && area.right <= screen.width);
            const table = windowTable('bindolay');
            await expectControlsAtTheirPlaces(page, table, area.width / (table.width / 15));
            await page.close();
        });
    }

    it('moves the paddle a step with a tap on A or D, and the focus stays in the window',
       async () => {
           const page = await openAndStart();
           await page.evaluate(() => { window.focusedBefore = document.activeElement; });
           await tapKey(page, 'D');
           assert.equal(await paddleAt(page), stepsAt(1));
           await tapKey(page, 'A');
           await tapKey(page, 'A');
           assert.equal(await paddleAt(page), stepsAt(-1));
           assert.ok(await page.evaluate(() => document.activeElement === window.focusedBefore));
           await page.close();
       });

    it('repeats a held key at a desktop\'s pace, 500 ms to the first repeat and then every 33 '
       + 'ms, and stops at its release', async () => {
        const page = await openAndStart();
        const held = await touchKey(page, 'A');
        assert.equal(await paddleAt(page), stepsAt(-1));
        await tick(page, 499);
        assert.equal(await paddleAt(page), stepsAt(-1));
        await tick(page, 1);
        assert.equal(await paddleAt(page), stepsAt(-2));
        await tick(page, 33 * 10);
        assert.equal(await paddleAt(page), stepsAt(-12));
        await held.end();
        await tick(page, 600);
        assert.equal(await paddleAt(page), stepsAt(-12));
        await page.close();
    });

    it('releases a held key when the finger slides off it', async () => {
        const page = await openAndStart();
        const held = await touchKey(page, 'D');
        await tick(page, 500 + 33 * 2);
        assert.equal(await paddleAt(page), stepsAt(4));
        const area = await windowRect(page);
        await held.move(area.left + area.width / 2, area.top + area.height / 2);
        await tick(page, 600);
        assert.equal(await paddleAt(page), stepsAt(4));
        await held.end();
        await tick(page, 100);
        assert.equal(await paddleAt(page), stepsAt(4));
        await page.close();
    });

    it('takes A and D held together as a keyboard does: each press goes down, only the last '
       + 'repeats, and its release stops the repeat', async () => {
        const page = await openAndStart();
        const a = await touchKey(page, 'A');
        await tick(page, 500 + 33 * 2);  // A and three repeats
        assert.equal(await paddleAt(page), stepsAt(-4));
        const d = await touchKey(page, 'D');
        assert.equal(await paddleAt(page), stepsAt(-3));
        await tick(page, 500 + 33);  // D's two repeats, and none of A's
        assert.equal(await paddleAt(page), stepsAt(-1));
        await d.end();
        await tick(page, 600);  // A is still held, but does not repeat again
        assert.equal(await paddleAt(page), stepsAt(-1));
        await a.end();
        assert.equal(await paddleAt(page), stepsAt(-1));
        await page.close();
    });

    it('brings the keys when the pointer becomes coarse, fitting the window above them, and '
       + 'takes them away when it is fine again', async (t) => {
        if (options.browser !== 'chromium')
            return t.skip('Firefox takes its pointer from a preference, fixed at its start');
        const screen = {width: 600, height: 380};
        const {page} = await openPage(browser, {screen});
        const designed = await windowRect(page);
        for (const touch of [true, false]) {
            await page.setViewport(viewportOf({...screen, touch}));
            await page.waitForFunction((shown) => document.getElementById('touch-keys').hidden !==
                                       shown, {timeout: 30000}, touch);
            const area = await windowRect(page);
            const {keys} = await touchKeys(page);
            if (touch) {
                assert.ok(area.height < designed.height && area.top >= 0, JSON.stringify(area));
                for (const k of keys)
                    assert.ok(k.top >= area.bottom && k.bottom <= screen.height, JSON.stringify(k));
            } else {
                assert.deepEqual(area, designed);
            }
        }
        await page.close();
    });

    it('has no touch keys where the pointer is fine, and Kestrafel none on a touch screen',
       async () => {
           const {page} = await openPage(browser);
           assert.equal((await touchKeys(page)).shown, false);
           await page.close();
           const kestrafel = options.page.replace(/bindolay\.html$/, 'kestrafel.html');
           const touched = await openPage(touchBrowser, {screen: kTablet, path: kestrafel});
           assert.deepEqual(await touchKeys(touched.page), {shown: false, keys: []});
           await touched.page.close();
       });
});
