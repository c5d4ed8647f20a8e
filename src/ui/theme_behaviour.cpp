#include "ui/theme_behaviour.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/drawable.h"

namespace Fenwold {

namespace {
// The scene's theme manager, without the warning a missing singleton gives: themed
// elements are meant to do nothing when there is none.
ThemeManager* FindThemeManager(const Scene& scene) {
    if (ThemeManager::Exists() || scene.FindComponent<ThemeManager>())
        return ThemeManager::Instance();
    return nullptr;
}
}  // namespace

void ThemeBehaviour::OnStart() {
    ThemeManager* themes = FindThemeManager(GetScene());
    if (!themes || !themes->Enabled()) return;
    themes->Register(*this);
    SetColor();
}

void ThemeBehaviour::SetColor() {
    ThemeManager* themes = FindThemeManager(GetScene());
    if (!themes) return;
    Color color;
    if (!themes->GetItemColor(id, color)) {
        Log::Error("[ThemeBehaviour] Could not find the theme id \"" + id + "\" for object " +
                   Object().Name());
        return;
    }
    SetColor(color);
}

void ThemeGraphicBehaviour::OnCreate() {
    if (!graphic) graphic = GetComponent<Drawable>();
    if (!graphic)
        Log::Error("[ThemeColorBehaviour] The object " + Object().Name() + " has no drawable");
}

void ThemeGraphicBehaviour::SetColor(const Color& color) {
    if (graphic) graphic->color = color;
}

}  // namespace Fenwold
