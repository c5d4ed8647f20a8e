/*
 * Asks the owning object for its scene and activity; an unattached component counts as inactive.
 */
#include "engine/component.h"

#include "engine/scene.h"

namespace Fenwold {

Scene& Component::GetScene() const { return object->GetScene(); }

bool Component::IsActiveInHierarchy() const { return object && object->ActiveInHierarchy(); }

}  // namespace Fenwold
