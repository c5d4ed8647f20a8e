#include "ui/ui_view.h"

#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold {

// Looked up each time rather than cached: a handful of components per element, and no
// pointer to outlive a removed one.
RectTransform& UIView::RectT() const { return RectOf(Object()); }

GroupOpacity& UIView::CG() const { return GroupOpacityOf(Object()); }

void UIView::SetVisible(bool visible) const { CG().SetVisible(visible); }

}  // namespace Fenwold
