#include "app/store_notice.h"

#include "board/layout_kit.h"
#include "board/orientation_layout.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"
#include "texts/runtime_texts.h"
#include "texts/store_notice_texts.h"

namespace Fenwold::Sudoku {

void StoreNotice::OnCreate() {
    SetVisible(false);
    const Scene& scene = GetScene();
    if (button) tapped = button->onClick.Subscribe([this] { Hide(); });
    if (const PreferenceStore* store = scene.Service<PreferenceStore>()) {
        if (store->GetDamaged().size() > damagedBefore)
            Show(StoreDamagedText(CurrentTextSet(scene)));
        return;
    }
    const auto* unavailable = scene.Service<PreferenceStoreUnavailable>();
    if (!unavailable) return;
    Show(StoreUnavailableText(CurrentTextSet(scene), unavailable->inUseByAnotherCopy));
}

void StoreNotice::OnFrame() {
    // A store that stops saving during play is said once for each kind of trouble. A disk
    // that is nearly full lets some saves through between refusals, so the strip stays its
    // time rather than flicker with each of them.
    if (const PreferenceStore* store = GetScene().Service<PreferenceStore>()) {
        const StoreTroubles troubles = store->Troubles();
        for (StoreTrouble trouble :
             {StoreTrouble::Stopped, StoreTrouble::ReadOnly, StoreTrouble::Full}) {
            if (!troubles.Met(trouble) || said[static_cast<size_t>(trouble)]) continue;
            said[static_cast<size_t>(trouble)] = true;
            Show(StoreTroubleText(CurrentTextSet(GetScene()), trouble));
            break;
        }
    }
    if (!shown) return;
    shownFor += GetScene().Time().DeltaTime();
    if (shownFor >= ShowSeconds) Hide();
}

void StoreNotice::Show(std::string_view text) {
    if (message) message->text = text;
    shown = true;
    shownFor = 0;
    SetVisible(true);
    Object().SetAsLastSibling();
}

void StoreNotice::Hide() {
    if (!shown) return;
    shown = false;
    SetVisible(false);
}

StoreNotice& BuildStoreNotice(SceneObject& canvas) {
    constexpr Color Strip = Color::FromBytes(52, 58, 64);
    RectTransform& rect = CreateElement(canvas, "StoreNotice", {0.5f, 1}, {}, {0, 200});
    // Across the whole width, standing on the bottom edge.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    SceneObject& root = rect.Object();
    // Landscape: a card over the bottom of the content, clear of a television's overscan.
    PlaceInLandscape(root, Layout::Middle, {0, Layout::LandscapeBottom - 100},
                     {Layout::LandscapeContent.x, 200});
    root.AddComponent<Image>().color = Strip;
    Button& button = root.AddComponent<Button>();
    RectTransform& textRect = CreateFilling(root, "Text");
    textRect.SetOffsetMin({40, 20});
    textRect.SetOffsetMax({-40, -20});
    Label& message = textRect.Object().AddComponent<Label>();
    message.fontSize = 40;
    message.color = Color::White();

    StoreNotice& notice = root.AddComponent<StoreNotice>();
    notice.message = &message;
    notice.button = &button;
    return notice;
}

}  // namespace Fenwold::Sudoku
