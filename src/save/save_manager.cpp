#include "save/save_manager.h"

#include <algorithm>
#include <exception>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "save/json_writer.h"

namespace Fenwold {
namespace {

// The text of the exception being handled; only for use inside a catch block.
std::string CurrentError() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

bool SaveKeyWentDown(const Input& input) {
    return input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Keypad5) ||
           input.GetKeyDown(KeyCode::Mouse0);
}

}  // namespace

void SaveManager::Register(ISaveable& saveable) {
    if (std::find(saveables.begin(), saveables.end(), &saveable) != saveables.end()) {
        Log::Warning("[SaveManager] The ISaveable " + saveable.SaveId() +
                     " has already been registed");
        return;
    }
    saveables.push_back(&saveable);
}

bool SaveManager::Unregister(ISaveable& saveable) {
    Save(saveable);
    auto it = std::find(saveables.begin(), saveables.end(), &saveable);
    if (it == saveables.end()) return false;
    saveables.erase(it);
    return true;
}

void SaveManager::Save() {
    if (Store()) {
        std::vector<StoredEntry> batch;
        // A copy: a component's Save may register or unregister others.
        for (ISaveable* saveable : std::vector<ISaveable*>(saveables))
            if (auto entry = RecordText(*saveable)) batch.push_back(std::move(*entry));
        Write(batch);
    }
    SetSaveNextTime();
}

void SaveManager::Save(ISaveable& saveable) {
    if (!Store()) return;
    if (auto entry = RecordText(saveable)) Write({std::move(*entry)});
}

std::optional<StoredEntry> SaveManager::RecordText(ISaveable& saveable) {
    std::string saveId;
    try {
        saveId = saveable.SaveId();
        if (!saveable.ShouldSave()) return std::nullopt;
        return StoredEntry{saveId, ConvertToJsonString(saveable.Save())};
    } catch (...) {
        Log::Error("An exception occured while saving " + saveId);
        Log::Error(CurrentError());
        return std::nullopt;
    }
}

void SaveManager::Write(const std::vector<StoredEntry>& entries) {
    PreferenceStore* store = Store();
    if (!store || entries.empty()) return;
    try {
        store->SetMany(entries);
    } catch (...) {
        if (!writesFailing)
            Log::Error(
                "[SaveManager] The save could not be stored, the earlier stored texts stay: " +
                CurrentError());
        writesFailing = true;
        return;
    }
    if (writesFailing) Log::Info("[SaveManager] Saving works again");
    writesFailing = false;
}

PreferenceStore* SaveManager::Store() {
    PreferenceStore* store = storeFailed ? nullptr : GetScene().Service<PreferenceStore>();
    if (!store && !storeFailed) GiveUpStore("There is no preference store");
    return store;
}

void SaveManager::GiveUpStore(const std::string& reason) {
    if (saidNoSaving) return;
    saidNoSaving = true;
    Log::Error("[SaveManager] " + reason + "; the game runs without saving");
}

SaveNode SaveManager::LoadSave(const ISaveable& saveable) { return LoadSave(saveable.SaveId()); }

SaveNode SaveManager::LoadSave(const std::string& saveId) { return LoadStored(saveId).record; }

SaveManager::StoredRecord SaveManager::LoadStored(const std::string& saveId) {
    PreferenceStore* store = Store();
    if (!store) return {};
    std::optional<std::string> text;
    try {
        text = store->Get(saveId);
    } catch (...) {
        // Saving now could replace a record that is still there but unreadable.
        storeFailed = true;
        GiveUpStore("Reading the stored text of " + saveId + " failed: " + CurrentError());
        return {};
    }
    if (!text) return {};
    if (text->empty()) {
        // The writer never writes an empty text, so one under a key is damage.
        SetAside(saveId, *text, "the text is empty");
        return {};
    }
    std::string error;
    std::optional<SaveNode> parsed = ParseSaveText(*text, &error, saveId);
    if (!parsed) {
        SetAside(saveId, *text, error);
        return {};
    }
    return {*parsed, std::move(*text)};
}

void SaveManager::SetAside(const std::string& saveId, const std::string& text,
                           std::string_view reason) {
    PreferenceStore* store = Store();
    std::string failure;
    if (store) {
        try {
            store->KeepDamaged(saveId, text, GetScene().Clock().NowUtc());
        } catch (...) {
            failure = CurrentError();
        }
    }
    const bool kept = store && failure.empty();
    Log::Error("[SaveManager] The stored text of " + saveId + " is damaged (" +
               std::string(reason) + "); " + (kept ? "it is kept aside and " : "") + saveId +
               " starts from its initial values");
    if (!failure.empty()) {
        // The next save would replace the only copy.
        storeFailed = true;
        GiveUpStore("The damaged text of " + saveId + " could not be kept aside: " + failure);
    }
}

void SaveManager::InitSave(ISaveable& saveable, const LoadFunction& load) {
    SaveManager* manager = Instance();
    StoredRecord stored;
    if (manager) {
        manager->Register(saveable);
        stored = manager->LoadStored(saveable.SaveId());
    }
    const bool exists = !stored.record.IsNone();
    try {
        load(exists, stored.record);
        return;
    } catch (...) {
        const std::string error = CurrentError();
        if (!exists) {
            Log::Error("[SaveManager] Starting " + saveable.SaveId() + " failed: " + error);
            return;
        }
        manager->SetAside(saveable.SaveId(), stored.text, "loading it failed: " + error);
    }
    try {
        load(false, SaveNode());
    } catch (...) {
        Log::Error("[SaveManager] Starting " + saveable.SaveId() + " failed: " + CurrentError());
    }
}

void SaveManager::SetSaveNextTime() {
    if (saveInterval <= 0) return;
    nextSaveTime = GetScene().Clock().NowUtc() + std::chrono::duration_cast<UtcTime::duration>(
                                                     std::chrono::duration<double>(saveInterval));
}

void SaveManager::OnStart() { SetSaveNextTime(); }

void SaveManager::OnFrame() {
    if (saveInterval > 0 && GetScene().Clock().NowUtc() >= nextSaveTime) Save();
    if (SaveKeyWentDown(GetScene().GetInput())) Save();
}

void SaveManager::OnPauseChanged(bool paused) {
    if (paused) Save();
}

void SaveManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    Save();
}

}  // namespace Fenwold
