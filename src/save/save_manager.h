#pragma once
// Keeps every savable component's record in the scene's preference store: loads each one
// when it registers, and writes all of them at the save moments (the interval, Return /
// keypad 5 / mouse button 0 going down, the application being paused, its own destruction,
// and the end of every frame in which a component's ChangeCount went up, so a move is on
// disk before the next frame). A save of all records is one store transaction. A save the
// store refuses (busy, locked by another program) is tried again at the end of a later
// frame. Without a usable store (none registered, or it failed) the game runs without
// saving and says so once.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/clock.h"
#include "engine/preference_store.h"
#include "save/save_node.h"
#include "save/saveable.h"
#include "save/singleton_component.h"

namespace Fenwold {

class SaveManager : public SingletonComponent<SaveManager> {
public:
    float saveInterval = 0;  // seconds; 0 or less: no timed save
    // How long after a refused write the end of a frame tries again: a store held by
    // another program costs a frame at most its short wait, a few times a second.
    static constexpr std::chrono::milliseconds RetryAfter{250};

    // Registration, in order; the list is what Save() walks.
    void Register(ISaveable& saveable);
    bool Unregister(ISaveable& saveable);  // saves it first; true when it was registered
    const std::vector<ISaveable*>& Saveables() const { return saveables; }

    // Saving. A component whose record cannot be written keeps its earlier stored text.
    void Save();                     // every registered component, then re-arms the timer
    void Save(ISaveable& saveable);  // that one alone

    // Loading: the parsed stored record, or none when nothing usable is stored. A damaged
    // text (empty, or not JSON) is logged with its save id and set aside in the store.
    SaveNode LoadSave(const ISaveable& saveable);
    SaveNode LoadSave(const std::string& saveId);

    // What a savable manager does on creation: Register with the scene's save manager (when
    // there is one), LoadSave, then load(exists, record). When load throws, the stored text
    // is set aside as damaged and load(false, none) starts the component afresh.
    using LoadFunction = std::function<void(bool exists, const SaveNode& record)>;
    static void InitSave(ISaveable& saveable, const LoadFunction& load);

    UtcTime NextSaveTime() const { return nextSaveTime; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPauseChanged(bool paused) override;
    void OnDestroy() override;

private:
    struct StoredRecord {
        SaveNode record;   // none when nothing usable is stored
        std::string text;  // the stored text behind the record
    };
    StoredRecord LoadStored(const std::string& saveId);
    static void LoadInto(SaveManager* manager, ISaveable& saveable, const StoredRecord& stored,
                         const LoadFunction& load);
    void SetSaveNextTime();
    // The save moment at the end of every frame: a change to save, or a refused save to retry.
    void SaveAtFrameEnd();
    bool HasUnsavedChanges() const;
    // The serialised record, or none after logging why it could not be made.
    std::optional<StoredEntry> RecordText(ISaveable& saveable);
    bool Write(const std::vector<StoredEntry>& entries);  // false when the store refused it
    // The scene's store, or null when there is none or it has failed.
    PreferenceStore* Store();
    void GiveUpStore(const std::string& reason);
    // Keeps a damaged text apart in the store and says so; kept names what the component
    // still holds of it (empty: it starts from its initial values).
    void SetAside(const std::string& saveId, const std::string& text, const std::string& reason,
                  const std::string& kept = {});

    std::vector<ISaveable*> saveables;
    // Each registered component's ChangeCount when its record was last stored (or loaded).
    std::unordered_map<const ISaveable*, std::uint64_t> savedChanges;
    UtcTime nextSaveTime{};
    UtcTime retryAt{};  // a refused write is not tried again before this
    int frameEndHook = 0;
    bool storeFailed = false;    // a read or set-aside failed: saving could destroy data
    bool saidNoSaving = false;   // "runs without saving" has been logged
    bool writesFailing = false;  // the last write failed; logged once until one succeeds
};

}  // namespace Fenwold
