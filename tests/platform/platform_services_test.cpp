/*
 * Checks the code that meets the operating system and its libraries: the user's language, the
 * interface fonts, PNG and WAV files, and the audio device. Results are judged from outside where
 * possible, with SDL_ttf asked for the glyphs and libpng reading back the written picture. Files
 * go to the temporary directory. Some tests change environment variables, which belong to the
 * whole process, so these tests must not run at the same time in one process.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "engine/log.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/png_writer.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/system_language.h"
#include "platform/sdl/wav_clip.h"

namespace Fenwold {
namespace {

// Gives a path and creates nothing; the test removes the file. The process id keeps test programs
// that run side by side apart, while within one process the names must differ.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("sudoku_platform_" + std::to_string(::getpid()) + "_" + name);
}

TEST(SystemLanguage, LocalesBecomeEnglishLanguageNames) {
    // The code at the front decides, whatever region, encoding or modifier follows it, and its
    // case does not matter: KK gives Kazakh. The C locale, an empty string and a code without a
    // name all give Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "English"},        {"en_US.UTF-8", "English"},
        {"ru_RU", "Russian"},     {"tr-TR", "Turkish"},
        {"uk", "Ukrainian"},      {"be_BY", "Belarusian"},
        {"de_DE@euro", "German"}, {"KK", "Kazakh"},
        {"pt_BR", "Portuguese"},  {"C", "Unknown"},
        {"", "Unknown"},          {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(LanguageNameForLocale(locale), name) << locale;
}

// The order of a Linux desktop: LANGUAGE unless the locale is C, then LC_ALL, LC_MESSAGES, LANG.
TEST(SystemLanguage, FollowsTheDesktopsOrderOfLanguageVariables) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* language;
    };
    // LANGUAGE is a list separated by colons. In xx:de:ru the first entry has no name, so de gives
    // German; the empty entries of :tr: are passed over. LC_ALL=C outranks LANG=tr_TR, so the
    // locale is C and LANGUAGE=ru is ignored. LANGUAGE without any locale variable gives Unknown
    // too.
    const Case cases[] = {
        {{{"LC_ALL", "tr_TR.UTF-8"}, {"LANG", "C.UTF-8"}}, "Turkish"},
        {{{"LANGUAGE", "tr:en"}, {"LANG", "en_US.UTF-8"}}, "Turkish"},
        {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "Russian"},
        {{{"LC_MESSAGES", "ru_RU.UTF-8"}}, "Russian"},
        {{{"LC_ALL", "tr_TR.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "Turkish"},
        {{{"LANGUAGE", "xx:de:ru"}, {"LANG", "tr_TR.UTF-8"}}, "German"},  // first with a name
        {{{"LANGUAGE", "xx"}, {"LANG", "ru_RU.UTF-8"}}, "Russian"},       // then the locale
        {{{"LANGUAGE", ":tr:"}, {"LANG", "en_GB"}}, "Turkish"},
        // A C locale means no translation, whatever LANGUAGE lists.
        {{{"LANGUAGE", "tr"}, {"LANG", "C.UTF-8"}}, "Unknown"},
        {{{"LANGUAGE", "ru"}, {"LC_ALL", "C"}, {"LANG", "tr_TR"}}, "Unknown"},
        {{{"LANGUAGE", "ru"}}, "Unknown"},
        {{{"LC_ALL", ""}, {"LANG", "uk_UA.UTF-8"}}, "Ukrainian"},  // empty counts as unset
        {{}, "Unknown"},
    };
    for (const Case& c : cases) {
        // Looks names up in the case's map instead of the process, so the cases cannot disturb
        // each other or depend on the machine. Null stands for an unset variable, as with getenv.
        const auto locales = PreferredLocalesFromEnvironment([&](const char* name) -> const char* {
            auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        });
        // The whole environment of the case, to tell the cases apart when one fails.
        std::string shown;
        for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
        EXPECT_EQ(FirstNamed(locales), c.language) << shown;
    }
}

TEST(SystemLanguage, ReadsTheUsersLocaleThroughSdl) {
    const char* old = std::getenv("LANG");
    // Copied at once, because changing the variable can invalidate the pointer getenv gave.
    // Afterwards old just tells whether LANG was set, so that an unset variable is not put back as
    // an empty one.
    const std::string saved = old ? old : "";
    ::setenv("LANG", "tr_TR.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // LANG decides here because the variables that could outrank it were removed above.
    EXPECT_EQ(SystemLanguageFromSdl(), "Turkish");
    if (old)
        ::setenv("LANG", saved.c_str(), 1);
    else
        ::unsetenv("LANG");
}

TEST(FontFinder, FindsAFontThatRendersEveryLetterOfTheGame) {
    auto fonts = FindInterfaceFonts();
    ASSERT_TRUE(fonts) << fonts.Reason();
    // SDL_ttf must be started before a font is opened, and the fonts closed before TTF_Quit.
    ASSERT_EQ(TTF_Init(), 0);
    for (const std::string& path : {fonts->regular, fonts->bold}) {
        TTF_Font* font = TTF_OpenFont(path.c_str(), 20);
        ASSERT_NE(font, nullptr) << path;
        for (char32_t c : RequiredLetters())
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)))
                << path << " U+" << std::hex << static_cast<int>(c);
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST(PngWriter, WritesPixelsAPngReaderGetsBack) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    // Alpha is the highest byte, then red, green and blue. The half transparent white and the
    // fully transparent pixel show that alpha is written as well.
    const Uint32 colours[] = {0xffff0000, 0xff00ff00, 0xff0000ff,
                              0x80ffffff, 0xff000000, 0x00000000};
    // Rows lie pitch bytes apart, which can be more than the width needs, so the index uses pitch
    // / 4 pixels. Pixel 4 goes to row 1, column 1.
    for (int i = 0; i < 6; ++i)
        static_cast<Uint32*>(surface->pixels)[(i / 3) * surface->pitch / 4 + i % 3] = colours[i];
    const auto path = TempFile("frame.png");
    const Outcome<void> written = WritePng(path.string(), *surface);
    ASSERT_TRUE(written) << written.Reason();
    SDL_FreeSurface(surface);

    png_image image{};
    // libpng's simplified reader wants the version set before reading begins. The format is chosen
    // between the two calls, and the buffer size follows from it and from the size in the header.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.string().c_str()));
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    // The same six pixels as red, green, blue, alpha: 0x80ffffff comes back as 255, 255, 255, 128,
    // its colour not multiplied by its alpha.
    const std::vector<png_byte> expected = {255, 0,   0,   255, 0, 255, 0, 255, 0, 0, 255, 255,
                                            255, 255, 255, 128, 0, 0,   0, 255, 0, 0, 0,   0};
    EXPECT_EQ(pixels, expected);
    std::filesystem::remove(path);

    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    // The directory does not exist, so the file cannot be opened. The reason has to name the path.
    const Outcome<void> refused = WritePng("/nonexistent-dir/x.png", *small);
    EXPECT_FALSE(refused);
    SDL_FreeSurface(small);
    EXPECT_NE(refused.Reason().find("/nonexistent-dir/x.png"), std::string::npos);
}

// A minimal RIFF/WAVE file of 16-bit PCM.
void WriteWav(const std::filesystem::path& path, int rate, int channels,
              const std::vector<std::int16_t>& samples) {
    // The numbers are written as they lie in memory, which matches the little-endian WAV format on
    // a little-endian machine.
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 8 + 16 for the format chunk and 8
    // for the data chunk's header, then the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is uncompressed PCM.
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: 22050 frames of 2 channels with 2 bytes each make 88200.
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

TEST(WavClip, LoadsPcmAndRefusesBrokenFilesWithALoggedError) {
    const auto path = TempFile("beep.wav");
    // Samples alternate between the channels, so four of them make two stereo frames.
    WriteWav(path, 22050, 2, {1000, -1000, 16384, -16384});
    auto clip = LoadWavClip(path.string(), "beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->FrameCount(), 2);
    // The second frame's second channel: -16384 / 32768 = -0.5.
    EXPECT_FLOAT_EQ(clip->Sample(1, 1), -0.5f);

    // Opening for writing empties the file. The temporary stream closes at the end of the
    // statement, so the text is on disk before it is loaded.
    std::ofstream(path, std::ios::binary) << "not a sound";
    LogCapture log;
    EXPECT_EQ(LoadWavClip(path.string(), "broken"), nullptr);
    EXPECT_TRUE(log.ContainsPart("[Audio] Cannot read the sound " + path.string()));
    std::filesystem::remove(path);
}

TEST(SdlAudioDevice, WithoutADeviceWarnsOnceAndStaysClosed) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        // The output is declared first and so outlives the device that uses it. The scope ends
        // before the messages are counted, so a second one from closing would show.
        AudioOutput output;
        SdlAudioDevice device(output);
        EXPECT_FALSE(device.IsOpen());
    }
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.ContainsPart("[Audio] No audio device, the game runs silently"));
}

TEST(SdlAudioDevice, TheDummyDevicePullsTheMixAtTheRateItGives) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // One second of sound that loops, so the voice does not run out while the test waits. It is
    // attached before the device opens and starts to pull.
    auto output = std::make_shared<AudioOutput>(44100);
    auto voice = std::make_shared<AudioVoice>(
        AudioVoice{.clip = AudioClip::FromFloat("hum", 44100, 1, std::vector<float>(44100, 0.1f)),
                   .loop = true,
                   .playing = true});
    output->Attach(voice);
    {
        SdlAudioDevice device(*output);
        ASSERT_TRUE(device.IsOpen());
        // The dummy driver pulls from its own thread; wait for it to have played something.
        for (int i = 0; i < 200; ++i) {
            // The lock lasts just for this if statement and is released before the delay, leaving
            // the device's thread free to go on. The wait ends after 200 × 5 ms, about a second,
            // at the latest.
            if (auto lock = output->Lock(); voice->position > 0) break;
            SDL_Delay(5);
        }
    }
    ::unsetenv("SDL_AUDIODRIVER");
    auto lock = output->Lock();
    // A wait that ran out ends the loop silently, so the failure shows here.
    EXPECT_GT(voice->position, 0);
}

}  // namespace
}  // namespace Fenwold
