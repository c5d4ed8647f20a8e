#pragma once
// Raised while writing or reading a save text; the save manager and the managers' loaders
// catch it, so it never leaves a component.

#include <stdexcept>

namespace Fenwold {

class SaveTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Fenwold
