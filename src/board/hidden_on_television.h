#pragma once
// Keeps its element's text and shape undrawn while the display is a television, for the
// small extras whose text a television's larger floor would not fit.

#include "engine/component.h"

namespace Fenwold::Sudoku {

class HiddenOnTelevision final : public Component {
protected:
    void OnStart() override { Apply(); }
    void OnFrame() override { Apply(); }

private:
    void Apply();
};

}  // namespace Fenwold::Sudoku
