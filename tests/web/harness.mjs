// Runs the built site (build-web/site, or $WEB_SITE) in headless Chromium through
// puppeteer-core, served on 127.0.0.1, and reads the game through window.sudokuTest.dump().
import {existsSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {execFileSync} from 'node:child_process';
import puppeteer from 'puppeteer-core';
import {serveSite} from '../../scripts/web-server.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const siteFolder = process.env.WEB_SITE || join(root, 'build-web', 'site');

// The installed browser: $CHROMIUM, else chromium on the PATH. Nothing is ever downloaded.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch (ignored) { /* next */ }
  }
  throw new Error('no chromium on the PATH (the Debian package chromium); or set CHROMIUM');
}

// A browser with a fresh profile and the site served; close() ends both and removes the profile.
export async function openBrowser({siteRoot = siteFolder} = {}) {
  if (!existsSync(join(siteRoot, 'index.html')))
    throw new Error(`no site in ${siteRoot}; run scripts/web build first`);
  const site = await serveSite(siteRoot, {host: '127.0.0.1', port: 0});
  const profile = mkdtempSync(join(tmpdir(), 'sudoku-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--mute-audio', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // root has no user namespace sandbox
  const browser = await puppeteer.launch({executablePath: chromiumPath(), args, headless: true,
                                          userDataDir: profile, protocolTimeout: 60000});
  return {
    browser, site,
    async close() {
      await browser.close().catch(() => {});
      await site.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

// The site on a server of its own (the offline test stops it); close() stops it.
export async function serveSiteAgain(siteRoot = siteFolder) {
  return serveSite(siteRoot, {host: '127.0.0.1', port: 0});
}

export const phone = {width: 405, height: 720, deviceScaleFactor: 2, hasTouch: true, isMobile: true};
export const desktop = {width: 540, height: 960, deviceScaleFactor: 1};
export const television = {width: 960, height: 540, deviceScaleFactor: 2};

// A page of the game, drawn once. language: an Accept-Language list ("ru-RU,ru") that
// becomes navigator.languages; userAgent: another browser's (a television's); finePointer:
// the page is told of a mouse, as a desktop browser tells it (headless Chromium has none).
export async function openGame(browser, url, {viewport = phone, language, userAgent, page,
                                              finePointer = false} = {}) {
  page = page || await browser.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  await page.setViewport(viewport);
  if (language || userAgent) {
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setUserAgentOverride', {
      userAgent: userAgent || await (browser.browser ? browser.browser() : browser).userAgent(),
      acceptLanguage: language || 'en-US,en',
    });
  }
  page.messages = [];
  page.on('console', (m) => page.messages.push(m.text()));
  page.requests = [];
  page.on('request', (r) => page.requests.push(r.url()));
  // (Chromium reports whatever the page's policy refuses as a console error.)
  if (finePointer) {
    await page.evaluateOnNewDocument(() => {
      const real = window.matchMedia.bind(window);
      window.matchMedia = (query) => (query === '(pointer: fine)' || query === '(hover: hover)'
        ? {matches: true, media: query, addEventListener() {}, removeEventListener() {}}
        : real(query));
    });
  }
  await page.goto(url, {waitUntil: 'load'});
  await ready(page);
  return page;
}

// Waits for the first drawn frame; a page that never draws fails with what it said.
export async function ready(page, timeoutMs = 20000) {
  const drawn = await page.evaluate((ms) => Promise.race([
    window.sudokuTest.ready.then(() => true),
    new Promise((resolve) => setTimeout(() => resolve(false), ms)),
  ]), timeoutMs);
  if (!drawn)
    throw new Error(`the game drew no frame; the page said: ${page.messages.join(' | ')} ${page.errors.join(' | ')}`);
}

export async function reload(page) {
  page.messages.length = 0;
  await page.reload({waitUntil: 'load'});
  await ready(page);
}

// The scene as the dump shows it, read as the desktop's end-to-end tests read theirs.
export class Scene {
  constructor(text) {
    this.objects = text.split('\n').filter((l) => l.startsWith(' {'))
      .map((l) => JSON.parse(l.trim().replace(/,$/, '')));
  }
  // The first active object whose path ends with suffix (a name or "Parent/Name"), else
  // the first inactive one.
  at(suffix) {
    const matches = (o) => o.path === suffix || o.path.endsWith('/' + suffix);
    const o = this.objects.find((x) => x.active && matches(x)) || this.objects.find(matches);
    if (!o) throw new Error(`no object ${suffix}`);
    return o;
  }
  has(suffix) {
    return this.objects.some((o) => o.path === suffix || o.path.endsWith('/' + suffix));
  }
  text(suffix) { const t = this.at(suffix).text; return typeof t === 'string' ? t : ''; }
  shown(suffix) {
    const o = this.at(suffix);
    return o.active && o.opacity === 1 && o.interactive;
  }
  tagged(tag) {
    const o = this.objects.find((x) => x.tag === String(tag) && x.active);
    if (!o) throw new Error(`no active object tagged ${tag}`);
    return o;
  }
  // The labels of a cell's subtree (a dump lists parents before children).
  cellParts(tag, rest) {
    const i = this.objects.findIndex((x) => x.tag === String(tag) && x.active);
    if (i < 0) throw new Error(`no active cell tagged ${tag}`);
    const cellPath = this.objects[i].path;
    const parts = [];
    for (const o of this.objects.slice(i + 1)) {
      if (!o.path.startsWith(cellPath + '/')) break;
      if (o.active && typeof o.text === 'string' && o.path.startsWith(cellPath + rest)) parts.push(o.text);
    }
    return parts;
  }
  cellNumber(tag) { return this.cellParts(tag, '/number')[0]; }
  cellNotes(tag) { return this.cellParts(tag, '/notes/'); }
}

export async function scene(page) {
  return new Scene(await page.evaluate(() => window.sudokuTest.dump()));
}

// Polls the dump until check(scene) holds; returns that scene.
export async function until(page, check, what = 'the scene to change', timeoutMs = 5000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  for (;;) {
    last = await scene(page);
    try {
      if (check(last)) return last;
    } catch (ignored) { /* not there yet */ }
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Two drawn frames, so what the last input did has been through a frame.
export async function frames(page, n = 2) {
  // A page the browser stopped drawing (hidden) has no frames: half a second at most.
  await page.evaluate((count) => new Promise((resolve) => {
    const step = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
    step(count);
    setTimeout(resolve, 500);
  }), n);
}

function centre(o) {
  if (!o.pageRect) throw new Error(`${o.path} is not on the page`);
  return {x: o.pageRect.x + o.pageRect.width / 2, y: o.pageRect.y + o.pageRect.height / 2};
}

// A real touch (touchstart and touchend, so pointer events of a finger) at the middle of
// the object: a name, path suffix or lookup tag.
export async function touch(page, target) {
  const s = await scene(page);
  const o = typeof target === 'object' ? target
          : /^\d+$/.test(String(target)) ? s.tagged(target) : s.at(target);
  const {x, y} = centre(o);
  await page.touchscreen.tap(x, y);
  await frames(page);
}

export async function click(page, target) {
  const s = await scene(page);
  const o = /^\d+$/.test(String(target)) ? s.tagged(target) : s.at(target);
  const {x, y} = centre(o);
  await page.mouse.click(x, y);
  await frames(page);
}

// A key as a keyboard or remote sends it: a puppeteer key name, or {keyCode, key} for the
// keys only televisions have (their back keys 10009 and 461).
export async function press(page, key) {
  if (typeof key === 'string') {
    await page.keyboard.press(key);
  } else {
    const cdp = await page.createCDPSession();
    const event = {windowsVirtualKeyCode: key.keyCode, nativeVirtualKeyCode: key.keyCode,
                   key: key.key || '', code: key.code || ''};
    await cdp.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...event});
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', ...event});
    await cdp.detach();
  }
  await frames(page);
}

// The game in progress as localStorage keeps it, in board numbers (index = cell tag − 1).
export async function savedGame(page) {
  const text = await page.evaluate(() => localStorage.getItem('fenwold-sudoku/save/game_manager'));
  if (!text) return null;
  const record = JSON.parse(text);
  if (!record.activePuzzle) return null;
  const p = record.activePuzzle;
  const board = (v) => (v < 0 ? -1 : (v + p.shiftAmount) % 9 + 1);
  const game = {
    clue: p.defaultState.flat().map(board),
    solution: p.solvedState.flat().map(board),
    placed: p.savedCells.map((c) => c.placedNumber),
    notes: p.savedCells.map((c) => c.notes),
    elapsedTime: p.elapsedTime,
    groupId: p.groupId,
  };
  game.blankTags = game.clue.flatMap((v, i) => (v === -1 ? [i + 1] : []));
  game.count = (n) => game.clue.filter((v, i) => v === n || game.placed[i] === n).length;
  return game;
}
