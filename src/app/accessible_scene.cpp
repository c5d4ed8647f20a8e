/*
 * Turns the game's canvas into a JSON tree of texts, buttons, grids and dialogs, and carries focus
 * and press requests back to the buttons behind it. Describe walks the visible objects in drawing
 * order and keeps only the front dialog when one is open. It then lets Announce compare the board,
 * the mistake counter and the end panels with the state stored by the previous call. The walk also
 * fills the `shown` map, where Focus and Press look up their button, so an id works only if the
 * latest Describe met it.
 */
#include "app/accessible_scene.h"

#include <algorithm>

#include "ads/house_interstitial_panel.h"
#include "board/mistake_count.h"
#include "board/puzzle_board.h"
#include "board/puzzle_board_cell.h"
#include "board/puzzle_complete_popup.h"
#include "board/toggle_slider.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_frame.h"
#include "game/game_manager.h"
#include "game/puzzle_data.h"
#include "glue/lang3sg.h"
#include "input/smart_tv.h"
#include "ui/popup.h"

namespace Fenwold::Sudoku {

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a
// screen from x 0 to 100, an object starting at x 100 is outside.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Focus and Press tell a cell from other buttons by the leading 'c', so no other kind of id may
// start with it. Row 2, column 5 gives "c2_5".
std::string CellId(int row, int col) {
    return "c" + std::to_string(row) + "_" + std::to_string(col);
}

}  // namespace

// One pass over the canvas: what a player can see, in drawing order.
struct AccessibleScene::Walk {
    AccessibleScene& owner;
    const AccessibleTexts& texts;
    const Button* focused;
    Rect screen;  // the canvas's own rectangle, in canvas units
    nlohmann::json nodes = nlohmann::json::array();
    std::vector<nlohmann::json> dialogs;  // in drawing order: the last is in front
    std::string focusId;

    // An object that fails here takes its whole subtree with it, since the callers return before
    // they reach its children. Opacity of 0.01 or less counts as hidden even while the object is
    // active.
    static bool Visible(const SceneObject& object, const UIFrame& frame, const Rect& screen) {
        if (!object.ActiveSelf() || frame.opacity <= 0.01f) return false;
        const Rect r = BoundsOf(TransformRect(frame.toCanvas, frame.rect));
        // A screen slid out sideways, or a container of no size whose children still show.
        return r.width <= 0 || r.height <= 0 || Overlaps(r, screen);
    }

    // The shown texts of the labels at and under an object, joined by spaces.
    static void TextsUnder(const SceneObject& object, const UIFrame& parent, const Rect& screen,
                           std::string& out) {
        const UIFrame frame = ChildFrame(parent, object);
        if (!Visible(object, frame, screen)) return;
        if (const Label* label = object.GetComponent<Label>(); label && label->enabled)
            if (!label->text.empty()) out += (out.empty() ? "" : " ") + label->text;
        for (size_t i = 0; i < object.ChildCount(); ++i)
            TextsUnder(object.Child(i), frame, screen, out);
    }

    // The mistakes panel, the interstitial panel and "StoreNotice" count as dialogs whenever they
    // are visible, with no popup state asked. Another object needs a Popup that is shown or on its
    // way in.
    bool IsDialog(const SceneObject& object) const {
        const GameScene& p = owner.parts;
        if (&object == p.ui.game.mistakesPanel.panel) return true;
        if (p.ads.interstitialPanel && &object == &p.ads.interstitialPanel->Object()) return true;
        if (object.Name() == "StoreNotice") return true;
        const Popup* popup = object.GetComponent<Popup>();
        return popup && (popup->GetState() == Popup::State::Shown ||
                         popup->GetState() == Popup::State::Showing);
    }

    // The order of the tests decides: "SettingsClose" gets the close text, because "Close" is
    // tried before "Settings". A name that matches nothing is read out as it stands.
    std::string IconName(const SceneObject& object) const {
        const std::string& name = object.Name();
        if (Contains(name, "Close") || name == "X" || Contains(name, "XButton")) return texts.close;
        if (Contains(name, "Back")) return texts.back;
        if (Contains(name, "Settings")) return texts.settings;
        if (Contains(name, "Stats")) return texts.statistics;
        if (Contains(name, "Theme")) return texts.theme;
        return name;
    }

    // A switch is named by the text of its row: "MusicToggle" by "MusicText" or "MusicHeader".
    static std::string SwitchName(const SceneObject& toggle) {
        // Everything from the last "Toggle" on is cut off, and a name without that word stays
        // whole. The stem itself is the answer when no matching sibling has a label.
        std::string stem = toggle.Name();
        if (const size_t at = stem.rfind("Toggle"); at != std::string::npos) stem.resize(at);
        const SceneObject* parent = toggle.Parent();
        if (!parent) return stem;
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            const SceneObject& sibling = parent->Child(i);
            if (sibling.Name() != stem + "Text" && sibling.Name() != stem + "Header") continue;
            if (const Label* label = sibling.GetComponent<Label>()) return label->text;
        }
        return stem;
    }

    void AddButton(nlohmann::json& into, const SceneObject& object, const UIFrame& frame,
                   Button& button) {
        nlohmann::json node = {{"t", "button"}, {"id", owner.IdOf(&button)}};
        const GameScene& p = owner.parts;
        if (const ToggleSlider* toggle = object.GetComponent<ToggleSlider>()) {
            node["name"] = SwitchName(object);
            node["pressed"] = toggle->IsOn();
        } else {
            std::string name;
            for (size_t i = 0; i < object.ChildCount(); ++i)
                TextsUnder(object.Child(i), frame, screen, name);
            if (const Label* own = object.GetComponent<Label>()) name = own->text + name;
            // A fixed text replaces whatever "TeachButton" shows. For the others the icon name is
            // the fallback when no text was gathered from the button or its children.
            node["name"] = object.Name() == "TeachButton" ? std::string(texts.teach)
                           : name.empty()                 ? IconName(object)
                                                          : name;
            // This button has no ToggleSlider to ask, so its pressed state comes from the board.
            if (&button == p.ui.game.notesButton && p.board.board)
                node["pressed"] = p.board.board->IsNotesOn();
        }
        if (&button == focused) focusId = node["id"];
        owner.shown[node["id"]] = &button;
        into.push_back(std::move(node));
    }

    // Numbers and notes come from the puzzle model, the selection from the board, and only the
    // marked note from the cell's view. A cell's button is registered under its cell id, not under
    // the "b" id that AddButton gives.
    void AddBoard(nlohmann::json& into, const PuzzleBoard& board) {
        const PuzzleData* model = board.ActivePuzzleData();
        if (!model) return;
        const GameManager* game = owner.parts.game;
        const bool showWrong = !game || game->ShowIncorrectNumbers();
        nlohmann::json rows = nlohmann::json::array();
        for (int r = 0; r < model->boardSize; ++r) {
            nlohmann::json row = nlohmann::json::array();
            for (int c = 0; c < model->boardSize; ++c) {
                const PuzzleBoardCell* view = board.CellAt(r, c);
                if (!view) continue;
                CellFacts facts;
                facts.row = r;
                facts.col = c;
                const auto type = model->GetCellType(r, c);
                // A blank cell gets -1 whatever number the model returns, and the negative value
                // is what lets its notes be read further down.
                facts.number = type == PuzzleData::CellType::Blank ? -1 : model->GetNumber(r, c);
                facts.clue = type == PuzzleData::CellType::Clue;
                facts.hint = type == PuzzleData::CellType::Hint;
                facts.wrong = showWrong && type == PuzzleData::CellType::Incorrect;
                facts.selected = r == board.SelectedCellRow() && c == board.SelectedCellCol();
                if (facts.number < 0) facts.notes = model->GetNotes(r, c);
                // What the board shows: the note marked while "highlight" is on.
                for (int note : facts.notes)
                    if (view->IsNoteMarked(note)) facts.markedNote = note;
                const std::string id = CellId(r, c);
                if (Button* button = view->UIButton()) {
                    owner.shown[id] = button;
                    if (button == focused) focusId = id;
                }
                row.push_back(
                    {{"id", id}, {"name", CellName(facts, texts)}, {"selected", facts.selected}});
            }
            rows.push_back(std::move(row));
        }
        into.push_back({{"t", "grid"}, {"name", texts.board}, {"rows", std::move(rows)}});
    }

    // A switch's row text is the switch's name, read once with it.
    static bool NamesASwitch(const SceneObject& object) {
        const SceneObject* parent = object.Parent();
        if (!parent) return false;
        for (const char* end : {"Text", "Header"}) {
            const std::string& name = object.Name();
            const size_t length = std::char_traits<char>::length(end);
            // The name must be longer than the ending, so an object called just "Text" names no
            // switch. "MusicText" is cut to "Music" and becomes "MusicToggle", which is then
            // looked for among the siblings.
            if (name.size() <= length || name.compare(name.size() - length, length, end) != 0)
                continue;
            const std::string toggle = name.substr(0, name.size() - length) + "Toggle";
            for (size_t i = 0; i < parent->ChildCount(); ++i)
                if (parent->Child(i).Name() == toggle &&
                    parent->Child(i).GetComponent<ToggleSlider>())
                    return true;
        }
        return false;
    }

    // A label of the top bar or the mistakes display says what its number is.
    std::string TextOf(const Label& label) const {
        const GameScreenLayout& g = owner.parts.ui.game;
        if (&label == g.timeText) return FillIn(texts.time, label.text);
        if (&label == g.difficultyText) return FillIn(texts.level, label.text);
        if (&label == g.hintCountText) return FillIn(texts.hintsLeft, label.text);
        // Joins the caption to its count, as in "Mistakes: 1/3" for a caption "Mistakes". Visit
        // leaves the caption's own label out for this reason, or it would be read twice.
        if (&label == g.mistakeCounter && g.mistakeText)
            return g.mistakeText->text + ": " + label.text;
        return label.text;
    }

    // Walks depth first and appends to `into`. A dialog, a board or a tappable button ends the
    // descent for the caller; another object adds at most one text node and lets its children add
    // to the same list.
    void Visit(const SceneObject& object, const UIFrame& parent, nlohmann::json& into) {
        const UIFrame frame = ChildFrame(parent, object);
        if (!Visible(object, frame, screen)) return;
        const GameScene& p = owner.parts;
        if (IsDialog(object)) {
            nlohmann::json content = nlohmann::json::array();
            // The children go into a list of their own, so nothing of the dialog lands among the
            // nodes of the screen behind it.
            for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), frame, content);
            std::string name;
            for (const auto& node : content)
                if (node["t"] == "text") {
                    name = node["name"];
                    break;
                }
            dialogs.push_back({{"t", "dialog"},
                               {"id", "d" + object.Name()},
                               {"name", name},
                               {"nodes", std::move(content)}});
            return;
        }
        if (const PuzzleBoard* board = object.GetComponent<PuzzleBoard>()) {
            AddBoard(into, *board);
            return;
        }
        Button* button = object.GetComponent<Button>();
        if (const auto* item = object.GetComponent<ClickableListItem>(); item && !button)
            button = item->UIButton();
        // A button that catches no taps is not offered as one; the walk goes on and treats its
        // label as plain text.
        if (button && frame.catchesTaps) {
            AddButton(into, object, frame, *button);
            return;
        }
        const Label* label = object.GetComponent<Label>();
        const auto& letters = p.ui.main.titleLetters;
        // The title has one label for each letter. The first stands for the whole word, so letters
        // "A", "B" and "C" give one node "ABC", and the next branch skips the others.
        if (label && letters[0] && label == letters[0]) {
            std::string title;
            for (const Label* letter : letters)
                if (letter) title += letter->text;
            into.push_back({{"t", "text"}, {"name", title}});
        } else if (label && label->enabled && !label->text.empty() &&
                   label != p.ui.game.mistakeText &&
                   std::find(letters.begin(), letters.end(), label) == letters.end() &&
                   !NamesASwitch(object)) {
            into.push_back({{"t", "text"}, {"name", TextOf(*label)}});
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), frame, into);
    }
};

const AccessibleTexts& AccessibleScene::Texts(const Scene& scene) const {
    const Platform* platform = scene.Service<Platform>();
    return AccessibleTextsFor(SelectTextSet(platform ? platform->SystemLanguage() : ""));
}

// try_emplace inserts only an unknown button, so a known one keeps its number from one description
// to the next. The size is read before the insertion: the first button gets "b1", the second "b2".
std::string AccessibleScene::IdOf(const Button* button) {
    const auto [at, added] = ids.try_emplace(button, static_cast<int>(ids.size()) + 1);
    return "b" + std::to_string(at->second);
}

Button* AccessibleScene::Shown(std::string_view id) const {
    const auto at = shown.find(std::string(id));
    return at == shown.end() ? nullptr : at->second;
}

// A panel without a Popup is shown as soon as it is active. With one, states other than Shown and
// Showing count as gone, even while the object is still active.
bool AccessibleScene::IsShown(const SceneObject* panel) const {
    if (!panel || !panel->ActiveInHierarchy()) return false;
    const Popup* popup = panel->GetComponent<Popup>();
    return !popup || popup->GetState() == Popup::State::Shown ||
           popup->GetState() == Popup::State::Showing;
}

nlohmann::json AccessibleScene::Describe(const Scene& scene) {
    const AccessibleTexts& texts = Texts(scene);
    const EventSystem* events = EventSystem::Of(scene);
    shown.clear();
    Walk walk{*this, texts, events ? events->Selected() : nullptr, {}, {}, {}, {}};
    for (const SceneObject* root : scene.Roots()) {
        if (!root->GetComponent<Canvas>() || root->Name() != "Canvas") continue;
        const UIFrame frame = ChildFrame(OutsideFrame(), *root);
        // Must be set before the children are visited, since Visible measures them against it.
        walk.screen = BoundsOf(TransformRect(frame.toCanvas, frame.rect));
        for (size_t i = 0; i < root->ChildCount(); ++i)
            walk.Visit(root->Child(i), frame, walk.nodes);
    }
    std::vector<std::string> say;
    // Announce stores what it compares, so a change is spoken in one description and not repeated
    // in the next.
    Announce(scene, say);
    nlohmann::json out = {{"lang", texts.pageLanguage},
                          {"title", texts.pageTitle},
                          {"focus", walk.focusId},
                          {"say", say}};
    if (walk.dialogs.empty()) {
        out["nodes"] = std::move(walk.nodes);
    } else {
        // The dialog in front is all there is until it closes.
        out["nodes"] = nlohmann::json::array({std::move(walk.dialogs.back())});
    }
    return out;
}

void AccessibleScene::Announce(const Scene& scene, std::vector<std::string>& say) {
    const AccessibleTexts& texts = Texts(scene);
    const PuzzleBoard* board = parts.board.board;
    const PuzzleData* now = board ? board->ActivePuzzleData() : nullptr;
    // Both the same puzzle and the same size are required, so a first call or a new puzzle only
    // stores a snapshot and says nothing about cells. The size check also keeps the index below
    // inside the old list: 81 entries for a board size of 9.
    const bool sameGame =
        now && now == puzzle && now->boardSize * now->boardSize == static_cast<int>(cells.size());
    std::vector<Cell> seen;
    if (now)
        for (int r = 0; r < now->boardSize; ++r)
            for (int c = 0; c < now->boardSize; ++c)
                seen.push_back({now->GetNumber(r, c), static_cast<int>(now->GetCellType(r, c)),
                                now->GetNotes(r, c)});
    const int row = board ? board->SelectedCellRow() : -1,
              col = board ? board->SelectedCellCol() : -1;
    // Only the selected cell is compared; changes in other cells are stored without a sentence.
    if (sameGame && row >= 0 && col >= 0) {
        // Matches the row-by-row order in which `seen` was filled: with a board size of 9, row 2
        // and column 5 give 2 * 9 + 5 = 23.
        const size_t at = static_cast<size_t>(row * now->boardSize + col);
        const Cell& before = cells[at];
        const Cell& after = seen[at];
        // An undo stack shorter than at the last call is taken as an undo, and the cell is read
        // out as it now stands. This has to be tested first, because the undo also changes the
        // cell and would otherwise be announced as a placement or an erasure.
        if (now->undoStack.size() < undoDepth) {
            CellFacts facts;
            facts.row = row;
            facts.col = col;
            facts.number = after.number;
            facts.clue = after.type == static_cast<int>(PuzzleData::CellType::Clue);
            facts.notes = after.number < 0 ? after.notes : std::vector<int>{};
            say.push_back(std::string(texts.undone) + " " + CellName(facts, texts));
        } else if (before != after) {
            const bool hint = after.type == static_cast<int>(PuzzleData::CellType::Hint);
            // Set apart from the note changes: a cell going from 7 to blank with one note also has
            // one note more than before, and would pass for a note added.
            const bool erasedNumber = after.number < 0 && before.number > 0;
            // The sizes alone decide: notes 2, 5 becoming 2, 5, 8 go from two to three, so one was
            // added. A change of several notes at once is neither added nor removed, and is spoken
            // only if it leaves the cell empty.
            const bool noteAdded =
                !erasedNumber && after.number < 0 && after.notes.size() == before.notes.size() + 1;
            const bool noteRemoved =
                !erasedNumber && after.number < 0 && after.notes.size() + 1 == before.notes.size();
            if (after.number > 0 && after.number != before.number) {
                say.push_back(
                    FillIn(hint ? texts.hintGiven : texts.placed, std::to_string(after.number)));
            } else if (noteAdded || noteRemoved) {
                // The one note that is in one list and not the other.
                const std::vector<int>& more = noteAdded ? after.notes : before.notes;
                const std::vector<int>& fewer = noteAdded ? before.notes : after.notes;
                for (int note : more)
                    if (std::find(fewer.begin(), fewer.end(), note) == fewer.end())
                        say.push_back(FillIn(noteAdded ? texts.noteAdded : texts.noteRemoved,
                                             std::to_string(note)));
            } else if (erasedNumber || (after.number < 0 && after.notes.empty())) {
                say.push_back(texts.erased);
            }
        }
    }
    puzzle = now;
    cells = std::move(seen);
    undoDepth = now ? now->undoStack.size() : 0;

    // The counter reads "n/3"; a count going up is a mistake.
    const Label* counter = parts.ui.game.mistakeCounter;
    const std::string count = counter ? counter->text : "";
    // The first characters are compared as digits: "1/3" to "2/3" is a mistake, while "2/3" back
    // to "0/3" is silent. An empty stored text means there is nothing to compare with yet, so the
    // first reading only sets the baseline.
    if (count != mistakes && !mistakes.empty() && count.size() > 2 && count[0] > mistakes[0] &&
        count[0] > '0')
        say.push_back(
            FillIn(texts.mistake, count.substr(0, count.find('/')), std::to_string(kMistakeLimit)));
    mistakes = count;

    const bool complete =
        parts.ui.puzzleComplete.popup && IsShown(&parts.ui.puzzleComplete.popup->Object());
    // Spoken on the change from hidden to shown only. The flag follows the popup on each call, so
    // a later showing is announced again once a call has seen the popup gone.
    if (complete && !completeShown) {
        const Label* time = parts.ui.puzzleComplete.popup->puzzleTimeText;
        say.push_back(FillIn(texts.solved, time ? time->text : ""));
    }
    completeShown = complete;
    const bool lost = IsShown(parts.ui.game.mistakesPanel.panel);
    if (lost && !lostShown) say.push_back(texts.gameOver);
    lostShown = lost;
}

// A button already selected is left alone, which keeps a cell from being pressed again. Otherwise
// the remote is asked to move its focus, and only when there is none or it declines is the button
// selected directly.
bool AccessibleScene::Focus(std::string_view id) {
    Button* button = Shown(id);
    if (!button) return false;
    const EventSystem* events = EventSystem::Of(button->GetScene());
    if (events && events->Selected() == button) return true;
    if (parts.remote && parts.remote->FocusButton(button)) return true;
    button->Select();
    if (id.front() == 'c') button->Press();  // a cell reached is a cell selected
    return true;
}

bool AccessibleScene::Press(std::string_view id) {
    Button* button = Shown(id);
    // Focus runs before the action, so the focus has been moved to the button by the time it is
    // pressed. An unknown id fails here with nothing changed.
    if (!button || !Focus(id)) return false;
    if (id.front() == 'c') return true;  // focusing a cell selected it
    // A switch is flipped through its own Toggle and always reports success; for other buttons the
    // result of the press is passed on.
    if (auto* toggle = button->GetComponent<ToggleSlider>()) {
        toggle->Toggle();
        return true;
    }
    return button->Press();
}

}  // namespace Fenwold::Sudoku
