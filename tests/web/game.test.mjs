// The browser build played in headless Chromium with real touches and keys at the places
// the page's dump gives, as a player on a phone, a desktop or a television would.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {
  click, desktop, frames, openBrowser, openGame, phone, press, reload, savedGame, scene, serveSiteAgain,
  television, touch, until,
} from './harness.mjs';

const tvAgent = 'Mozilla/5.0 (SMART-TV; LINUX; Tizen 6.0) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                'SamsungBrowser/4.0 Chrome/76.0.3809.146 TV Safari/537.36';
let run;
// Screens and popups slide for half a second; a key during the slide is not for them yet.
const settle = () => new Promise((r) => setTimeout(r, 600));

before(async () => { run = await openBrowser(); });
after(async () => { await run.close(); });

// Each test in a context of its own: its own storage, service worker and tabs.
async function context() { return run.browser.createBrowserContext(); }

async function startEasyGameByTouch(page) {
  await touch(page, 'NewGameButton');
  await until(page, (s) => s.shown('EasyButton'), 'the difficulty choice');
  await settle();
  await touch(page, 'EasyButton');
  await until(page, (s) => s.shown('GameScreen') && s.text('GameScreen/TopBar/DifficultyText') === 'Easy',
              'the game screen');
  await settle();
  // A press anywhere saves (as on the desktop), so the new game is in the store.
  await touch(page, 'GameScreen/TopBar/TimeText');
  const game = await savedGame(page);
  assert.ok(game, 'a game in progress is stored');
  return game;
}

function seconds(clock) {
  const [m, s] = clock.split(':').map(Number);
  return m * 60 + s;
}

test('a game started by touch keeps its numbers, notes, mistake and time across a reload', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: phone});
  const game = await startEasyGameByTouch(page);
  const [placed, wrong, noted] = game.blankTags;
  const shownNumbers = [1, 2, 3, 4, 5, 6, 7, 8, 9].filter((n) => game.count(n) < 9);
  const wrongNumber = shownNumbers.find((n) => n !== game.solution[wrong - 1]);
  const notes = shownNumbers
    .filter((n) => n !== game.solution[placed - 1] && n !== wrongNumber)
    .sort((a, b) => game.count(a) - game.count(b)).slice(0, 2).sort();

  await touch(page, placed);
  await touch(page, 100 + game.solution[placed - 1]);
  await until(page, (s) => s.cellNumber(placed) === String(game.solution[placed - 1]), 'the number');

  await touch(page, wrong);
  await touch(page, 100 + wrongNumber);
  let s = await until(page, (x) => x.text('MistakeInt') === '1/3', 'the mistake counted');
  assert.equal(s.cellNumber(wrong), String(wrongNumber));

  await touch(page, noted);
  await touch(page, 'NotesButton');
  for (const n of notes) await touch(page, 100 + n);
  await touch(page, 'NotesButton');
  s = await until(page, (x) => x.cellNotes(noted).join() === notes.join(), 'the notes');

  // Play a little, then reload: the page's hiding saves everything.
  await new Promise((r) => setTimeout(r, 2200));
  const before = seconds((await scene(page)).text('GameScreen/TopBar/TimeText'));
  assert.ok(before >= 2, `the clock ran (${before} s)`);
  await reload(page);
  await until(page, (x) => x.shown('ContinueButton'), 'the continue button');
  await touch(page, 'ContinueButton');
  s = await until(page, (x) => x.shown('GameScreen'), 'the continued game');
  await settle();
  assert.equal(s.cellNumber(placed), String(game.solution[placed - 1]));
  assert.deepEqual(s.cellNotes(noted), notes.map(String));
  // The reload forgives no mistake: the count goes on from 1/3.
  assert.equal(s.text('MistakeInt'), '1/3');
  assert.ok(seconds(s.text('GameScreen/TopBar/TimeText')) >= before, 'the time goes on from where it was');
  const stored = await savedGame(page);
  assert.equal(stored.placed[placed - 1], game.solution[placed - 1]);
  assert.deepEqual(stored.notes[noted - 1], notes);
  assert.ok(stored.elapsedTime >= before, `stored time ${stored.elapsedTime}`);
  // Nothing came from elsewhere, and the page's policy refused nothing (it would say so).
  assert.deepEqual(page.requests.filter((u) => !u.startsWith(run.site.url)), []);
  assert.deepEqual(page.errors, []);
  await ctx.close();
});

test('a television remote plays with keys only: OK, the arrows and back', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: television, userAgent: tvAgent});
  // New game is focused at start; the difficulty choice focuses easy.
  await press(page, 'Enter');
  await until(page, (x) => x.shown('EasyButton'), 'the difficulty choice');
  await settle();
  await press(page, 'Enter');
  await until(page, (x) => x.shown('GameScreen'), 'the game screen');
  await settle();
  // The remote's back key (Samsung's 10009) goes home; down and OK continue the game.
  await press(page, {keyCode: 10009, key: 'XF86Back'});
  await until(page, (x) => x.shown('MainScreen') && x.shown('ContinueButton'), 'home');
  await settle();
  await press(page, 'ArrowDown');
  await press(page, 'Enter');
  await until(page, (x) => x.shown('GameScreen'), 'the continued game');
  await settle();
  const game = await savedGame(page);
  assert.ok(game, 'OK saved the game');
  const cell = game.blankTags[0];
  const number = game.solution[cell - 1];
  for (let tag = 1; tag < cell; tag++) await press(page, 'ArrowRight');
  await press(page, 'Enter');
  // Hidden numbers are skipped, so only the shown ones before it count.
  for (let n = 1; n < number; n++) if (game.count(n) < 9) await press(page, 'ArrowRight');
  await press(page, 'Enter');
  const s = await until(page, (x) => x.cellNumber(cell) === String(number), 'the placed number');
  assert.equal(s.tagged(cell).selected, true, 'the focus is back on the cell');
  // LG's back key (461) leaves the game as well.
  await press(page, {keyCode: 461, key: 'GoBack'});
  await until(page, (x) => x.shown('MainScreen'), 'home again');
  assert.deepEqual(page.errors, []);
  await ctx.close();
});

test('Escape, Backspace and the browser back button are the back key', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: phone});
  await touch(page, 'StatsButton');
  await until(page, (x) => x.shown('StatsScreen'), 'the statistics');
  await settle();
  await press(page, 'Escape');
  await until(page, (x) => x.shown('MainScreen') && !x.shown('StatsScreen'), 'home from Escape');
  await settle();
  await touch(page, 'SettingsButton');
  await until(page, (x) => x.shown('SettingsPopup'), 'the settings');
  await settle();
  await press(page, 'Backspace');
  await until(page, (x) => !x.shown('SettingsPopup'), 'the settings closed by Backspace');
  await settle();
  // On the home screen the back button asks before quitting, and stays on the page.
  const url = page.url();
  await page.goBack();
  await until(page, (x) => x.shown('GameExit'), 'the exit question from the back button');
  assert.equal(page.url(), url);
  await settle();
  await page.goBack();
  await until(page, (x) => !x.shown('GameExit') && x.shown('MainScreen'), 'the question closed');
  await settle();
  // "Yes" ends the game: it is shut down (and saved), and the page says so.
  await press(page, 'Escape');
  await until(page, (x) => x.shown('GameExit'), 'the exit question again');
  await settle();
  await touch(page, 'ExitYes');
  await page.waitForSelector('#notice[data-notice="ended"]', {timeout: 5000});
  assert.deepEqual(page.errors, []);
  await ctx.close();
});

for (const [language, newGame, pro] of [['ru-RU,ru,en', 'НОВАЯ ИГРА', 'ПРОФИ'],
                                        ['tr-TR,tr', 'YENİ OYUN', 'PROF']]) {
  test(`the browser's language ${language.slice(0, 2)} is the game's`, async () => {
    const ctx = await context();
    const page = await openGame(ctx, run.site.url, {viewport: phone, language});
    const s = await scene(page);
    assert.equal(s.text('NewGameButton/Text'), newGame);
    assert.equal(s.text('ProButton/Text'), pro);
    assert.deepEqual(page.errors, []);
    await ctx.close();
  });
}

test('after a first visit the game can be installed and starts offline', async () => {
  const own = await serveSiteAgain();
  const ctx = await context();
  const page = await openGame(ctx, own.url, {viewport: phone});
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    // Installed means every file is cached.
    if (!registration.active) throw new Error('no active service worker');
  });
  // The browser would install it to a home screen.
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  // (The test's own browser context counts as private, where nothing is installed.)
  const refusals = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors
    .map((e) => e.errorId).filter((id) => id !== 'in-incognito');
  assert.deepEqual(refusals, []);
  await own.close();  // the server is gone
  await reload(page);
  const s = await until(page, (x) => x.shown('NewGameButton'), 'the home screen offline');
  assert.equal(s.text('NewGameButton/Text'), 'NEW GAME');
  const controlled = await page.evaluate(() => Boolean(navigator.serviceWorker.controller));
  assert.ok(controlled, 'the service worker served the page');
  await ctx.close();
});

test('a second tab takes the saves over and the first one stops and says so', async () => {
  const ctx = await context();
  const first = await openGame(ctx, run.site.url, {viewport: phone});
  const game = await startEasyGameByTouch(first);
  const second = await openGame(ctx, run.site.url, {viewport: phone});
  await first.waitForSelector('#notice[data-notice="taken-over"]', {timeout: 5000});
  const stored = await second.evaluate(() => localStorage.getItem('fenwold-sudoku/save/game_manager'));
  // The first tab's game stops under the notice: its clock stands, and even a move made
  // past the notice, or the tab hidden and shown again, changes nothing stored.
  const cell = game.blankTags[0];
  await first.bringToFront();
  const clock = (await scene(first)).text('GameScreen/TopBar/TimeText');
  await first.evaluate(() => document.getElementById('notice').remove());
  await touch(first, cell);
  await touch(first, 100 + game.solution[cell - 1]);
  await press(first, 'Escape');
  await new Promise((r) => setTimeout(r, 1200));
  const s = await scene(first);
  assert.equal(s.text('GameScreen/TopBar/TimeText'), clock);
  assert.ok(s.shown('GameScreen'));
  const after = await second.evaluate(() => localStorage.getItem('fenwold-sudoku/save/game_manager'));
  assert.equal(after, stored);
  assert.deepEqual(first.errors, []);
  await ctx.close();
});

test('sound starts with the first tap, on Web Audio, and not before', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: phone});
  const cdp = await page.createCDPSession();
  const contexts = new Map();
  const nodes = [];
  cdp.on('WebAudio.contextCreated', (e) => contexts.set(e.context.contextId, e.context.contextState));
  cdp.on('WebAudio.contextChanged', (e) => contexts.set(e.context.contextId, e.context.contextState));
  cdp.on('WebAudio.audioNodeCreated', (e) => nodes.push(e.node.nodeType));
  await cdp.send('WebAudio.enable');
  await frames(page, 10);
  assert.equal(contexts.size, 0, 'no audio before a gesture');
  await touch(page, 'NewGameButton');
  const end = Date.now() + 5000;
  while (![...contexts.values()].includes('running') && Date.now() < end)
    await new Promise((r) => setTimeout(r, 50));
  assert.deepEqual([...contexts.values()], ['running']);
  assert.ok(nodes.includes('ScriptProcessor'), `the mixer's node (${nodes})`);
  // The device pulls the mix: its clock moves on.
  const [id] = contexts.keys();
  const first = (await cdp.send('WebAudio.getRealtimeData', {contextId: id})).realtimeData.currentTime;
  await new Promise((r) => setTimeout(r, 300));
  const later = (await cdp.send('WebAudio.getRealtimeData', {contextId: id})).realtimeData.currentTime;
  assert.ok(later > first, `the audio clock runs (${first} → ${later})`);
  assert.deepEqual(page.errors, []);
  await ctx.close();
});

test('a hidden page is paused: everything is saved and the clock stops', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: phone});
  await startEasyGameByTouch(page);
  await new Promise((r) => setTimeout(r, 2200));
  const shown = seconds((await scene(page)).text('GameScreen/TopBar/TimeText'));
  const other = await ctx.newPage();
  await other.bringToFront();  // the game's tab is hidden now
  await page.waitForFunction(() => document.visibilityState === 'hidden');
  await new Promise((r) => setTimeout(r, 300));
  const stored = await savedGame(page);
  assert.ok(stored.elapsedTime >= shown, `saved ${stored.elapsedTime} s, shown ${shown} s`);
  await new Promise((r) => setTimeout(r, 2000));
  await page.bringToFront();
  await page.waitForFunction(() => document.visibilityState === 'visible');
  await frames(page, 3);
  const after = seconds((await scene(page)).text('GameScreen/TopBar/TimeText'));
  assert.ok(after <= shown + 1, `the clock stood still while hidden (${shown} s, then ${after} s)`);
  assert.deepEqual(page.errors, []);
  await ctx.close();
});

test('a turned or resized page lays the canvas out again, and touches still land', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: phone});
  const size = () => page.evaluate(() => {
    const c = document.getElementById('game');
    return [c.width, c.height];
  });
  assert.deepEqual(await size(), [phone.width * 2, phone.height * 2]);  // CSS pixels × ratio
  // Landscape: the interface takes the whole page, laid out for its width.
  await page.setViewport({...phone, width: 720, height: 405, isLandscape: true});
  const s = await until(page, (x) => x.at('Canvas').pageRect.height === 405, 'the new layout');
  const canvas = s.at('Canvas').pageRect;
  assert.deepEqual(await size(), [1440, 810]);
  assert.ok(Math.abs(canvas.width - 720) <= 1, `width ${canvas.width}`);
  assert.ok(Math.abs(canvas.x) <= 1, `x ${canvas.x}`);
  await touch(page, 'StatsButton');
  await until(page, (x) => x.shown('StatsScreen'), 'the statistics by touch in landscape');
  assert.deepEqual(page.errors, []);
  await ctx.close();
});

test('a full storage is reported once and the game goes on', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: phone});
  const game = await startEasyGameByTouch(page);
  // Fill the site's storage to the last character.
  await page.evaluate(() => {
    let n = 0;
    for (let size = 1 << 20; size >= 1; size = Math.floor(size / 2)) {
      const chunk = 'x'.repeat(size);
      try {
        for (;;) localStorage.setItem('filler-' + n++, chunk);
      } catch (e) { /* full at this size */ }
    }
  });
  const cells = game.blankTags.slice(0, 3);
  for (const cell of cells) {
    await touch(page, cell);
    await touch(page, 100 + game.solution[cell - 1]);
  }
  const s = await until(page, (x) => cells.every((c) => x.cellNumber(c) === String(game.solution[c - 1])),
                        'the numbers placed');
  assert.equal(s.text('MistakeInt'), '0/3');
  const full = page.messages.filter((m) => m.includes("The browser's storage for this site is full"));
  assert.equal(full.length, 1, page.messages.join('\n'));
  // Room again: the next save is stored.
  await page.evaluate(() => {
    for (const key of Object.keys(localStorage)) if (key.startsWith('filler-')) localStorage.removeItem(key);
  });
  await touch(page, 'GameScreen/TopBar/TimeText');
  const stored = await savedGame(page);
  for (const cell of cells) assert.equal(stored.placed[cell - 1], game.solution[cell - 1]);
  assert.deepEqual(page.errors, []);
  await ctx.close();
});

// A page whose storage holds what seed puts there before the game first starts (a reload
// does not put it back).
async function openSeededGame(ctx, seed, arg) {
  const page = await ctx.newPage();
  await page.evaluateOnNewDocument((source, value) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    (0, eval)(`(${source})`)(value);
  }, seed.toString(), arg);
  return openGame(ctx, run.site.url, {viewport: phone, page});
}

function damagedList(page) {
  return page.evaluate(() => JSON.parse(localStorage.getItem('fenwold-sudoku/damaged') || '[]'));
}

test('a damaged list that cannot be read is kept aside and the new game is saved', async () => {
  const ctx = await context();
  const page = await openSeededGame(ctx, () => {
    localStorage.setItem('fenwold-sudoku/damaged', '[{"key":7,"text":"x","foundAt":1}]');
    localStorage.setItem('fenwold-sudoku/save/game_manager', '{broken');
  });
  await startEasyGameByTouch(page);  // asserts that the new game is stored
  const list = await damagedList(page);
  assert.ok(list.some((d) => d.key === 'game_manager' && d.text === '{broken'), JSON.stringify(list));
  assert.ok(list.some((d) => d.key === 'fenwold-sudoku/damaged' && d.text.includes('"key":7')),
            JSON.stringify(list));
  assert.equal((await scene(page)).shown('StoreNotice'), false);
  await ctx.close();
});

test('a damaged text too big to copy aside is kept cut, with its length, and the game saves', async () => {
  const ctx = await context();
  const page = await openSeededGame(ctx, (size) => {
    localStorage.setItem('fenwold-sudoku/save/game_manager', '{' + 'x'.repeat(size - 1));
  }, 3000000);
  await startEasyGameByTouch(page);
  const list = await damagedList(page);
  assert.equal(list.length, 1);
  assert.equal(list[0].key, 'game_manager');
  assert.ok(list[0].text.length < 70000, `${list[0].text.length} characters kept`);
  assert.ok(list[0].text.startsWith('{xxxx'));
  assert.ok(list[0].text.endsWith('[cut; 3000000 bytes in all]'), list[0].text.slice(-60));
  assert.equal((await scene(page)).shown('StoreNotice'), false);
  await ctx.close();
});

test('when a damaged text cannot be kept aside at all, the notice says the game is not saved', async () => {
  const ctx = await context();
  const page = await openSeededGame(ctx, () => {
    localStorage.setItem('fenwold-sudoku/save/game_manager', '{broken');
    let n = 0;
    for (let size = 1 << 20; size >= 1; size = Math.floor(size / 2)) {
      const chunk = 'x'.repeat(size);
      try {
        for (;;) localStorage.setItem('filler-' + n++, chunk);
      } catch (e) { /* full at this size */ }
    }
  });
  const s = await until(page, (x) => x.shown('StoreNotice'), 'the store notice');
  assert.equal(s.text('StoreNotice/Text'),
               'Your saved game could not be read whole, so this game is not saved; nothing saved is lost.');
  // And the damaged text stays under its key: nothing writes over it.
  await touch(page, 'StoreNotice');
  await touch(page, 'NewGameButton');
  await frames(page, 10);
  assert.equal(await page.evaluate(() => localStorage.getItem('fenwold-sudoku/save/game_manager')),
               '{broken');
  await ctx.close();
});

test('only the first touch acts: a second finger meanwhile does nothing', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: phone});
  const s = await scene(page);
  const at = (name) => {
    const r = s.at(name).pageRect;
    return {x: r.x + r.width / 2, y: r.y + r.height / 2};
  };
  const first = {...at('StatsButton'), id: 1};
  const second = {...at('SettingsButton'), id: 2};
  const cdp = await page.createCDPSession();
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [first]});
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [first, second]});
  await frames(page);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: [first]});
  await frames(page);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  const after = await until(page, (x) => x.shown('StatsScreen'), 'the first finger\'s button');
  await new Promise((r) => setTimeout(r, 600));
  assert.equal((await scene(page)).shown('SettingsPopup'), false, 'the second finger did nothing');
  assert.ok(after);
  assert.deepEqual(page.errors, []);
  await ctx.close();
});

test('a desktop plays with the mouse and the digit keys, on the row and the keypad', async () => {
  const ctx = await context();
  const page = await openGame(ctx, run.site.url, {viewport: desktop, finePointer: true});
  await click(page, 'NewGameButton');
  await until(page, (x) => x.shown('EasyButton'), 'the difficulty choice');
  await settle();
  await click(page, 'EasyButton');
  await until(page, (x) => x.shown('GameScreen'), 'the game screen');
  await settle();
  await click(page, 'GameScreen/TopBar/TimeText');  // a click saves, as a tap does
  const game = await savedGame(page);
  const [a, b] = game.blankTags;
  await click(page, a);
  await press(page, 'Digit' + game.solution[a - 1]);
  await click(page, b);
  await press(page, 'Numpad' + game.solution[b - 1]);
  const s = await until(page, (x) => x.cellNumber(a) === String(game.solution[a - 1]) &&
                                     x.cellNumber(b) === String(game.solution[b - 1]), 'both numbers');
  assert.equal(s.text('MistakeInt'), '0/3');
  assert.deepEqual(page.errors, []);
  await ctx.close();
});
