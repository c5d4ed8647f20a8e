#pragma once
// Plays a built scene with no window and no audio device, one script line at a time, so
// end-to-end tests (and anyone automating the game) tap, press keys and look exactly as a
// player would. Frames are a fixed 1/60 s unless real time is asked for.
//
// Commands, one a line (blank lines and lines starting with # are skipped; an argument
// with spaces goes in double quotes):
//   frames N | wait SECONDS
//   tap TARGET | tapat X Y | drag TARGET DX DY      (TARGET: object name, tag, or the end
//   hover TARGET|off                                 of a path "Parent/Name"; canvas units)
//   key NAME | lang NAME | focus on|off | pause on|off | quit
//   size WIDTHxHEIGHT                                (the screen turns or is resized)
//   dump FILE | screenshot FILE                      (FILE "-": standard output, dump only)
//   echo TEXT                                        (TEXT and a line break on standard
//                                                    output at once: a script's progress)

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_platform.h"
#include "engine/front_end_host.h"
#include "engine/outcome.h"
#include "engine/scene.h"
#include "engine/ui/viewport.h"

namespace Fenwold::Sudoku {

// Draws the scene as the window would, at width × height pixels with the engine's screen at
// viewport, and writes the picture to a PNG file (or tells why it cannot). The desktop build's
// software renderer is one (app/software_camera.h); a program that takes no screenshots gives none
// and links no renderer.
using HeadlessCamera = std::function<Outcome<void>(const Scene& scene, const Viewport& viewport,
                                                   int width, int height, const std::string& path)>;

struct HeadlessOptions {
    bool realtime = false;
    int width = 540;  // screen pixels; wider than tall gives the landscape layout
    int height = 960;
    HeadlessCamera camera;  // for `screenshot`; none: screenshots are refused
};

class HeadlessDriver {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    // Bounds on outside input: the longest `wait` (a day of frames) and the longest line.
    static constexpr float MaxWaitSeconds = 86400;
    static constexpr size_t MaxLineLength = 65536;
    // `frames` is bounded like `wait`, and the screen (a screenshot draws every pixel of it
    // in memory) to 4096 pixels a side: a 4K television's screen fits.
    static constexpr int MaxFrames = 86400 * 60;
    static constexpr int MaxSide = 4096;

    // Registers the Display on the scene (sized for the screen) and finishes building it.
    HeadlessDriver(Scene& scene, HeadlessPlatform& platform, HeadlessOptions options);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // One script line. A reason when the command or its target is unknown, an argument is
    // bad or a file cannot be written.
    Outcome<void> RunLine(const std::string& line);
    // Every line until the end, `quit` or the scene quitting, then shuts the scene down.
    // Returns the exit status: 0, or 1 after "line N (text): reason" on err for the failed line
    // (also for a line longer than MaxLineLength, which is not read further).
    int Run(std::istream& script, std::ostream& out, std::ostream& err);
    // `quit` was run or the scene asked to quit (the back key on the home screen).
    bool Finished() const { return scene.QuitRequested(); }

    // Screen pixels of the centre of an object's rectangle, or false when it is not on a canvas.
    bool CentreOf(const SceneObject& object, Vec2& pixels) const;
    // The object a target names: by name (active ones first), then by tag; a target with a
    // "/" is the end of an object's path.
    SceneObject* FindTarget(const std::string& target) const;
    // Scene frames of the fixed (or real) step, moving the audio output on with them.
    void Frames(int count);
    // A new screen size in pixels, as when a window is resized or a device turned.
    void Resize(int width, int height);

private:
    bool Pointer(PointerEvent::Kind kind, Vec2 pixels);
    Outcome<void> Screenshot(const std::string& path);
    float CanvasScale() const;

    Scene& scene;
    HeadlessPlatform& platform;
    HeadlessOptions options;
    FrontEndHost host;            // the viewport: where the engine's screen sits in a screenshot
    std::ostream* out = nullptr;  // for "dump -"
    double realtimeClock = 0;     // seconds of the last real-time frame
};

// Splits a script line into words; double quotes group words with spaces. False for an
// unterminated quote.
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words);

}  // namespace Fenwold::Sudoku
