#pragma once
// The calls between the front end and the page's accessibility mirror (accessible_page.js),
// and the page's wish for less motion.

extern "C" {

// The scene's description (JSON text, app/accessible_scene.h), sent when it changed.
void sudoku_js_mirror(const char* description);
// 1 while the page prefers reduced motion; the library then reports every change.
int sudoku_js_reduced_motion(void);

// Called by the mirror: kind 0, the page's focus moved to the element of this id; 1, the
// element was pressed (a click, a screen reader's activation).
void sudoku_web_accessible_act(void* frontEnd, int kind, const char* id);
void sudoku_web_reduced_motion(void* frontEnd, int on);
}
