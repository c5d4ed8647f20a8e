// The game played as a player who cannot see the screen plays it: everything is read from
// Chromium's accessibility tree (what a screen reader is given), the focus is moved by keys
// or by focusing an element of the tree, buttons are activated as a screen reader activates
// them (a click on the element), and the live region's announcements are heard.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {frames, openBrowser, openGame, phone, scene, touch, until} from './harness.mjs';

let run;
before(async () => { run = await openBrowser(); });
after(async () => { await run.close(); });

const settle = () => new Promise((r) => setTimeout(r, 600));

function flatten(node, out = []) {
  out.push(node);
  for (const child of node.children || []) flatten(child, out);
  return out;
}

async function tree(page, interestingOnly = true) {
  return page.accessibility.snapshot({interestingOnly});
}

async function nodes(page) { return flatten(await tree(page)); }

// What the live region has said, oldest first.
async function heard(page) {
  const all = flatten(await tree(page, false));
  const status = all.find((n) => n.role === 'status');
  return status ? flatten(status).filter((n) => n.role === 'StaticText').map((n) => n.name) : [];
}

// Polls the tree until check(nodes) gives something; returns it.
async function waitFor(page, check, what, timeoutMs = 8000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const found = check(await nodes(page));
    if (found) return found;
    if (Date.now() > end) {
      const seen = (await nodes(page)).map((n) => `${n.role} "${n.name}"${n.focused ? ' [focused]' : ''}`);
      throw new Error(`timed out waiting for ${what}; the tree: ${seen.slice(0, 40).join(' | ')}`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

const focusedNode = (all) => all.find((n) => n.focused);
// name: the whole name, or a pattern of it.
const named = (node, name) => node && (name instanceof RegExp ? name.test(node.name) : node.name === name);
const focusedIs = (page, name, what = name) =>
  waitFor(page, (all) => (named(focusedNode(all), name) ? focusedNode(all) : null), `the focus on ${what}`);
const dialogNamed = (page, name) =>
  waitFor(page, (all) => all.find((n) => n.role === 'dialog' && n.name === name), `the dialog ${name}`);

// A screen reader's activation: a click on the element the tree names.
async function activate(page, name, role = 'button') {
  const handle = await page.$(`aria/${name}[role="${role}"]`);
  assert.ok(handle, `a ${role} named ${name}`);
  await handle.evaluate((e) => e.click());
  await frames(page);
}

// The screen reader moving its focus onto an element (as its focus mode does).
async function focusOn(page, name, role = 'gridcell') {
  const handle = await page.$(`aria/${name}[role="${role}"]`);
  assert.ok(handle, `a ${role} named ${name}`);
  await handle.evaluate((e) => e.focus());
  await frames(page);
}

// The board as the grid's names tell it: numbers (0 empty) in row-major order, and the names.
async function readBoard(page) {
  const cells = await waitFor(page, (all) => {
    const found = all.filter((n) => n.role === 'gridcell');
    return found.length === 81 ? found : null;
  }, 'the 81 cells');
  const numbers = cells.map((c) => {
    const parts = c.name.split(', ');
    return parts[2] === 'empty' ? 0 : Number(parts[2]);
  });
  return {numbers, names: cells.map((c) => c.name)};
}

function solve(grid) {
  const g = grid.slice();
  const fits = (i, v) => {
    const r = Math.floor(i / 9), c = i % 9;
    for (let k = 0; k < 9; k++) {
      if (g[r * 9 + k] === v || g[k * 9 + c] === v) return false;
      const br = 3 * Math.floor(r / 3) + Math.floor(k / 3), bc = 3 * Math.floor(c / 3) + (k % 3);
      if (g[br * 9 + bc] === v) return false;
    }
    return true;
  };
  const step = (i) => {
    if (i === 81) return true;
    if (g[i]) return step(i + 1);
    for (let v = 1; v <= 9; v++) {
      if (!fits(i, v)) continue;
      g[i] = v;
      if (step(i + 1)) return true;
    }
    g[i] = 0;
    return false;
  };
  assert.ok(step(0), 'the board read from the tree has a solution');
  return g;
}

const cellName = (i, rest) => `row ${Math.floor(i / 9) + 1}, column ${(i % 9) + 1}, ${rest}`;
// The number buttons shown (a number complete on the board has none), in order.
async function shownNumbers(page) {
  const all = await nodes(page);
  return [1, 2, 3, 4, 5, 6, 7, 8, 9].filter((n) => all.some((x) => x.role === 'button' && x.name === String(n)));
}

// Focuses cell i by its name as the tree has it now (selected or not).
async function focusCell(page, i) {
  const cell = (await nodes(page)).find((n) => n.role === 'gridcell' && n.name.startsWith(cellName(i, '')));
  assert.ok(cell, `cell ${i + 1} in the tree`);
  await focusOn(page, cell.name);
}
// A number pressed takes the focus to its button, so a cell is read from the grid.
const cellIs = (page, i, rest) =>
  waitFor(page, (n) => n.find((x) => x.role === 'gridcell' && x.name === cellName(i, rest)),
          `the cell ${cellName(i, rest)}`);

async function startEasyGame(page) {
  await focusedIs(page, 'NEW GAME');
  await page.keyboard.press('Enter');
  await dialogNamed(page, 'NEW GAME');
  // A level's button says what the level asks for under its name.
  await focusedIs(page, /^EASY /);
  await settle();
  await page.keyboard.press('Enter');
  const board = await readBoard(page);
  await focusedIs(page, board.names[0]);
  await settle();
  return board;
}

test('a game is started, played with numbers and notes, and solved through the accessibility tree alone', async () => {
  const context = await run.browser.createBrowserContext();
  const page = await openGame(context, run.site.url, {viewport: phone});
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.equal(await page.title(), 'Sudoku');
  // The picture is hidden from the reader; nothing of it reaches the tree but the mirror.
  assert.ok(!(await nodes(page)).some((n) => n.role === 'Canvas'));

  const board = await startEasyGame(page);
  // The board is a grid of nine rows of nine cells.
  const grid = flatten(await tree(page, false)).find((n) => n.role === 'grid');
  assert.equal(grid.name, 'Board');
  const rows = flatten(grid).filter((n) => n.role === 'row');
  assert.equal(rows.length, 9);
  for (const row of rows) assert.equal(flatten(row).filter((n) => n.role === 'gridcell').length, 9);
  assert.match(board.names[0], /, selected$/);
  const all = await nodes(page);
  for (const text of ['Level: Easy', 'Hints: 3', 'Mistakes: 0/3'])
    assert.ok(all.some((n) => n.name === text), text);
  assert.ok(all.some((n) => /^Time: \d\d:\d\d$/.test(n.name)), 'the clock');

  // The remote's keys move the one focus, and the selection with it.
  await page.keyboard.press('ArrowRight');
  const second = board.numbers[1] ? `${board.numbers[1]}, clue` : 'empty';
  await focusedIs(page, cellName(1, `${second}, selected`));

  const solution = solve(board.numbers);
  const empty = board.numbers.findIndex((v) => v === 0);
  // Focusing a cell in the tree selects it in the game.
  await focusCell(page, empty);
  await focusedIs(page, cellName(empty, 'empty, selected'));

  // Notes: the switch says its state, a note is said and shown in the cell's name.
  const shown = await shownNumbers(page);
  const [a, b] = [shown[0], shown[shown.length - 1]];
  await activate(page, 'NOTES OFF');
  await waitFor(page, (n) => n.find((x) => x.name === 'NOTES ON' && x.pressed === true), 'notes on');
  await activate(page, String(a));
  await cellIs(page, empty, `empty, selected, notes ${a}`);
  await focusedIs(page, String(a), 'the number pressed');
  await activate(page, String(b));
  await cellIs(page, empty, `empty, selected, notes ${a} ${b}`);
  await activate(page, String(a));
  await cellIs(page, empty, `empty, selected, notes ${b}`);
  await activate(page, 'NOTES ON');
  await waitFor(page, (n) => n.find((x) => x.name === 'NOTES OFF' && x.pressed === false), 'notes off');

  // A mistake, said with its count, then undone.
  const wrong = shown.find((n) => n !== solution[empty]);
  await activate(page, String(wrong));
  await cellIs(page, empty, `${wrong}, wrong, selected`);
  await waitFor(page, (n) => n.some((x) => x.name === 'Mistakes: 1/3'), 'the mistakes count');
  await activate(page, 'UNDO');
  await cellIs(page, empty, `empty, selected, notes ${b}`);

  // Every empty cell filled with its number.
  for (let i = 0; i < 81; i++) {
    if (board.numbers[i]) continue;
    await focusCell(page, i);
    await waitFor(page, (n) => {
      const f = focusedNode(n);
      return f && f.name.startsWith(cellName(i, 'empty, selected'));
    }, `cell ${i + 1} focused and selected`);
    await activate(page, String(solution[i]));
    // The last number solves it, and the completion popup takes the board's place.
    await waitFor(page, (n) => n.find((x) => (x.role === 'gridcell' && x.name.startsWith(cellName(i, `${solution[i]}`))) ||
                                             (x.role === 'dialog' && x.name === 'SOLVED!')),
                  `cell ${i + 1} filled`);
  }
  await dialogNamed(page, 'SOLVED!');
  await focusedIs(page, 'NEW GAME', 'the completion popup\'s first button');

  const said = await heard(page);
  const count = (text) => said.filter((s) => s === text).length;
  const blanks = board.numbers.filter((v) => v === 0).length;
  // The live region keeps the last twenty lines; each of them was said once.
  assert.equal(count(`Note ${a} added`), 0, 'older lines make room for newer ones');
  assert.equal(said.filter((s) => /^Solved in \d\d:\d\d$/.test(s)).length, 1, said.join(' | '));
  assert.equal(said.length, 20);
  assert.ok(blanks > 20);
  assert.ok(said.slice(0, -1).every((s) => / placed$/.test(s)), said.join(' | '));
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('each announcement is made once: notes, a mistake with its count, undo, erase, the lost game', async () => {
  const context = await run.browser.createBrowserContext();
  const page = await openGame(context, run.site.url, {viewport: phone});
  const board = await startEasyGame(page);
  const solution = solve(board.numbers);
  const empty = board.numbers.findIndex((v) => v === 0);
  await focusCell(page, empty);
  await focusedIs(page, cellName(empty, 'empty, selected'));
  const shown = (await shownNumbers(page)).filter((n) => n !== solution[empty]);
  const [w1, w2, note] = [shown[0], shown[1], shown[shown.length - 1]];

  await activate(page, 'NOTES OFF');
  await activate(page, String(note));
  await activate(page, String(note));
  await activate(page, 'NOTES ON');
  await activate(page, String(w1));
  await waitFor(page, (n) => n.some((x) => x.name === 'Mistakes: 1/3'), 'the first mistake');
  await activate(page, 'ERASE');
  await cellIs(page, empty, 'empty, selected');
  await activate(page, String(solution[empty]));
  await cellIs(page, empty, `${solution[empty]}, selected`);
  await activate(page, 'UNDO');
  await cellIs(page, empty, 'empty, selected');
  // Two more mistakes end the game.
  await activate(page, String(w1));
  await waitFor(page, (n) => n.some((x) => x.name === 'Mistakes: 2/3'), 'the second mistake');
  await activate(page, 'ERASE');
  await activate(page, String(w2));
  await dialogNamed(page, 'THE END');
  await focusedIs(page, 'CONTINUE', 'the lost game\'s first button');

  assert.deepEqual(await heard(page), [
    `Note ${note} added`, `Note ${note} removed`, `${w1} placed`, 'mistake, 1 of 3', 'Erased',
    `${solution[empty]} placed`, `Undone: ${cellName(empty, 'empty')}`, `${w1} placed`,
    'mistake, 2 of 3', 'Erased', `${w2} placed`, 'mistake, 3 of 3', 'Game over',
  ]);
  await context.close();
});

test('every popup is reached from the tree, takes the focus and gives it back when closed', async () => {
  const context = await run.browser.createBrowserContext();
  const page = await openGame(context, run.site.url, {viewport: phone});
  await focusedIs(page, 'NEW GAME');

  const openAndClose = async (opener, dialog, first, close = 'Close') => {
    await activate(page, opener);
    await dialogNamed(page, dialog);
    await focusedIs(page, first, `${dialog}'s first element`);
    // Nothing behind an open dialog is in the tree.
    assert.ok(!(await nodes(page)).some((n) => n.name === 'NEW GAME' && n.role === 'button' && dialog !== 'NEW GAME'));
    await settle();
    await activate(page, close);
    await focusedIs(page, opener, `the focus back on ${opener}`);
    await settle();
  };
  await openAndClose('Settings', 'SETTINGS', 'MUSIC');
  await openAndClose('Theme', 'SELECT A THEME', 'LIGHT ✓');  // the tick on the theme in use
  await openAndClose('NEW GAME', 'NEW GAME', /^EASY /);

  // The settings' switches are buttons that say whether they are on, and flip.
  await activate(page, 'Settings');
  await dialogNamed(page, 'SETTINGS');
  const music = await focusedIs(page, 'MUSIC');
  assert.equal(music.pressed, true);
  await activate(page, 'MUSIC');
  await waitFor(page, (n) => n.find((x) => x.name === 'MUSIC' && x.pressed === false), 'music off');
  await activate(page, 'MUSIC');
  await settle();
  await activate(page, 'GAME SETTINGS');
  await dialogNamed(page, 'GAME SETTINGS');
  await focusedIs(page, 'Show Mistakes');
  await settle();
  await activate(page, 'Close');
  await waitFor(page, (n) => !n.some((x) => x.role === 'dialog' && x.name === 'GAME SETTINGS') && n, 'game settings closed');
  await settle();
  await page.keyboard.press('Escape');  // the back key closes what is open
  await focusedIs(page, 'Settings');
  await settle();

  // The statistics screen, and back.
  await activate(page, 'Statistics');
  await waitFor(page, (n) => n.some((x) => x.name === 'STATISTICS'), 'the statistics');
  await focusedIs(page, 'Back');
  await settle();
  await activate(page, 'Back');
  await focusedIs(page, 'Statistics');
  await settle();

  // The exit question, from the back key on the home screen.
  await page.keyboard.press('Escape');
  const exit = await waitFor(page, (n) => n.find((x) => x.role === 'dialog'), 'the exit question');
  const buttons = flatten(exit).filter((n) => n.role === 'button').map((n) => n.name);
  assert.deepEqual(buttons, ['YES', 'NO']);
  // The question opens on one of its answers.
  await focusedIs(page, /^(YES|NO)$/, 'an answer');
  await settle();
  await activate(page, 'NO');
  await focusedIs(page, 'Statistics');
  // Through all of it the picture stayed hidden from the reader.
  assert.ok(!(await nodes(page)).some((n) => n.role === 'Canvas'));
  assert.deepEqual(page.errors, []);
  await context.close();
});

for (const [language, lang, title, first] of [
  ['ru-RU,ru', 'ru', 'Судоку', /^строка 1, столбец 1, (\d, исходная|пусто), выбрана$/],
  ['tr-TR,tr', 'tr', 'Sudoku', /^satır 1, sütun 1, (\d, verilen|boş), seçili$/],
]) {
  test(`the page speaks ${lang}: its language, title and names`, async () => {
    const context = await run.browser.createBrowserContext();
    const page = await openGame(context, run.site.url, {viewport: phone, language});
    assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
    assert.equal(await page.title(), title);
    await touch(page, 'NewGameButton');
    await until(page, (s) => s.shown('EasyButton'), 'the difficulty choice');
    await settle();
    await touch(page, 'EasyButton');
    const cell = await waitFor(page, (n) => n.find((x) => x.role === 'gridcell' && x.name.includes(', 1, ')), 'the board');
    assert.ok(cell);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowLeft');
    const focused = await waitFor(page, (n) => focusedNode(n)?.role === 'gridcell' && focusedNode(n), 'a focused cell');
    assert.match(focused.name, first);
    await context.close();
  });
}

test('the page lets itself be zoomed and still plays at 200 %', async () => {
  const context = await run.browser.createBrowserContext();
  const page = await context.newPage();
  const content = await (await fetch(run.site.url)).text();
  assert.doesNotMatch(content, /user-scalable=no|maximum-scale/);
  // 200 %: half the CSS pixels on the same device pixels.
  const opened = await openGame(context, run.site.url,
                                {page, viewport: {width: 180, height: 320, deviceScaleFactor: 4, hasTouch: true, isMobile: true}});
  const s = await scene(opened);
  const button = s.at('NewGameButton').pageRect;
  assert.ok(button.x >= 0 && button.y >= 0 && button.x + button.width <= 180 && button.y + button.height <= 320,
            JSON.stringify(button));
  await touch(opened, 'NewGameButton');
  await dialogNamed(opened, 'NEW GAME');
  await context.close();
});
