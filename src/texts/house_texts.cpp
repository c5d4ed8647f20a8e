/*
 * Supplies a title, a standing line and a list of tips in the chosen language, and narrows tips to
 * those that suit a device. HouseTextsFor pairs each language's tips with the one shared
 * TipDevices list, and TipsForDevice reads two such lists side by side, matching them by index.
 * The order of the tips is therefore part of the data.
 */
#include "texts/house_texts.h"

namespace Fenwold::Sudoku {

namespace {
// The last three tips of every set: a remote's, a keyboard's and a touch screen's.
const std::vector<DeviceType> TipDevices = {
    DeviceType::Unknown, DeviceType::Unknown, DeviceType::Unknown,  DeviceType::Unknown,
    DeviceType::Console, DeviceType::Desktop, DeviceType::Handheld,
};
}  // namespace

// Keeps the tips in their given order. DeviceType::Unknown in the device list means the tip suits
// everyone; as the device asked for, it matches just those general tips.
std::vector<std::string> TipsForDevice(const std::vector<std::string>& tips,
                                       const std::vector<DeviceType>& tipDevices,
                                       DeviceType device) {
    std::vector<std::string> out;
    for (size_t i = 0; i < tips.size(); ++i) {
        // A device list shorter than the tips is allowed: the tips past its end count as general.
        const DeviceType only = i < tipDevices.size() ? tipDevices[i] : DeviceType::Unknown;
        // With the seven tips below, Desktop gets the first four and the sixth, five in all;
        // Console gets the fifth in place of the sixth.
        if (only == DeviceType::Unknown || only == device) out.push_back(tips[i]);
    }
    return out;
}

// The hint is called what the hint button calls it: "ХОДЫ" and "HAREKET".
HouseTexts HouseTextsFor(TextSet set) {
    // Every language must keep seven tips, with the general ones at indexes 0 to 3 and the remote,
    // keyboard and touch tips at 4, 5 and 6. Moving one without changing TipDevices would show it
    // on the wrong device.
    switch (set) {
        case TextSet::Russian:
            return {"СУДОКУ",
                    "СУДОКУ · новая головоломка всегда ждёт",
                    {
                        "Совет: число, которое подходит только одной клетке строки, столбца "
                        "или квадрата, стоит именно там.",
                        "Совет: включите метки, чтобы записать числа, которые клетка ещё может "
                        "принять.",
                        "Совет: с очисткой меток поставленное число само исчезает из соседних "
                        "меток.",
                        "Совет: ход ставит в выбранную клетку её число; решённые головоломки "
                        "приносят новые ходы.",
                        "Совет: на телевизоре выбирайте кнопками пульта и нажимайте OK.",
                        "Совет: на клавиатуре цифры ставят числа в выбранную клетку.",
                        "Совет: коснитесь клетки, затем кнопки с числом, чтобы поставить его.",
                    },
                    TipDevices};
        case TextSet::Turkish:
            return {"SUDOKU",
                    "SUDOKU · yeni bir bulmaca her zaman bekliyor",
                    {
                        "İpucu: bir satır, sütun veya kutuda tek bir hücreye uyan sayı oraya "
                        "aittir.",
                        "İpucu: bir hücrenin hâlâ alabileceği sayıları yazmak için notları açın.",
                        "İpucu: etiket temizleme açıkken yerleştirilen sayı yakındaki "
                        "notlardan kendiliğinden silinir.",
                        "İpucu: bir hareket seçili hücreye doğru sayıyı yazar; çözülen "
                        "bulmacalar yeni hareket kazandırır.",
                        "İpucu: televizyonda yön tuşlarıyla gezinin ve seçmek için OK'e basın.",
                        "İpucu: klavyede rakam tuşları seçili hücreye sayı yazar.",
                        "İpucu: bir hücreye, sonra bir sayı tuşuna dokunarak sayıyı yerleştirin.",
                    },
                    TipDevices};
        // Leaves the switch for the return below, which also serves a value that matches no case,
        // so the function has a result on every path.
        case TextSet::English:
            break;
    }
    return {"SUDOKU",
            "SUDOKU · a new puzzle is always waiting",
            {
                "Tip: a number that fits only one cell of a row, column or box belongs there.",
                "Tip: turn notes on to pencil in the numbers a cell may still take.",
                "Tip: with the notes setting on, a placed number clears itself from nearby "
                "notes.",
                "Tip: a hint fills the selected cell with its number; finished puzzles earn "
                "more.",
                "Tip: on a TV, move with the direction pad and press OK to choose.",
                "Tip: on a keyboard, the digit keys enter numbers in the selected cell.",
                "Tip: tap a cell, then a number key to place that number.",
            },
            TipDevices};
}

}  // namespace Fenwold::Sudoku
