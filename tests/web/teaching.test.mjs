// The teaching hint played by touch on a phone-sized page: each touch of its button shows
// the next rung, and the third carries the step out.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {openBrowser, openGame, phone, savedGame, touch, until} from './harness.mjs';

let run;
const settle = () => new Promise((r) => setTimeout(r, 600));

before(async () => { run = await openBrowser(); });
after(async () => { await run.close(); });

test('the teaching hint walks its rungs by touch on a phone', async () => {
  const ctx = await run.browser.createBrowserContext();
  const page = await openGame(ctx, run.site.url, {viewport: phone});
  await touch(page, 'NewGameButton');
  await until(page, (s) => s.shown('EasyButton'), 'the difficulty choice');
  await settle();
  await touch(page, 'EasyButton');
  await until(page, (s) => s.shown('GameScreen'), 'the game screen');
  await settle();

  const words = (s) => (s.has('TeachingText') ? s.text('TeachingText') : '');
  await touch(page, 'TeachButton');
  const where = words(await until(page, (s) => words(s).includes(':'), 'the first rung'));
  await touch(page, 'TeachButton');
  const what = words(await until(page, (s) => words(s) !== where, 'the second rung'));
  assert.ok(what.length > 0);
  await touch(page, 'TeachButton');
  await until(page, (s) => words(s) === '', 'the step carried out');
  // An easy puzzle's first step places a number, written as a hint.
  const game = await savedGame(page);
  assert.equal(game.placed.filter((n) => n !== -1).length, 1, 'one number is placed and stored');
  await ctx.close();
});
