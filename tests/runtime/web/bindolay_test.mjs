// Bindolay's page in a real browser, with the fake clock: the controls at their places,
// the untouched first game to its box, the paddle keys, an extreme save, and the box's
// keys and modality.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {awayFromTheBox, boxOf, clickOn, dialogOpen, dialogText, expectControlsAtTheirPlaces,
        expectFocusRingsWhole, expectReplayAsTheProgramDraws, expectStackedAsTheWindow,
        expectTheBoxAnnounced, expectTheWindowsEdgeVisible, expectWindowBeforeTheProgram,
        focusedElement, isHidden, kBoxOk, kForcedPalettes, kSpace, launch, launchForced,
        onDevicePixels, openForced, openPage, options, outsideRequests, screenshot, shown, tick,
        windowEdge, windowTable} from './harness.mjs';
import {coloursIn, contrast} from './pixels.mjs';

const kStep = 15;  // ms of one ball step
let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser?.close();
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
