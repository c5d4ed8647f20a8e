/*
 * Moves whole sets of saves between a preference store and text. The two listings and the export
 * read the store and pass on its reason when a read fails. The import goes the other way: it
 * gathers and checks every entry in memory first, and its single write is the closing ReplaceAll,
 * so an earlier failure leaves the store as it was.
 */
#include "save/saves_archive.h"

#include <nlohmann/json.hpp>

#include "engine/utc_text.h"
#include "save/save_node.h"

namespace Fenwold {

Outcome<std::string> ListSaves(const PreferenceStore& store) {
    const Outcome<std::vector<StoredEntry>> entries = store.GetAll();
    if (!entries) return Failure{entries.Reason()};
    std::string listing;
    for (const auto& [id, text] : *entries) listing += id + '\t' + text + '\n';
    return listing;
}

namespace {

constexpr size_t kShownBytes = 60;

// Printable ASCII as it is, everything else (line breaks, tabs, control bytes, bytes of
// other scripts, the backslash itself) as an escape, so a line stays one line.
std::string Escaped(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        // As a signed char, a byte above 0x7f would be negative and index outside kHex. Byte 0xc3
        // becomes \xc3, from digits 12 and 3.
        const auto byte = static_cast<unsigned char>(c);
        // Doubled so that a stored backslash followed by n cannot be confused with an escaped line
        // break.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (byte >= 0x20 && byte < 0x7f)
            out += c;
        else
            out += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xf];
    }
    return out;
}

std::string Reason(const DamagedText& d) {
    return d.reason.empty() ? "(no reason was kept)" : d.reason;
}

}  // namespace

Outcome<std::string> ListDamaged(const PreferenceStore& store) {
    const Outcome<std::vector<DamagedText>> damaged = store.GetDamaged();
    if (!damaged) return Failure{damaged.Reason()};
    std::string listing;
    for (const DamagedText& d : *damaged) {
        // Cut before escaping, so the limit counts stored bytes; 60 bytes can show as up to 240
        // characters when each becomes a \x escape.
        std::string start = Escaped(std::string_view(d.text).substr(0, kShownBytes));
        if (d.text.size() > kShownBytes)
            start += "... (" + std::to_string(d.text.size()) + " bytes)";
        // The key and reason are escaped as well, so a tab inside them cannot pass for a column
        // separator.
        listing += Escaped(d.key) + '\t' + FormatUtc(d.foundAt) + '\t' + Escaped(Reason(d)) + '\t' +
                   start + '\n';
    }
    return listing;
}

Outcome<std::string> ExportSaves(const PreferenceStore& store, bool withDamaged) {
    const Outcome<std::vector<StoredEntry>> entries = store.GetAll();
    if (!entries) return Failure{entries.Reason()};
    // Made an object explicitly, so an empty store exports as {} and not as null, which
    // ImportSaves would refuse.
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    for (const auto& [id, text] : *entries) file[id] = text;
    if (withDamaged) {
        const Outcome<std::vector<DamagedText>> kept = store.GetDamaged();
        if (!kept) return Failure{kept.Reason()};
        nlohmann::ordered_json damaged = nlohmann::ordered_json::array();
        // Each braced list becomes a JSON object, because all its elements are pairs that begin
        // with a string.
        for (const DamagedText& d : *kept)
            damaged.push_back({{"save_id", d.key},
                               {"found_at", FormatUtc(d.foundAt)},
                               {"reason", Reason(d)},
                               {"text", d.text}});
        file[kDamagedTextsMember] = std::move(damaged);
    }
    // With the default handler, dump throws on bytes that are not UTF-8.
    return file.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

Outcome<void> ImportSaves(PreferenceStore& store, std::string_view fileText,
                          const SavesCheck& check) {
    // The file holds one object of strings; anything deeper is not such a file.
    if (NestsDeeperThan(fileText, kMaxSaveTextDepth))
        return Failure{"the file nests deeper than " + std::to_string(kMaxSaveTextDepth) +
                       " levels"};
    const auto file = nlohmann::ordered_json::parse(fileText.begin(), fileText.end(), nullptr,
                                                    /*allow_exceptions=*/false);
    if (file.is_discarded()) return Failure{"the file is not well-formed JSON"};
    if (!file.is_object())
        return Failure{"the file must hold one JSON object from save id to save text"};
    std::vector<StoredEntry> entries;
    for (auto it = file.begin(); it != file.end(); ++it) {
        const std::string& id = it.key();
        // Passed over only as a list; a string under this name is treated like any other save.
        if (id == kDamagedTextsMember && it.value().is_array()) continue;
        if (id.empty()) return Failure{"a save id is empty"};
        if (!it.value().is_string())
            return Failure{"the save text of " + id + " is not a JSON string"};
        const std::string& text = it.value().get_ref<const std::string&>();
        // Needs its own check, because ParseSaveText accepts the empty text as a missing node.
        if (text.empty()) return Failure{"the save text of " + id + " is empty"};
        // The parsed tree serves only as a check; what gets stored is the text itself, with its
        // spacing and number forms kept.
        if (const Outcome<SaveNode> parsed = ParseSaveText(text); !parsed)
            return Failure{"the save text of " + id + " does not parse: " + parsed.Reason()};
        entries.emplace_back(id, text);
    }
    // The default check is an empty function, which tests false and is skipped.
    if (check)
        if (Outcome<void> checked = check(entries); !checked) return checked;
    // Saves in the store that the file does not name are dropped, since the whole set is replaced.
    return store.ReplaceAll(entries);
}

}  // namespace Fenwold
