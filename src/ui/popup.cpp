/*
 * Moves a popup through hidden, showing, shown and hiding. Show() is accepted from hidden alone,
 * and Hide() from showing or shown; the callbacks at the end of the animations complete the
 * entrance and the exit. The close callback runs before the exit fade is created, so whoever
 * opened the popup can react while it is still visible.
 */
#include "ui/popup.h"

#include "engine/scene_object.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"
#include "ui/popup_manager.h"
#include "ui/ui_animation.h"

namespace Fenwold {

namespace {
using Type = UIAnimation::Type;

void Discard(SceneObject& object, Type type) {
    if (UIAnimation* running = UIAnimation::GetAnimation(object, type)) running->DestroyAnimation();
}
}  // namespace

RectTransform& Popup::Container() const { return animContainer ? *animContainer : RectT(); }

void Popup::Initialize() {
    CG().opacity = 0;
    Object().SetActive(false);
    state = State::Hidden;
}

bool Popup::Show(const PopupData& inData, PopupClosed closed) {
    if (state != State::Hidden) return false;
    callback = std::move(closed);
    state = State::Showing;
    Object().SetActive(true);
    auto shown = [this](SceneObject&) { state = State::Shown; };
    UIAnimation& fade = UIAnimation::Alpha(CG(), 0, 1, animDuration);
    fade.startOnFirstFrame = true;
    if (animType == AnimType::Fade) {
        fade.style = UIAnimation::Style::Linear;
        fade.OnAnimationFinished = shown;
    } else {
        fade.style = UIAnimation::Style::EaseOut;
        fade.OnAnimationFinished = nullptr;
        RectTransform& container = Container();
        UIAnimation& width = UIAnimation::ScaleX(container, 0, 1, animDuration);
        UIAnimation& height = UIAnimation::ScaleY(container, 0, 1, animDuration);
        for (UIAnimation* zoom : {&width, &height}) {
            zoom->style = UIAnimation::Style::Custom;
            zoom->animationCurve = animCurve;
            zoom->startOnFirstFrame = true;
            zoom->OnAnimationFinished = nullptr;
        }
        // One of the three zoom animations reports the end, so the state changes to shown once;
        // the width and the fade have their callbacks cleared.
        height.OnAnimationFinished = shown;
        width.Play();
        height.Play();
    }
    fade.Play();
    OnShowing(inData);
    return true;
}

void Popup::Hide(bool cancelled, const PopupData& outData) {
    if (state == State::Hidden || state == State::Hidding) return;
    // Closing during the entrance: an animation left running could set the state to shown in the
    // middle of the exit, and a second Hide() would then be accepted.
    if (state == State::Showing) {
        Discard(Object(), Type::Alpha);
        Discard(Container().Object(), Type::ScaleX);
        Discard(Container().Object(), Type::ScaleY);
    }
    // Set before the callback runs, so a Hide() made from inside it returns at once instead of
    // calling back again.
    state = State::Hidding;
    if (callback) {
        const PopupClosed closed = callback;  // it may show this popup's opener again
        closed(cancelled, outData);
    }
    UIAnimation& fade = UIAnimation::Alpha(CG(), 1, 0, animDuration);
    fade.style = UIAnimation::Style::EaseOut;
    fade.startOnFirstFrame = true;
    fade.OnAnimationFinished = [this](SceneObject&) {
        state = State::Hidden;
        Object().SetActive(false);
    };
    fade.Play();
    OnHiding();
}

void Popup::OnHiding() {
    if (PopupManager* popups = PopupManager::Instance()) popups->OnPopupHiding(this);
}

}  // namespace Fenwold
