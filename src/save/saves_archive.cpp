#include "save/saves_archive.h"

#include <nlohmann/json.hpp>

#include "save/save_node.h"

namespace Fenwold {

std::string ListSaves(const PreferenceStore& store) {
    std::string listing;
    for (const auto& [id, text] : store.GetAll()) listing += id + '\t' + text + '\n';
    return listing;
}

std::string ExportSaves(const PreferenceStore& store) {
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    for (const auto& [id, text] : store.GetAll()) file[id] = text;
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
        if (id.empty()) return Failure{"a save id is empty"};
        if (!it.value().is_string())
            return Failure{"the save text of " + id + " is not a JSON string"};
        const std::string& text = it.value().get_ref<const std::string&>();
        if (text.empty()) return Failure{"the save text of " + id + " is empty"};
        std::string reason;
        if (!ParseSaveText(text, &reason))
            return Failure{"the save text of " + id + " does not parse: " + reason};
        entries.emplace_back(id, text);
    }
    if (check)
        if (Outcome<void> checked = check(entries); !checked) return checked;
    try {
        store.ReplaceAll(entries);
    } catch (const PreferenceStoreError& e) {
        return Failure{e.what()};
    }
    return Done();
}

}  // namespace Fenwold
