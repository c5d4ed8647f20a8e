#pragma once
// A component whose state the save manager keeps: one record under a save id. A component
// that implements this and is not a SaveableManager must Unregister before it is destroyed.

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
};

}  // namespace Fenwold
