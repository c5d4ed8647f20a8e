#pragma once
// The one call the game manager makes to the advertisement manager: show a full-screen
// advertisement between games. The advertisement manager implements it; the game manager
// finds the implementation among the scene's components, so this layer never depends on the
// advertisement layer.

namespace Fenwold::Sudoku {

class InterstitialAdApi {
public:
    virtual ~InterstitialAdApi() = default;

    // True when an advertisement is being shown now; false when none could be.
    virtual bool ShowInterstitialAd() = 0;
};

}  // namespace Fenwold::Sudoku
