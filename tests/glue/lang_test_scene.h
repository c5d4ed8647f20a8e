#pragma once
// A small scene around Lang3SG: an object with a label for each start-time text, the
// recoloured labels, both hint buttons, the mistakes display with its counter, the panel,
// the continue button, the ad hint button's caption and countdown, and a fake platform.

#include <memory>
#include <string>

#include "ads/ya_interstitial_placement.h"
#include "board/puzzle_board_cell.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"
#include "glue/lang3sg.h"

namespace Fenwold::Sudoku::testing {

// Text the scene gives every label before the start writes its own.
inline constexpr const char* kSceneText = "scene text";

// Stands in for the interstitial placement on "YaADS": counts what it is asked.
class CountingPlacement final : public Component, public InterstitialPlacement {
public:
    int shows = 0;
    void ShowInterstitial() override { ++shows; }
};

// Resets the class-wide values every test may change.
struct ClassWideReset {
    ClassWideReset() { Reset(); }
    ~ClassWideReset() { Reset(); }
    static void Reset();
};

struct LangScene {
    ClassWideReset reset;
    Scene scene;
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    SceneObject& root = scene.CreateObject("Lang3SG");
    Lang3SG& lang = root.AddComponent<Lang3SG>();

    // Labels for every start-time text, and the rest of the objects Lang3SG refers to;
    // withPlacement: the counting stand-in on "YaADS", else no such object.
    explicit LangScene(const std::string& language = "English", bool withPlacement = true);

    // Builds the scene, which runs the start.
    void Start() { scene.FinishBuild(); }
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) scene.RunFrame(dt);
    }

    SceneObject& AddLabel(const std::string& name, SceneObject* parent = nullptr);
    // A board cell view, whose incorrect style counts mistakes.
    PuzzleBoardCell& AddCell();
    static std::string TextOf(const SceneObject* object);
    std::string CounterText() const { return TextOf(counter); }

    SceneObject* counter = nullptr;          // "MistakeInt", under the mistakes display
    CountingPlacement* placement = nullptr;  // with a placement only
};

}  // namespace Fenwold::Sudoku::testing
