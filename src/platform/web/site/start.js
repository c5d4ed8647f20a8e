// The page's start (linked as the program's last lines, inside the scope boot.js opened):
// the font, the program, the service worker, and window.sudokuTest for automation.
let dumpScene = null;
let firstFrame = null;
let drawFields = null;
const ready = new Promise(function (resolve) { firstFrame = resolve; });

// dump(): the headless driver's dump lines with each element's page rectangle.
// ready: settles after the first frame is drawn. drawFields(): the draw commands' fields
// as the program sent them and as the page reads them.
Object.defineProperty(window, 'sudokuTest', {
  value: Object.freeze({
    dump: function () { return dumpScene ? dumpScene() : ''; },
    ready: ready,
    drawFields: function () { return drawFields; },
  }),
});

function startGame() {
  createSudoku({
    sudokuPage: {
      setDump: function (dump) { dumpScene = dump; },
      setDrawFields: function (sent, read) { drawFields = {sent: sent, read: read}; },
      firstFrame: function () {
        if (performance.mark) performance.mark('sudoku-first-frame');
        firstFrame();
      },
    },
  });
}

// The font is ours (DejaVu Sans: Latin, Cyrillic and Turkish letters on every device); the
// game starts with the browser's own sans-serif if it cannot be had.
const font = typeof FontFace === 'function' ? new FontFace('SudokuSans', 'url(DejaVuSans.ttf)') : null;
if (font) {
  font.load().then(function (loaded) { document.fonts.add(loaded); })
    .catch(function (e) { console.warn('[Page] The font did not load: ' + e); })
    .then(startGame);
} else {
  startGame();
}

if ('serviceWorker' in navigator && window.isSecureContext) {
  navigator.serviceWorker.register('sw.js').catch(function (e) {
    console.warn('[Page] No offline start: ' + e);
  });
}
})();
