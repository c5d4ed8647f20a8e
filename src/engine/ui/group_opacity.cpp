/*
 * Finds an object's GroupOpacity or adds one, so repeated calls share one component.
 */
#include "engine/ui/group_opacity.h"

#include "engine/scene_object.h"

namespace Fenwold {

GroupOpacity& GroupOpacityOf(SceneObject& object) {
    if (auto* group = object.GetComponent<GroupOpacity>()) return *group;
    return object.AddComponent<GroupOpacity>();
}

}  // namespace Fenwold
