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

bool ImportSaves(PreferenceStore& store, std::string_view fileText, std::string& error,
                 const SavesCheck& check) {
    // The file holds one object of strings; anything deeper is not such a file.
    if (NestsDeeperThan(fileText, kMaxSaveTextDepth)) {
        error = "the file nests deeper than " + std::to_string(kMaxSaveTextDepth) + " levels";
        return false;
    }
    const auto file = nlohmann::ordered_json::parse(fileText.begin(), fileText.end(), nullptr,
                                                    /*allow_exceptions=*/false);
    if (file.is_discarded()) {
        error = "the file is not well-formed JSON";
        return false;
    }
    if (!file.is_object()) {
        error = "the file must hold one JSON object from save id to save text";
        return false;
    }
    std::vector<StoredEntry> entries;
    for (auto it = file.begin(); it != file.end(); ++it) {
        const std::string& id = it.key();
        if (id.empty()) {
            error = "a save id is empty";
            return false;
        }
        if (!it.value().is_string()) {
            error = "the save text of " + id + " is not a JSON string";
            return false;
        }
        const std::string& text = it.value().get_ref<const std::string&>();
        if (text.empty()) {
            error = "the save text of " + id + " is empty";
            return false;
        }
        std::string reason;
        if (!ParseSaveText(text, &reason)) {
            error = "the save text of " + id + " does not parse: " + reason;
            return false;
        }
        entries.emplace_back(id, text);
    }
    if (check && !check(entries, error)) return false;
    try {
        store.ReplaceAll(entries);
    } catch (const PreferenceStoreError& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace Fenwold
