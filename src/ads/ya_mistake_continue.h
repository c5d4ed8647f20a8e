#pragma once
// What the interstitial placement asks of the glue component on its Lang3S object when an
// advertisement closes or cannot be shown. That component (Lang3SG, which owns the mistake
// limit and the class-wide ReAD) implements it, so this layer never includes the texts layer.

class YaMistakeContinue {
public:
    virtual ~YaMistakeContinue() = default;
    // With ReAD "mistake": clears it, then CloseMistakesAD and MistakeNull, and answers true.
    // Otherwise changes nothing and answers false (the advertisement earns a hint instead).
    virtual bool ContinueAfterMistakesIfPending() = 0;
};
