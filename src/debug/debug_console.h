#pragma once
// The on-screen debug console of development builds: the backquote key opens it over the
// game, and again (or Escape) closes it. Three tabs: Log (every message since the start,
// newest last, coloured by level, scrollable with the wheel, a drag, the arrows and
// Page Up / Page Down / Home / End), Ads (the advertisement manager and the placements) and
// Analytics. Tab switches tabs.
//
// It only reads. While open it takes the frame's keys and taps for itself (before any
// component sees them), so nothing typed or clicked reaches the game; closed, it looks at the
// backquote key alone. Its hook must be registered before the game's own key hooks: build it
// before the managers.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ui/color.h"

namespace Fenwold {

class Button;
class Label;
class RectTransform;
class SceneObject;

class DebugConsole final : public Component {
public:
    enum class Tab { Log = 0, Ads = 1, Analytics = 2 };
    static constexpr int RowCount = 43;
    static constexpr size_t RowCharacters = 74;  // longer lines end in "…"

    // Set by BuildDebugConsole.
    SceneObject* panel = nullptr;   // inactive while closed
    RectTransform* card = nullptr;  // kept inside the safe area and a television's overscan
    std::array<Button*, 3> tabButtons{};
    Label* statusText = nullptr;
    std::array<Label*, RowCount> rows{};

    bool IsOpen() const;
    void Open();
    void Close();
    Tab CurrentTab() const { return tab; }
    void ShowTab(Tab shown);
    // Rows moved towards the oldest (positive) or newest (negative).
    void Scroll(float rowsBack);
    // The first row shown, counted from the oldest line of the tab.
    size_t FirstShownLine() const { return firstLine; }
    bool FollowsNewest() const { return follow; }

    // The text a log row shows: seconds, level letter, tag and text, cut to RowCharacters.
    static std::string LogRowText(double seconds, int level, const std::string& tag,
                                  const std::string& text);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct Line {
        std::string text;
        Color color;
    };
    void TakeInput();
    void Refresh();
    void FitCard();
    std::vector<Line> CurrentLines() const;
    void Show(const std::vector<Line>& lines, const std::string& status);

    Tab tab = Tab::Log;
    size_t firstLine = 0;
    bool follow = true;  // the newest lines stay in view
    float pendingScroll = 0;
    size_t lineCount = 0;
    int keysHook = 0;
};

// The console on its own canvas over everything, closed. The log it shows is the scene's
// LogHistory service, registered by the front end so that it captures from the start.
DebugConsole& BuildDebugConsole(SceneObject& root);

}  // namespace Fenwold
