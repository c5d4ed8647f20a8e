#pragma once
// Mutes the whole audio output (pause and master volume, not single players) while the
// application is paused or out of focus, and restores it when it comes back. A glue
// component of the scene, outside the framework's namespace.

#include "engine/component.h"

class SoundOffOn final : public Fenwold::Component {
public:
    // true: the output pauses at volume 0; false: it plays on at volume 1, whatever the
    // volume was before. Nothing happens when the scene has no audio output.
    void Silence(bool silence);

protected:
    void OnFocusChanged(bool hasFocus) override { Silence(!hasFocus); }
    void OnPauseChanged(bool paused) override { Silence(paused); }
};
