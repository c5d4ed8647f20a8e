/*
 * Asks fontconfig for sans-serif files that can draw the whole required alphabet and returns a
 * regular and a bold path. FindInterfaceFonts owns the configuration and runs FindFont for each
 * weight; FindFont walks the candidates from best match down and takes the first that passes its
 * checks. Without a regular face the search fails, while a missing bold one falls back to the
 * regular file.
 */
#include "platform/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

namespace Fenwold {

const std::u32string& RequiredLetters() {
    static const std::u32string letters =
        U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789:.,"
        U"İıŞşĞğÜüÖöÇç"
        U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    return letters;
}

namespace {

bool CarriesEveryLetter(FcPattern* font) {
    FcCharSet* charset = nullptr;
    // The charset still belongs to the pattern, so it is not destroyed here. A font that lists
    // none is turned down.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return false;
    for (char32_t c : RequiredLetters())
        if (!FcCharSetHasChar(charset, c)) return false;
    return true;
}

// The best sans-serif file of the given weight that carries every letter, or "".
std::string FindFont(FcConfig* config, int weight) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (!pattern) return {};
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontSort expects both substitutions to have run: the first applies the configured rules
    // and aliases, the second fills in what is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    std::string path;
    for (int i = 0; sorted && i < sorted->nfont && path.empty(); ++i) {
        FcPattern* font = sorted->fonts[i];
        FcChar8* file = nullptr;
        FcBool scalable = FcFalse;
        int foundWeight = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable)
            continue;
        // The sorted list holds other weights too. When bold (200) is wanted and a face has 80,
        // they lie on different sides of demibold (180) and the face is skipped; one that states
        // no integer weight is kept.
        if (FcPatternGetInteger(font, FC_WEIGHT, 0, &foundWeight) == FcResultMatch &&
            (foundWeight >= FC_WEIGHT_DEMIBOLD) != (weight >= FC_WEIGHT_DEMIBOLD))
            continue;
        if (!CarriesEveryLetter(font)) continue;
        // Copied now, as file points into the font set destroyed below.
        path = reinterpret_cast<const char*>(file);
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace

Outcome<InterfaceFonts> FindInterfaceFonts() {
    // A configuration of our own, released after the search: the shared one that FcInit
    // makes is never freed.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return Failure{
            "fontconfig could not be initialised; install the Debian package fontconfig"};
    InterfaceFonts fonts;
    fonts.regular = FindFont(config, FC_WEIGHT_REGULAR);
    fonts.bold = fonts.regular.empty() ? "" : FindFont(config, FC_WEIGHT_BOLD);
    FcConfigDestroy(config);
    if (fonts.regular.empty())
        return Failure{
            "no font with Latin, Cyrillic and Turkish letters was found; install the Debian "
            "package fonts-dejavu-core"};
    if (fonts.bold.empty()) fonts.bold = fonts.regular;
    return fonts;
}

}  // namespace Fenwold
