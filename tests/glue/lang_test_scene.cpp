/*
 * Builds the scene the Lang3SG tests share and clears the values that outlive it. The constructor
 * only wires objects to fields; nothing is started, so a test can still add its own before calling
 * Start.
 */
#include "lang_test_scene.h"

#include "all_text_fields.h"

namespace Fenwold::Sudoku::testing {

// These are static members, so they pass from one test to the next. A Mistake left at 2 would make
// the next wrong number read "3/3" at once.
void ClassWideReset::Reset() {
    Lang3SG::SumMistake = 0;
    Lang3SG::ReAD.clear();
    PuzzleBoardCell::Mistake = 0;
    PuzzleBoardCell::CeilSelected.clear();
}

LangScene::LangScene(const std::string& language, bool withPlacement) {
    platform->language = language;
    scene.SetService<Platform>(platform);
    // Going through the list keeps this scene in step with the fields the start tests check.
    for (const TextField& field : kAllTextFields)
        lang.*field.member = &AddLabel(std::string(field.name));

    lang.YADifficultyText = &AddLabel("difficulty");
    lang.YATimeText = &AddLabel("time");
    lang.HintButton = &scene.CreateObject("hint");
    lang.HintButton->AddComponent<Button>();  // shown until the start hides it
    lang.HintButtonCrazy = &scene.CreateObject("hint_ad");
    lang.HintButtonCrazy->AddComponent<Button>();
    lang.HintButtonCrazy->SetActive(false);  // hidden until the start shows it

    lang.Mistake = &scene.CreateObject("mistakes");
    counter = &AddLabel("MistakeInt", lang.Mistake);
    lang.MistakesAD = &scene.CreateObject("mistakes_panel");
    lang.MistakesAD->SetActive(false);
    lang.ContinueButton = &scene.CreateObject("continue");
    lang.TextHint = &AddLabel("hint_caption", lang.HintButtonCrazy);
    lang.TextHintTimer = &AddLabel("hint_timer", lang.HintButtonCrazy);
    lang.YAEvent = &scene.CreateObject("ya_event");

    // Otherwise placement stays null and the name is free for a test's own object.
    if (withPlacement) placement = &scene.CreateObject("YaADS").AddComponent<CountingPlacement>();
}

SceneObject& LangScene::AddLabel(const std::string& name, SceneObject* parent) {
    SceneObject& object = scene.CreateObject(name, parent);
    object.AddComponent<Label>().text = kSceneText;
    return object;
}

PuzzleBoardCell& LangScene::AddCell() {
    SceneObject& object = scene.CreateObject("cell");
    object.AddComponent<Button>();
    return object.AddComponent<PuzzleBoardCell>();
}

// The fallback differs from both an empty text and kSceneText, so a missing label is not mistaken
// for either.
std::string LangScene::TextOf(const SceneObject* object) {
    const Label* label = object ? object->GetComponent<Label>() : nullptr;
    return label ? label->text : "(no label)";
}

}  // namespace Fenwold::Sudoku::testing
