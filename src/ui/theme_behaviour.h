#pragma once
// A themed element: colours itself by a theme item id when it starts and whenever the
// theme changes. ThemeGraphicBehaviour colours the element's own drawable.

#include <string>

#include "engine/component.h"
#include "engine/ui/color.h"
#include "ui/theme_manager.h"

namespace Fenwold {

class Drawable;

class ThemeBehaviour : public Component, public IThemeBehaviour {
public:
    std::string id;  // theme item id

    // Looks the id up in the active theme and applies the colour.
    void SetColor();
    void NotifyThemeChanged() override { SetColor(); }

protected:
    virtual void SetColor(const Color& color) = 0;
    // Registers and colours itself, only when a theme manager with themes enabled exists.
    void OnStart() override;
};

class ThemeGraphicBehaviour : public ThemeBehaviour {
public:
    Drawable* graphic = nullptr;  // the object's own drawable unless set
    using ThemeBehaviour::SetColor;

protected:
    void SetColor(const Color& color) override;
    void OnCreate() override;
};

}  // namespace Fenwold
