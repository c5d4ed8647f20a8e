#pragma once
// The game's sounds: the ids the board and the game manager play, and their clips, made
// here from tones (no sound files), so every build sounds the same; each is made the first
// time it is played, so a start (or a run without sound) waits for none of them. The effects
// are short and soft, since one plays on nearly every tap; the music is a quiet pad that
// loops without a seam.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "sound/sound_manager.h"

namespace Fenwold::Sudoku {

namespace SoundIds {
inline constexpr const char* NumberPlaced = "number-placed";
inline constexpr const char* NumberIncorrect = "number-incorrect";
inline constexpr const char* Erased = "erased";
inline constexpr const char* HintPlaced = "hint-placed";
inline constexpr const char* PuzzleComplete = "puzzle-complete";
inline constexpr const char* BackgroundMusic = "bkg-music";
}  // namespace SoundIds

// Every game sound by id: the five effects and the background music loop.
std::map<std::string, std::shared_ptr<const AudioClip>> MakeGameSoundClips();

// The sound manager's configuration for the game: the effects at gentle volumes and the
// background music as Music that loops from the start.
std::vector<SoundManager::SoundInfo> GameSoundInfos();

}  // namespace Fenwold::Sudoku
