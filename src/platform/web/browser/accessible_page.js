// The page's mirror of the scene for screen readers (linked with --js-library beside
// sudoku_library.js): a visually hidden tree of real elements — buttons, texts, the board as
// a grid, dialogs — patched in place when the scene's description changes, and a polite live
// region for what just happened. The page's focus and the game's are one: focusing or
// clicking an element here focuses or presses it in the game, and the game's focus moves
// the page's. The description's form is in app/accessible_scene.h. The page's wish for
// less motion is passed on too.

mergeInto(LibraryManager.library, {
  $SudokuMirror: {
    root: null,
    live: null,
    focusing: false,  // the page's focus being moved to follow the game's
    said: 0,

    act: function (kind, id) {
      const frontEnd = SudokuPage.frontEnd;
      if (!frontEnd || !id) return;
      const text = allocateUTF8(id);
      _sudoku_web_accessible_act(frontEnd, kind, text);
      _free(text);
    },

    start: function () {
      const mirror = SudokuMirror;
      if (mirror.root) return;
      mirror.root = document.createElement('div');
      mirror.root.id = 'mirror';
      mirror.live = document.createElement('div');
      mirror.live.id = 'announcements';
      mirror.live.setAttribute('role', 'status');
      mirror.live.setAttribute('aria-live', 'polite');
      mirror.live.setAttribute('aria-relevant', 'additions');
      document.body.appendChild(mirror.root);
      document.body.appendChild(mirror.live);
      // The picture says nothing a reader could use: the mirror speaks for it.
      const canvas = document.getElementById('game');
      if (canvas) canvas.setAttribute('aria-hidden', 'true');
      mirror.root.addEventListener('focusin', function (e) {
        const id = e.target && e.target.dataset ? e.target.dataset.id : '';
        if (!mirror.focusing && id) mirror.act(0, id);
      });
      mirror.root.addEventListener('click', function (e) {
        const target = e.target && e.target.closest ? e.target.closest('[data-id]') : null;
        if (!target) return;
        e.preventDefault();
        mirror.act(1, target.dataset.id);
      });
    },

    element: function (node) {
      let e;
      if (node.t === 'button') {
        e = document.createElement('button');
        e.type = 'button';
      } else if (node.t === 'grid') {
        e = document.createElement('div');
        e.setAttribute('role', 'grid');
      } else if (node.t === 'dialog') {
        e = document.createElement('div');
        e.setAttribute('role', 'dialog');
        e.setAttribute('aria-modal', 'true');
      } else {
        e = document.createElement('p');
      }
      e.dataset.kind = node.t;
      if (node.id && node.t !== 'dialog') {
        e.dataset.id = node.id;
        e.tabIndex = -1;  // the game's keys move the focus, one element at a time
      }
      if (node.id) e.dataset.key = node.id;
      return e;
    },

    setText: function (e, text) {
      if (e.textContent !== text) e.textContent = text;
    },

    setAttribute: function (e, name, value) {
      if (value === null || value === undefined) {
        if (e.hasAttribute(name)) e.removeAttribute(name);
      } else if (e.getAttribute(name) !== String(value)) {
        e.setAttribute(name, String(value));
      }
    },

    // Children patched in place: an element whose kind and id still match is kept (and with
    // it the page's focus), anything else is made anew.
    patch: function (parent, nodes) {
      const mirror = SudokuMirror;
      for (let i = 0; i < nodes.length; i++) {
        const node = nodes[i];
        let e = parent.children[i];
        if (!e || e.dataset.kind !== node.t || (e.dataset.key || '') !== (node.id || '')) {
          const made = mirror.element(node);
          if (e) parent.replaceChild(made, e);
          else parent.appendChild(made);
          e = made;
        }
        if (node.t === 'button') {
          mirror.setText(e, node.name);
          mirror.setAttribute(e, 'aria-pressed', node.pressed === undefined ? null : node.pressed);
        } else if (node.t === 'text') {
          mirror.setText(e, node.name);
        } else if (node.t === 'dialog') {
          mirror.setAttribute(e, 'aria-label', node.name);
          mirror.patch(e, node.nodes);
        } else if (node.t === 'grid') {
          mirror.setAttribute(e, 'aria-label', node.name);
          mirror.patchGrid(e, node.rows);
        }
      }
      while (parent.children.length > nodes.length) parent.removeChild(parent.lastChild);
    },

    patchGrid: function (grid, rows) {
      const mirror = SudokuMirror;
      for (let r = 0; r < rows.length; r++) {
        let row = grid.children[r];
        if (!row) {
          row = document.createElement('div');
          row.setAttribute('role', 'row');
          grid.appendChild(row);
        }
        const cells = rows[r];
        for (let c = 0; c < cells.length; c++) {
          let cell = row.children[c];
          if (!cell || cell.dataset.id !== cells[c].id) {
            const made = document.createElement('div');
            made.setAttribute('role', 'gridcell');
            made.tabIndex = -1;
            made.dataset.id = made.dataset.key = cells[c].id;
            if (cell) row.replaceChild(made, cell);
            else row.appendChild(made);
            cell = made;
          }
          mirror.setText(cell, cells[c].name);
          mirror.setAttribute(cell, 'aria-selected', cells[c].selected ? 'true' : 'false');
        }
        while (row.children.length > cells.length) row.removeChild(row.lastChild);
      }
      while (grid.children.length > rows.length) grid.removeChild(grid.lastChild);
    },

    say: function (texts) {
      const live = SudokuMirror.live;
      for (const text of texts) {
        const line = document.createElement('p');
        line.textContent = text;
        live.appendChild(line);
      }
      // A short history is enough for a reader; older lines go.
      while (live.children.length > 20) live.removeChild(live.firstChild);
    },

    follow: function (id) {
      const mirror = SudokuMirror;
      if (!id) {
        // The game let its focus go (a tap): the page's lets go too (to the page itself; the
        // canvas, hidden from readers, would be shown to them the moment it took the focus).
        if (mirror.root.contains(document.activeElement)) {
          mirror.focusing = true;
          try { document.activeElement.blur(); } finally { mirror.focusing = false; }
        }
        return;
      }
      const target = mirror.root.querySelector('[data-id="' + id + '"]');
      if (!target || document.activeElement === target) return;
      // Only while the page's focus is the game's: not away in another window or a notice.
      const active = document.activeElement;
      const ours = !active || active === document.body || active.id === 'game' ||
                   mirror.root.contains(active);
      if (!ours) return;
      mirror.focusing = true;
      try { target.focus({preventScroll: true}); } finally { mirror.focusing = false; }
    },
  },

  sudoku_js_reduced_motion__deps: ['$SudokuPage'],
  sudoku_js_reduced_motion: function () {
    if (!window.matchMedia) return 0;
    const query = window.matchMedia('(prefers-reduced-motion: reduce)');
    const tell = function () {
      if (SudokuPage.frontEnd) _sudoku_web_reduced_motion(SudokuPage.frontEnd, query.matches ? 1 : 0);
    };
    if (query.addEventListener) query.addEventListener('change', tell);
    return query.matches ? 1 : 0;
  },

  sudoku_js_mirror__deps: ['$SudokuMirror', '$SudokuPage'],
  sudoku_js_mirror: function (text) {
    const mirror = SudokuMirror;
    mirror.start();
    let scene;
    try { scene = JSON.parse(UTF8ToString(text)); } catch (e) { return; }
    if (document.documentElement.lang !== scene.lang) document.documentElement.lang = scene.lang;
    if (document.title !== scene.title) document.title = scene.title;
    mirror.patch(mirror.root, scene.nodes);
    if (scene.say.length) mirror.say(scene.say);
    mirror.follow(scene.focus);
  },
});
