/*
 * Runs tweens as components: a creation function finds or adds the component and fills it in, Play
 * checks the target and fixes the start value, and OnFrame then advances the time and writes the
 * eased value to the element. The end of a run either plays again or removes the component and
 * calls back. Three private fields steer this: delayLeft above zero means waiting, isPlaying means
 * running, and isDestroyed shuts out further use. Creating an animation doesn't start it; the
 * caller has to call Play or set playOnStart.
 */
#include "ui/ui_animation.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {

namespace {
using Type = UIAnimation::Type;

// Asked twice: before a run, to refuse it, and at each write, so that a rectangle removed in
// mid-run ends the writes instead of going through RectOf.
bool NeedsRect(Type t) {
    return t == Type::PositionX || t == Type::PositionY || t == Type::Width || t == Type::Height;
}

// Scale and rotation act on the element's transform, which every element has.
bool ActsOnTransform(Type t) {
    return t == Type::ScaleX || t == Type::ScaleY || t == Type::RotationZ;
}

// The number a type animates on the element's transform; none for Color and Alpha.
float* TransformField(RectTransform& rt, Type t) {
    switch (t) {
        case Type::PositionX:
            return &rt.anchoredPosition.x;
        case Type::PositionY:
            return &rt.anchoredPosition.y;
        case Type::ScaleX:
            return &rt.localScale.x;
        case Type::ScaleY:
            return &rt.localScale.y;
        case Type::RotationZ:
            return &rt.rotationZ;
        case Type::Width:
            return &rt.sizeDelta.x;
        case Type::Height:
            return &rt.sizeDelta.y;
        default:
            return nullptr;
    }
}

float ReadValue(SceneObject& o, Type t) {
    // The opacity control is used without a null check, so HasTarget must have succeeded first;
    // Play sees to that order.
    if (t == Type::Alpha) return o.GetComponent<GroupOpacity>()->opacity;
    const float* field = TransformField(RectOf(o), t);
    return field ? *field : 0;
}

void WriteValue(SceneObject& o, Type t, float v) {
    if (t == Type::Alpha) {
        // Checked here, unlike in ReadValue, because frames don't repeat the target check and the
        // control may be gone by then.
        if (auto* g = o.GetComponent<GroupOpacity>()) g->opacity = v;
        return;
    }
    if (NeedsRect(t) && !o.GetComponent<RectTransform>()) return;
    if (float* field = TransformField(RectOf(o), t)) *field = v;
}
}  // namespace

const char* AnimationTypeName(UIAnimation::Type type) {
    static const char* const names[] = {"PositionX", "PositionY", "ScaleX", "ScaleY", "RotationZ",
                                        "Width",     "Height",    "Color",  "Alpha"};
    const int i = static_cast<int>(type);
    // The 9 is the number of names above. A new type needs its name at the position of its enum
    // value and a higher bound here.
    return i >= 0 && i < 9 ? names[i] : "Unknown";
}

// ---- creation

UIAnimation* UIAnimation::GetAnimation(SceneObject& object, Type type) {
    // A component marked as destroyed may still be listed, so the flag decides whether it counts
    // as live.
    for (UIAnimation* a : object.GetComponents<UIAnimation>())
        if (!a->isDestroyed && a->type == type) return a;
    return nullptr;
}

UIAnimation& UIAnimation::GetUIAnimation(SceneObject& object, Type type) {
    if (UIAnimation* live = GetAnimation(object, type)) return *live;
    UIAnimation& made = object.AddComponent<UIAnimation>();
    made.type = type;
    return made;
}

UIAnimation& UIAnimation::CreateUIAnimation(SceneObject& object, Type type, float duration,
                                            bool useCurrentFrom) {
    // A reused animation keeps isPlaying and elapsedTime. Until Play restarts it, new values apply
    // at the old time: 0.3 s into a linear run, a new duration of 0.6 puts it half way.
    UIAnimation& a = GetUIAnimation(object, type);
    a.duration = duration;
    a.useCurrentFrom = useCurrentFrom;
    a.destroyOnFinish = true;
    return a;
}

UIAnimation& UIAnimation::CreateAnimation(Type type, SceneObject& object, bool useCurrentFrom,
                                          float from, float to, float duration) {
    UIAnimation& a = CreateUIAnimation(object, type, duration, useCurrentFrom);
    a.fromValue = from;
    a.toValue = to;
    return a;
}

UIAnimation& UIAnimation::CreateColorAnimation(SceneObject& object, bool useCurrentFrom,
                                               Fenwold::Color from, Fenwold::Color to,
                                               float duration) {
    UIAnimation& a = CreateUIAnimation(object, Type::Color, duration, useCurrentFrom);
    a.fromColor = from;
    a.toColor = to;
    return a;
}

// Name is used both as the method and as the Type enumerator, so the two must be spelled alike.
// The form without a start passes 0 only as a filler: useCurrentFrom is true, and Play overwrites
// it with the element's value.
#define FENWOLD_RECT_ANIMATION(Name)                                                            \
    UIAnimation& UIAnimation::Name(RectTransform& rect, float to, float duration) {             \
        return CreateAnimation(Type::Name, rect.Object(), true, 0, to, duration);               \
    }                                                                                           \
    UIAnimation& UIAnimation::Name(RectTransform& rect, float from, float to, float duration) { \
        return CreateAnimation(Type::Name, rect.Object(), false, from, to, duration);           \
    }
FENWOLD_RECT_ANIMATION(PositionX)
FENWOLD_RECT_ANIMATION(PositionY)
FENWOLD_RECT_ANIMATION(ScaleX)
FENWOLD_RECT_ANIMATION(ScaleY)
FENWOLD_RECT_ANIMATION(RotationZ)
FENWOLD_RECT_ANIMATION(Width)
FENWOLD_RECT_ANIMATION(Height)
#undef FENWOLD_RECT_ANIMATION

UIAnimation& UIAnimation::Alpha(GroupOpacity& group, float to, float duration) {
    return CreateAnimation(Type::Alpha, group.Object(), true, 0, to, duration);
}

UIAnimation& UIAnimation::Alpha(GroupOpacity& group, float from, float to, float duration) {
    return CreateAnimation(Type::Alpha, group.Object(), false, from, to, duration);
}

UIAnimation& UIAnimation::Color(Drawable& drawable, Fenwold::Color to, float duration) {
    return CreateColorAnimation(drawable.Object(), true, Fenwold::Color{}, to, duration);
}

UIAnimation& UIAnimation::Color(Drawable& drawable, Fenwold::Color from, Fenwold::Color to,
                                float duration) {
    return CreateColorAnimation(drawable.Object(), false, from, to, duration);
}

// ---- control

bool UIAnimation::HasTarget() const {
    const SceneObject& o = Object();
    if (NeedsRect(type)) return o.GetComponent<RectTransform>() != nullptr;
    if (type == Type::Color) return o.GetComponent<Drawable>() != nullptr;
    if (type == Type::Alpha) return o.GetComponent<GroupOpacity>() != nullptr;
    // True for the scale and rotation types; a value outside the enum ends up here too and is
    // refused.
    return ActsOnTransform(type);
}

void UIAnimation::ReadCurrent() {
    if (type == Type::Color) {
        // Needs the drawable that HasTarget has just confirmed.
        fromColor = Object().GetComponent<Drawable>()->color;
    } else {
        fromValue = ReadValue(Object(), type);
    }
}

void UIAnimation::Play() {
    if (isDestroyed) return;
    if (!HasTarget()) {
        const char* kind = type == Type::Color   ? "drawable"
                           : type == Type::Alpha ? "group opacity control"
                                                 : "rectangle";
        Log::Error(std::string("[UIAnimation] Cannot play the ") + AnimationTypeName(type) +
                   " animation on " + Object().Name() + ": it has no " + kind + ".");
        // A refused Play also cancels a run or delay that was already under way.
        isPlaying = false;
        delayLeft = 0;
        return;
    }
    // The start is read before Apply(0), which uses it, and before the delay begins. If something
    // else moves the element during the delay, the run still begins from the value read here.
    if (useCurrentFrom) ReadCurrent();
    // With a duration of 0 or less the progress is already 1, so this applies the end value, even
    // when a delay follows.
    if (startOnFirstFrame) Apply(0);
    elapsedTime = 0;
    if (startDelay > 0) {
        // Cleared because Play may restart a running animation, which then has to wait out its
        // delay first.
        isPlaying = false;
        delayLeft = startDelay;
    } else {
        delayLeft = 0;
        isPlaying = true;
    }
}

void UIAnimation::Stop() {
    isPlaying = false;
    delayLeft = 0;
}

void UIAnimation::DestroyAnimation() {
    if (isDestroyed) return;
    // Set before the scene is asked to remove the component, so lookups, Play and OnFrame pass
    // over it from this moment on.
    isDestroyed = true;
    Stop();
    GetScene().Destroy(*this);
}

float UIAnimation::EasedProgress(float seconds) const {
    // The first test avoids dividing by zero, and min keeps a late last frame from going past the
    // end. At 0.5 s of 2 s p is 0.25, which EaseIn turns into about 0.016 and EaseOut into about
    // 0.578.
    const float p = duration <= 0 ? 1 : std::min(seconds, duration) / duration;
    switch (style) {
        case Style::Linear:
            return p;
        case Style::EaseIn:
            return EaseIn(p);
        case Style::EaseOut:
            return EaseOut(p);
        case Style::Custom:
            return animationCurve.Evaluate(p);
    }
    return p;
}

void UIAnimation::Apply(float seconds) {
    const float t = EasedProgress(seconds);
    if (type == Type::Color) {
        // A custom curve may leave the range 0 to 1, so colours are clamped, while the numeric
        // types below may overshoot: from 10 to 20 at t = 1.1 gives 21.
        if (auto* d = Object().GetComponent<Drawable>())
            d->color = LerpColor(fromColor, toColor, std::clamp(t, 0.0f, 1.0f));
        return;
    }
    WriteValue(Object(), type, fromValue + (toValue - fromValue) * t);
}

void UIAnimation::OnStart() {
    if (playOnStart) Play();
}

void UIAnimation::OnFrame() {
    if (isDestroyed) return;
    // The frame that ends the delay only switches to playing. Its surplus time is dropped, and the
    // first step is taken on the next frame.
    if (delayLeft > 0) {
        delayLeft -= GetScene().Time().DeltaTime();
        if (delayLeft <= 0) {
            delayLeft = 0;
            isPlaying = true;
            elapsedTime = 0;
        }
        return;
    }
    if (!isPlaying) return;
    float step = GetScene().Time().DeltaTime();
    const Display* display = GetScene().Service<Display>();
    // Speeds time up instead of changing duration, so the easing stays the same: a 0.5 s run gets
    // a factor of 10 and is over after 0.05 s. Loops keep their pace, and a start delay isn't
    // shortened.
    if (display && display->ReducedMotion() && loopType == LoopType::None &&
        duration > ReducedMotionSeconds)
        step *= duration / ReducedMotionSeconds;
    elapsedTime += step;
    // Applied before the end is tested, so the last frame writes the end of the curve before the
    // run is closed.
    Apply(elapsedTime);
    if (elapsedTime >= duration) EndRun();
}

void UIAnimation::EndRun() {
    isPlaying = false;
    switch (loopType) {
        case LoopType::Repeat:
            // Starts again from time 0, including the start delay; time beyond the duration isn't
            // carried over.
            Play();
            return;
        case LoopType::Reverse:
            // The swapped ends must stay fixed. If a custom curve ended at 0.9 on a run from 0 to
            // 100, reading the element would start the way back at 90 instead of 100.
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Play();
            return;
        case LoopType::None:
            break;
    }
    // Removal comes first so that a callback creating the same type on this object gets a fresh
    // component. Object() is still called below, which relies on Destroy leaving this component
    // usable until then.
    if (destroyOnFinish) DestroyAnimation();
    // A copy: the callback may start another animation that replaces it.
    if (FinishedCallback finished = OnAnimationFinished) finished(Object());
}

// ---- group control

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(SceneObject& object,
                                                         const std::string& animationId) {
    std::vector<UIAnimation*> found;
    for (UIAnimation* a : object.GetComponents<UIAnimation>())
        if (!a->isDestroyed && a->id == animationId) found.push_back(a);
    return found;
}

void UIAnimation::PlayAllById(SceneObject& object, const std::string& animationId) {
    // Each animation is checked on its own, so one without a target logs its error and the others
    // still play.
    for (UIAnimation* a : GetAnimationsById(object, animationId)) a->Play();
}

void UIAnimation::StopAllById(SceneObject& object, const std::string& animationId) {
    for (UIAnimation* a : GetAnimationsById(object, animationId)) a->Stop();
}

void UIAnimation::DestroyAllAnimations(SceneObject& object) {
    // Those already removed return early from DestroyAnimation, and no finish callback is called
    // for any of them.
    for (UIAnimation* a : object.GetComponents<UIAnimation>()) a->DestroyAnimation();
}

}  // namespace Fenwold
