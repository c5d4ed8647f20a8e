// The draw commands between the program and the page: the page reads every field at the
// place the program's one list (src/platform/web/draw_format.h) puts it.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {openBrowser, openGame, phone} from './harness.mjs';

const header = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'src', 'platform', 'web',
                    'draw_format.h');

// The field names of SUDOKU_DRAW_FIELDS, in order.
function headerFields() {
  const text = readFileSync(header, 'utf8');
  const macro = text.match(/#define SUDOKU_DRAW_FIELDS\(X\)([\s\S]*?)\n\s*\n/);
  assert.ok(macro, 'draw_format.h defines SUDOKU_DRAW_FIELDS');
  return [...macro[1].matchAll(/X\((\w+)\)/g)].map((m) => m[1]);
}

let run;
before(async () => { run = await openBrowser(); });
after(async () => { await run.close(); });

test('the page reads each draw field where the program puts it, bold and wrap among them', async () => {
  const context = await run.browser.createBrowserContext();
  const page = await context.newPage();
  // Every text the canvas draws, with the font it is drawn in.
  await page.evaluateOnNewDocument(() => {
    window.drawnFonts = [];
    const fill = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (...args) {
      window.drawnFonts.push(this.font);
      return fill.apply(this, args);
    };
  });
  await openGame(page, run.site.url, {viewport: phone, page});
  const fields = await page.evaluate(() => window.sudokuTest.drawFields());
  const expected = headerFields();
  assert.deepEqual(fields.sent, expected);
  for (const name of fields.read) assert.ok(expected.includes(name), `the program sends ${name}`);
  assert.ok(fields.read.includes('bold') && fields.read.includes('wrap'));
  // No label asks for bold: a field read at the wrong place would turn some text bold.
  const fonts = await page.evaluate(() => window.drawnFonts);
  assert.ok(fonts.length > 10, 'the first frame draws the home screen\'s texts');
  assert.deepEqual(fonts.filter((f) => f.includes('bold')), []);
  assert.deepEqual(page.errors, []);
  await context.close();
});
