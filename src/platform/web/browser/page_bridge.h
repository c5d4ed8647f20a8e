#pragma once
// The calls between our C++ and our JavaScript library (sudoku_library.js): what the page
// does for the game, and the page's events that the library passes on. Strings the library
// returns are malloc'd UTF-8 for the caller to free; frontEnd is the BrowserFrontEnd the
// library was opened with, handed back untouched.

#include <cstdint>

extern "C" {

// The page: its listeners (pointer, page hide and show, the back button, the first gesture,
// another tab taking the saves), the canvas's size, drawing and notices. drawFields: the
// draw commands' field names in order (platform/web/draw_format.h).
void sudoku_js_open_page(void* frontEnd, const char* drawFields);
// css width, css height, devicePixelRatio, safe-area insets top, right, bottom, left (css
// pixels); sizes the canvas to css × ratio.
void sudoku_js_measure_page(float* out);
// count commands of kDrawFloats floats each (draw_format.h); texts holds their UTF-8 texts.
void sudoku_js_draw(const float* commands, int count, const char* texts, int clipX, int clipY,
                    int clipWidth, int clipHeight);
void sudoku_js_first_frame(void);
// 1: another tab keeps the saves now; 2: the game has ended.
void sudoku_js_show_notice(int which);
void sudoku_js_quit(void);
void sudoku_js_set_cursor(int hand);  // 1: the hand, over something a click presses
void sudoku_js_theme_colour(int r, int g, int b);

// The device.
char* sudoku_js_languages(void);  // JSON array of navigator.languages
char* sudoku_js_user_agent(void);
int sudoku_js_pointer_flags(void);  // 1: the main pointer is fine; 2: it can hover
int sudoku_js_prefers_dark(void);   // the system asks for dark colours
void sudoku_js_open_url(const char* url);

// localStorage; the get returns null for a missing key.
char* sudoku_js_storage_get(const char* key);
int sudoku_js_storage_set(const char* key, const char* value);  // 0 stored, 1 full, 2 failed
void sudoku_js_storage_remove(const char* key);
char* sudoku_js_storage_keys(void);  // JSON array
int sudoku_js_storage_usable(void);
// A new identity for this tab; the library watches ownerKey for another tab's claim.
char* sudoku_js_new_tab_id(const char* ownerKey);

// fetch; a state of 0 is pending, 1 answered (status set), 2 a network error.
int sudoku_js_fetch(const char* url);
int sudoku_js_fetch_state(int id, int* status);
char* sudoku_js_fetch_text(int id);  // the body, or the network error's text
void sudoku_js_fetch_drop(int id);

// Web Audio (started by the first tap or key).
void sudoku_js_audio_muted(int muted);

// Called by the library.
// kind: 0 down, 1 move, 2 up, 3 cancelled, 4 a mouse hovering, 5 the mouse left.
void sudoku_web_pointer(void* frontEnd, int kind, float cssX, float cssY, int button);
void sudoku_web_page_hidden(void* frontEnd, int hidden);
void sudoku_web_back(void* frontEnd);
void sudoku_web_taken_over(void* frontEnd);  // another tab keeps the saves now
void sudoku_web_audio_started(void* frontEnd, int sampleRate);
float* sudoku_web_audio_render(void* frontEnd, int frames);
char* sudoku_web_dump(void* frontEnd);
}
