#pragma once
// The teaching hint: shows what can be found next and why, one rung per press. The first
// press names the technique and marks where to look (its units); the second marks the
// pattern's cells and what it proves (the candidates it removes, the digit it places); the
// third carries it out: removed candidates leave the player's notes for free, a placed digit
// is written as the paid hint writes it, and costs a hint the same way. A board holding a
// wrong number says so and shows it instead, for free. Any move, an undo or leaving the
// game screen clears the marks; they are never saved.

#include <string>

#include "board/teaching_step.h"
#include "engine/component.h"
#include "engine/ui/geometry.h"

namespace Fenwold {
class Label;
class RectTransform;
class SceneObject;
}  // namespace Fenwold

namespace Fenwold::Sudoku {

class PuzzleBoard;

class TeachingHint final : public Component {
public:
    // Set with the scene.
    PuzzleBoard* board = nullptr;
    RectTransform* cells = nullptr;     // the board's cell grid, whose rectangle the marks share
    RectTransform* marks = nullptr;     // an empty element over the cells, drawn after them
    std::string gameScreenId = "game";  // marks are cleared when another screen is current

    enum class Rung { None = 0, Where = 1, What = 2 };

    // The next rung: where, what, then carry it out (and back to none).
    void Press();
    // Takes the marks away (the next press starts again from where).
    void Clear();

    Rung CurrentRung() const { return rung; }
    const TeachingStep& Shown() const { return shown; }  // the step on show, while a rung is
    const std::string& Message() const { return message; }
    // The words' strip on the canvas (canvas units), or an empty rectangle while none shows.
    Rect WordsBounds() const;

protected:
    void OnFrame() override;

private:
    void Show();
    void Apply();
    void RebuildMarks();

    Rung rung = Rung::None;
    TeachingStep shown;
    std::string message;
    ProvenOut provenOut;              // eliminations carried out in this game
    const void* puzzle = nullptr;     // the game provenOut belongs to
    std::uint64_t shownRevision = 0;  // the board as it was when the marks were made
    int shownTheme = -1;
    int shownSelection = -1;  // the selected cell's row the words' strip was placed for
};

}  // namespace Fenwold::Sudoku
