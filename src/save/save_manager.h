#pragma once
// Keeps every savable component's record in the scene's preference store: loads each one
// when it registers, and writes all of them at the save moments (the interval, Return /
// keypad 5 / mouse button 0 going down, the application being paused, and its own
// destruction). A save of all records is one store transaction. Without a usable store
// (none registered, or it failed) the game runs without saving and says so once.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
    void SetSaveNextTime();
    // The serialised record, or none after logging why it could not be made.
    std::optional<StoredEntry> RecordText(ISaveable& saveable);
    void Write(const std::vector<StoredEntry>& entries);
    // The scene's store, or null when there is none or it has failed.
    PreferenceStore* Store();
    void GiveUpStore(const std::string& reason);
    void SetAside(const std::string& saveId, const std::string& text, std::string_view reason);

    std::vector<ISaveable*> saveables;
    UtcTime nextSaveTime{};
    bool storeFailed = false;    // a read or set-aside failed: saving could destroy data
    bool saidNoSaving = false;   // "runs without saving" has been logged
    bool writesFailing = false;  // the last write failed; logged once until one succeeds
};

}  // namespace Fenwold
