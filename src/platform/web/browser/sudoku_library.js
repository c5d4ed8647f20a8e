// Our JavaScript side of the browser front end (linked with --js-library): the canvas, the
// page's events the C++ side does not get through html5.h, localStorage, fetch, Web Audio
// and the page's notices. The C++ declarations are in page_bridge.h.

mergeInto(LibraryManager.library, {
  $SudokuPage: {
    frontEnd: 0,
    canvas: null,
    context: null,
    probe: null,
    pointer: null,         // the pointer whose press acts; later touches are ignored
    audio: null,
    muted: false,
    tabId: '',
    fetches: null,         // Map by request id (made at first use: the library's objects
    nextFetch: 1,          // are copied into the program as plain literals)
    wrapped: null,         // Map of wrapped lines by size, width and text
    field: null,           // a draw command's float by field name, as the program lists them
    stride: 0,             // floats per draw command
    // The fields the draw reader uses; each must be among the program's.
    fieldsRead: ['shape', 'a', 'b', 'c', 'd', 'tx', 'ty', 'width', 'height', 'red', 'green',
                 'blue', 'alpha', 'radius', 'outline', 'fontSize', 'bold', 'wrap', 'align',
                 'verticalAlign', 'textOffset', 'textLength'],
    notice: null,
    markedHeap: 0,

    hooks: function () { return Module['sudokuPage'] || {}; },

    // The texts of the page's own notices and of their buttons, in the browser's first
    // language we have: 1 another tab keeps the saves, 2 the game has ended.
    noticeTexts: function (which) {
      const texts = {
        en: [['The game is open in another tab, which keeps the saves now. This tab no longer saves.', 'Play here'],
             ['The game has ended.', 'Play again']],
        ru: [['Игра открыта в другой вкладке, теперь сохраняет она. Эта вкладка больше не сохраняет.', 'Играть здесь'],
             ['Игра закрыта.', 'Играть снова']],
        tr: [['Oyun başka bir sekmede açık ve kayıtları artık o tutuyor. Bu sekme artık kaydetmiyor.', 'Burada oyna'],
             ['Oyun kapandı.', 'Yeniden oyna']],
      };
      const languages = navigator.languages || [navigator.language || 'en'];
      for (const tag of languages) {
        const code = String(tag).slice(0, 2).toLowerCase();
        if (texts[code]) return texts[code][which - 1];
      }
      return texts.en[which - 1];
    },

    startAudio: function () {
      if (SudokuPage.audio || !SudokuPage.frontEnd) return;
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        const context = new Context();
        // The same mixer as the desktop's, pulled on the main thread in blocks of 2048 frames.
        const node = context.createScriptProcessor(2048, 0, 2);
        node.onaudioprocess = function (e) {
          const out = e.outputBuffer;
          const n = out.length;
          const left = out.getChannelData(0), right = out.getChannelData(1);
          if (!SudokuPage.frontEnd) { left.fill(0); right.fill(0); return; }
          const at = _sudoku_web_audio_render(SudokuPage.frontEnd, n) >> 2;
          for (let i = 0; i < n; i++) {
            left[i] = HEAPF32[at + 2 * i];
            right[i] = HEAPF32[at + 2 * i + 1];
          }
        };
        node.connect(context.destination);
        SudokuPage.audio = context;
        SudokuPage.audioNode = node;
        _sudoku_web_audio_started(SudokuPage.frontEnd, context.sampleRate | 0);
        if (SudokuPage.muted) context.suspend();
        else if (context.state === 'suspended') context.resume();
      } catch (e) {
        console.warn('[Audio] No Web Audio, the game runs silently: ' + e);
      }
    },

    lines: function (context, text, width, wrap) {
      const key = context.font + '|' + (wrap ? Math.round(width) : -1) + '|' + text;
      if (!SudokuPage.wrapped) SudokuPage.wrapped = new Map();
      let lines = SudokuPage.wrapped.get(key);
      if (lines) return lines;
      lines = [];
      for (const paragraph of text.split('\n')) {
        if (!wrap) { lines.push(paragraph); continue; }
        const words = paragraph.split(' ');
        let line = '';
        for (const word of words) {
          const candidate = line === '' ? word : line + ' ' + word;
          if (line !== '' && context.measureText(candidate).width > width) {
            lines.push(line);
            line = word;
          } else {
            line = candidate;
          }
        }
        lines.push(line);
      }
      if (SudokuPage.wrapped.size > 2000) SudokuPage.wrapped.clear();
      SudokuPage.wrapped.set(key, lines);
      return lines;
    },
  },

  sudoku_js_open_page__deps: ['$SudokuPage'],
  sudoku_js_open_page: function (frontEnd, drawFields) {
    const page = SudokuPage;
    page.frontEnd = frontEnd;
    const names = UTF8ToString(drawFields).split(' ');
    page.field = {};
    names.forEach(function (name, i) { page.field[name] = i; });
    page.stride = names.length;
    const missing = page.fieldsRead.filter(function (name) { return !(name in page.field); });
    if (missing.length > 0)
      console.error('[Page] The program\'s draw commands lack ' + missing.join(', '));
    if (page.hooks().setDrawFields) page.hooks().setDrawFields(names, page.fieldsRead.slice());
    page.canvas = document.getElementById('game');
    page.context = page.canvas.getContext('2d', {alpha: false});
    page.probe = document.getElementById('safe-area');
    const canvas = page.canvas;

    const send = function (kind, e) {
      const r = canvas.getBoundingClientRect();
      _sudoku_web_pointer(frontEnd, kind, e.clientX - r.left, e.clientY - r.top, e.button | 0);
    };
    canvas.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      page.startAudio();
      if (page.pointer !== null || !e.isPrimary) return;  // only the first touch acts
      page.pointer = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (ignored) {}
      send(0, e);
    });
    canvas.addEventListener('pointermove', function (e) {
      if (e.pointerId === page.pointer) send(1, e);
      // A mouse resting or moving with no button down hovers, as on the desktop.
      else if (page.pointer === null && e.pointerType === 'mouse') send(4, e);
    });
    canvas.addEventListener('pointerleave', function (e) {
      if (page.pointer === null && e.pointerType === 'mouse') send(5, e);
    });
    canvas.addEventListener('pointerup', function (e) {
      if (e.pointerId !== page.pointer) return;
      page.pointer = null;
      send(2, e);
    });
    canvas.addEventListener('pointercancel', function (e) {
      if (e.pointerId !== page.pointer) return;
      page.pointer = null;
      send(3, e);
    });
    // No menu, selection or zoom from a long press or a double tap.
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    canvas.addEventListener('touchstart', function (e) { e.preventDefault(); }, {passive: false});
    window.addEventListener('keydown', function (e) {
      page.startAudio();
      // F11 is the game's full screen key: the page's own full screen, where it has one.
      if (e.key === 'F11' && !e.ctrlKey && !e.altKey && !e.metaKey && document.fullscreenEnabled) {
        e.preventDefault();
        if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
        else document.documentElement.requestFullscreen().catch(function () {});
      }
    }, true);

    window.addEventListener('pagehide', function () { _sudoku_web_page_hidden(frontEnd, 1); });
    window.addEventListener('pageshow', function () {
      if (document.visibilityState === 'visible') _sudoku_web_page_hidden(frontEnd, 0);
    });

    // The browser's back button is the game's back key: one page entry of ours stays on top.
    if (!(history.state && history.state.sudoku)) history.pushState({sudoku: 1}, '');
    page.onBack = function () {
      history.pushState({sudoku: 1}, '');
      _sudoku_web_back(frontEnd);
    };
    window.addEventListener('popstate', page.onBack);

    const hooks = page.hooks();
    if (hooks.setDump) {
      hooks.setDump(function () {
        const at = _sudoku_web_dump(frontEnd);
        const text = at ? UTF8ToString(at) : '';
        _free(at);
        return text;
      });
    }
  },

  sudoku_js_measure_page__deps: ['$SudokuPage'],
  sudoku_js_measure_page: function (out) {
    const page = SudokuPage;
    const ratio = window.devicePixelRatio || 1;
    const r = page.canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(r.width * ratio));
    const height = Math.max(1, Math.round(r.height * ratio));
    if (page.canvas.width !== width) page.canvas.width = width;
    if (page.canvas.height !== height) page.canvas.height = height;
    const inset = page.probe ? getComputedStyle(page.probe) : null;
    const px = function (v) { const n = parseFloat(v); return isFinite(n) ? n : 0; };
    const at = out >> 2;
    HEAPF32[at] = r.width;
    HEAPF32[at + 1] = r.height;
    HEAPF32[at + 2] = ratio;
    HEAPF32[at + 3] = inset ? px(inset.paddingTop) : 0;
    HEAPF32[at + 4] = inset ? px(inset.paddingRight) : 0;
    HEAPF32[at + 5] = inset ? px(inset.paddingBottom) : 0;
    HEAPF32[at + 6] = inset ? px(inset.paddingLeft) : 0;
  },

  sudoku_js_draw__deps: ['$SudokuPage'],
  sudoku_js_draw: function (commands, count, texts, clipX, clipY, clipWidth, clipHeight) {
    const page = SudokuPage;
    const g = page.context;
    const f = HEAPF32;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.fillStyle = '#000';
    g.fillRect(0, 0, page.canvas.width, page.canvas.height);
    g.save();
    g.beginPath();
    g.rect(clipX, clipY, clipWidth, clipHeight);
    g.clip();
    const byte = function (v) { return Math.round(Math.min(Math.max(v, 0), 1) * 255); };
    const F = page.field;
    for (let i = 0, at = commands >> 2; i < count; i++, at += page.stride) {
      const shape = f[at + F.shape];
      const a = f[at + F.a], b = f[at + F.b], c = f[at + F.c], d = f[at + F.d];
      const tx = f[at + F.tx], ty = f[at + F.ty];
      const w = f[at + F.width], h = f[at + F.height];
      const colour = 'rgba(' + byte(f[at + F.red]) + ',' + byte(f[at + F.green]) + ',' +
                     byte(f[at + F.blue]) + ',' + Math.min(Math.max(f[at + F.alpha], 0), 1) + ')';
      const radius = f[at + F.radius], outline = f[at + F.outline];
      if (shape === 3) {
        const scale = Math.sqrt(Math.abs(a * d - b * c));
        const size = Math.round(f[at + F.fontSize] * scale);
        if (!(scale > 0) || size < 1) continue;
        const text = UTF8ToString(texts + f[at + F.textOffset], f[at + F.textLength]);
        const align = f[at + F.align], verticalAlign = f[at + F.verticalAlign];
        const upright = b === 0 && c === 0 && a > 0 && d > 0;
        g.setTransform(a / scale, b / scale, c / scale, d / scale, tx, ty);
        g.font = (f[at + F.bold] ? 'bold ' : '') + size + 'px SudokuSans, "DejaVu Sans", sans-serif';
        g.fillStyle = colour;
        g.textBaseline = 'alphabetic';
        // DejaVu Sans's ascent and descent, as the desktop's lines are spaced.
        const ascent = Math.round(size * 0.928), skip = ascent + Math.round(size * 0.236);
        const width = w * scale, height = h * scale;
        const lines = page.lines(g, text, width, f[at + F.wrap] !== 0);
        let y = (height - lines.length * skip) * verticalAlign / 2 + ascent;
        for (const line of lines) {
          const x = (width - g.measureText(line).width) * align / 2;
          if (upright) {
            g.setTransform(1, 0, 0, 1, 0, 0);
            g.fillText(line, Math.round(tx + x), Math.round(ty + y));
          } else {
            g.fillText(line, x, y);
          }
          y += skip;
        }
        continue;
      }
      if (shape === 0 && outline <= 0 && b === 0 && c === 0) {
        // Upright rectangles in whole pixels, as the desktop fills them.
        const x0 = Math.round(tx), y0 = Math.round(ty);
        const x1 = Math.round(tx + a * w), y1 = Math.round(ty + d * h);
        g.setTransform(1, 0, 0, 1, 0, 0);
        g.fillStyle = colour;
        g.fillRect(Math.min(x0, x1), Math.min(y0, y1), Math.abs(x1 - x0), Math.abs(y1 - y0));
        continue;
      }
      g.setTransform(a, b, c, d, tx, ty);
      const inset = outline > 0 ? outline / 2 : 0;
      const x = inset, y = inset, rw = Math.max(w - 2 * inset, 0), rh = Math.max(h - 2 * inset, 0);
      g.beginPath();
      if (shape === 2) {
        g.ellipse(x + rw / 2, y + rh / 2, rw / 2, rh / 2, 0, 0, 2 * Math.PI);
      } else if (shape === 1 && radius > 0) {
        const r = Math.max(Math.min(radius - inset, rw / 2, rh / 2), 0);
        g.moveTo(x + r, y);
        g.arcTo(x + rw, y, x + rw, y + rh, r);
        g.arcTo(x + rw, y + rh, x, y + rh, r);
        g.arcTo(x, y + rh, x, y, r);
        g.arcTo(x, y, x + rw, y, r);
        g.closePath();
      } else {
        g.rect(x, y, rw, rh);
      }
      if (outline > 0) {
        g.lineWidth = outline;
        g.strokeStyle = colour;
        g.stroke();
      } else {
        g.fillStyle = colour;
        g.fill();
      }
    }
    g.restore();
    // The program's memory for measuring scripts (a number, nothing of the game).
    if (HEAP8.length !== page.markedHeap && performance.mark) {
      page.markedHeap = HEAP8.length;
      try { performance.mark('sudoku-heap', {detail: {bytes: HEAP8.length}}); } catch (e) {}
    }
  },

  sudoku_js_first_frame__deps: ['$SudokuPage'],
  sudoku_js_first_frame: function () {
    const hooks = SudokuPage.hooks();
    if (hooks.firstFrame) hooks.firstFrame();
  },

  sudoku_js_show_notice__deps: ['$SudokuPage'],
  sudoku_js_show_notice: function (which) {
    const page = SudokuPage;
    if (!page.notice) {
      page.notice = document.createElement('div');
      page.notice.id = 'notice';
      page.notice.setAttribute('role', 'alert');
      page.noticeLine = document.createElement('p');
      page.noticeButton = document.createElement('button');
      page.noticeButton.type = 'button';
      // Both buttons start the game again here: a reload claims the saves for this tab.
      page.noticeButton.addEventListener('click', function () { location.reload(); });
      page.notice.appendChild(page.noticeLine);
      page.notice.appendChild(page.noticeButton);
      document.body.appendChild(page.notice);
    }
    const texts = page.noticeTexts(which);
    page.noticeLine.textContent = texts[0];
    page.noticeButton.textContent = texts[1];
    page.notice.dataset.notice = which === 1 ? 'taken-over' : 'ended';
    page.noticeButton.focus();
    if (which === 1 && page.frontEnd) _sudoku_web_taken_over(page.frontEnd);
  },

  // The exit question's yes: back out of the site through the page's own history entry
  // and the one it was opened at; where the browser has nothing to go back to (a first
  // tab, an installed app) the page stays, with a button to play again.
  sudoku_js_quit__deps: ['$SudokuPage', 'sudoku_js_show_notice'],
  sudoku_js_quit: function () {
    const page = SudokuPage;
    window.removeEventListener('popstate', page.onBack);
    if (page.audio) page.audio.close();
    page.frontEnd = 0;
    if (page.cursor) page.canvas.style.cursor = page.cursor = '';
    let left = false;
    window.addEventListener('pagehide', function () { left = true; }, {once: true});
    const stay = function () { if (!left) _sudoku_js_show_notice(2); };
    if (history.length > 2) {
      history.go(-2);
      setTimeout(stay, 800);
    } else {
      stay();
    }
  },

  sudoku_js_set_cursor__deps: ['$SudokuPage'],
  sudoku_js_set_cursor: function (hand) {
    const page = SudokuPage;
    const cursor = hand ? 'pointer' : '';
    if (page.cursor !== cursor) page.canvas.style.cursor = page.cursor = cursor;
  },

  // The browser's colour round the page (its toolbar on phones) follows the theme's.
  sudoku_js_theme_colour: function (r, g, b) {
    const hex = '#' + [r, g, b].map(function (v) { return v.toString(16).padStart(2, '0'); }).join('');
    const meta = document.querySelector('meta[name="theme-color"]');
    if (meta) meta.setAttribute('content', hex);
    document.documentElement.style.background = hex;
  },

  sudoku_js_prefers_dark: function () {
    return window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches ? 1 : 0;
  },

  sudoku_js_languages: function () {
    const list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                    : [navigator.language || ''];
    return allocateUTF8(JSON.stringify(Array.from(list)));
  },

  sudoku_js_user_agent: function () { return allocateUTF8(navigator.userAgent || ''); },

  sudoku_js_pointer_flags: function () {
    const has = function (q) { return window.matchMedia && window.matchMedia(q).matches; };
    return (has('(pointer: fine)') ? 1 : 0) | (has('(hover: hover)') ? 2 : 0);
  },

  sudoku_js_open_url: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },

  sudoku_js_storage_usable: function () {
    try {
      const probe = '__fenwold_probe__';
      localStorage.setItem(probe, '1');
      localStorage.removeItem(probe);
      return 1;
    } catch (e) {
      // Full storage still reads and frees up; a forbidden one keeps nothing. Browsers name
      // a full storage differently (as in sudoku_js_storage_set).
      const full = e && (e.name === 'QuotaExceededError' || e.name === 'NS_ERROR_DOM_QUOTA_REACHED' ||
                         e.code === 22 || e.code === 1014);
      return full ? 1 : 0;
    }
  },

  sudoku_js_storage_get: function (key) {
    try {
      const value = localStorage.getItem(UTF8ToString(key));
      return value === null ? 0 : allocateUTF8(value);
    } catch (e) {
      return 0;
    }
  },

  sudoku_js_storage_set: function (key, value) {
    try {
      localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 0;
    } catch (e) {
      const full = e && (e.name === 'QuotaExceededError' || e.name === 'NS_ERROR_DOM_QUOTA_REACHED' ||
                         e.code === 22 || e.code === 1014);
      return full ? 1 : 2;
    }
  },

  sudoku_js_storage_remove: function (key) {
    try { localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
  },

  sudoku_js_storage_keys: function () {
    const keys = [];
    try {
      for (let i = 0; i < localStorage.length; i++) keys.push(localStorage.key(i));
    } catch (e) {}
    return allocateUTF8(JSON.stringify(keys));
  },

  sudoku_js_new_tab_id__deps: ['$SudokuPage', 'sudoku_js_show_notice'],
  sudoku_js_new_tab_id: function (ownerKey) {
    const bytes = new Uint8Array(8);
    crypto.getRandomValues(bytes);
    const id = Date.now().toString(36) + '-' + Array.from(bytes, function (v) {
      return v.toString(16).padStart(2, '0');
    }).join('');
    SudokuPage.tabId = id;
    const key = UTF8ToString(ownerKey);
    window.addEventListener('storage', function (e) {
      if (e.key === key && e.newValue !== null && e.newValue !== SudokuPage.tabId)
        _sudoku_js_show_notice(1);
    });
    return allocateUTF8(id);
  },

  sudoku_js_fetch__deps: ['$SudokuPage'],
  sudoku_js_fetch: function (url) {
    const page = SudokuPage;
    if (!page.fetches) page.fetches = new Map();
    const id = page.nextFetch++;
    const entry = {state: 0, status: 0, text: '', abort: new AbortController()};
    page.fetches.set(id, entry);
    const timer = setTimeout(function () { entry.abort.abort(); }, 20000);
    fetch(UTF8ToString(url), {signal: entry.abort.signal, credentials: 'omit', cache: 'no-store'})
      .then(function (response) {
        return response.text().then(function (body) {
          entry.state = 1;
          entry.status = response.status;
          entry.text = body;
        });
      })
      .catch(function (e) {
        entry.state = 2;
        entry.text = String((e && e.message) || e);
      })
      .finally(function () { clearTimeout(timer); });
    return id;
  },

  sudoku_js_fetch_state__deps: ['$SudokuPage'],
  sudoku_js_fetch_state: function (id, status) {
    const entry = (SudokuPage.fetches && SudokuPage.fetches.get(id));
    if (!entry) return 2;
    HEAP32[status >> 2] = entry.status;
    return entry.state;
  },

  sudoku_js_fetch_text__deps: ['$SudokuPage'],
  sudoku_js_fetch_text: function (id) {
    const entry = (SudokuPage.fetches && SudokuPage.fetches.get(id));
    return allocateUTF8(entry ? entry.text : 'The request was dropped');
  },

  sudoku_js_fetch_drop__deps: ['$SudokuPage'],
  sudoku_js_fetch_drop: function (id) {
    const entry = (SudokuPage.fetches && SudokuPage.fetches.get(id));
    if (!entry) return;
    if (entry.state === 0) entry.abort.abort();
    SudokuPage.fetches.delete(id);
  },

  sudoku_js_audio_muted__deps: ['$SudokuPage'],
  sudoku_js_audio_muted: function (muted) {
    const page = SudokuPage;
    page.muted = !!muted;
    if (!page.audio) return;
    if (page.muted) page.audio.suspend();
    else page.audio.resume();
  },
});
