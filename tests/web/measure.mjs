// Figures of the browser build in headless Chromium on loopback (node measure.mjs, after
// scripts/web build): what a first visit transfers (gzip, as the server sent it), the time
// from navigation to the first drawn frame (median of 5 first visits and of 5 visits with the
// service worker), the main thread's time per frame while playing, the program's memory, and
// the main thread's time a second on an idle game screen and home screen.
import {chromiumPath, openGame, phone, reload, savedGame, scene, siteFolder, touch, until} from './harness.mjs';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';
import {serveSite} from '../../scripts/web-server.mjs';

let bytes = 0;
const perFile = new Map();
const site = await serveSite(siteFolder, {port: 0, sent: (path, n) => {
  bytes += n;
  perFile.set(path, (perFile.get(path) || 0) + n);
}});
const profile = mkdtempSync(join(tmpdir(), 'sudoku-measure-'));
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
              '--disable-background-networking', '--disable-component-update', '--disable-sync',
              '--mute-audio', `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: chromiumPath(), args, headless: true, userDataDir: profile});
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function firstFrameMs(page) {
  return page.evaluate(() => performance.getEntriesByName('sudoku-first-frame')[0].startTime);
}

// A first visit: everything the page and its service worker fetched until the worker is active.
const ctx = await browser.createBrowserContext();
bytes = 0;
perFile.clear();
let page = await openGame(ctx, site.url, {viewport: phone});
await page.evaluate(async () => { await navigator.serviceWorker.ready; });
await new Promise((r) => setTimeout(r, 500));
const firstVisitBytes = bytes;
const files = [...perFile.entries()].map(([p, n]) => `${p} ${(n / 1024).toFixed(0)} KiB`).join(', ');

const warm = [];
for (let i = 0; i < 5; i++) {
  await reload(page);
  warm.push(await firstFrameMs(page));
}

const cold = [];
for (let i = 0; i < 5; i++) {
  const fresh = await browser.createBrowserContext();
  const p = await openGame(fresh, site.url, {viewport: phone});
  cold.push(await firstFrameMs(p));
  await fresh.close();
}

// Playing: a game on the phone's screen, a touch every 250 ms for 6 s; the main thread's
// busy time (scripts, style, layout, paint) over the frames drawn meanwhile.
await touch(page, 'NewGameButton');
await until(page, (s) => s.shown('EasyButton'));
await new Promise((r) => setTimeout(r, 600));
await touch(page, 'EasyButton');
await until(page, (s) => s.shown('GameScreen'));
await new Promise((r) => setTimeout(r, 600));
await touch(page, 'GameScreen/TopBar/TimeText');
const game = await savedGame(page);
const cdp = await page.createCDPSession();
await cdp.send('Performance.enable');
const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics
  .map((m) => [m.name, m.value]));
await page.evaluate(() => {
  window.__frames = 0;
  const count = () => {
    if (window.__stopCounting) return;
    window.__frames++;
    requestAnimationFrame(count);
  };
  requestAnimationFrame(count);
});
const start = await metric();
const frames0 = await page.evaluate(() => window.__frames);
const s0 = await scene(page);
const end = Date.now() + 6000;
let i = 0;
while (Date.now() < end) {
  const cell = game.blankTags[i % game.blankTags.length];
  const o = s0.tagged(cell);
  await page.touchscreen.tap(o.pageRect.x + o.pageRect.width / 2, o.pageRect.y + o.pageRect.height / 2);
  const n = s0.tagged(101 + (i % 9 === 0 ? 0 : i % 9) % 9);
  await page.touchscreen.tap(n.pageRect.x + n.pageRect.width / 2, n.pageRect.y + n.pageRect.height / 2);
  i++;
  await new Promise((r) => setTimeout(r, 250));
}
const stop = await metric();
const frames1 = await page.evaluate(() => window.__frames);
const frameCount = frames1 - frames0;
const taskMs = (stop.TaskDuration - start.TaskDuration) * 1000;
const scriptMs = (stop.ScriptDuration - start.ScriptDuration) * 1000;
const heap = await page.evaluate(() => Math.max(...performance.getEntriesByName('sudoku-heap')
  .map((e) => e.detail.bytes)));

// Idle: the game screen with nothing touched (its clock still turns), main thread per second;
// the frame counter above is stopped first, so only the page's own work is counted.
await page.evaluate(() => { window.__stopCounting = true; });
const idleMs = async (label) => {
  await new Promise((r) => setTimeout(r, 2000));
  const a = await metric();
  await new Promise((r) => setTimeout(r, 5000));
  const b = await metric();
  const perSecond = (b.TaskDuration - a.TaskDuration) * 1000 / 5;
  console.log(`idle, ${label}: main thread ${perSecond.toFixed(1)} ms a second`);
};

console.log(`first visit transfer (gzip, with the service worker's install): ${(firstVisitBytes / 1024 / 1024).toFixed(2)} MiB`);
console.log(`  ${files}`);
console.log(`navigation to first frame, first visit: median ${median(cold).toFixed(0)} ms of ${cold.map((x) => x.toFixed(0)).join(', ')}`);
console.log(`navigation to first frame, from the service worker: median ${median(warm).toFixed(0)} ms of ${warm.map((x) => x.toFixed(0)).join(', ')}`);
console.log(`playing: ${frameCount} frames, ${i * 2} touches; main thread ${(taskMs / frameCount).toFixed(2)} ms per frame (scripts ${(scriptMs / frameCount).toFixed(2)} ms)`);
console.log(`program memory (wasm): ${(heap / 1024 / 1024).toFixed(0)} MiB`);
await idleMs('the game screen');
await reload(page);  // the home screen (the game may have ended under its mistakes)
await idleMs('the home screen');
await browser.close();
await site.close();
rmSync(profile, {recursive: true, force: true});
