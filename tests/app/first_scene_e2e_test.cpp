// End-to-end: the real program, headless, on the first scene, driven by scripts.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 unless the program ended with an exit code of its own.
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the bytes
// exactly as written.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test writes a script, runs the program on it as a separate process and judges the result by
// exit status, captured output and the files the script asked for. Play does the running, Path
// names files for the script to write, and Object reads one object back out of a dump.
class FirstSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("sudoku_e2e_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder must exist before the program starts, because the script and the shell's
        // redirected output go straight into it.
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs `sudoku --headless` with the script; extra options before it.
    Outcome Play(const std::string& script, const std::string& options = "") {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program reads it.
        std::ofstream(folder / "script.txt") << script;
        // Paths are quoted for the shell, while options go in bare so that one string can hold
        // several, such as "--lang Russian". The data folder lies inside the test's own folder, so
        // no saved state passes between tests.
        const std::string command =
            std::string(SUDOKU_BINARY_DIR) + "/src/app/sudoku --headless --data-dir '" +
            (folder / "data").string() + "' " + options + " --script '" +
            (folder / "script.txt").string() + "' > '" + (folder / "out").string() + "' 2> '" +
            (folder / "err").string() + "'";
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not the exit code: on Linux an exit with 1 arrives as
        // 256, so the code has to be extracted.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(folder / "out"),
                ReadFile(folder / "err")};
    }

    // The dumped object with this name.
    nlohmann::json Object(const std::string& dumpFile, const std::string& name) {
        const auto dump = nlohmann::json::parse(ReadFile(folder / dumpFile));
        for (const auto& o : dump["objects"])
            if (o["name"] == name) return o;
        ADD_FAILURE() << name << " not in " << dumpFile;
        // The null value lets the caller's comparisons go on and fail normally after the failure
        // noted above.
        return {};
    }

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
};

TEST_F(FirstSceneTest, ATapOpensThePopupAndItsDimmerTakesTapsMeantForTheScreenBehind) {
    const Outcome run = Play(
        "frames 2\n"
        "tap OpenPopupButton\n"
        "wait 0.5\n"
        "dump " +
        Path("open.json") +
        "\n"
        "tap NextScreenButton\n"
        "wait 0.5\n"
        "dump " +
        Path("after.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Object("open.json", "HelloPopup")["active"], true);
    EXPECT_EQ(Object("open.json", "HelloPopup")["opacity"], 1.0);
    // The button lay under the dimmer: the tap closed the popup and the screen stayed.
    EXPECT_EQ(Object("after.json", "HelloPopup")["active"], false);
    EXPECT_EQ(Object("after.json", "HomeScreen")["opacity"], 1.0);
    EXPECT_EQ(Object("after.json", "SecondScreen")["opacity"], 0.0);
    EXPECT_TRUE(fs::exists(folder / "data" / "prefs.sqlite3"));
}

TEST_F(FirstSceneTest, TheBackKeyClosesThePopupThenQuitsFromTheHomeScreen) {
    // Escape is pressed in three situations: with the popup open, on the second screen and on the
    // home screen. The dumps after the first two show where each one led.
    const Outcome run = Play(
        "tap OpenPopupButton\n"
        "wait 0.5\n"
        "key Escape\n"
        "wait 0.5\n"
        "dump " +
        Path("closed.json") +
        "\n"
        "tap NextScreenButton\n"
        "wait 0.5\n"
        "key Escape\n"
        "wait 0.5\n"
        "dump " +
        Path("home.json") +
        "\n"
        "key Escape\n"
        "dump " +
        Path("never.json") + "\n");
    // Quitting before the end of the script still counts as success.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Object("closed.json", "HelloPopup")["active"], false);
    EXPECT_EQ(Object("closed.json", "HomeScreen")["opacity"], 1.0);
    EXPECT_EQ(Object("home.json", "HomeScreen")["opacity"], 1.0);
    EXPECT_EQ(Object("home.json", "SecondScreen")["interactive"], false);
    // The third back key quit the game on the home screen; nothing after it ran.
    EXPECT_FALSE(fs::exists(folder / "never.json"));
}

TEST_F(FirstSceneTest, DumpFollowsTransitionsAndTheLanguage) {
    const Outcome run = Play(
        "frames 1\n"
        "dump " +
            Path("russian.json") +
            "\n"
            "tap NextScreenButton\n"
            "frames 6\n"
            "dump " +
            Path("middle.json") +
            "\n"
            "wait 0.5\n"
            "lang Turkish\n"
            "frames 1\n"
            "dump -\n",
        "--lang Russian");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Object("russian.json", "Greeting")["text"], "Привет! Язык: русский");
    EXPECT_EQ(Object("russian.json", "TextTurkish")["text"],
              "YENİ OYUN · KONU SEÇ · İSTATİSTİK · MÜZİK");
    // Six frames after the tap the change of screen is still under way, so the opacity must lie
    // strictly between its two end values.
    const double fading = Object("middle.json", "HomeScreen")["opacity"];
    EXPECT_GT(fading, 0.0);
    EXPECT_LT(fading, 1.0);
    // "dump -" writes to standard output, so the captured text is saved as a file for Object to
    // read like the other dumps.
    std::ofstream(folder / "final.json") << run.out;
    EXPECT_EQ(Object("final.json", "HomeScreen")["opacity"], 0.0);
    EXPECT_EQ(Object("final.json", "SecondScreen")["opacity"], 1.0);
    EXPECT_EQ(Object("final.json", "Greeting")["text"], "Merhaba! Dil: Türkçe");
    EXPECT_EQ(Object("final.json", "SecondText")["rect"]["x"], 40.0);  // slid fully in
}

TEST_F(FirstSceneTest, ScreenshotIsThePortraitFrameAndAFailedLineIsNamed) {
    const Outcome run = Play(
        "frames 2\n"
        "screenshot " +
        Path("home.png") +
        "\n"
        "tap Nowhere\n"
        "frames 1\n");
    EXPECT_EQ(run.status, 1);
    // The whole error text is compared, so nothing else may be printed there. The tap is the
    // script's third line, and the screenshot on the second has already been written.
    EXPECT_EQ(run.err, "line 3 (tap Nowhere): no object named or tagged 'Nowhere'\n");
    png_image image{};
    // libpng's simplified reader needs the version set, and the other fields zero, before the file
    // is opened.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, Path("home.png").c_str()));
    EXPECT_EQ(image.width, 540u);
    EXPECT_EQ(image.height, 960u);
    // The format must be chosen before the buffer is sized, since PNG_IMAGE_SIZE depends on it:
    // 540 × 960 pixels at 3 bytes each make 1,555,200 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, which the index arithmetic below relies
    // on.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    // The paper background in a corner, the title's blue somewhere on its line.
    EXPECT_EQ((std::vector<int>{pixels[0], pixels[1], pixels[2]}),
              (std::vector<int>{244, 241, 234}));
    bool blue = false;
    for (unsigned x = 0; x < 540 && !blue; ++x) {
        // Walks along pixel row 130, whose first byte is at 130 × 540 × 3 = 210,600, and stops at
        // the first pixel of exactly this colour.
        const size_t i = (130u * 540u + x) * 3u;
        blue = pixels[i] == 47 && pixels[i + 1] == 93 && pixels[i + 2] == 154;
    }
    EXPECT_TRUE(blue);
}

TEST_F(FirstSceneTest, WrongOptionsAreUsageErrors) {
    const std::string binary = std::string(SUDOKU_BINARY_DIR) + "/src/app/sudoku";
    // In turn: a script without --headless, a size that is not valid, and an unknown option. Each
    // must end with status 2, apart from the 1 of a script line that fails.
    for (const char* options : {"--script x.txt", "--headless --size big", "--frobnicate"}) {
        const int raw = std::system((binary + " " + options + " > /dev/null 2>&1").c_str());
        EXPECT_EQ(WEXITSTATUS(raw), 2) << options;
    }
}

}  // namespace
