// The notes' highlight played by touch on a phone-sized page: turned on in the game
// settings, it marks the selected cell's number in another cell's notes, and only there.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {openBrowser, openGame, phone, savedGame, scene, touch, until} from './harness.mjs';

let run;
const settle = () => new Promise((r) => setTimeout(r, 600));

before(async () => { run = await openBrowser(); });
after(async () => { await run.close(); });

// The colour of each note digit a cell shows, by digit.
function noteColours(s, tag) {
  const i = s.objects.findIndex((x) => x.tag === String(tag) && x.active);
  const cellPath = s.objects[i].path + '/notes/';
  const colours = {};
  for (const o of s.objects.slice(i + 1)) {
    if (!o.path.startsWith(s.objects[i].path + '/')) break;
    if (o.active && o.path.startsWith(cellPath) && typeof o.text === 'string' && o.text !== '')
      colours[o.text] = JSON.stringify(o.color);
  }
  return colours;
}

test('the notes highlight marks the selected number in the notes, by touch on a phone', async () => {
  const ctx = await run.browser.createBrowserContext();
  const page = await openGame(ctx, run.site.url, {viewport: phone});
  await touch(page, 'SettingsButton');
  await until(page, (s) => s.shown('GameSettingsButton'), 'the settings');
  await settle();
  await touch(page, 'GameSettingsButton');
  await until(page, (s) => s.shown('GameSettingsPopup/Panel/CloseButton'), 'the game settings');
  await settle();
  // A switch turns on by a touch on its right half.
  const toggle = (await scene(page)).at('HighlightNotesToggle').pageRect;
  await page.touchscreen.tap(toggle.x + toggle.width * 0.85, toggle.y + toggle.height / 2);
  await settle();
  const stored = await page.evaluate(() => localStorage.getItem('fenwold-sudoku/save/game_manager'));
  assert.equal(JSON.parse(stored).highlightNotes, true, 'the setting is stored');
  await touch(page, 'GameSettingsPopup/Panel/CloseButton');
  await settle();
  await touch(page, 'SettingsPopup/Panel/CloseButton');
  await settle();

  await touch(page, 'NewGameButton');
  await until(page, (s) => s.shown('EasyButton'), 'the difficulty choice');
  await settle();
  await touch(page, 'EasyButton');
  await until(page, (s) => s.shown('GameScreen'), 'the game screen');
  await settle();
  await touch(page, 'GameScreen/TopBar/TimeText');  // a press saves, so the game is stored
  const game = await savedGame(page);
  const blank = game.blankTags[0];
  // Numbers not yet complete, whose buttons still show.
  const open = [1, 2, 3, 4, 5, 6, 7, 8, 9].filter((n) => game.count(n) < 9);
  const clue = game.clue.findIndex((n) => open.includes(n)) + 1;
  const number = game.clue[clue - 1];
  const other = open.find((n) => n !== number);

  await touch(page, 'NotesButton');
  await touch(page, blank);
  await touch(page, String(100 + number));
  await touch(page, String(100 + other));
  await touch(page, 'NotesButton');
  await until(page, (s) => s.cellNotes(blank).length === 2, 'the two notes');

  await touch(page, clue);
  const marked = noteColours(await scene(page), blank);
  assert.notEqual(marked[String(number)], marked[String(other)],
                  'the selected number stands out in the notes');
  await touch(page, blank);  // a blank cell selected: nothing to mark
  const plain = noteColours(await scene(page), blank);
  assert.equal(plain[String(number)], plain[String(other)]);
  await ctx.close();
});
