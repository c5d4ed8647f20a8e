#include "texts/store_notice_texts.h"

namespace Fenwold::Sudoku {

std::string_view StoreUnavailableText(TextSet set, bool inUseByAnotherCopy) {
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

std::string_view StoreTroubleText(TextSet set, StoreTrouble trouble) {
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

std::string_view StoreDamagedText(TextSet set) {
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

}  // namespace Fenwold::Sudoku
