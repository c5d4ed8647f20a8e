#pragma once
// The scene sets the glue's object references; one left null makes what needs it do
// nothing, so every touch of one goes through these.

#include <string_view>

#include "engine/scene_object.h"
#include "engine/ui/drawable.h"

namespace Fenwold::Sudoku {

inline Label* LabelOf(SceneObject* object) {
    return object ? object->GetComponent<Label>() : nullptr;
}

inline void SetText(SceneObject* object, std::string_view text) {
    if (Label* label = LabelOf(object)) label->text = text;
}

inline void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace Fenwold::Sudoku
