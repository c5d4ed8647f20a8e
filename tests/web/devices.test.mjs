// The browser build made for each device, in headless Chromium: phone shapes with targets a
// finger can hit, a desktop's keys as its list shows them and its mouse hovering, the back
// button's way out, notices with a way on, the system's colours, an idle page that stops
// drawing, and a damaged record told once.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {
  click, desktop, frames, openBrowser, openGame, phone, press, reload, savedGame, scene, touch,
  until,
} from './harness.mjs';

let run;
const settle = () => new Promise((r) => setTimeout(r, 600));

before(async () => { run = await openBrowser(); });
after(async () => { await run.close(); });

async function context() { return run.browser.createBrowserContext(); }

async function startEasyGame(page, tap = touch) {
  await tap(page, 'NewGameButton');
  await until(page, (s) => s.shown('EasyButton'), 'the difficulty choice');
  await settle();
  await tap(page, 'EasyButton');
  await until(page, (s) => s.shown('GameScreen') && s.text('GameScreen/TopBar/DifficultyText') === 'Easy',
              'the game screen');
  await settle();
  await tap(page, 'GameScreen/TopBar/TimeText');  // a press saves: the game is in the store
  return savedGame(page);
}

// The smallest text the page draws on its canvas, in CSS pixels, since the last reset.
async function watchText(page) {
  await page.evaluateOnNewDocument(() => {
    window.smallestText = Infinity;
    const fill = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
      if (String(text).trim() !== '')
        window.smallestText = Math.min(window.smallestText, parseFloat(this.font) / devicePixelRatio);
      return fill.call(this, text, ...rest);
    };
  });
}

const overlap = (a, b) => Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x);

for (const [width, height, least] of [[360, 640, 40], [390, 844, 44], [412, 915, 44]]) {
  test(`a ${width} × ${height} phone: finger-sized controls that touch, little left below, no tiny text`,
       async () => {
    const ctx = await context();
    const page = await ctx.newPage();
    await watchText(page);
    const viewport = {width, height, deviceScaleFactor: 3, hasTouch: true, isMobile: true};
    await openGame(ctx, run.site.url, {viewport, page});
    await startEasyGame(page);
    await page.evaluate(() => { window.smallestText = Infinity; });
    await frames(page, 3);
    await new Promise((r) => setTimeout(r, 1100));  // the clock turns: a frame is drawn
    const s = await scene(page);
    const isCell = (o) => /^([1-9]|[1-7]\d|8[01])$/.test(o.tag);
    const controls = s.objects.filter((o) => o.active && o.button && o.interactable && o.opacity > 0 &&
                                             o.interactive && o.path.includes('/GameScreen/') &&
                                             !isCell(o) && o.pageRect);
    const cells = s.objects.filter((o) => o.active && isCell(o));
    assert.equal(cells.length, 81);
    assert.ok(controls.length >= 14, `controls found: ${controls.map((o) => o.path).join()}`);
    for (const o of controls) {
      assert.ok(Math.min(o.pageRect.width, o.pageRect.height) >= least - 0.5,
                `${o.path} is ${o.pageRect.width} × ${o.pageRect.height} CSS px`);
    }
    // Number keys (tags 101–109) and the actions touch their neighbours in both directions.
    const keys = s.objects.filter((o) => o.active && /^10[1-9]$/.test(o.tag)).map((o) => o.pageRect);
    const actions = controls.filter((o) => /\/ActionRow\/[A-Za-z]+$/.test(o.path)).map((o) => o.pageRect);
    assert.equal(actions.length, 4);
    assert.equal(keys.length, 9);
    for (const group of [keys, actions]) {
      for (const a of group) {
        const right = group.filter((b) => b.x > a.x && overlap({x: a.y, width: a.height}, {x: b.y, width: b.height}) > 1)
          .sort((p, q) => p.x - q.x)[0];
        if (right) assert.ok(Math.abs(right.x - (a.x + a.width)) < 0.6, `a gap of ${right.x - a.x - a.width} px`);
        const below = group.filter((b) => b.y > a.y && overlap(a, b) > 1).sort((p, q) => p.y - q.y)[0];
        if (below) assert.ok(Math.abs(below.y - (a.y + a.height)) < 0.6, `a gap of ${below.y - a.y - a.height} px`);
      }
    }
    const lowest = Math.max(...controls.map((o) => o.pageRect.y + o.pageRect.height));
    assert.ok(height - lowest <= 0.1 * height, `${height - lowest} CSS px left under the last control`);
    const smallest = await page.evaluate(() => window.smallestText);
    assert.ok(smallest >= 12 - 0.01, `text of ${smallest} CSS px`);
    // A touch screen shows no focus ring: nothing but the keys or a remote moves the focus.
    assert.ok(!s.objects.some((o) => o.path.startsWith('Canvas/FocusRing/') && o.active));
    // The keys still place numbers where the dump says they are.
    const game = await savedGame(page);
    const cell = game.blankTags[0];
    await touch(page, cell);
    await touch(page, 100 + game.solution[cell - 1]);
    await until(page, (x) => x.cellNumber(cell) === String(game.solution[cell - 1]), 'the number placed');
    assert.deepEqual(page.errors, []);
    await ctx.close();
  });
}

test('a desktop browser: every key the list shows acts as listed, and only those are listed', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: desktop, finePointer: true});
  const game = await startEasyGame(page, click);
  const cell = game.blankTags[0];
  const number = game.solution[cell - 1];
  await click(page, cell);
  await press(page, String(number));
  await until(page, (x) => x.cellNumber(cell) === String(number), 'the digit placed');
  // Backspace erases (it is not the back key here), Ctrl+Z undoes the erasing.
  await press(page, 'Backspace');
  let s = await until(page, (x) => (x.cellNumber(cell) || '') === '', 'Backspace erased');
  assert.ok(s.shown('GameScreen'), 'still on the game screen');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyZ');
  await page.keyboard.up('Control');
  await until(page, (x) => x.cellNumber(cell) === String(number), 'Ctrl+Z undid the erasing');
  await press(page, 'Delete');
  await until(page, (x) => (x.cellNumber(cell) || '') === '', 'Delete erased');
  await press(page, String(number));
  await until(page, (x) => x.cellNumber(cell) === String(number), 'the digit again');
  // "?" opens the list; it lists F11 for full screen, and no quit key.
  await page.keyboard.press('?');
  s = await until(page, (x) => x.shown('KeyboardHelp'), 'the list of keys from ?');
  const rows = s.objects.filter((o) => /KeyboardHelp\/Panel\/Keys\d+$/.test(o.path)).map((o) => o.text)
    .filter((t) => t);
  assert.ok(rows.includes('F11'), rows.join(' | '));
  assert.ok(rows.includes('Backspace, Delete') && rows.includes('Ctrl+Z') && rows.includes('F1, ?'));
  assert.ok(!rows.some((t) => /Ctrl\+Q|Alt\+Enter/.test(t)), rows.join(' | '));
  await settle();
  await press(page, 'F1');
  await until(page, (x) => !x.shown('KeyboardHelp'), 'the list closed by F1');
  await settle();
  await press(page, 'F1');
  await until(page, (x) => x.shown('KeyboardHelp'), 'the list from F1');
  await settle();
  await press(page, 'Escape');
  await until(page, (x) => !x.shown('KeyboardHelp'), 'the list closed');
  // F11: the page's own full screen, and again to leave it.
  await press(page, 'F11');
  await page.waitForFunction(() => document.fullscreenElement !== null, {timeout: 3000});
  await press(page, 'F11');
  await page.waitForFunction(() => document.fullscreenElement === null, {timeout: 3000});
  // N as listed: notes on and off.
  await press(page, 'n');
  await until(page, (x) => x.text('NoteOnOffText') === 'ON', 'N turned notes on');
  await press(page, 'n');
  await until(page, (x) => x.text('NoteOnOffText') === 'OFF', 'N turned notes off');
  assert.deepEqual(page.errors, []);
  await ctx.close();
});

test('a mouse hovers as on the desktop: the hover look and the hand cursor', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: desktop, finePointer: true});
  const button = (await scene(page)).at('NewGameButton').pageRect;
  await page.mouse.move(button.x + button.width / 2, button.y + button.height / 2);
  let s = await until(page, (x) => x.at('NewGameButton').hovered, 'the button hovered');
  assert.equal(await page.evaluate(() => document.getElementById('game').style.cursor), 'pointer');
  await page.mouse.move(5, desktop.height - 5);  // the background: nothing to press
  s = await until(page, (x) => !x.at('NewGameButton').hovered, 'the hover gone');
  assert.ok(!s.objects.some((o) => o.hovered));
  assert.equal(await page.evaluate(() => document.getElementById('game').style.cursor), '');
  // Hovering presses nothing.
  assert.ok(s.shown('MainScreen') && !s.shown('EasyButton'));
  await ctx.close();
});

test('back, back: the exit question; its yes leaves the site through the page history', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: phone});
  await startEasyGame(page);
  await page.goBack();
  await until(page, (x) => x.shown('MainScreen') && !x.shown('GameScreen'), 'home from the game');
  await settle();
  await page.goBack();
  await until(page, (x) => x.shown('GameExit'), 'the exit question');
  await settle();
  const yes = (await scene(page)).at('ExitYes').pageRect;
  await page.touchscreen.tap(yes.x + yes.width / 2, yes.y + yes.height / 2);
  const end = Date.now() + 5000;
  while (page.url() !== 'about:blank' && Date.now() < end) await new Promise((r) => setTimeout(r, 50));
  assert.equal(page.url(), 'about:blank', 'the browser went back to where the site was opened from');
  await ctx.close();
});

test('with nothing to go back to, yes shows a notice whose button plays again', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: phone});
  const cdp = await page.createCDPSession();
  await cdp.send('Page.resetNavigationHistory');  // as a first tab or an installed app has it
  await press(page, 'Escape');
  await until(page, (x) => x.shown('GameExit'), 'the exit question');
  await settle();
  await touch(page, 'ExitYes');
  await page.waitForSelector('#notice[data-notice="ended"] button', {visible: true, timeout: 5000});
  assert.equal(await page.$eval('#notice button', (b) => b.textContent), 'Play again');
  assert.equal(page.url(), run.site.url);
  page.messages.length = 0;
  await Promise.all([page.waitForNavigation({waitUntil: 'load'}), page.click('#notice button')]);
  await page.evaluate(() => window.sudokuTest.ready);
  await until(page, (x) => x.shown('NewGameButton'), 'a new start');
  assert.equal(await page.$('#notice'), null);
  await ctx.close();
});

test('the two-tab notice\'s "Play here" takes the saves over for that tab', async () => {
  const ctx = await context();
  const first = await openGame(ctx, run.site.url, {viewport: phone});
  await startEasyGame(first);
  const second = await openGame(ctx, run.site.url, {viewport: phone});
  await first.waitForSelector('#notice[data-notice="taken-over"] button', {timeout: 5000});
  assert.equal(await first.$eval('#notice button', (b) => b.textContent), 'Play here');
  await first.bringToFront();
  await Promise.all([first.waitForNavigation({waitUntil: 'load'}), first.click('#notice button')]);
  await first.evaluate(() => window.sudokuTest.ready);
  await second.waitForSelector('#notice[data-notice="taken-over"]', {timeout: 5000});
  // The first tab saves again: a move there reaches the store.
  await until(first, (x) => x.shown('ContinueButton'), 'continue');
  await touch(first, 'ContinueButton');
  await until(first, (x) => x.shown('GameScreen'), 'the game again');
  await settle();
  const game = await savedGame(first);
  const cell = game.blankTags[0];
  await touch(first, cell);
  await touch(first, 100 + game.solution[cell - 1]);
  await touch(first, 'GameScreen/TopBar/TimeText');
  const stored = await savedGame(first);
  assert.equal(stored.placed[cell - 1], game.solution[cell - 1]);
  assert.equal(await first.$('#notice'), null);
  await ctx.close();
});

// The Background's colour as the page's theme-color meta gives it, and as the dump has it.
async function colours(page) {
  const meta = await page.$eval('meta[name="theme-color"]', (m) => m.getAttribute('content'));
  const [r, g, b] = (await scene(page)).at('Canvas/Background').color;
  const hex = '#' + [r, g, b].map((v) => Math.round(v * 255).toString(16).padStart(2, '0')).join('');
  return {meta, hex};
}

test('a first visit follows the system\'s dark colours; the player\'s choice wins afterwards', async () => {
  const ctx = await context();
  const page = await ctx.newPage();
  await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'dark'}]);
  await openGame(ctx, run.site.url, {viewport: phone, page});
  await frames(page, 3);
  const dark = await colours(page);
  assert.equal(dark.meta, dark.hex, 'the browser\'s colour is the theme\'s');
  const other = await context();
  const light = await openGame(other, run.site.url, {viewport: phone});
  await frames(light, 3);
  const lightColours = await colours(light);
  assert.equal(lightColours.meta, lightColours.hex);
  assert.notEqual(dark.hex, lightColours.hex, 'dark is not the light theme');
  await other.close();
  // The player picks the light theme in a dark system: it stays after a reload.
  await touch(page, 'ThemeButton');
  await until(page, (x) => x.shown('LightButton'), 'the theme choice');
  await settle();
  await touch(page, 'LightButton');
  await settle();
  assert.equal((await colours(page)).meta, lightColours.hex);
  await touch(page, 'NewGameButton');  // a press saves
  await reload(page);
  await frames(page, 3);
  assert.equal((await colours(page)).meta, lightColours.hex, 'the choice outlasts the system');
  await ctx.close();
});

test('an idle game screen draws only when its clock changes, and runs no frame of its own between', async () => {
  const ctx = await context();
  const page = await ctx.newPage();
  await page.evaluateOnNewDocument(() => {
    window.idle = {frames: 0, draws: 0};
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (f) => { window.idle.frames++; return request(f); };
    const fillRect = CanvasRenderingContext2D.prototype.fillRect;
    CanvasRenderingContext2D.prototype.fillRect = function (x, y, w, h) {
      // Each drawing starts by clearing the whole canvas to black.
      if (x === 0 && y === 0 && w === this.canvas.width && h === this.canvas.height &&
          this.fillStyle === '#000000') window.idle.draws++;
      return fillRect.call(this, x, y, w, h);
    };
  });
  await openGame(ctx, run.site.url, {viewport: phone, page});
  await startEasyGame(page);
  await new Promise((r) => setTimeout(r, 1500));  // the last touch's look settles
  await page.evaluate(() => { window.idle.frames = 0; window.idle.draws = 0; });
  await new Promise((r) => setTimeout(r, 3000));
  const idle = await page.evaluate(() => window.idle);
  // Three seconds: the clock turns three times, each drawing once.
  assert.ok(idle.draws >= 2 && idle.draws <= 4, `${idle.draws} drawings`);
  // The browser's 60 a second would be 180; a tick runs a couple to see nothing moves on.
  assert.ok(idle.frames <= 30, `${idle.frames} animation frames asked for`);
  // A touch wakes it at once.
  const game = await savedGame(page);
  await touch(page, game.blankTags[0]);
  await touch(page, 100 + game.solution[game.blankTags[0] - 1]);
  await until(page, (x) => x.cellNumber(game.blankTags[0]) === String(game.solution[game.blankTags[0] - 1]),
              'the number placed after idling');
  await ctx.close();
});

test('garbage in the game\'s record: the player is told once that it was set aside', async () => {
  const ctx = await context();
  const page = await ctx.newPage();
  // Written before the page's scripts run, once (a reload keeps the tab's session storage).
  await page.evaluateOnNewDocument(() => {
    if (location.protocol !== 'http:' || sessionStorage.getItem('damaged-once')) return;
    sessionStorage.setItem('damaged-once', '1');
    localStorage.setItem('fenwold-sudoku/save/game_manager', '{"activePuzzle": [garb');
  });
  await openGame(ctx, run.site.url, {viewport: phone, page});
  let s = await scene(page);
  assert.ok(s.shown('StoreNotice'), 'the notice shows');
  assert.equal(s.text('StoreNotice/Text'),
               'Part of your saved game was damaged and has been set aside; that part starts afresh.');
  const damaged = await page.evaluate(() => localStorage.getItem('fenwold-sudoku/damaged'));
  assert.ok(damaged && damaged.includes('garb'), 'the damaged text is kept');
  await reload(page);
  s = await scene(page);
  assert.ok(!s.shown('StoreNotice'), 'told once');
  // The log says what was set aside; nothing else went wrong.
  assert.deepEqual(page.errors.filter((e) => !e.includes('[SaveManager]')), []);
  await ctx.close();
});
