/*
 * Builds small scenes in memory, feeds one-line commands to a HeadlessDriver and checks what
 * reached the scene, what was refused and what was written out. Most tests share a fixture whose
 * components log clicks, drags, keys and destruction. Commands go in either singly through
 * RunLine, which leaves the scene alive for inspection, or as a whole script through Run, which
 * shuts the scene down at the end. The screenshot tests build their own scenes, because they need
 * a particular screen size and the presence or absence of a camera.
 */
#include "app/headless_driver.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "app/scene_dump.h"
#include "app/software_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold::Sudoku {
namespace {

// Everything a scripted frame can reach: keys, focus, pause, destruction.
class Probe final : public Component {
public:
    // Grows by one for each frame that sees Return newly pressed, so a press that lasted too long
    // would show as a count above 1.
    int framesWithReturn = 0;
    std::vector<std::string> events;
    // Points to a list outside the component, since events is gone once the probe is destroyed.
    // Null means that destruction is not recorded.
    std::vector<std::string>* destroyed = nullptr;

protected:
    void OnFrame() override {
        if (GetScene().GetInput().GetKeyDown(KeyCode::Return)) ++framesWithReturn;
    }
    void OnFocusChanged(bool f) override { events.push_back(f ? "focus" : "blur"); }
    void OnPauseChanged(bool p) override { events.push_back(p ? "pause" : "resume"); }
    void OnDestroy() override {
        if (destroyed) destroyed->push_back("destroyed");
    }
};

// Records one drag gesture. The counts of begins and ends show that the gesture was opened and
// closed exactly once.
class DragProbe final : public Component, public PointerHandler {
public:
    // Sum of the deltas, in screen pixels. Being a sum, it does not depend on how many steps the
    // driver splits the drag into.
    Vec2 moved;
    int begins = 0, ends = 0;
    int HandledKinds() const override { return static_cast<int>(PointerKind::Drag); }
    void OnBeginDrag(const PointerData&) override { ++begins; }
    void OnDrag(const PointerData& d) override { moved = moved + d.delta; }
    void OnEndDrag(const PointerData&) override { ++ends; }
};

// A 1080 × 1920 canvas on a 540 × 960 screen (half a pixel per canvas unit):
//   Front at (100, 100) 400 × 200 covers the right half of Back at (-100, 100) 400 × 200,
//   both anchored at the top centre; Hidden is a button in a group made invisible; Faded
//   is a label at half opacity inside a group at half opacity.
class DriverTest : public ::testing::Test {
protected:
    // Back is created before Front, and the overlap cases rely on Front being the upper one. The
    // driver comes last, when the scene is complete and its event system installed.
    DriverTest() {
        SceneObject& root = scene.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        probe = &root.AddComponent<Probe>();
        probe->destroyed = &destroyed;
        back = &AddButton(root, "Back", {-100, 100});
        // A numeric tag lets the tests address this object by tag as well as by name.
        back->Object().SetTag("201");
        front = &AddButton(root, "Front", {100, 100});
        SceneObject& group = CreateFilling(root, "HiddenGroup").Object();
        GroupOpacityOf(group).SetVisible(false);
        hidden = &AddButton(group, "Hidden", {0, 600});
        SceneObject& half = CreateFilling(root, "HalfGroup").Object();
        // Two nested halves multiply to 0.25, which binary floating point holds exactly, so the
        // dump test can compare without a tolerance.
        GroupOpacityOf(half).opacity = 0.5f;
        RectTransform& faded = CreateElement(half, "Faded", {0, 0}, {10, 20}, {300, 60});
        // Cyrillic and Turkish letters check that text outside ASCII comes through the dump
        // unchanged.
        faded.Object().AddComponent<Label>().text = "Ёж İğne";
        GroupOpacityOf(faded.Object()).opacity = 0.5f;
        drag = &CreateElement(root, "Handle", {0.5f, 1}, {0, -100}, {200, 200})
                    .Object()
                    .AddComponent<DragProbe>();
        drag->Object().AddComponent<Image>();
        EventSystem::Install(scene);
        driver = std::make_unique<HeadlessDriver>(scene, platform, HeadlessOptions{});
    }

    Button& AddButton(SceneObject& parent, std::string name, Vec2 at) {
        SceneObject& object = CreateElement(parent, name, {0.5f, 0}, at, {400, 200}).Object();
        object.AddComponent<Image>();
        Button& button = object.AddComponent<Button>();
        // The listener runs long after this call returns, so it keeps its own copy of the name. It
        // also holds this, so the fixture must outlive the button.
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // Runs one line and keeps its reason in error, which the next call overwrites. Compare or
    // print error before running another line.
    bool Run(const std::string& line) {
        const Outcome<void> ran = driver->RunLine(line);
        error = ran.Reason();
        return ran.HasValue();
    }

    // Outlive the scene, whose destroy hooks write here.
    std::vector<std::string> clicks;
    std::vector<std::string> destroyed;
    std::string error;
    // Members are destroyed in reverse order of declaration: the driver goes first, then the
    // platform and the scene it was built on, and last the lists above. Keep this order when
    // adding members.
    Scene scene;
    HeadlessPlatform platform{"English"};
    std::unique_ptr<HeadlessDriver> driver;
    // These pointers do not own their targets, which belong to objects in the scene. After a whole
    // script has run, the scene has been shut down, so tests then look only at clicks, destroyed
    // and the output streams.
    Probe* probe = nullptr;
    Button* back = nullptr;
    Button* front = nullptr;
    Button* hidden = nullptr;
    DragProbe* drag = nullptr;
};

// In canvas units Back spans x from 240 to 640 and Front from 440 to 840. Back's centre, x = 440,
// is exactly Front's left edge, so that case also needs the left edge to count as inside. The
// point at x = 250 lies in the strip from 240 to 440 that only Back covers.
TEST_F(DriverTest, TapsHitWhatIsOnTopAndNeverAHiddenElement) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"tap Front", {"Front"}},
        // Back's centre lies under Front, which takes the tap.
        {"tap Back", {"Front"}},
        {"tap 201", {"Front"}},
        {"tap Hidden", {}},
        // The end of a path names an object by its parents; an inactive one is still found.
        {"tap Canvas/Front", {"Front"}},
        {"tap HiddenGroup/Hidden", {}},
        // The uncovered left part of Back, in canvas units.
        {"tapat 250 200", {"Back"}},
        {"tapat 1000 1000", {}},
    };
    for (const auto& [line, expected] : cases) {
        clicks.clear();
        // A tap that reaches no button is still a successful line; only the empty click list tells
        // that nothing was hit.
        ASSERT_TRUE(Run(line)) << line << ": " << error;
        EXPECT_EQ(clicks, expected) << line;
    }
    Vec2 centre;
    // CentreOf answers in screen pixels, whereas tapat takes canvas units.
    ASSERT_TRUE(driver->CentreOf(back->Object(), centre));
    EXPECT_EQ(centre, (Vec2{220, 100}));  // canvas (440, 200) at half a pixel per unit
}

TEST_F(DriverTest, DragMovesThePointerByCanvasUnitsAndKeysLastOneFrame) {
    // The distance is given in canvas units: -300 and 40 become -150 and 20 pixels on this
    // half-scale screen.
    ASSERT_TRUE(Run("drag Handle -300 40")) << error;
    EXPECT_EQ(drag->begins, 1);
    EXPECT_EQ(drag->ends, 1);
    EXPECT_NEAR(drag->moved.x, -150, 1e-3);  // screen pixels at half a pixel per unit
    EXPECT_NEAR(drag->moved.y, 20, 1e-3);

    ASSERT_TRUE(Run("key Return")) << error;
    ASSERT_TRUE(Run("frames 3")) << error;
    // Counted over the key line and the three frames after it together, so the press must be seen
    // once and be released by the end.
    EXPECT_EQ(probe->framesWithReturn, 1);
    EXPECT_FALSE(scene.GetInput().GetKey(KeyCode::Return));
}

TEST_F(DriverTest, FramesWaitFocusPauseAndLanguage) {
    // Only the difference is compared, so frames run before this point do not matter.
    const long long before = scene.Time().FrameCount();
    ASSERT_TRUE(Run("frames 4"));
    ASSERT_TRUE(Run("wait 0.5"));
    // Half a second at 60 frames a second is 30 frames, on top of the 4 asked for. The exact count
    // holds because frames advance by a fixed step and not by the clock.
    EXPECT_EQ(scene.Time().FrameCount() - before, 4 + 30);
    EXPECT_NEAR(scene.Time().DeltaTime(), 1.0 / 60, 1e-7);
    for (const char* line : {"focus off", "focus on", "pause on", "pause off"})
        ASSERT_TRUE(Run(line));
    EXPECT_EQ(probe->events, (std::vector<std::string>{"blur", "focus", "pause", "resume"}));
    ASSERT_TRUE(Run("lang Turkish"));
    EXPECT_EQ(platform.SystemLanguage(), "Turkish");
}

// The reasons are compared word for word, so changing a message in the driver means changing it
// here. Half/Faded is refused because each part of a path must be a whole name, here HalfGroup.
// The limit for frames is 86400 seconds times 60, or 5184000, and 5184001 is the first value
// beyond it. 4097x100 has few pixels but is refused too, as the limit holds for each side and not
// for the area.
TEST_F(DriverTest, BadLinesAreRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"tap Nobody", "no object named or tagged 'Nobody'"},
        {"tap Half/Faded", "no object named or tagged 'Half/Faded'"},
        {"tap \"Front", "unterminated quote"},
        {"frames -1", "frames takes a number of frames"},
        {"frames 2x", "frames takes a number of frames"},
        {"wait soon", "wait takes seconds"},
        {"wait 1e30", "wait takes at most 86400 seconds"},
        {"wait 86400.5", "wait takes at most 86400 seconds"},
        {"tapat 1", "tapat takes X and Y in canvas units"},
        {"key Enter", "unknown key 'Enter'"},
        {"focus maybe", "focus takes on or off"},
        {"dump", "dump takes a file name or -"},
        {"dump /nonexistent-dir/d.json", "cannot write /nonexistent-dir/d.json"},
        // Bounded like wait: a day of frames, and a screen a screenshot can hold.
        {"frames 2147483647", "frames takes at most 5184000 frames (a day)"},
        {"frames 5184001", "frames takes at most 5184000 frames (a day)"},
        {"size 16384x16384", "size takes at most 4096x4096 pixels"},
        {"size 4097x100", "size takes at most 4096x4096 pixels"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_FALSE(Run(line)) << line;
        EXPECT_EQ(error, reason) << line;
    }
    // Blank lines and comments are accepted and do nothing, and zero is a valid number of frames.
    for (const char* line : {"", "   ", "# a comment", "frames 0"}) EXPECT_TRUE(Run(line)) << line;
}

TEST_F(DriverTest, RunStopsAtTheFailedLineAndShutsTheSceneDown) {
    std::istringstream script("frames 1\n\ntap Front\nfly away\ntap Front\n");
    std::ostringstream out, err;
    EXPECT_EQ(driver->Run(script, out, err), 1);
    EXPECT_EQ(err.str(), "line 4 (fly away): unknown command 'fly'\n");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front"}));
    // Shutdown happens on the failure path too, and the probe is destroyed only once.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"destroyed"}));
}

TEST_F(DriverTest, ALineWithoutEndIsReadNoFurtherThanTheLimit) {
    // As from /dev/zero: no line break ever comes.
    struct Endless : std::streambuf {
        long long given = 0;
        // Hands out the same 4096 zero bytes again and again and adds them to given. The returned
        // 0 is the first of those characters, not the end-of-file value, so the stream never ends
        // by itself.
        int_type underflow() override {
            static char zeros[4096] = {};
            given += sizeof zeros;
            setg(zeros, zeros, zeros + sizeof zeros);
            return 0;
        }
    } endless;
    std::istream script(&endless);
    std::ostringstream out, err;
    EXPECT_EQ(driver->Run(script, out, err), 1);
    EXPECT_EQ(err.str(), "line 1: longer than 65536 characters\n");
    // The limit equals 16 buffers of 4096. Twice that is allowed, which leaves room for the
    // reader's own buffering while still proving that it stops.
    EXPECT_LE(endless.given, 2 * 65536);
}

TEST_F(DriverTest, QuitEndsTheRunWithSuccessAndDumpGoesToStandardOutput) {
    // The tap after quit must not run, which the empty click list confirms.
    std::istringstream script("dump -\nquit\ntap Front\n");
    std::ostringstream out, err;
    EXPECT_EQ(driver->Run(script, out, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(destroyed.size(), 1u);
    // The whole output is parsed as one JSON value, so any other text written to this stream would
    // fail the test.
    const auto dump = nlohmann::json::parse(out.str());
    EXPECT_EQ(dump["objects"][0]["path"], "Canvas");
}

TEST_F(DriverTest, DumpShowsEffectiveOpacityInteractivityTextsAndCanvasRectangles) {
    ASSERT_TRUE(Run("frames 1"));
    const auto dump = DumpScene(scene);
    // Returns a copy of the first object with this name. A missing name is recorded as a failure
    // that names it.
    auto find = [&](const std::string& name) {
        for (const auto& o : dump["objects"])
            if (o["name"] == name) return o;
        ADD_FAILURE() << name;
        return nlohmann::ordered_json();
    };
    const auto faded = find("Faded");
    EXPECT_EQ(faded["path"], "Canvas/HalfGroup/Faded");
    EXPECT_EQ(faded["opacity"], 0.25);
    EXPECT_EQ(faded["text"], "Ёж İğne");
    EXPECT_EQ(faded["color"], nlohmann::ordered_json::parse("[0.0, 0.0, 0.0, 1.0]"));
    // The rectangle is in canvas units; in screen pixels the same label would start at 5, 10.
    EXPECT_EQ(faded["rect"], nlohmann::ordered_json::parse(
                                 R"({"x": 10.0, "y": 20.0, "width": 300.0, "height": 60.0})"));
    const auto hiddenButton = find("Hidden");
    EXPECT_EQ(hiddenButton["opacity"], 0.0);
    EXPECT_EQ(hiddenButton["interactive"], false);
    EXPECT_EQ(hiddenButton["button"], true);
    EXPECT_EQ(hiddenButton["interactable"], true);  // by itself; its group lets taps through
    EXPECT_EQ(find("Back")["tag"], "201");
    // Half the canvas width, 540, minus the offset of 100 and half the button's width, 200, gives
    // the left edge at 240.
    EXPECT_EQ(find("Back")["rect"]["x"], 240.0);

    // Selected first and deactivated afterwards, to show that the dump still reports the selection
    // of an inactive object.
    front->Select();
    front->Object().SetActive(false);
    const auto after = DumpScene(scene);
    EXPECT_EQ(after["objects"].size(), dump["objects"].size());  // inactive ones are listed too
    for (const auto& o : after["objects"])
        if (o["name"] == "Front") {
            EXPECT_EQ(o["active"], false);
            EXPECT_EQ(o["selected"], true);
        }
}

// The process id keeps test processes that run at the same time from writing to each other's
// files.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("sudoku_driver_" + std::to_string(::getpid()) + "_" + name);
}

// Width, height and the RGB of two pixels of a PNG file.
struct PngSample {
    unsigned width = 0, height = 0;
    // The whole image, three bytes per pixel, row after row without padding.
    std::vector<png_byte> pixels;
    // The pixel must lie inside the image, as nothing checks it here. For (959, 539) at width 960
    // the index is (539 * 960 + 959) * 3 = 1555197, the last pixel of 1555200 bytes.
    std::array<int, 3> At(unsigned x, unsigned y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
};

// Returns a sample of size 0 by 0 when the file cannot be opened, so a check of the width fails
// before a pixel is looked at.
PngSample ReadPng(const std::filesystem::path& path) {
    PngSample sample;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.string().c_str())) return sample;
    // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format. It also makes
    // libpng convert whatever the file holds to RGB.
    image.format = PNG_FORMAT_RGB;
    sample.pixels.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, sample.pixels.data(), 0, nullptr);
    sample.width = image.width;
    sample.height = image.height;
    return sample;
}

TEST(DriverScreenshot, AWideScreenIsDrawnToItsEdgesAndFollowsANewSize) {
    Scene scene;
    SceneObject& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    // One plain colour fills the canvas, so a bar or an undrawn edge would show up as a different
    // colour.
    CreateFilling(root, "Background").Object().AddComponent<Image>().color =
        Color::FromBytes(200, 100, 50);
    HeadlessPlatform platform("English");
    HeadlessDriver driver(scene, platform, {false, 960, 540, SoftwareCamera()});
    const auto path = TempPath("wide.png");
    ASSERT_TRUE(driver.RunLine("frames 1"));
    Outcome<void> shot = driver.RunLine("screenshot " + path.string());
    ASSERT_TRUE(shot) << shot.Reason();
    PngSample png = ReadPng(path);
    ASSERT_EQ(png.width, 960u);
    ASSERT_EQ(png.height, 540u);
    // No bars: the canvas covers the corners and the middle alike.
    for (const auto& [x, y] : {std::pair{0, 0}, {480, 270}, {959, 539}, {100, 270}})
        EXPECT_EQ(png.At(x, y), (std::array<int, 3>{200, 100, 50})) << x << "," << y;

    // The screen turns: the display and the next screenshot take the new size.
    const Outcome<void> resized = driver.RunLine("size 300x500");
    ASSERT_TRUE(resized) << resized.Reason();
    // The display has the new size as soon as the line returns, before another frame is run.
    EXPECT_EQ(scene.Service<Display>()->Size(), (Vec2{300, 500}));
    ASSERT_TRUE(driver.RunLine("frames 1"));
    // Writes to the same path again, so the file must be replaced for the new size to be read
    // back.
    shot = driver.RunLine("screenshot " + path.string());
    ASSERT_TRUE(shot) << shot.Reason();
    png = ReadPng(path);
    std::filesystem::remove(path);
    EXPECT_EQ(png.width, 300u);
    EXPECT_EQ(png.height, 500u);
    EXPECT_EQ(png.At(299, 499), (std::array<int, 3>{200, 100, 50}));
    // Most of these are malformed, but 8x8 is well formed and refused for being too small: the
    // size has a lower bound as well.
    for (const char* bad : {"size", "size 300", "size 8x8", "size 300x500x2", "size wide"})
        EXPECT_FALSE(driver.RunLine(bad)) << bad;
    EXPECT_FALSE(driver.RunLine("screenshot /nonexistent-dir/s.png"));
}

TEST(DriverScreenshot, WithoutACameraIsRefusedAndWritesNothing) {
    Scene scene;
    scene.CreateObject("Canvas").AddComponent<Canvas>();
    HeadlessPlatform platform("English");
    // The empty last option leaves the driver without a camera.
    HeadlessDriver driver(scene, platform, {false, 300, 500, {}});
    // An ordinary temporary path, so the refusal comes from the lack of a camera and not from a
    // folder that cannot be written.
    const auto path = TempPath("blind.png");
    const Outcome<void> shot = driver.RunLine("screenshot " + path.string());
    EXPECT_FALSE(shot);
    EXPECT_FALSE(shot.Reason().empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace Fenwold::Sudoku
