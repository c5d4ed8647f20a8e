/*
 * Draws and drives a panel over the scene that lists log messages, advertisement state or
 * analytics state. BuildDebugConsole lays out the objects once and gives the console its pointers
 * to them; after that a frame hook turns keys and wheel into tab switches and scrolling, and
 * OnFrame redraws while the panel is open. A redraw fits the card, builds the lines of the current
 * tab afresh and writes a window of them into a fixed set of labels. firstLine and follow choose
 * that window, and scrolling is bounded by the lineCount of the latest redraw.
 */
#include "debug/debug_console.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <tuple>

#include "board/layout_kit.h"
#include "board/screen_theme_colors.h"
#include "debug/debug_state.h"
#include "debug/log_history.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "ui/theme_manager.h"

namespace Fenwold {

using namespace Sudoku::Layout;
namespace ScreenColor = Sudoku::ScreenColor;

namespace {

constexpr float CardInset = 24;  // canvas units
constexpr float RowHeight = 36;
constexpr float RowFont = 24;
constexpr float RowsTop = 276;
constexpr float RowsWidth = 1000;
// Indexed by the value of DebugConsole::Tab, so the order must match that enum.
constexpr const char* TabNames[] = {"Log", "Ads", "Analytics"};

// Cuts a UTF-8 text after `limit` characters, never inside one.
std::string Shortened(const std::string& text, size_t limit) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so a cut falls on the first byte of
        // a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (++characters == limit) return text.substr(0, i) + "…";
    }
    return text;
}

// Weighted brightness: the weights add up to 1 and green counts most, so a saturated blue is dark
// while white is not.
bool IsDark(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b < 0.5f; }

// The item's colour in the active theme; the light one before a theme manager exists.
Color ThemeColor(const char* id) {
    Color color = Sudoku::ScreenThemeColor(id);
    if (ThemeManager::Exists())
        if (const ThemeManager* themes = ThemeManager::Instance()) themes->GetItemColor(id, color);
    return color;
}

// Drags over the rows scroll them: down shows older lines, as a page being pulled.
class ConsoleRowsDrag final : public Component, public PointerHandler {
public:
    DebugConsole* console = nullptr;
    const Canvas* canvas = nullptr;

    int HandledKinds() const override { return static_cast<int>(PointerKind::Drag); }
    void OnDrag(const PointerData& data) override {
        // Pointer movement is divided by the scaled row height: at scale 2 a row is 72 pixels, so
        // a 36-pixel drag passes on half a row, which Scroll saves up.
        const float pixelsPerRow = RowHeight * (canvas ? canvas->ScaleFactor() : 1.0f);
        if (console && pixelsPerRow > 0) console->Scroll(data.delta.y / pixelsPerRow);
    }
};

}  // namespace

// The panel's active state is the only record of open or closed; before the panel is set the
// console counts as closed.
bool DebugConsole::IsOpen() const { return panel && panel->ActiveSelf(); }

void DebugConsole::Open() {
    if (!panel || IsOpen()) return;
    panel->SetActive(true);
    // Fills the rows at once, so the panel does not show what was left from the last time it was
    // open.
    Refresh();
}

void DebugConsole::Close() {
    // Tab and scroll position are kept, so the next opening continues where this one ended.
    if (panel) panel->SetActive(false);
}

void DebugConsole::ShowTab(Tab shown) {
    // Choosing the tab already shown keeps its scroll position. A new tab starts at its first
    // line, except the log, which starts at its newest.
    if (shown != tab) {
        tab = shown;
        firstLine = 0;
        follow = tab == Tab::Log;
        pendingScroll = 0;
    }
    // The loop indexes both arrays with the same i, so their lengths have to agree.
    static_assert(std::size(TabNames) == std::tuple_size_v<decltype(tabButtons)>);
    for (size_t i = 0; i < std::size(TabNames); ++i) {
        Label* caption =
            tabButtons[i] ? tabButtons[i]->Object().Child(0).GetComponent<Label>() : nullptr;
        if (!caption) continue;
        const std::string name = TabNames[i];
        // Runs even when the tab did not change, which is how OnCreate gets the brackets onto the
        // first caption.
        caption->text = static_cast<size_t>(tab) == i ? "[ " + name + " ]" : name;
    }
    if (IsOpen()) Refresh();
}

void DebugConsole::Scroll(float rowsBack) {
    // An infinity or NaN would stay in pendingScroll and spoil every later scroll.
    if (!std::isfinite(rowsBack)) return;
    // Whole rows are applied and the fraction waits for the next call: two drags of 0.5 move one
    // row, the first of them none.
    pendingScroll += rowsBack;
    const float whole = std::trunc(pendingScroll);
    pendingScroll -= whole;
    const long last = static_cast<long>(lineCount > RowCount ? lineCount - RowCount : 0);
    // A huge drag scrolls to an end; bounded before the conversion, which would overflow.
    const double bounded = std::clamp(static_cast<double>(whole), -static_cast<double>(last) - 1,
                                      static_cast<double>(last) + 1);
    // Moving back lowers firstLine. With 100 lines last is 57, so from 57 a scroll of 3 gives 54.
    const long first =
        std::clamp(static_cast<long>(firstLine) - static_cast<long>(bounded), 0L, last);
    firstLine = static_cast<size_t>(first);
    // Reaching the bottom turns following on again; any other position holds still while lines are
    // added.
    follow = first == last;
}

std::string DebugConsole::LogRowText(double seconds, int level, const std::string& tag,
                                     const std::string& text) {
    char time[32];
    // Padded to eight places so the columns line up: 12.5 becomes three spaces and "12.50".
    // snprintf bounds the write to the buffer.
    std::snprintf(time, sizeof time, "%8.2f", seconds);
    const char letter = level == static_cast<int>(LogLevel::Error)     ? 'E'
                        : level == static_cast<int>(LogLevel::Warning) ? 'W'
                                                                       : 'I';
    std::string row = std::string(time) + "  " + letter + "  ";
    if (!tag.empty()) row += "[" + tag + "] ";
    return Shortened(row + text, RowCharacters);
}

void DebugConsole::OnCreate() {
    keysHook = GetScene().AddFrameHook(FramePhase::BeforeComponents, [this] { TakeInput(); });
    // A button pointer that is still null here gets no listener, so the pointers have to be set
    // before this runs.
    for (size_t i = 0; i < tabButtons.size(); ++i)
        if (tabButtons[i])
            tabButtons[i]->onClick.AddListener([this, i] { ShowTab(static_cast<Tab>(i)); });
    ShowTab(tab);
}

// The hook's lambda holds this, so it must not outlive the component.
void DebugConsole::OnDestroy() { GetScene().RemoveFrameHook(keysHook); }

void DebugConsole::OnFrame() {
    if (IsOpen()) Refresh();
}

void DebugConsole::TakeInput() {
    Input& input = GetScene().GetInput();
    if (!IsOpen()) {
        if (!input.GetKeyDown(KeyCode::BackQuote)) return;
        Open();
        // Ends the frame's input so the opening key press goes no further; the return keeps it
        // from reaching the closing test below.
        input.EndFrame();
        return;
    }
    // There is no return after closing: the EndFrame at the bottom must still swallow the key that
    // closed the console.
    if (input.GetKeyDown(KeyCode::BackQuote) || input.GetKeyDown(KeyCode::Escape)) Close();
    // Comes before the scroll keys because ShowTab refreshes an open console, so lineCount already
    // belongs to the new tab. The remainder wraps Analytics (2) to Log (0).
    if (input.GetKeyDown(KeyCode::Tab)) ShowTab(static_cast<Tab>((static_cast<int>(tab) + 1) % 3));
    // One row less than a full view, 42 of 43, so a row of the old page stays visible.
    const float page = static_cast<float>(RowCount - 1);
    float back = input.ScrollDelta() * 3;  // rows towards the oldest
    if (input.GetKeyDown(KeyCode::UpArrow)) back += 1;
    if (input.GetKeyDown(KeyCode::DownArrow)) back -= 1;
    if (input.GetKeyDown(KeyCode::PageUp)) back += page;
    if (input.GetKeyDown(KeyCode::PageDown)) back -= page;
    // Home and End ask for more rows than there are to move; Scroll stops them at the ends.
    if (input.GetKeyDown(KeyCode::Home)) back += static_cast<float>(lineCount);
    if (input.GetKeyDown(KeyCode::End)) back -= static_cast<float>(lineCount);
    if (back != 0) Scroll(back);
    // Nothing the player does here reaches the game: its keys and taps end with this frame.
    input.EndFrame();
}

std::vector<DebugConsole::Line> DebugConsole::CurrentLines() const {
    std::vector<Line> lines;
    const Color text = ThemeColor(ScreenColor::Text);
    if (tab == Tab::Log) {
        const LogHistory* history = GetScene().Service<LogHistory>();
        if (!history) return {{"No log is captured in this run.", text}};
        const bool dark = IsDark(ThemeColor(ScreenColor::Surface));
        // The theme's gold is used on a dark surface only; a light one gets a fixed, darker amber.
        const Color warning = dark ? ThemeColor(ScreenColor::Gold) : Color::FromBytes(168, 104, 0);
        const Color error = ThemeColor(ScreenColor::Danger);
        for (const LogEntry& e : history->Entries())
            lines.push_back({LogRowText(e.seconds, static_cast<int>(e.level), e.tag, e.text),
                             e.level == LogLevel::Error     ? error
                             : e.level == LogLevel::Warning ? warning
                                                            : text});
        return lines;
    }
    const Color heading = ThemeColor(ScreenColor::Accent);
    // The log has returned above, so only Ads and Analytics are left.
    const auto state = tab == Tab::Ads ? AdsState(GetScene()) : AnalyticsState(GetScene());
    for (const StateLine& s : state)
        lines.push_back(
            s.heading ? Line{Shortened(s.label, RowCharacters), heading}
                      : Line{Shortened("   " + s.label + (s.value.empty() ? "" : ": " + s.value),
                                       RowCharacters),
                             text});
    return lines;
}

void DebugConsole::FitCard() {
    const Display* display = GetScene().Service<Display>();
    const Canvas* canvas = GetComponent<Canvas>();
    if (!card || !display || !canvas) return;
    const float scale = canvas->ScaleFactor();
    const Vec2 size = display->Size();
    const Rect safe = display->SafeArea();
    // The overscan margin is taken per axis from the display size, and is zero when the display is
    // not a television.
    const Vec2 overscan = display->Television() ? size * Display::OverscanMargin : Vec2{};
    // Each side uses the larger of safe-area inset and overscan, not their sum.
    const float left = std::max(safe.x, overscan.x), top = std::max(safe.y, overscan.y);
    const float right = std::max(size.x - safe.x - safe.width, overscan.x);
    const float bottom = std::max(size.y - safe.y - safe.height, overscan.y);
    // Insets are divided by the scale to become canvas units: 100 pixels at the top with scale 2
    // give 24 + 50 = 74.
    card->SetOffsetMin({CardInset + left / scale, CardInset + top / scale});
    // Negative because these offsets run inwards from the right and bottom edges.
    card->SetOffsetMax({-CardInset - right / scale, -CardInset - bottom / scale});
}

void DebugConsole::Refresh() {
    FitCard();
    const std::vector<Line> lines = CurrentLines();
    lineCount = lines.size();
    // The comparison guards the unsigned subtraction, which would wrap for a tab with fewer lines
    // than rows.
    const size_t last = lineCount > RowCount ? lineCount - RowCount : 0;
    // A tab can have fewer lines than at the last redraw, so a held position is pulled back to the
    // last full view.
    firstLine = follow ? last : std::min(firstLine, last);
    std::string status;
    if (tab == Tab::Log) {
        const LogHistory* history = GetScene().Service<LogHistory>();
        if (history)
            status = std::to_string(history->TotalCount()) +
                     " messages since the start, the last " + std::to_string(history->Capacity()) +
                     " kept";
    }
    if (lineCount > 0) {
        if (!status.empty()) status += "; ";
        status += "lines " + std::to_string(firstLine + 1) + "–" +
                  std::to_string(std::min(lineCount, firstLine + RowCount)) + " of " +
                  std::to_string(lineCount);
    }
    Show(lines, status);
}

void DebugConsole::Show(const std::vector<Line>& lines, const std::string& status) {
    if (statusText) statusText->text = status;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        const size_t index = firstLine + i;
        if (index < lines.size()) {
            rows[i]->text = lines[index].text;
            rows[i]->color = lines[index].color;
        } else {
            // Rows past the last line are emptied, or text from a longer tab would remain.
            rows[i]->text.clear();
        }
    }
}

DebugConsole& BuildDebugConsole(SceneObject& root) {
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortOrder = 1000;  // over the game and its advertisements
    RectOf(root);
    SceneObject& panel = CreateFilling(root, "Panel").Object();
    AddImage(panel, ScreenColor::Overlay);  // takes every tap the card does not
    RectTransform& cardRect = CreateFilling(panel, "Card");
    cardRect.SetOffsetMin({CardInset, CardInset});
    cardRect.SetOffsetMax({-CardInset, -CardInset});
    SceneObject& card = cardRect.Object();
    AddImage(card, ScreenColor::Surface, ImageShape::RoundedRectangle, 28);
    Text(card, "Title", "Debug console", {{0, 0}, {40, 24}, {600, 70}}, 44, ScreenColor::Text,
         Alignment::Left);
    Text(card, "Keys", "` or Esc closes · Tab switches", {{1, 0}, {-40, 24}, {420, 70}}, 26,
         ScreenColor::TextMuted, Alignment::Right);

    // The component sits on the root while opening and closing switch only the panel below it.
    auto& console = root.AddComponent<DebugConsole>();
    console.panel = &panel;
    console.card = &cardRect;
    for (size_t i = 0; i < console.tabButtons.size(); ++i) {
        // Converted to float before subtracting, so the first button gets -1 and not a wrapped
        // unsigned value. Steps of 320 leave 20 units between buttons 300 wide.
        const float x = (static_cast<float>(i) - 1) * 320;
        console.tabButtons[i] =
            RoundButton(card, std::string(TabNames[i]) + "Tab", Top(110, {300, 90}, x),
                        ScreenColor::SurfaceAlt, TabNames[i], ScreenColor::Text, 36)
                .button;
    }
    console.statusText = &Text(card, "Status", "", {{0, 0}, {40, 216}, {RowsWidth, 44}}, 26,
                               ScreenColor::TextMuted, Alignment::Left);

    // The backing is larger than the rows: 43 rows of 36 plus 16 make 1564 high, with 8 units
    // above and below. Rows start 16 in and are 984 wide, leaving 16 on the right of 1016.
    SceneObject& body =
        Shape(card, "Rows",
              Top(RowsTop - 8, {RowsWidth + 16, RowHeight * DebugConsole::RowCount + 16}),
              ScreenColor::SurfaceAlt, ImageShape::RoundedRectangle, 16)
            .Object();
    // The drag handler is on the backing shape of the rows, so it needs the console and canvas
    // passed in.
    auto& drag = body.AddComponent<ConsoleRowsDrag>();
    drag.console = &console;
    drag.canvas = &canvas;
    for (size_t i = 0; i < console.rows.size(); ++i)
        console.rows[i] = &PlainText(
            body, "Row" + std::to_string(i + 1), "",
            {{0, 0}, {16, 8 + RowHeight * static_cast<float>(i)}, {RowsWidth - 16, RowHeight}},
            RowFont, Sudoku::ScreenThemeColor(ScreenColor::Text), Alignment::Left);
    // The console starts closed, since IsOpen reads this state.
    panel.SetActive(false);
    return console;
}

}  // namespace Fenwold
