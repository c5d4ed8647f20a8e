#pragma once
// A tick on the theme choice's card of the theme in use, so the choice shows where it stands.

#include <vector>

#include "engine/component.h"
#include "engine/ui/event.h"

namespace Fenwold {
class Button;
}

namespace Fenwold::Sudoku {

class ThemeChoiceMark final : public Component {
public:
    // Adds a tick to each card, the card of theme i at index i.
    void AddMarks(const std::vector<Button*>& cards);

protected:
    void OnStart() override;

private:
    void Show() const;

    std::vector<SceneObject*> marks;
    Subscription themeChanged;
};

}  // namespace Fenwold::Sudoku
