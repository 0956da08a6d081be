// Kestrafel's page in a real browser, with the fake clock: the controls at their places,
// a game played with the mouse, the countdown to its end, the box and its keys.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {accessibleControls, awayFromTheBox, boxOf, clickAt, clickOn, dialogOpen, dialogText,
        expectControlsAtTheirPlaces, expectFocusRingsWhole, expectReplayAsTheProgramDraws,
        expectStackedAsTheWindow, expectTheBoxAnnounced, expectTheWindowsEdgeVisible,
        expectWindowBeforeTheProgram, focusedElement, isHidden, jump, kBoxOk, kForcedPalettes,
        kScreens, kTwips, launch, launchForced, openForced, openPage, options, outsideRequests,
        screenshot, shown, tapAt, tapOn, tick, viewportOf, windowRect, windowTable} from './harness.mjs';
import {coloursIn, contrast} from './pixels.mjs';

let browser, touchBrowser;
before(async () => {
    browser = await launch();
    touchBrowser = await launch({touch: true});
});
after(async () => {
    await browser?.close();
    await touchBrowser?.close();
});

const score = async (page) => Number(await shown(page, 'xianshicishu'));

// Moves the clock on in steps of ms until the control shows; a thousand steps without it
// would be a fault.
async function tickUntilShown(page, name, ms) {
    for (let i = 0; i < 1000 && (await isHidden(page, name)); ++i)
        await tick(page, ms);
    assert.equal(await isHidden(page, name), false, `${name} never showed`);
}

// Moves the clock on in steps of 100 ms until the control shows at a place other than
// `last` (a box of boxOf), and returns its box.
async function nextPlaceOf(page, name, last) {
    for (let i = 0; i < 1000; ++i) {
        const b = await boxOf(page, name);
        if (!b.hidden && (!last || b.left !== last.left || b.top !== last.top))
            return b;
        await tick(page, 100);
    }
    assert.fail(`${name} never moved`);
}

// Clicks Start (or taps it) and leaves the game running at time 0 of its countdown.
async function startGame(page, press = clickOn) {
    await press(page, 'start');
    assert.equal(await shown(page, 'TimeBox'), '60');
}

// Clicks the first device pixel the mole covers, at several of its places, and a CSS pixel
// before it: the first scores 15, the second is a miss on the lawn. `ratio` is the device
// pixel ratio; the mole stands on the device pixels of the window's scale, which a fit
// makes smaller than the ratio.
async function expectMoleHitOnItsFirstPixel(page, ratio) {
    const others = ['TimeBox', 'xianshicishu', 'Label1', 'Label2'];
    const inFront = await Promise.all(others.map((n) => boxOf(page, n)));
    const onAnother = (x, y) => inFront.some((b) => x >= b.left - 1 && x < b.left + b.width + 1 &&
                                                    y >= b.top - 1 && y < b.top + b.height + 1);
    // The point inside the mole nearest its top-left corner that the mouse can reach: a
    // quarter of its first device pixel inwards where the browser takes points between
    // CSS pixels (Chromium), else the first whole CSS pixel of the page on the mole
    // (Firefox rounds the pointer's place to one).
    const area = await windowRect(page);
    const inside = (edge, origin) => (options.browser === 'firefox'
        ? Math.ceil(origin + Math.round(edge * ratio) / ratio) - origin
        : (Math.round(edge * ratio) + 0.25) / ratio);
    let place = null;
    for (let tried = 0; tried < 4;) {
        place = await nextPlaceOf(page, 'dishutupian', place);
        const [x, y] = [inside(place.left, area.left), inside(place.top, area.top)];
        const before = x - 1;
        if (onAnother(x, y) || onAnother(before, y))
            continue;
        ++tried;
        const was = await score(page);
        await clickAt(page, x, y);
        assert.equal(await score(page), was + 15,
                     `ratio ${ratio}: a click at ${x}, ${y} on the mole at ${place.left}, ${place.top}`);
        await clickAt(page, before, y);
        assert.equal(await score(page), was + 15 - 25,
                     `ratio ${ratio}: a click at ${before}, ${y} left of the mole at ${place.left}`);
    }
}

describe('Kestrafel page', () => {
    it('draws its window before the program runs, and the program takes it over',
       async () => {
           await expectWindowBeforeTheProgram(browser, windowTable('kestrafel'), 'xianshicishu',
                                              'start');
       });

    it('draws from the recording of its opening the window that the program draws',
       () => expectReplayAsTheProgramDraws(browser));

    it('places every control at its designed place and size, stacks them as the window does, '
       + 'and hides the hidden ones',
       async () => {
           const {page} = await openPage(browser);
           const table = windowTable('kestrafel');
           const area = await page.evaluate(() => {
               const r = document.getElementById('window').getBoundingClientRect();
               return [r.width, r.height];
           });
           assert.deepEqual(area, [table.width / kTwips, table.height / kTwips]);
           await expectControlsAtTheirPlaces(page, table);
           await expectStackedAsTheWindow(page, table);
           assert.equal(await page.title(), 'Kestrafel by WORBLANDEX');
           // The program icon, carried in the page, is its favicon, from the frame after
           // the window's first.
           await page.waitForFunction(() => document.querySelector('link[rel=icon]'),
                                      {timeout: 30000});
           const icons = await page.evaluate(() => [...document.querySelectorAll('link[rel=icon]')]
               .map((l) => [l.sizes.value, l.href.startsWith('data:image/png;base64,')]));
           assert.deepEqual(icons, [['16x16', true], ['32x32', true], ['48x48', true]]);
           // The focus is in the score box when the window opens.
           assert.equal(await page.evaluate(() => document.activeElement.dataset.name),
                        'xianshicishu');
           await page.close();
       });

    it('selects a level by its button, and scores a mole hit and a miss on the lawn',
       async () => {
           const {page} = await openPage(browser);
           await clickOn(page, 'hard');
           const checked = await page.evaluate(() =>
               [...document.querySelectorAll('input[type=radio]')].filter((r) => r.checked)
                   .map((r) => r.parentElement.dataset.name));
           assert.deepEqual(checked, ['hard']);
           await startGame(page);
           for (const level of ['easy', 'normal', 'hard', 'lunatic', 'start'])
               assert.ok(await isHidden(page, level), level);
           // The mole's first jump; a king that comes instead leaves the mole hidden.
           await tickUntilShown(page, 'dishutupian', 800);
           await clickOn(page, 'dishutupian');
           assert.equal(await shown(page, 'xianshicishu'), '15');
           // A point of bare lawn: the bottom-left corner, unless the mole stands there.
           const mole = await boxOf(page, 'dishutupian');
           const lawn = mole.left < 100 && mole.top > 300 ? [600, 410] : [10, 410];
           await clickAt(page, ...lawn);
           assert.equal(await shown(page, 'xianshicishu'), '-10');
           // A click on a label or a text box is not a miss.
           await clickOn(page, 'Label1');
           await clickOn(page, 'TimeBox');
           assert.equal(await shown(page, 'xianshicishu'), '-10');
           await page.close();
       });

    // The mole stands at whole twips, mostly between two device pixels: a click counts on
    // it exactly on the device pixels its element covers, wherever in the pixel it comes.
    it('takes a click on the first device pixel the mole covers, and none on the pixel before, '
       + 'at ratio 1 and 2', async () => {
        for (const ratio of [1, 2]) {
            const {page} = await openPage(browser, {ratio});
            await startGame(page);
            await expectMoleHitOnItsFirstPixel(page, ratio);
            await page.close();
        }
    });

    it('draws the focus ring of every control that Tab reaches whole, at ratio 1 and 2',
       async () => {
           for (const ratio of [1, 2]) {
               const {page} = await openPage(browser, {ratio});
               assert.deepEqual(await expectFocusRingsWhole(page), ['TimeBox', 'normal', 'xianshicishu'], `ratio ${ratio}`);
               await page.close();
           }
       });

    it('moves the focus with Tab as the window orders it, and the page follows', async () => {
        const {page} = await openPage(browser);
        const focused = () => page.evaluate(() => {
            const e = document.activeElement;
            return (e.dataset.name ? e : e.parentElement).dataset.name;
        });
        // The hidden mole, the labels and Start (no tab stop) are passed by; of the level
        // buttons only the selected one is a stop.
        for (const expected of ['TimeBox', 'normal', 'xianshicishu']) {
            await page.keyboard.press('Tab');
            assert.equal(await focused(), expected);
        }
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        assert.equal(await focused(), 'normal');
        // The arrows select within the group, as the window decides.
        await page.keyboard.press('ArrowDown');
        assert.equal(await focused(), 'hard');
        assert.ok(await page.evaluate(() =>
            document.querySelector('[data-name="hard"] input').checked));
        await page.close();
    });

    it('takes a tap on the touch screen as a click', async () => {
        const {page} = await openPage(browser);
        const b = await boxOf(page, 'start');
        const area = await page.evaluate(() => {
            const r = document.getElementById('window').getBoundingClientRect();
            return [r.left, r.top];
        });
        await page.touchscreen.tap(area[0] + b.left + b.width / 2, area[1] + b.top + b.height / 2);
        assert.ok(await isHidden(page, 'start'));
        assert.equal(await shown(page, 'TimeBox'), '60');
        await page.close();
    });

    it('brings the king, which falls at its last hit point and scores 50', async () => {
        const {page} = await openPage(browser);
        await startGame(page);
        // The king comes at 1 mole tick in 20.
        await tickUntilShown(page, 'dishuking', 800);
        const hp = Number(await shown(page, 'showkinghp'));
        assert.ok(hp >= 5 && hp <= 9, `hit points ${hp}`);
        const before = Number(await shown(page, 'xianshicishu'));
        // The king's visible part: it may stand partly beyond the window's edge.
        const king = await boxOf(page, 'dishuking');
        const x = Math.min(king.left + 20, 680);
        const y = Math.min(king.top + 20, 416);
        for (let left = hp; left > 1; --left) {
            await clickAt(page, x, y);
            assert.equal(await shown(page, 'showkinghp'), String(left - 1));
        }
        assert.equal(Number(await shown(page, 'xianshicishu')), before);
        await clickAt(page, x, y);
        assert.equal(Number(await shown(page, 'xianshicishu')), before + 50);
        for (const name of ['dishuking', 'showkinghp', 'Label3'])
            assert.ok(await isHidden(page, name), name);
        await page.close();
    });

    // Windows' high contrast, or the browser's own colours: the king's red banner kept red,
    // backed by the palette where the lawn would leave it no contrast.
    for (const palette of kForcedPalettes) {
        it(`keeps the king's banner pure red and every label and the window's edge in sight, `
           + `under a forced ${palette} palette`, async () => {
            const forcing = await launchForced(palette);
            try {
                const {page} = await openForced(forcing, palette);
                await startGame(page);
                await tickUntilShown(page, 'dishuking', 800);
                const shot = await screenshot(page);
                await expectTheWindowsEdgeVisible(page, shot);
                for (const name of ['Label3', 'showkinghp']) {
                    const banner = coloursIn(shot, shot.box(await boxOf(page, name)));
                    assert.ok(banner.colours.some((c) => String(c) === '255,0,0'),
                              `${name} has no pure red`);
                    assert.ok(contrast([255, 0, 0], banner.back) >= 3,
                              `${name}: red on ${banner.back}`);
                }
                for (const name of ['Label1', 'Label2']) {
                    const text = coloursIn(shot, shot.box(await boxOf(page, name)));
                    assert.ok(text.contrast >= 4.5, `${name}: ${text.far} on ${text.back}`);
                }
            } finally {
                await forcing.close();
            }
        });
    }

    it('counts 60 s down to the box, holds everything while it is up, then offers restart',
       async () => {
           const {page} = await openPage(browser);
           await startGame(page);
           await tick(page, 100);
           assert.equal(await shown(page, 'TimeBox'), '59.9');
           await tick(page, 59800);
           assert.equal(await shown(page, 'TimeBox'), '0.1');
           assert.equal(await dialogOpen(page), false);
           await tick(page, 100);
           assert.equal(await shown(page, 'TimeBox'), '0');
           assert.ok(await dialogOpen(page));
           assert.equal(await dialogText(page), '游戏结束！');
           assert.equal(await page.evaluate(() =>
               document.querySelector('dialog.message .title').textContent), 'Kestrafel');
           await expectTheBoxAnnounced(page, 'Kestrafel', '游戏结束！');
           // Nothing reaches the game while the box is up.
           const score = await shown(page, 'xianshicishu');
           await clickAt(page, 10, 410);
           await page.keyboard.press('Tab');
           assert.ok(await dialogOpen(page));
           assert.equal(await shown(page, 'xianshicishu'), score);
           assert.ok(await isHidden(page, 'start'));
           await page.keyboard.press('Enter');
           assert.equal(await dialogOpen(page), false);
           assert.equal(await isHidden(page, 'start'), false);
           assert.equal(await shown(page, 'start'), 'restart');
           for (const level of ['easy', 'normal', 'hard', 'lunatic'])
               assert.equal(await isHidden(page, level), false, level);
           assert.equal(await shown(page, 'TimeBox'), '0');
           await page.close();
       });

    // The focus taken away from the game-over box, then a key that answers the box, pressed
    // wherever the focus has gone.
    for (const [away, takeAway, answer] of awayFromTheBox) {
        it(`keeps the keyboard in the box after ${away}, and ${JSON.stringify(answer)} closes it`,
           async () => {
               const {page} = await openPage(browser);
               await startGame(page);
               await tick(page, 60000);
               assert.ok(await dialogOpen(page));
               const score = await shown(page, 'xianshicishu');
               await takeAway(page);
               assert.ok(await dialogOpen(page));
               const focused = await focusedElement(page);
               // Neither a press nor a key reaches the window behind the box.
               await clickOn(page, 'hard');
               await page.keyboard.press('ArrowDown');
               await page.keyboard.press(answer);
               assert.equal(await dialogOpen(page), false);
               assert.equal(focused, kBoxOk);
               assert.equal(await shown(page, 'start'), 'restart');
               assert.equal(await isHidden(page, 'start'), false);
               assert.equal(await shown(page, 'xianshicishu'), score);
               assert.ok(await page.evaluate(() =>
                   document.querySelector('[data-name="normal"] input').checked));
               await page.close();
           });
    }

    it('skips the ticks that a late timer missed instead of catching up', async () => {
        const {page} = await openPage(browser);
        await startGame(page);
        await jump(page, 1000);  // ten ticks' worth, delivered late as one
        assert.equal(await shown(page, 'TimeBox'), '59.9');
        await tick(page, 100);  // the schedule goes on from the game's start
        assert.equal(await shown(page, 'TimeBox'), '59.8');
        await page.close();
    });

    it('makes no request beyond the page, has the policy that forbids them, stores nothing', async () => {
        const {page, requests, errors} = await openPage(browser);
        assert.deepEqual(outsideRequests(requests), []);
        assert.deepEqual(errors, []);
        const policy = await page.evaluate(() =>
            document.querySelector('meta[http-equiv="Content-Security-Policy"]').content);
        assert.match(policy, /default-src 'none'/);
        assert.doesNotMatch(policy, /unsafe-inline|https?:/);
        // A game stores nothing and asks for nothing either.
        await startGame(page);
        await tick(page, 2000);
        assert.deepEqual(outsideRequests(requests), []);
        assert.deepEqual(await page.evaluate(() => [document.cookie, localStorage.length,
                                                    sessionStorage.length]), ['', 0, 0]);
        await page.close();
    });

    it('shows its window first with the lawn loaded and covering it, at ratio 1 and 2',
       async () => {
           const table = windowTable('kestrafel');
           for (const ratio of [1, 2]) {
               const {page} = await openPage(browser, {ratio});
               assert.deepEqual(await page.evaluate(() => window.firstShown),
                                {loaded: true, width: table.width / kTwips,
                                 height: table.height / kTwips}, `ratio ${ratio}`);
               await page.close();
           }
       });

    it('shows the 2x art at device pixel ratio 2 and the 1x art at ratio 1', async () => {
        for (const ratio of [1, 2]) {
            const {page} = await openPage(browser, {ratio});
            await startGame(page);
            await tickUntilShown(page, 'dishutupian', 800);
            const art = await page.evaluate(() => ({
                lawn: document.querySelector('img.background').currentSrc ===
                      GamePictures.urlOf('lawn', true),
                mole: document.querySelector('[data-name="dishutupian"]').currentSrc ===
                      GamePictures.urlOf('mole', true),
            }));
            assert.deepEqual(art, {lawn: ratio === 2, mole: ratio === 2}, `ratio ${ratio}`);
            await page.close();
        }
    });

    it('changes to the 2x art when the ratio rises, as with zoom or another screen, and takes '
       + 'clicks at the new ratio', async (t) => {
        if (options.browser === 'chromium')
            return t.skip('Chromium\'s emulation of another ratio tells the page nothing');
        const {page} = await openPage(browser);
        const lawnIsHigh = () => page.evaluate(() =>
            document.querySelector('img.background').currentSrc ===
            GamePictures.urlOf('lawn', true));
        assert.equal(await lawnIsHigh(), false);
        const b = await boxOf(page, 'start');
        await startGame(page);
        const mole = await nextPlaceOf(page, 'dishutupian', null);
        await page.setViewport({width: 900, height: 600, deviceScaleFactor: 2});
        await page.waitForFunction(() => document.querySelector('img.background').currentSrc ===
                                         GamePictures.urlOf('lawn', true), {timeout: 30000});
        // A click on the mole's first device pixel at the new ratio counts.
        const moved = await boxOf(page, 'dishutupian');
        assert.ok(Math.abs(moved.left - mole.left) <= 0.5 && Math.abs(moved.top - mole.top) <= 0.5);
        const score = Number(await shown(page, 'xianshicishu'));
        await clickAt(page, moved.left + 0.25, moved.top + 0.25);
        assert.equal(Number(await shown(page, 'xianshicishu')), score + 15);
        assert.deepEqual([b.left, b.top], [184, 152]);
        await page.close();
    });

    it('names each text box by the label before it, and gives the controls in the order of '
       + 'the screen', async () => {
        const {page} = await openPage(browser);
        assert.deepEqual(await accessibleControls(page, 'textbox', 'Score：'), ['xianshicishu']);
        assert.deepEqual(await accessibleControls(page, 'textbox', 'Time：'), ['TimeBox']);
        assert.deepEqual(await accessibleControls(page, 'textbox'), ['xianshicishu', 'TimeBox']);
        assert.deepEqual(await accessibleControls(page, 'radio'),
                         ['easy', 'normal', 'hard', 'lunatic']);
        await page.close();
    });

    it('gives every shown control its role, name and state for assistive technology, in the '
       + 'order of the screen, and none to the hidden ones', async (t) => {
        if (options.browser !== 'chromium')
            return t.skip('the whole accessibility tree is read through Chromium\'s DevTools protocol');
        const {page} = await openPage(browser);
        const nodes = [];
        const walk = (node) => {
            nodes.push(node);
            (node.children || []).forEach(walk);
        };
        walk(await page.accessibility.snapshot());
        const find = (role, name) => nodes.find((n) => n.role === role && n.name === name);
        for (const level of ['easy', 'normal', 'hard', 'lunatic'])
            assert.equal(find('radio', level)?.checked, level === 'normal', level);
        assert.deepEqual(nodes.filter((n) => n.role === 'textbox').map((n) => [n.name, n.value]),
                         [['Score：', '0'], ['Time：', '3']]);
        // What a reader walks through in the window, top to bottom, then left to right; the
        // mole, the king and the banner are hidden until a game brings them.
        const group = nodes.find((n) => n.role === 'group');
        assert.equal(group.name, 'Kestrafel by WORBLANDEX');
        assert.deepEqual(group.children.map((n) => `${n.role} ${n.name}`), [
            'image lawn', 'StaticText Score：', 'textbox Score：', 'StaticText Time：',
            'textbox Time：', 'button Start', 'radio easy', 'StaticText easy', 'radio normal',
            'StaticText normal', 'radio hard', 'StaticText hard', 'radio lunatic',
            'StaticText lunatic']);
        await page.close();
    });
});


// Every contextmenu event that reaches the page, whether the page kept the browser's menu
// from opening.
const recordMenus = (page) => page.evaluate(() => {
    window.menus = [];
    window.addEventListener('contextmenu', (e) => window.menus.push(e.defaultPrevented));
});
const menus = (page) => page.evaluate(() => window.menus.splice(0));

describe('Kestrafel page, the right button', () => {
    it('opens no browser menu over the lawn or the mole, and scores nothing, as on the desktop; '
       + 'beside the window the browser keeps its menu', async () => {
        const {page} = await openPage(browser);
        await startGame(page);
        await recordMenus(page);
        const mole = await nextPlaceOf(page, 'dishutupian', null);
        const was = await score(page);
        const lawn = mole.left < 100 && mole.top > 300 ? [600, 410] : [10, 410];
        for (const [x, y] of [lawn, [mole.left + mole.width / 2, mole.top + mole.height / 2]])
            await clickAt(page, x, y, 'right');
        assert.deepEqual(await menus(page), [true, true]);
        assert.equal(await score(page), was);
        const area = await windowRect(page);
        await page.mouse.click(area.left - 20, area.top + 10, {button: 'right'});
        assert.deepEqual(await menus(page), [false]);
        await page.close();
    });
});

// The window fitted into the viewport: whole, as large as fits and never larger than its
// designed size, its controls where the fit puts them, the page neither scrolled nor zoomed.
async function expectWindowFitted(page, screen, ratio) {
    const table = windowTable('kestrafel');
    const [width, height] = [table.width / kTwips, table.height / kTwips];
    const area = await windowRect(page);
    const where = `${screen.width} x ${screen.height}`;
    assert.ok(area.left >= 0 && area.top >= 0 && area.right <= screen.width &&
              area.bottom <= screen.height, `${where}: the window at ${JSON.stringify(area)}`);
    const fit = Math.min(1, screen.width / width, screen.height / height);
    // Within the device pixels that the window's edges round to.
    const pixel = 1 / ratio;
    assert.ok(Math.abs(area.width - width * fit) <= 2 + pixel, `${where}: width ${area.width}`);
    assert.ok(Math.abs(area.height - height * fit) <= 2 + pixel, `${where}: height ${area.height}`);
    const shownAt = area.width / width;
    // The shown controls but the moles, which jump about in a game.
    for (const c of table.controls.filter((c) => !c.name.startsWith('dishu'))) {
        const b = await boxOf(page, c.name);
        if (b.hidden)
            continue;
        for (const side of ['left', 'top', 'width', 'height'])
            assert.ok(Math.abs(b[side] - c[side] / kTwips * shownAt) <= 2 * pixel,
                      `${where}: ${c.name} ${side} ${b[side]} != ${c[side] / kTwips} x ${shownAt}`);
    }
    const page_ = await page.evaluate(() => [scrollX, scrollY, visualViewport.scale,
                                             !!document.getElementById('touch-keys')]);
    assert.deepEqual(page_, [0, 0, 1, false], `${where}: scrolled, zoomed, or with touch keys`);
}

describe('Kestrafel page on a touch screen', () => {
    for (const screen of kScreens) {
        it(`fits the whole window on a ${screen.name}, ${screen.width} x ${screen.height}, and `
           + 'plays by taps: Start, the mole for 15, the lawn for -25', async () => {
            const {page} = await openPage(touchBrowser, {screen: {...screen, touch: true},
                                                         ratio: screen.ratio});
            await expectWindowFitted(page, screen, screen.ratio);
            await startGame(page, tapOn);
            await tickUntilShown(page, 'dishutupian', 800);
            await tapOn(page, 'dishutupian');
            assert.equal(await score(page), 15);
            const mole = await boxOf(page, 'dishutupian');
            const area = await windowRect(page);
            const lawn = mole.left < area.width / 2 && mole.top > area.height / 2
                ? [area.width - 10, area.height - 5] : [10, area.height - 5];
            await tapAt(page, ...lawn);
            assert.equal(await score(page), -10);
            await page.close();
        });
    }

    it('fits the window again at once when the phone turns and the window is resized, and takes '
       + 'a click on the first device pixel of the mole at the new fit', async () => {
        const [upright, sideways] = [kScreens[1], kScreens[2]];
        const {page} = await openPage(touchBrowser, {screen: {...upright, touch: true}, ratio: 3});
        await startGame(page, tapOn);
        for (const screen of [sideways, {width: 700, height: 360}, upright]) {
            const before = await windowRect(page);
            await page.setViewport(viewportOf({...screen, touch: true}, 3));
            await page.waitForFunction((w) => document.getElementById('window')
                .getBoundingClientRect().width !== w, {timeout: 30000}, before.width);
            await expectWindowFitted(page, screen, 3);
            await expectMoleHitOnItsFirstPixel(page, 3);
        }
        await page.close();
    });

    it('takes a swipe across the lawn as one press and one release: -25 once, and the page does '
       + 'not scroll', async () => {
        const {page} = await openPage(touchBrowser, {screen: {...kScreens[1], touch: true},
                                                     ratio: 3});
        await startGame(page, tapOn);
        await page.evaluate(() => {
            window.pointer = [];
            for (const type of ['pointerdown', 'pointerup', 'pointercancel'])
                window.addEventListener(type, (e) => window.pointer.push(e.type), true);
        });
        // The mole is hidden until its first jump: all of the lawn below the boxes is bare.
        const area = await windowRect(page);
        const from = [area.left + 20, area.top + area.height * 0.6];
        const touch = await page.touchscreen.touchStart(...from);
        for (let i = 1; i <= 10; ++i)
            await touch.move(from[0] + i * 30, from[1] - i * 8);
        await touch.end();
        assert.equal(await score(page), -25);
        assert.deepEqual(await page.evaluate(() => window.pointer), ['pointerdown', 'pointerup']);
        assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]),
                         [0, 0, 1]);
        assert.deepEqual(await windowRect(page), area);
        await page.close();
    });
});
