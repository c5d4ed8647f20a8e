/*
 * Gathers an object's UI components in one pass over its component list. PartsOf asks KindOf for
 * each component's kind, and KindOf runs the casts of Classify only for types its table lacks. The
 * kind then decides which static cast is valid, so the two must stay in step. The pointers handed
 * out are not owned.
 */
#include "engine/ui/ui_parts.h"

#include <array>
#include <typeinfo>

#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {

namespace {
enum class Kind { Other, Rect, Group, Canvas, Layout, Image, Label, Drawable, Button };

// The first match wins, so Image and Label must be tested before Drawable, their base; otherwise
// both would come back as plain drawables and never fill their own slots.
Kind Classify(const Component& c) {
    if (dynamic_cast<const RectTransform*>(&c)) return Kind::Rect;
    if (dynamic_cast<const GroupOpacity*>(&c)) return Kind::Group;
    if (dynamic_cast<const Canvas*>(&c)) return Kind::Canvas;
    if (dynamic_cast<const LayoutGroup*>(&c)) return Kind::Layout;
    if (dynamic_cast<const Image*>(&c)) return Kind::Image;
    if (dynamic_cast<const Label*>(&c)) return Kind::Label;
    if (dynamic_cast<const Drawable*>(&c)) return Kind::Drawable;
    if (dynamic_cast<const Button*>(&c)) return Kind::Button;
    return Kind::Other;
}

// What a component's class is, by the address of its type information. A class whose
// information exists twice is simply classified twice; the answer is the same.
// A plain array, so no per-thread set-up runs on each call; a program with more component
// classes than it holds classifies the rest each time.
struct KnownTypes {
    std::array<const std::type_info*, 64> types{};
    std::array<Kind, 64> kinds{};
    size_t count = 0;
};

Kind KindOf(const Component& c) {
    // One table per thread, so lookups and inserts need no lock.
    thread_local KnownTypes known;
    // The reference makes typeid yield the object's actual class, not Component.
    const std::type_info* type = &typeid(c);
    for (size_t i = 0; i < known.count; ++i)
        if (known.types[i] == type) return known.kinds[i];
    const Kind kind = Classify(c);
    // With all 64 places taken the kind is still returned, just not remembered.
    if (known.count < known.types.size()) {
        known.types[known.count] = type;
        known.kinds[known.count] = kind;
        ++known.count;
    }
    return kind;
}
}  // namespace

UIParts PartsOf(const SceneObject& object) {
    UIParts parts;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        const Kind kind = KindOf(c);
        switch (kind) {
            case Kind::Rect:
                // With duplicates the first component in the list keeps the slot, here and in the
                // other cases.
                if (!parts.rect) parts.rect = static_cast<RectTransform*>(&c);
                break;
            case Kind::Group:
                if (!parts.group) parts.group = static_cast<GroupOpacity*>(&c);
                break;
            case Kind::Canvas:
                if (!parts.canvas) parts.canvas = static_cast<Canvas*>(&c);
                break;
            case Kind::Layout:
                if (!parts.layout) parts.layout = static_cast<LayoutGroup*>(&c);
                break;
            case Kind::Image:
            case Kind::Label:
            case Kind::Drawable: {
                auto& d = static_cast<Drawable&>(c);
                // A disabled drawable is passed over entirely, so a later enabled image can take
                // the slot and a disabled one adds no tap target.
                if (!d.enabled) break;
                // Collected over every enabled drawable, including plain ones and second images
                // that get no slot.
                parts.tapTarget = parts.tapTarget || d.tapTarget;
                if (kind == Kind::Image && !parts.image) parts.image = static_cast<Image*>(&c);
                if (kind == Kind::Label && !parts.label) parts.label = static_cast<Label*>(&c);
                break;
            }
            case Kind::Button:
                if (!parts.button) parts.button = static_cast<Button*>(&c);
                break;
            case Kind::Other:
                break;
        }
    }
    return parts;
}

}  // namespace Fenwold
