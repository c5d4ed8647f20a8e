#pragma once
// Colour themes: every themed colour is an item with a string id, and a theme is a list
// of colours aligned with the item ids. The manager answers an item's colour in the
// active theme, remembers the choice in its save record ("theme_manager"), and on a switch
// recolours every registered element before telling its listeners.

#include <string>
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/event.h"
#include "engine/ui/weak_ref.h"
#include "save/saveable_manager.h"

namespace Fenwold {

struct Theme {
    std::string name;
    bool defaultTheme = false;       // used when no choice is saved
    std::vector<Color> themeColors;  // entry i is the colour of itemIds[i]
    bool operator==(const Theme&) const = default;
};

// An element that recolours itself when the theme changes. Elements that are destroyed
// simply drop out of the manager's list.
class IThemeBehaviour : public Trackable {
public:
    virtual void NotifyThemeChanged() = 0;
};

class ThemeManager final : public SaveableManager<ThemeManager> {
public:
    bool themesEnabled = true;  // false: themed elements neither register nor colour themselves
    std::vector<std::string> itemIds;
    std::vector<Theme> themes;  // chosen by index
    Event<> OnThemeChanged;     // after the active theme changed and elements were recoloured

    bool Enabled() const { return themesEnabled; }
    int ActiveThemeIndex() const { return activeThemeIndex; }
    const Theme& ActiveTheme() const { return themes.at(static_cast<size_t>(activeThemeIndex)); }
    const std::vector<Theme>& Themes() const { return themes; }

    // The item's colour in the active theme; opaque white and false for an unknown id.
    bool GetItemColor(const std::string& itemId, Color& color) const;
    // Nothing when the index is already active; an index outside the themes is refused.
    void SetActiveTheme(int themeIndex);
    void SetActiveTheme(const Theme& theme);
    void Register(IThemeBehaviour& themeBehaviour);

    std::string SaveId() const override { return "theme_manager"; }
    SaveRecord Save() override;
    // Sets the index without notifications; elements pick their colours up when they start.
    void LoadSaveData(bool exists, const SaveNode& record) override;

protected:
    void OnCreate() override;

private:
    int DefaultThemeIndex() const;

    int activeThemeIndex = 0;
    std::vector<WeakRef<IThemeBehaviour>> themeBehaviours;  // registration order
};

}  // namespace Fenwold
