/*
 * Insets the view's top and bottom edges to match the display's safe area, at creation and again
 * when the display reports a change.
 */
#include "ui/safe_area_view.h"

#include "engine/scene.h"
#include "engine/ui/display.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"

namespace Fenwold {

void SafeAreaView::ApplySafeArea() {
    const Display* display = GetScene().Service<Display>();
    if (!display) return;  // no display: the whole screen is safe
    const float scale = FrameOf(Object()).canvasScale;
    if (scale <= 0) return;
    const Rect safe = display->SafeArea();
    const float topInset = safe.y;
    const float bottomInset = display->Size().y - (safe.y + safe.height);
    RectTransform& rt = RectT();
    // Division by the canvas scale gives canvas units: at scale 2, a top inset of 80 becomes 40
    // and a bottom inset of 40 becomes -20.
    rt.SetOffsetMin({rt.OffsetMin().x, topInset / scale});
    rt.SetOffsetMax({rt.OffsetMax().x, -bottomInset / scale});
}

void SafeAreaView::OnCreate() {
    ApplySafeArea();
    if (Display* display = GetScene().Service<Display>())
        displayChanged = display->OnChanged.Subscribe([this] { ApplySafeArea(); });
}

}  // namespace Fenwold
