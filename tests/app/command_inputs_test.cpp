// Every file the command line names, answered with a clear error and exit 1 when it is a
// folder, a device that never ends or far larger than such a file: never an abort, a read
// until memory runs out, or a silent success. And nothing from a file reaches the terminal
// as a control byte.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/terminal_text.h"
#include "game_run.h"
#include "platform/desktop/sqlite_preference_store.h"

namespace Fenwold::Sudoku::Testing {
namespace {

using CommandInputs = GameRun;

TEST_F(CommandInputs, AFolderOrAnEndlessFileIsRefusedWithTheReason) {
    const std::string dir = "'" + folder.string() + "'";
    fs::create_directories(folder / "data");
    std::ofstream(folder / "big.json") << std::string(65 << 20, ' ');
    const struct {
        std::string arguments;
        std::string reason;
    } cases[] = {
        {"puzzle show " + dir, "it is a folder, not a file"},
        {"puzzle show /dev/zero", "it is larger than 1048576 bytes"},
        {"saves import " + dir + " --data-dir '" + (folder / "data").string() + "'",
         "it is a folder, not a file"},
        {"saves import /dev/zero --data-dir '" + (folder / "data").string() + "'",
         "it is larger than 67108864 bytes"},
        {"saves import '" + (folder / "big.json").string() + "' --data-dir '" +
             (folder / "data").string() + "'",
         "it is larger than 67108864 bytes"},
        {"solve " + dir, "it is a folder, not a file"},
        {"solve /dev/zero", "line 1: longer than 65536 characters"},
        {"--headless --script " + dir, "it is a folder, not a file"},
        {"--headless --data-dir '" + (folder / "game").string() + "' --script /dev/zero",
         "longer than 65536 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome run = Run(c.arguments);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
    // The refused import changed nothing.
    EXPECT_FALSE(fs::exists(folder / "data" / SqlitePreferenceStore::FileName));
}

TEST_F(CommandInputs, ASaveIdThatIsNotPlainTextIsRefusedAndNothingPrintedHoldsAControlByte) {
    const std::string data = "--data-dir '" + (folder / "data").string() + "'";
    const Outcome played = Play(StartEasyGame() + "quit\n");
    ASSERT_EQ(played.status, 0) << played.err;
    const std::string before = Run("saves show " + data).out;

    for (const std::string& id :
         {std::string("\x1b[2J"), std::string("game manager"), std::string("tab\there"),
          std::string("caf\xC3\xA9"), std::string(65, 'x')}) {
        SCOPED_TRACE(TerminalSafe(id));
        Json file = Json::object();
        file[id] = "{}";
        std::ofstream(folder / "import.json") << file.dump();
        const Outcome run = Run("saves import '" + (folder / "import.json").string() + "' " + data);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("is not plain printable text"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    }
    // A text that does not parse under such an id is named without its control bytes.
    std::ofstream(folder / "import.json") << "{\"\\u001b[2J\": \"{broken\"}";
    const Outcome broken = Run("saves import '" + (folder / "import.json").string() + "' " + data);
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("\\x1B[2J"), std::string::npos) << broken.err;
    EXPECT_EQ(broken.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(Run("saves show " + data).out, before);

    // An id stored some other way still shows escaped.
    {
        auto store = SqlitePreferenceStore::Open(folder / "data");
        ASSERT_TRUE(store) << store.Reason();
        EXPECT_TRUE((*store)->SetMany({{"\x1b]0;owned\x07", "{\"a\":\"\x9b\"}"}}));
    }
    const Outcome shown = Run("saves show " + data);
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.out.find("\\x1B]0;owned\\x07\t{\"a\":\"\\x9B\"}\n"), std::string::npos)
        << shown.out;
    EXPECT_EQ(shown.out.find('\x1b'), std::string::npos);
    EXPECT_NE(shown.out.find("game_manager\t{"), std::string::npos);  // the rest as it was
}

TEST(TerminalText, ControlBytesAndBrokenLettersAreWrittenOutAndTheRestKept) {
    const struct {
        std::string text;
        bool keepLayout;
        std::string shown;
    } cases[] = {
        {"plain {\"a\":1} \\ text", false, "plain {\"a\":1} \\ text"},
        {"\x1b[2J", false, "\\x1B[2J"},
        {"a\tb\nc\r", false, "a\\x09b\\x0Ac\\x0D"},
        {"a\tb\nc\r", true, "a\tb\nc\\x0D"},
        {"\x7f", false, "\\x7F"},
        {"caf\xC3\xA9 \xD0\xB8\xE2\x82\xAC\xF0\x9F\x98\x80", false,
         "caf\xC3\xA9 \xD0\xB8\xE2\x82\xAC\xF0\x9F\x98\x80"},  // letters of every length
        {"\xC2\x9B\x32J", false, "\\xC2\\x9B2J"},              // a C1 control in UTF-8, then "2J"
        {"\x9B\x32J", false, "\\x9B2J"},                       // a lone byte
        {"\xC3", false, "\\xC3"},                              // a letter cut short
        {"\xC0\xAF", false, "\\xC0\\xAF"},                     // an overlong form
        {"\xED\xA0\x80", false, "\\xED\\xA0\\x80"},            // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(TerminalSafe(c.text, c.keepLayout), c.shown) << c.shown;
    EXPECT_TRUE(IsPlainSaveId("game_manager"));
    EXPECT_TRUE(IsPlainSaveId(std::string(64, 'x')));
    for (const std::string& bad : {std::string(), std::string(65, 'x'), std::string("a b"),
                                   std::string("a\x1b"), std::string("\xC3\xA9")})
        EXPECT_FALSE(IsPlainSaveId(bad)) << TerminalSafe(bad);
}

}  // namespace
}  // namespace Fenwold::Sudoku::Testing
