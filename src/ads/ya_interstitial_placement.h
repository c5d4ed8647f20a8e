#pragma once
// What the glue component Lang3SG asks of the interstitial placement, which it finds on the
// object "YaADS". YaInterstitial implements it; Lang3SG's tests stand in for it.

namespace Fenwold::Sudoku {

class InterstitialPlacement {
public:
    virtual ~InterstitialPlacement() = default;
    // Shows the loaded advertisement; without one nothing is shown, queued or reported.
    virtual void ShowInterstitial() = 0;
};

}  // namespace Fenwold::Sudoku
