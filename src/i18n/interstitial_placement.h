#pragma once
// What Lang3SG asks of the interstitial placement, which it finds on the object "YaADS".

namespace Fenwold::Sudoku {

class InterstitialPlacement {
public:
    virtual ~InterstitialPlacement() = default;
    // Shows the loaded advertisement; without one nothing is shown, queued or reported.
    virtual void ShowInterstitial() = 0;
};

}  // namespace Fenwold::Sudoku
