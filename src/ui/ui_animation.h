#pragma once
// The one tween of the interface: moves, scales, turns, resizes, recolours or fades one
// element from a start to an end value over a duration, optionally after a delay, once or
// looping. An element has at most one live animation of each type; the creation functions
// take over a running one, replacing its start, end and duration and keeping everything
// else (style, delay, curve, loop type, finish callback).

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ui/color.h"
#include "engine/ui/curve.h"

namespace Fenwold {

class Drawable;
class GroupOpacity;
class RectTransform;
class SceneObject;

class UIAnimation final : public Component {
public:
    enum class Type {
        PositionX = 0,  // anchored position x
        PositionY = 1,
        ScaleX = 2,  // local scale x
        ScaleY = 3,
        RotationZ = 4,  // degrees
        Width = 5,      // size x
        Height = 6,
        Color = 7,  // the drawable's colour
        Alpha = 8,  // the group opacity
    };
    enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
    enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };
    using FinishedCallback = std::function<void(SceneObject& animated)>;

    std::string id;  // for the by-id operations
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0;              // seconds; 0 or less: the end value at the first frame
    float startDelay = 0;            // seconds before each run; 0 or less: none
    bool startOnFirstFrame = false;  // apply the start value as soon as it is played
    bool useCurrentFrom = false;     // read the start value from the element when played
    bool playOnStart = false;
    Curve animationCurve;   // for Style::Custom
    float elapsedTime = 0;  // seconds into the current run
    float fromValue = 0;
    float toValue = 0;
    Fenwold::Color fromColor;
    Fenwold::Color toColor;
    bool destroyOnFinish = false;  // remove the component when a run without loop ends
    // Called when a run without loop ends (after the removal). Looping never calls it.
    FinishedCallback OnAnimationFinished;

    // With the Display's reduced motion a run that does not loop takes at most this long.
    static constexpr float ReducedMotionSeconds = 0.05f;

    static float EaseIn(float t) { return t * t * t; }
    static float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

    // Creation: each returns the animation set to remove itself when done, not yet
    // playing. Forms without `from` start at the element's current value.
    static UIAnimation& PositionX(RectTransform& rect, float to, float duration);
    static UIAnimation& PositionX(RectTransform& rect, float from, float to, float duration);
    static UIAnimation& PositionY(RectTransform& rect, float to, float duration);
    static UIAnimation& PositionY(RectTransform& rect, float from, float to, float duration);
    static UIAnimation& ScaleX(RectTransform& rect, float to, float duration);
    static UIAnimation& ScaleX(RectTransform& rect, float from, float to, float duration);
    static UIAnimation& ScaleY(RectTransform& rect, float to, float duration);
    static UIAnimation& ScaleY(RectTransform& rect, float from, float to, float duration);
    static UIAnimation& RotationZ(RectTransform& rect, float to, float duration);
    static UIAnimation& RotationZ(RectTransform& rect, float from, float to, float duration);
    static UIAnimation& Width(RectTransform& rect, float to, float duration);
    static UIAnimation& Width(RectTransform& rect, float from, float to, float duration);
    static UIAnimation& Height(RectTransform& rect, float to, float duration);
    static UIAnimation& Height(RectTransform& rect, float from, float to, float duration);
    static UIAnimation& Alpha(GroupOpacity& group, float to, float duration);
    static UIAnimation& Alpha(GroupOpacity& group, float from, float to, float duration);
    static UIAnimation& Color(Drawable& drawable, Fenwold::Color to, float duration);
    static UIAnimation& Color(Drawable& drawable, Fenwold::Color from, Fenwold::Color to,
                              float duration);
    static UIAnimation& CreateAnimation(Type type, SceneObject& object, bool useCurrentFrom,
                                        float from, float to, float duration);
    static UIAnimation& CreateColorAnimation(SceneObject& object, bool useCurrentFrom,
                                             Fenwold::Color from, Fenwold::Color to,
                                             float duration);
    static UIAnimation& CreateUIAnimation(SceneObject& object, Type type, float duration,
                                          bool useCurrentFrom);
    // The live animation of this type on the object, added with defaults when there is none.
    static UIAnimation& GetUIAnimation(SceneObject& object, Type type);

    // Control.
    void Play();
    void Stop();  // no callback, not removed; the element keeps its current value
    void DestroyAnimation();
    bool IsPlaying() const { return isPlaying; }
    bool IsWaiting() const { return delayLeft > 0; }  // played, still in its start delay
    bool IsRemoved() const { return isDestroyed; }    // never reused once removed
    // The eased fraction of the way at `seconds` into a run, as the element gets it
    // (colours clamp it to 0…1).
    float EasedProgress(float seconds) const;

    // Lookups and group control over one object's animations.
    static UIAnimation* GetAnimation(SceneObject& object, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(SceneObject& object, const std::string& id);
    static void PlayAllById(SceneObject& object, const std::string& id);
    static void StopAllById(SceneObject& object, const std::string& id);
    static void DestroyAllAnimations(SceneObject& object);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool HasTarget() const;
    void ReadCurrent();
    void Apply(float seconds);
    void EndRun();

    bool isPlaying = false;
    bool isDestroyed = false;
    float delayLeft = 0;  // seconds
};

const char* AnimationTypeName(UIAnimation::Type type);

}  // namespace Fenwold
