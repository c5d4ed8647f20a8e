/*
 * Moves component records between the running game and the preference store. On the way in,
 * InitSave registers a component, reads and parses its stored text, and passes the record to its
 * load callback. On the way out, Save turns the components into texts through RecordText and gives
 * them to Write as one batch. savedChanges ties the two together: it holds the change counts that
 * the frame-end hook compares to find unsaved work. Failures are of two kinds: writesFailing means
 * wait and try again, while storeFailed is not cleared once set and makes Store return null from
 * then on.
 */
#include "save/save_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "save/json_writer.h"

namespace Fenwold {
namespace {

// The text of the exception being handled; only for use inside a catch block.
std::string CurrentError() {
    // Rethrowing is how the type of the current exception is found again. With no exception being
    // handled, the bare throw would end the program.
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

// Keeps a plain pointer and does not own the component, which must therefore be unregistered
// before it is destroyed. Recording the current count means that registering alone does not cause
// a save; a second registration changes nothing.
void SaveManager::Register(ISaveable& saveable) {
    if (std::find(saveables.begin(), saveables.end(), &saveable) != saveables.end()) {
        Log::Warning("[SaveManager] The ISaveable " + saveable.SaveId() +
                     " has already been registed");
        return;
    }
    saveables.push_back(&saveable);
    savedChanges[&saveable] = saveable.ChangeCount();
}

bool SaveManager::Unregister(ISaveable& saveable) {
    // Comes before the lookup, so the last state is written while the component can still be asked
    // for it, and a component that was not registered is written too.
    Save(saveable);
    auto it = std::find(saveables.begin(), saveables.end(), &saveable);
    if (it == saveables.end()) return false;
    saveables.erase(it);
    savedChanges.erase(&saveable);
    return true;
}

void SaveManager::Save() {
    if (Store()) {
        std::vector<StoredEntry> batch;
        std::vector<std::pair<const ISaveable*, std::uint64_t>> changes;
        // A copy: a component's Save may register or unregister others.
        for (ISaveable* saveable : std::vector<ISaveable*>(saveables)) {
            // The count is read before the record is made. If making it raises the count from 4 to
            // 5, 4 is noted as saved and the frame end sees a difference, so the later change is
            // not lost.
            changes.emplace_back(saveable, saveable->ChangeCount());
            if (auto entry = RecordText(*saveable)) batch.push_back(std::move(*entry));
        }
        // A record that cannot be written counts as saved too: retrying it every frame would
        // only repeat its error.
        if (Write(batch))
            for (const auto& [saveable, count] : changes)
                if (auto it = savedChanges.find(saveable); it != savedChanges.end())
                    it->second = count;
    }
    // Runs whether or not the write succeeded, so the timer waits a full interval after any
    // attempt.
    SetSaveNextTime();
}

// Leaves savedChanges alone, so a registered component with a new count is written again at the
// end of the frame.
void SaveManager::Save(ISaveable& saveable) {
    if (!Store()) return;
    if (auto entry = RecordText(saveable)) Write({std::move(*entry)});
}

std::optional<StoredEntry> SaveManager::RecordText(ISaveable& saveable) {
    // Declared outside the try so that the handler can name the component; it is still empty when
    // SaveId itself threw.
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

bool SaveManager::Write(const std::vector<StoredEntry>& entries) {
    PreferenceStore* store = Store();
    if (!store) return false;
    // Nothing to write counts as success, which lets Save mark the counts as saved when every
    // record was skipped or failed.
    if (entries.empty()) return true;
    if (const Outcome<void> stored = store->SetMany(entries); !stored) {
        // Only the first refusal in a row is logged, but each one moves retryAt forward.
        if (!writesFailing)
            Log::Error(
                "[SaveManager] The save could not be stored, the earlier stored texts stay: " +
                stored.Reason());
        writesFailing = true;
        retryAt = GetScene().Clock().NowUtc() + RetryAfter;
        return false;
    }
    if (writesFailing) Log::Info("[SaveManager] Saving works again");
    writesFailing = false;
    return true;
}

// Looks the service up on every call, so a store registered later is picked up; a missing store
// does not set storeFailed.
PreferenceStore* SaveManager::Store() {
    PreferenceStore* store = storeFailed ? nullptr : GetScene().Service<PreferenceStore>();
    if (!store && !storeFailed) GiveUpStore("There is no preference store");
    return store;
}

// Only logs, and only once for all reasons together. Callers that must stop later writes set
// storeFailed themselves.
void SaveManager::GiveUpStore(const std::string& reason) {
    if (saidNoSaving) return;
    saidNoSaving = true;
    Log::Error("[SaveManager] " + reason + "; the game runs without saving");
}

SaveNode SaveManager::LoadSave(const ISaveable& saveable) { return LoadSave(saveable.SaveId()); }

SaveNode SaveManager::LoadSave(const std::string& saveId) { return LoadStored(saveId).record; }

// An absent text is a normal first start and gives an empty result quietly. An empty or unparsable
// text gives the same result, but goes through SetAside first.
SaveManager::StoredRecord SaveManager::LoadStored(const std::string& saveId) {
    PreferenceStore* store = Store();
    if (!store) return {};
    Outcome<std::optional<std::string>> read = store->Get(saveId);
    if (!read) {
        // Saving now could replace a record that is still there but unreadable.
        storeFailed = true;
        GiveUpStore("Reading the stored text of " + saveId + " failed: " + read.Reason());
        return {};
    }
    std::optional<std::string>& text = *read;
    if (!text) return {};
    if (text->empty()) {
        // The writer never writes an empty text, so one under a key is damage.
        SetAside(saveId, *text, "the text is empty");
        return {};
    }
    Outcome<SaveNode> parsed = ParseSaveText(*text, saveId);
    if (!parsed) {
        SetAside(saveId, *text, parsed.Reason());
        return {};
    }
    // The original text travels with the record because LoadInto may still have to set it aside if
    // the component rejects it.
    return {*parsed, std::move(*text)};
}

void SaveManager::SetAside(const std::string& saveId, const std::string& text,
                           const std::string& reason, const std::string& kept) {
    PreferenceStore* store = Store();
    std::string failure;
    if (store)
        if (const Outcome<void> keeping =
                store->KeepDamaged(saveId, text, GetScene().Clock().NowUtc(), reason);
            !keeping)
            failure = keeping.Reason();
    // Without a store there is no failure reason either, so the store itself must be tested before
    // the log claims that the text was kept.
    const bool setAside = store && failure.empty();
    // The stored text stays under its key until the next save replaces it.
    const std::string what = kept.empty()
                                 ? saveId + " starts from its initial values"
                                 : saveId + " keeps what it read before the fault (" + kept +
                                       ") and starts the rest from its initial values";
    Log::Error("[SaveManager] The stored text of " + saveId + " is damaged (" + reason + "); " +
               (setAside ? "the whole text is kept aside, and " : "") + what);
    if (!failure.empty()) {
        // The next save would replace the only copy.
        storeFailed = true;
        GiveUpStore("The damaged text of " + saveId + " could not be kept aside: " + failure);
    }
}

// Works without a manager too: the record is then empty and the component starts afresh.
void SaveManager::InitSave(ISaveable& saveable, const LoadFunction& load) {
    SaveManager* manager = Instance();
    StoredRecord stored;
    if (manager) {
        manager->Register(saveable);
        stored = manager->LoadStored(saveable.SaveId());
    }
    LoadInto(manager, saveable, stored, load);
    // What was just loaded is what is stored: nothing to save until it changes.
    if (manager && manager->savedChanges.contains(&saveable))
        manager->savedChanges[&saveable] = saveable.ChangeCount();
}

void SaveManager::LoadInto(SaveManager* manager, ISaveable& saveable, const StoredRecord& stored,
                           const LoadFunction& load) {
    const bool exists = !stored.record.IsNone();
    try {
        load(exists, stored.record);
        return;
    } catch (...) {
        const std::string error = CurrentError();
        // A start without a record is not repeated, since the second attempt would be the same
        // call. This return also covers a null manager, which always comes with an empty record,
        // so the code below can use the pointer.
        if (!exists) {
            Log::Error("[SaveManager] Starting " + saveable.SaveId() + " failed: " + error);
            return;
        }
        try {
            load(false, SaveNode());
        } catch (...) {
            Log::Error("[SaveManager] Starting " + saveable.SaveId() +
                       " failed: " + CurrentError());
        }
        // Runs after the fresh start, even if that failed too, so KeptOfAFailedLoad is asked about
        // the state the component ended up in. The reason given is the first error.
        manager->SetAside(saveable.SaveId(), stored.text, "loading it failed: " + error,
                          saveable.KeptOfAFailedLoad());
    }
}

void SaveManager::SetSaveNextTime() {
    if (saveInterval <= 0) return;
    // The interval is converted through double seconds, so fractions count: 2.5 waits two and a
    // half seconds.
    nextSaveTime = GetScene().Clock().NowUtc() + std::chrono::duration_cast<UtcTime::duration>(
                                                     std::chrono::duration<double>(saveInterval));
}

void SaveManager::OnStart() {
    SetSaveNextTime();
    // After every component and timer of the frame, so that the frame's moves are all made.
    frameEndHook =
        GetScene().AddFrameHook(FramePhase::AfterComponents, [this] { SaveAtFrameEnd(); });
}

void SaveManager::SaveAtFrameEnd() {
    // Asks the scene directly instead of calling Store, which would log a missing store.
    if (storeFailed || !GetScene().Service<PreferenceStore>()) return;
    if (writesFailing) {
        // While writes are refused, the counts are not consulted and changes wait for retryAt: at
        // 60 frames a second, about 15 frames pass between attempts. Timed, key and pause saves do
        // not wait for it.
        if (GetScene().Clock().NowUtc() >= retryAt) Save();
    } else if (HasUnsavedChanges()) {
        Save();
    }
}

bool SaveManager::HasUnsavedChanges() const {
    for (const ISaveable* saveable : saveables) {
        const auto it = savedChanges.find(saveable);
        // Any difference counts, not only a higher number, and a component without an entry is
        // treated as unsaved.
        if (it == savedChanges.end() || it->second != saveable->ChangeCount()) return true;
    }
    return false;
}

void SaveManager::OnFrame() {
    // These saves write every registered component that wants saving, whether or not its count
    // changed.
    if (saveInterval > 0 && GetScene().Clock().NowUtc() >= nextSaveTime) Save();
    if (SaveKeyWentDown(GetScene().GetInput())) Save();
}

void SaveManager::OnPauseChanged(bool paused) {
    if (paused) Save();
}

void SaveManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    // Zero stands for no hook, and the exchange leaves it at zero so the same hook is not removed
    // twice. The last Save follows and covers the components still registered.
    if (frameEndHook) GetScene().RemoveFrameHook(std::exchange(frameEndHook, 0));
    Save();
}

}  // namespace Fenwold
