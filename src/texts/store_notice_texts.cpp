/*
 * Chooses the player's message about the saved game from six constant texts and returns it in the
 * asked language. The situation picks the text first, by function and argument, and LocalText::In
 * then picks the language. The returned views point at string literals, so they can be kept
 * without copying.
 */
#include "texts/store_notice_texts.h"

#include "texts/local_text.h"

namespace Fenwold::Sudoku {

namespace {

constexpr LocalText kInUse = {
    "Another copy of the game is open. This copy does not save; your saved game is safe.",
    "Игра уже открыта в другом окне. Эта копия не сохраняет игру; ваше сохранение цело.",
    "Oyunun başka bir kopyası açık. Bu kopya kaydetmez; kayıtlı oyununuz güvende."};
constexpr LocalText kCannotOpen = {
    "Your saved game cannot be opened now. This game is not saved; nothing saved is lost.",
    "Сохранение сейчас не открывается. Эта игра не сохраняется; ничего сохранённого не "
    "потеряно.",
    "Kayıtlı oyun şu an açılamıyor. Bu oyun kaydedilmez; kayıtlı hiçbir şey kaybolmaz."};

constexpr LocalText kFull = {
    "There is no room left to save the game. It goes on, and saves again as soon as there is "
    "room.",
    "Не хватает места для сохранения. Игра продолжается и сохранится, как только место "
    "появится.",
    "Oyunu kaydetmek için yer kalmadı. Oyun sürüyor ve yer açılır açılmaz yeniden "
    "kaydedilecek."};
constexpr LocalText kReadOnly = {
    "The saved game cannot be written now. The game goes on, and saves again as soon as it "
    "can.",
    "Сохранение сейчас нельзя записать. Игра продолжается и сохранится, как только это станет "
    "возможно.",
    "Kayıtlı oyun şu an yazılamıyor. Oyun sürüyor ve mümkün olur olmaz yeniden kaydedilecek."};
// Unlike the two texts above, this one announces no later saving, so it does not suit a trouble
// that can pass.
constexpr LocalText kStopped = {
    "Your saved game could not be read whole, so this game is not saved; nothing saved is "
    "lost.",
    "Сохранение не удалось прочитать целиком, поэтому эта игра не сохраняется; ничего "
    "сохранённого не потеряно.",
    "Kayıtlı oyun tam okunamadı, bu yüzden bu oyun kaydedilmiyor; kayıtlı hiçbir şey "
    "kaybolmaz."};

constexpr LocalText kDamaged = {
    "Part of your saved game was damaged and has been set aside; that part starts afresh.",
    "Часть сохранения была повреждена и отложена; эта часть начинается заново.",
    "Kayıtlı oyunun bir bölümü bozulmuştu ve bir kenara ayrıldı; o bölüm baştan başlıyor."};

}  // namespace

std::string_view StoreUnavailableText(TextSet set, bool inUseByAnotherCopy) {
    return (inUseByAnotherCopy ? kInUse : kCannotOpen).In(set);
}

std::string_view StoreTroubleText(TextSet set, StoreTrouble trouble) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when StoreTrouble gains one. Full and ReadOnly return at once; the other two leave the
    // switch.
    switch (trouble) {
        case StoreTrouble::Full:
            return kFull.In(set);
        case StoreTrouble::ReadOnly:
            return kReadOnly.In(set);
        case StoreTrouble::None:
        case StoreTrouble::Stopped:
            break;
    }
    // None arrives here as well and would get the Stopped message, so a caller has to rule it out
    // before asking for a text.
    return kStopped.In(set);
}

std::string_view StoreDamagedText(TextSet set) { return kDamaged.In(set); }

}  // namespace Fenwold::Sudoku
