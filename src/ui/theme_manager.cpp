/*
 * Holds the active theme as an index into the theme list and serves colours, saves and switches
 * from it. Elements add themselves when they start; a switch stores the new index first and then
 * calls the live elements back, and those calls come in again through the colour lookup. Loading
 * replaces the index without calling anyone, so an element coloured before a load keeps its old
 * colour until the next switch.
 */
#include "ui/theme_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "save/save_text_error.h"

namespace Fenwold {

void ThemeManager::OnCreate() {
    SaveableManager<ThemeManager>::OnCreate();
    themeBehaviours.clear();
    InitSave();
}

int ThemeManager::DefaultThemeIndex() const {
    // The first theme marked as default wins. With none marked the answer is 0, even for an empty
    // list, so the index still has to be checked before use.
    const auto it =
        std::find_if(themes.begin(), themes.end(), [](const Theme& t) { return t.defaultTheme; });
    return it == themes.end() ? 0 : static_cast<int>(it - themes.begin());
}

bool ThemeManager::GetItemColor(const std::string& itemId, Color& color) const {
    const auto it = std::find(itemIds.begin(), itemIds.end(), itemId);
    // An unknown id gives item == itemIds.size(), which is why the end check below is needed as
    // well: with 3 ids and a theme of 4 colours, item 3 would pass the size check alone.
    const size_t item = static_cast<size_t>(it - itemIds.begin());
    const size_t theme = static_cast<size_t>(activeThemeIndex);
    if (it == itemIds.end() || theme >= themes.size() || item >= themes[theme].themeColors.size()) {
        color = Color::White();
        return false;
    }
    color = themes[theme].themeColors[item];
    return true;
}

void ThemeManager::SetActiveTheme(int themeIndex) {
    if (themeIndex == activeThemeIndex) return;
    if (themeIndex < 0 || static_cast<size_t>(themeIndex) >= themes.size()) {
        Log::Error("[ThemeManager] There is no theme with the index " + std::to_string(themeIndex));
        return;
    }
    // Set before the notifications, because the elements look up their colours through this index
    // while being notified.
    activeThemeIndex = themeIndex;
    RecordChanged();
    std::erase_if(themeBehaviours, [](const WeakRef<IThemeBehaviour>& b) { return !b; });
    // Runs over a copy, since a callback may register new elements and so reallocate the list.
    // Each reference is tested again because an earlier callback may have destroyed a later
    // element.
    for (const auto& ref : std::vector<WeakRef<IThemeBehaviour>>(themeBehaviours))
        if (IThemeBehaviour* behaviour = ref.Get()) behaviour->NotifyThemeChanged();
    OnThemeChanged.Invoke();
}

void ThemeManager::SetActiveTheme(const Theme& theme) {
    const auto it = std::find(themes.begin(), themes.end(), theme);
    // A theme outside the list becomes -1, which can't equal the active index and so ends in the
    // error of the overload above. Themes are compared by all their fields, so of two identical
    // ones the first is chosen.
    SetActiveTheme(it == themes.end() ? -1 : static_cast<int>(it - themes.begin()));
}

void ThemeManager::Register(IThemeBehaviour& themeBehaviour) {
    themeBehaviours.emplace_back(&themeBehaviour);
}

SaveRecord ThemeManager::Save() {
    SaveRecord record;
    record.Set("active_theme_index", static_cast<std::int32_t>(activeThemeIndex));
    return record;
}

void ThemeManager::LoadSaveData(bool exists, const SaveNode& record) {
    // The default comes first so that neither a missing record nor the throw below leaves the
    // previous choice in place.
    activeThemeIndex = DefaultThemeIndex();
    if (!exists) return;
    const int saved = record["active_theme_index"].AsInt();
    // A stored index the themes do not have: the save manager keeps the text aside and
    // starts this manager afresh.
    if (saved < 0 || static_cast<size_t>(saved) >= themes.size())
        throw SaveTextError("active_theme_index " + std::to_string(saved) + " is not one of the " +
                            std::to_string(themes.size()) + " themes");
    activeThemeIndex = saved;
}

}  // namespace Fenwold
