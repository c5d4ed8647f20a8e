#pragma once
// The base of every manager with a save record: a singleton component that is always
// saved, loads its record when it calls InitSave during creation and is saved one last
// time when it is destroyed.

#include <cstdint>

#include "save/save_manager.h"
#include "save/save_node.h"
#include "save/saveable.h"
#include "save/singleton_component.h"

namespace Fenwold {

template <class T>
class SaveableManager : public SingletonComponent<T>, public ISaveable {
public:
    bool ShouldSave() const override { return true; }
    void SetShouldSave(bool) override {}  // a manager is always saved

    // Restores the state from the record; exists is false and the record none when nothing
    // usable is stored. It may throw on a record of the wrong shape: the text is then set
    // aside and LoadSaveData(false, none) runs, so a manager that can fail part-way should
    // let that call undo what the failed one had loaded.
    virtual void LoadSaveData(bool exists, const SaveNode& record) = 0;

    // Call during creation handling: registers with the save manager and loads the record.
    void InitSave() {
        SaveManager::InitSave(
            *this, [this](bool exists, const SaveNode& record) { LoadSaveData(exists, record); });
    }

    std::uint64_t ChangeCount() const override { return recordChanges; }

protected:
    // Every change to what Save() writes calls this, so the change is stored at the end of
    // its frame. Loading needs no call: what was loaded is taken as stored.
    void RecordChanged() { ++recordChanges; }

    void OnDestroy() override {
        SingletonComponent<T>::OnDestroy();
        if (SaveManager::Exists()) SaveManager::Instance()->Unregister(*this);
    }

private:
    std::uint64_t recordChanges = 0;
};

}  // namespace Fenwold
