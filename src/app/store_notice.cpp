#include "app/store_notice.h"

#include "board/layout_kit.h"
#include "board/orientation_layout.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"
#include "texts/runtime_texts.h"

namespace Fenwold::Sudoku {

std::string StoreNotice::Text(TextSet set, bool inUseByAnotherCopy) {
    switch (set) {
        case TextSet::Russian:
            return inUseByAnotherCopy
                       ? "Игра уже открыта в другом окне. Эта копия не сохраняет игру; ваше "
                         "сохранение цело."
                       : "Сохранение сейчас не открывается. Эта игра не сохраняется; ничего "
                         "сохранённого не потеряно.";
        case TextSet::Turkish:
            return inUseByAnotherCopy
                       ? "Oyunun başka bir kopyası açık. Bu kopya kaydetmez; kayıtlı oyununuz "
                         "güvende."
                       : "Kayıtlı oyun şu an açılamıyor. Bu oyun kaydedilmez; kayıtlı hiçbir şey "
                         "kaybolmaz.";
        case TextSet::English:
            break;
    }
    return inUseByAnotherCopy
               ? "Another copy of the game is open. This copy does not save; your saved game "
                 "is safe."
               : "Your saved game cannot be opened now. This game is not saved; nothing saved "
                 "is lost.";
}

std::string StoreNotice::TroubleText(TextSet set, StoreTrouble trouble) {
    const bool full = trouble == StoreTrouble::Full;
    const bool readOnly = trouble == StoreTrouble::ReadOnly;
    switch (set) {
        case TextSet::Russian:
            return full ? "Не хватает места для сохранения. Игра продолжается и сохранится, как "
                          "только место появится."
                   : readOnly
                       ? "Сохранение сейчас нельзя записать. Игра продолжается и сохранится, как "
                         "только это станет возможно."
                       : "Сохранение не удалось прочитать целиком, поэтому эта игра не "
                         "сохраняется; ничего сохранённого не потеряно.";
        case TextSet::Turkish:
            return full ? "Oyunu kaydetmek için yer kalmadı. Oyun sürüyor ve yer açılır açılmaz "
                          "yeniden kaydedilecek."
                   : readOnly
                       ? "Kayıtlı oyun şu an yazılamıyor. Oyun sürüyor ve mümkün olur olmaz "
                         "yeniden kaydedilecek."
                       : "Kayıtlı oyun tam okunamadı, bu yüzden bu oyun kaydedilmiyor; kayıtlı "
                         "hiçbir şey kaybolmaz.";
        case TextSet::English:
            break;
    }
    return full ? "There is no room left to save the game. It goes on, and saves again as soon "
                  "as there is room."
           : readOnly
               ? "The saved game cannot be written now. The game goes on, and saves again as "
                 "soon as it can."
               : "Your saved game could not be read whole, so this game is not saved; nothing "
                 "saved is lost.";
}

std::string StoreNotice::DamagedText(TextSet set) {
    switch (set) {
        case TextSet::Russian:
            return "Часть сохранения была повреждена и отложена; эта часть начинается заново.";
        case TextSet::Turkish:
            return "Kayıtlı oyunun bir bölümü bozulmuştu ve bir kenara ayrıldı; o bölüm baştan "
                   "başlıyor.";
        case TextSet::English:
            break;
    }
    return "Part of your saved game was damaged and has been set aside; that part starts afresh.";
}

void StoreNotice::OnCreate() {
    SetVisible(false);
    const Scene& scene = GetScene();
    if (button) tapped = button->onClick.Subscribe([this] { Hide(); });
    if (const PreferenceStore* store = scene.Service<PreferenceStore>()) {
        if (store->GetDamaged().size() > damagedBefore) Show(DamagedText(CurrentTextSet(scene)));
        return;
    }
    const auto* unavailable = scene.Service<PreferenceStoreUnavailable>();
    if (!unavailable) return;
    Show(Text(CurrentTextSet(scene), unavailable->inUseByAnotherCopy));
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
            Show(TroubleText(CurrentTextSet(GetScene()), trouble));
            break;
        }
    }
    if (!shown) return;
    shownFor += GetScene().Time().DeltaTime();
    if (shownFor >= ShowSeconds) Hide();
}

void StoreNotice::Show(const std::string& text) {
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
