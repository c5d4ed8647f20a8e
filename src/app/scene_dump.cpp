/*
 * Walks the scene tree from its roots and records one JSON object for each scene object, parents
 * before their children. Visit hands its computed frame and active state down, so effective values
 * build up along the path from the root. DumpScene wraps the collected list with the frame count
 * and time, and DumpSceneText lays that same result out as lines.
 */
#include "app/scene_dump.h"

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_frame.h"

namespace Fenwold::Sudoku {

namespace {

// Widening to double before scaling drops the float's noise: 0.1f is about 0.1000000015, scales to
// 1000.000015, rounds to 1000 and prints as 0.1.
double Round(float value) { return std::round(static_cast<double>(value) * 1e4) / 1e4; }

nlohmann::ordered_json ColorJson(const Color& c) {
    return {Round(c.r), Round(c.g), Round(c.b), Round(c.a)};
}

struct Dumper {
    const Button* selected = nullptr;
    const Button* hovered = nullptr;
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();

    void Visit(const SceneObject& object, const UIFrame& parent, bool parentActive) {
        const UIFrame frame = ChildFrame(parent, object);
        // An object that is switched on under an inactive parent still counts as inactive.
        const bool active = parentActive && object.ActiveSelf();
        const Label* label = object.GetComponent<Label>();
        const Image* image = object.GetComponent<Image>();
        const Button* button = object.GetComponent<Button>();
        nlohmann::ordered_json o;
        o["path"] = object.Path();
        o["name"] = object.Name();
        o["tag"] = object.Tag();
        o["active"] = active;
        o["opacity"] = Round(frame.opacity);
        o["interactive"] = frame.interactive;
        o["catchesTaps"] = frame.catchesTaps;
        o["text"] = label ? nlohmann::ordered_json(label->text) : nlohmann::ordered_json();
        o["color"] = label   ? ColorJson(label->color)
                     : image ? ColorJson(image->color)
                             : nlohmann::ordered_json();
        // Without a canvas there are no canvas units to express the bounds in, so rect is null.
        if (frame.canvas) {
            const Rect r = BoundsOf(TransformRect(frame.toCanvas, frame.rect));
            o["rect"] = {{"x", Round(r.x)},
                         {"y", Round(r.y)},
                         {"width", Round(r.width)},
                         {"height", Round(r.height)}};
        } else {
            o["rect"] = nullptr;
        }
        o["button"] = button != nullptr;
        o["interactable"] = button != nullptr && button->interactable;
        // The null test matters: when nothing is selected, selected is null too, and every object
        // without a button would otherwise match it.
        o["selected"] = button != nullptr && button == selected;
        o["hovered"] = button != nullptr && button == hovered;
        objects.push_back(std::move(o));
        // Inactive objects are descended into as well, so hidden popups appear in the dump with
        // active false.
        for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), frame, active);
    }
};

}  // namespace

nlohmann::ordered_json DumpScene(const Scene& scene) {
    Dumper dumper;
    // A scene without an event system leaves both pointers null, and no button is then marked
    // selected or hovered.
    if (const EventSystem* events = EventSystem::Of(scene)) {
        dumper.selected = events->Selected();
        dumper.hovered = events->Hovered();
    }
    for (const SceneObject* root : scene.Roots()) dumper.Visit(*root, OutsideFrame(), true);
    nlohmann::ordered_json dump;
    dump["frame"] = scene.Time().FrameCount();
    dump["time"] = std::round(scene.Time().TimeSinceStart() * 1e4) / 1e4;
    dump["objects"] = std::move(dumper.objects);
    return dump;
}

std::string DumpSceneText(const Scene& scene) {
    const nlohmann::ordered_json dump = DumpScene(scene);
    std::string text = "{\"frame\": " + dump["frame"].dump() +
                       ", \"time\": " + dump["time"].dump() + ", \"objects\": [\n";
    const auto& objects = dump["objects"];
    // The comma follows every object but the last, which keeps the whole text valid JSON; with no
    // objects the list is simply empty.
    for (size_t i = 0; i < objects.size(); ++i)
        text += " " + objects[i].dump() + (i + 1 < objects.size() ? ",\n" : "\n");
    return text + "]}\n";
}

}  // namespace Fenwold::Sudoku
