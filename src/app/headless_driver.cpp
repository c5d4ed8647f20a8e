/*
 * Turns script lines into input events, size changes and frames for one scene. Run reads the lines
 * and stops at the first failure; RunLine splits a line, checks its arguments, then acts, and
 * hands a fault back as a Failure with its reason. Commands aimed at a target find its pixels
 * through FindTarget and CentreOf, and Pointer feeds each event and plays a frame at once, so the
 * scene meets press, move and release separately. Frames is where the driver plays scene frames;
 * commands such as `size` or `lang` play none themselves.
 */
#include "app/headless_driver.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <thread>
#include <utility>
#include <vector>

#include "app/game_options.h"
#include "app/scene_dump.h"
#include "engine/input_file.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_walk.h"

namespace Fenwold::Sudoku {

namespace {

using Clock = std::chrono::steady_clock;

// The clock's epoch is arbitrary, so only the difference between two readings means anything.
double Now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

// The number must fill the whole text: "12" passes, while "12x", "+5", an empty word and a number
// too large for int fail. A failure may still have written value ("12x" leaves 12), so it counts
// only after true.
bool ParseInt(const std::string& text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseFloat(const std::string& text, float& value) {
    // For an empty text strtof stops where it began, which is also the end, so the test below
    // would accept it as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    // strtof also reads "inf" and "nan" and turns "1e50" into infinity; isfinite refuses all
    // three.
    return end == text.c_str() + text.size() && std::isfinite(value);
}

bool ParseSwitch(const std::string& text, bool& value) {
    if (text != "on" && text != "off") return false;
    value = text == "on";
    return true;
}

}  // namespace

// A quote groups only at the start of a word and has no escape: `tap "New Game"` gives two words,
// `a"b c"` gives `a"b` and `c"`. An empty pair of quotes gives an empty word, which still counts
// as an argument.
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        // isspace is undefined for negative values, which the bytes of UTF-8 text can be where
        // char is signed.
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

HeadlessDriver::HeadlessDriver(Scene& s, HeadlessPlatform& p, HeadlessOptions o)
    : scene(s), platform(p), options(std::move(o)), host(s) {
    // Screen size and device type are set before FinishBuild, so that whatever it starts finds
    // them in place.
    Resize(options.width, options.height);
    scene.GetInput().SetDeviceType(DeviceType::Desktop);
    scene.FinishBuild();
    // Read after the build, so the first real-time frame does not count the time the build took.
    realtimeClock = Now();
    host.Clock().Start(realtimeClock);
}

HeadlessDriver::~HeadlessDriver() = default;

void HeadlessDriver::Resize(int width, int height) {
    // Kept for Screenshot, which needs the current size rather than the one the driver started
    // with.
    options.width = width;
    options.height = height;
    host.Fit(width, height, 1);
}

// Stops early once the scene asks to quit, so fewer than count frames may run; a count of 0 runs
// none.
void HeadlessDriver::Frames(int count) {
    for (int i = 0; i < count && !scene.QuitRequested(); ++i) {
        double dt = FrameSeconds;
        if (options.realtime) {
            const double next = realtimeClock + FrameSeconds;
            // When the frame is already late the duration is negative and the sleep returns at
            // once. The clock is then read afresh instead of set to `next`, so lost time is not
            // made up by a burst of short frames.
            std::this_thread::sleep_for(std::chrono::duration<double>(next - Now()));
            realtimeClock = Now();
            dt = host.Clock().Tick(realtimeClock);
        }
        host.RunFrame(dt);
    }
}

// Pixels per canvas unit, taken from the first root canvas; with no canvas, units count as pixels.
float HeadlessDriver::CanvasScale() const {
    const auto canvases = RootCanvases(scene);
    return canvases.empty() ? 1.0f : canvases.front()->ScaleFactor();
}

SceneObject* HeadlessDriver::FindTarget(const std::string& target) const {
    if (target.find('/') != std::string::npos) {
        // The end of a path, so that objects of the same name tell apart by their parents.
        const std::string suffix = "/" + target;
        // Active objects get the first pass, and the first match in the scene's order wins. The
        // leading slash in suffix keeps whole names: "Row/On" fits "Panel/Row/On" but not
        // "Panel/BigRow/On".
        for (bool inactiveToo : {false, true}) {
            SceneObject* found = nullptr;
            scene.ForEachObject([&](SceneObject& o) {
                if (found || (!inactiveToo && !o.ActiveInHierarchy())) return;
                const std::string path = o.Path();
                if (path == target || path.ends_with(suffix)) found = &o;
            });
            if (found) return found;
        }
        return nullptr;
    }
    // Both lookups run for active objects before inactive ones count, so an active object with
    // this tag wins over an inactive one with this name.
    for (bool inactiveToo : {false, true}) {
        if (SceneObject* o = scene.FindByName(target, inactiveToo)) return o;
        if (SceneObject* o = scene.FindByTag(target, inactiveToo)) return o;
    }
    return nullptr;
}

bool HeadlessDriver::CentreOf(const SceneObject& object, Vec2& pixels) const {
    const UIFrame frame = FrameOf(object);
    if (!frame.canvas) return false;
    // The rectangle's centre goes from the object's own space to canvas units, then to pixels.
    // Without a canvas, pixels stays as it was.
    pixels = frame.toCanvas.Apply(frame.rect.Center()) * frame.canvasScale;
    return true;
}

// One event, one frame: a tap therefore takes two frames and a drag seven (press, five moves,
// release).
bool HeadlessDriver::Pointer(PointerEvent::Kind kind, Vec2 pixels) {
    FeedPointer(scene.GetInput(), {kind, pixels.x, pixels.y, 0});
    Frames(1);
    return true;
}

// The size is checked here as well as in `size`, because the constructor takes its width and
// height unchecked.
Outcome<void> HeadlessDriver::Screenshot(const std::string& path) {
    // A screen that large would take gigabytes and seconds a picture.
    if (options.width > MaxSide || options.height > MaxSide)
        return Failure{"a screenshot is at most 4096x4096 pixels"};
    if (options.camera)
        return options.camera(scene, host.CurrentViewport(), options.width, options.height, path);
    return Failure{"screenshots need the SDL front end (configure with -DSUDOKU_WINDOW=ON)"};
}

Outcome<void> HeadlessDriver::RunLine(const std::string& line) {
    std::vector<std::string> w;
    // Words are counted before they are read: each command tests w.size() first, and the || keeps
    // w[1] from being touched when it is missing.
    if (!SplitScriptLine(line, w)) return Failure{"unterminated quote"};
    if (w.empty() || w[0].starts_with("#")) return Done();
    const std::string& command = w[0];
    auto usage = [&](const char* text) { return Failure{command + " takes " + text}; };
    auto target = [&](const std::string& name) -> Outcome<Vec2> {
        SceneObject* object = FindTarget(name);
        if (!object) return Failure{"no object named or tagged '" + name + "'"};
        Vec2 centre;
        if (!CentreOf(*object, centre)) return Failure{"'" + name + "' is not on a canvas"};
        return centre;
    };

    if (command == "frames") {
        int n = 0;
        if (w.size() != 2 || !ParseInt(w[1], n) || n < 0) return usage("a number of frames");
        if (n > MaxFrames) return usage("at most 5184000 frames (a day)");
        Frames(n);
    } else if (command == "wait") {
        float seconds = 0;
        if (w.size() != 2 || !ParseFloat(w[1], seconds) || seconds < 0) return usage("seconds");
        // Bounded before the conversion to a frame count, which would overflow.
        if (seconds > MaxWaitSeconds) return usage("at most 86400 seconds");
        if (options.realtime) {
            const double until = Now() + seconds;
            while (Now() < until && !scene.QuitRequested()) Frames(1);
        } else {
            // Rounds up, so the wait is never cut short by a part of a frame: 0.02 s is 1.2 frames
            // and plays 2. The 1e-6 keeps a tiny rounding excess over a whole number from adding a
            // frame, and makes `wait 0` play none.
            Frames(static_cast<int>(std::ceil(static_cast<double>(seconds) / FrameSeconds - 1e-6)));
        }
    } else if (command == "tap") {
        if (w.size() != 2) return usage("a target");
        // Found once, before the press: the release goes to the same pixels even if the press
        // moves or hides the object.
        const Outcome<Vec2> at = target(w[1]);
        if (!at) return Failure{at.Reason()};
        Pointer(PointerEvent::Kind::Down, *at);
        Pointer(PointerEvent::Kind::Up, *at);
    } else if (command == "hover") {
        // A mouse coming to rest over the target, as a desktop player's does; "hover off"
        // takes it out of the window.
        if (w.size() != 2) return usage("a target, or off");
        if (w[1] == "off") {
            Pointer(PointerEvent::Kind::Leave, {});
        } else {
            const Outcome<Vec2> at = target(w[1]);
            if (!at) return Failure{at.Reason()};
            Pointer(PointerEvent::Kind::Hover, *at);
        }
    } else if (command == "tapat") {
        float x = 0, y = 0;
        if (w.size() != 3 || !ParseFloat(w[1], x) || !ParseFloat(w[2], y))
            return usage("X and Y in canvas units");
        // At a scale of 0.5, `tapat 540 200` lands on pixel 270, 100.
        const Vec2 at = Vec2{x, y} * CanvasScale();
        Pointer(PointerEvent::Kind::Down, at);
        Pointer(PointerEvent::Kind::Up, at);
    } else if (command == "drag") {
        float dx = 0, dy = 0;
        if (w.size() != 4 || !ParseFloat(w[2], dx) || !ParseFloat(w[3], dy))
            return usage("a target and DX DY in canvas units");
        const Outcome<Vec2> at = target(w[1]);
        if (!at) return Failure{at.Reason()};
        const Vec2 from = *at;
        // The distance is scaled like tapat's point, while `from` is in pixels already. With DX
        // 100 and a scale of 2 the moves reach 40, 80, 120, 160 and 200 pixels from the start, and
        // the release comes at the last of them.
        const Vec2 by = Vec2{dx, dy} * CanvasScale();
        constexpr int steps = 5;
        Pointer(PointerEvent::Kind::Down, from);
        for (int i = 1; i <= steps; ++i)
            Pointer(PointerEvent::Kind::Move, from + by * (static_cast<float>(i) / steps));
        Pointer(PointerEvent::Kind::Up, from + by);
    } else if (command == "key") {
        if (w.size() != 2) return usage("a key name, or names joined by +");
        // "LeftControl+Z": the keys go down together, in order, as a chord does.
        std::vector<KeyCode> chord;
        // The <= lets the part after a trailing + be looked up too, as an empty name, instead of
        // being dropped. For "LeftControl+Z" start goes 0, 12, 14, and 14 is past the length of
        // 13.
        for (size_t start = 0; start <= w[1].size();) {
            size_t end = w[1].find('+', start);
            if (end == std::string::npos) end = w[1].size();
            const std::string name = w[1].substr(start, end - start);
            const auto key = KeyFromName(name);
            if (!key) return Failure{"unknown key '" + name + "'"};
            chord.push_back(*key);
            start = end + 1;
        }
        // Pressed only after every name is known, so a misspelt chord leaves no key held down. The
        // release has no frame of its own; the next command that plays frames carries it.
        for (KeyCode key : chord) scene.GetInput().PressKey(key);
        Frames(1);
        for (KeyCode key : chord) scene.GetInput().ReleaseKey(key);
    } else if (command == "size") {
        int width = 0, height = 0;
        if (w.size() != 2 || !ParseScreenSize(w[1], width, height))
            return usage("WIDTHxHEIGHT in pixels");
        // A screenshot holds the whole screen in memory and draws every pixel of it.
        if (width > MaxSide || height > MaxSide) return usage("at most 4096x4096 pixels");
        Resize(width, height);
    } else if (command == "lang") {
        if (w.size() != 2) return usage("a language name");
        platform.SetLanguage(w[1]);
    } else if (command == "focus" || command == "pause") {
        bool on = false;
        if (w.size() != 2 || !ParseSwitch(w[1], on)) return usage("on or off");
        // As a window's: told to the scene once per change.
        if (command == "focus")
            host.SetFocus(on);
        else
            host.SetPaused(on);
    } else if (command == "quit") {
        if (w.size() != 1) return usage("nothing");
        scene.Quit();
    } else if (command == "dump") {
        if (w.size() != 2) return usage("a file name or -");
        const std::string text = DumpSceneText(scene);
        if (w[1] == "-") {
            // `out` is set only while Run is playing; when RunLine is called on its own, "dump -"
            // and echo print nothing and still succeed.
            if (out) *out << text << std::flush;
        } else {
            std::ofstream file(w[1], std::ios::binary);
            // Flushed inside the test, so a write that fails only when the buffer is emptied, as
            // on a full disk, is reported too.
            if (!(file << text) || !file.flush()) return Failure{"cannot write " + w[1]};
        }
    } else if (command == "echo") {
        // Flushed, so that a program driving the game through a pipe knows which lines ran.
        if (w.size() != 2) return usage("one word");
        if (out) *out << w[1] << std::endl;
    } else if (command == "screenshot") {
        if (w.size() != 2 || w[1] == "-") return usage("a file name");
        return Screenshot(w[1]);
    } else {
        return Failure{"unknown command '" + command + "'"};
    }
    return Done();
}

int HeadlessDriver::Run(std::istream& script, std::ostream& output, std::ostream& err) {
    out = &output;
    std::string line;
    int number = 0;
    int status = 0;
    bool tooLong = false;
    // Finished comes first, so after `quit` no further line is awaited from a pipe that is still
    // open.
    while (!Finished() && ReadBoundedLine(script, line, MaxLineLength, tooLong)) {
        ++number;
        // Scripts with CRLF line ends would otherwise carry the \r into the reason printed for a
        // failed line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (tooLong) {
            err << "line " << number << ": longer than " << MaxLineLength << " characters\n";
            status = 1;
            break;
        }
        if (const Outcome<void> ran = RunLine(line); !ran) {
            err << "line " << number << " (" << line << "): " << ran.Reason() << "\n";
            status = 1;
            break;
        }
    }
    // Reached after a failed line as well, so the scene is shut down however the script ends.
    scene.Shutdown();
    out = nullptr;
    return status;
}

}  // namespace Fenwold::Sudoku
