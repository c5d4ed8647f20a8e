#pragma once
// A component whose state the save manager keeps: one record under a save id. A component
// that implements this and is not a SaveableManager must Unregister before it is destroyed.

#include <cstdint>
#include <string>

#include "save/save_record.h"

namespace Fenwold {

class ISaveable {
public:
    virtual ~ISaveable() = default;

    // Key of the stored record; unique among the savable components.
    virtual std::string SaveId() const = 0;
    // Whether the component is saved at all.
    virtual bool ShouldSave() const = 0;
    virtual void SetShouldSave(bool value) = 0;
    // The component's current state. May throw (SaveTextError or any std::exception); the
    // save manager then keeps the earlier stored text.
    virtual SaveRecord Save() = 0;
    // Goes up with every change to the record (a move, a setting, a theme, a balance): the
    // save manager saves every record at the end of a frame in which it went up, so nothing
    // the player chose waits for the next save moment. A component whose record never
    // changes after loading leaves it at 0.
    virtual std::uint64_t ChangeCount() const { return 0; }
    // What the component still holds of a record whose loading failed part-way, once its
    // fresh start has run ("the game in progress and the statistics of easy"); empty when
    // it holds nothing of it and starts from its initial values.
    virtual std::string KeptOfAFailedLoad() const { return {}; }
};

}  // namespace Fenwold
