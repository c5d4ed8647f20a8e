#include "ui/screen.h"

#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {

void Screen::Show(bool back, bool immediate) { Transition(showTransition, back, immediate, true); }

void Screen::Hide(bool back, bool immediate) { Transition(hideTransition, back, immediate, false); }

void Screen::Transition(TransitionInfo& info, bool back, bool immediate, bool show) {
    if (!info.animate) {
        // A transition of the other direction may still be running; it must not undo this.
        for (UIAnimation::Type type : {UIAnimation::Type::Alpha, UIAnimation::Type::PositionX})
            if (UIAnimation* running = UIAnimation::GetAnimation(Object(), type))
                running->DestroyAnimation();
        SetVisible(show);
    } else {
        SetVisible(true);
        const float duration = immediate ? 0 : info.animationDuration;
        UIAnimation* anim = nullptr;
        if (info.animationType == TransitionInfo::Type::Fade) {
            anim = &UIAnimation::Alpha(CG(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, duration);
        } else {
            const float width = RectT().Size().x;
            const float from = show ? (back ? -width : width) : 0;
            const float to = show ? 0 : (back ? width : -width);
            anim = &UIAnimation::PositionX(RectT(), from, to, duration);
        }
        anim->style = info.animationStyle;
        anim->animationCurve = info.animationCurve;
        anim->startOnFirstFrame = true;
        // A show may take over a hide that is still running; its end must not hide the
        // screen that is now current.
        if (show) {
            anim->OnAnimationFinished = nullptr;
        } else {
            anim->OnAnimationFinished = [this](SceneObject&) { SetVisible(false); };
        }
        anim->Play();
        if (immediate && !show) SetVisible(false);
    }
    info.onTransition.Invoke();
}

}  // namespace Fenwold
