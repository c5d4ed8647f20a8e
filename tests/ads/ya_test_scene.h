#pragma once
// A scene for the placements' tests: a recording (or house) advertising service and a
// recording analytics service, the deployment settings, the hint currency on a save manager
// in memory, a real 4 × 4 board on the object "PuzzleBoard" with a blank cell selected, a
// stand-in for the glue component on "Lang3SG" and the interstitial placement on "YaADS".

#include <memory>
#include <string>

#include "ads/house_advertising_service.h"
#include "ads/recording_ad_services.h"
#include "ads/ya_interstitial.h"
#include "ads/ya_mistake_continue.h"
#include "ads/ya_settings.h"
#include "board/board_view_templates.h"
#include "board/puzzle_board.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/event_system.h"
#include "game/currency_manager.h"
#include "game/puzzle_data.h"
#include "game/puzzle_fixtures.h"
#include "save/save_manager.h"

namespace Fenwold::testing {

inline const char* const TestApiKey = "6f1c2a9e-1b7d-4c3a-9e55-0a1b2c3d4e5f";

inline YaSettings TestSettings() { return {"R-M-000001-1", "R-M-000001-2", TestApiKey}; }

// Lang3SG as the placement sees it: the pending mark and the reset.
class FakeMistakeGlue final : public Component, public YaMistakeContinue {
public:
    std::string ReAD;
    int continues = 0;
    bool ContinueAfterMistakesIfPending() override {
        if (ReAD != "mistake") return false;
        ReAD.clear();
        ++continues;
        return true;
    }
};

struct YaScene {
    Scene scene;
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    std::shared_ptr<RecordingAdvertisingService> recording =
        std::make_shared<RecordingAdvertisingService>();
    std::shared_ptr<RecordingAnalyticsService> analytics =
        std::make_shared<RecordingAnalyticsService>();
    SceneObject& canvas = scene.CreateObject("Canvas");
    Sudoku::CurrencyManager* currency = nullptr;
    Sudoku::PuzzleBoard* board = nullptr;
    Sudoku::PuzzleData puzzle{Sudoku::Testing::kFourByFour, 0, "easy"};
    FakeMistakeGlue* glue = nullptr;
    YaInterstitial* placement = nullptr;

    std::shared_ptr<HouseAdvertisingService> house;  // with a desktop build's service only

    // The advertising service the placements use: the recording one, or a desktop build's.
    enum class Service { Recording, House };
    explicit YaScene(Service service = Service::Recording) {
        scene.SetService<PreferenceStore>(store);
        if (service == Service::House) {
            house = std::make_shared<HouseAdvertisingService>(scene.Timers());
            scene.SetService<AdvertisingService>(house);
        } else {
            scene.SetService<AdvertisingService>(recording);
        }
        scene.SetService<AnalyticsService>(analytics);
        scene.SetService(std::make_shared<YaSettings>(TestSettings()));
        canvas.AddComponent<Canvas>();
        EventSystem::Install(scene);

        SceneObject& managers = scene.CreateObject("managers");
        currency = &managers.AddComponent<Sudoku::CurrencyManager>();
        currency->currencyInfos = {{"hints", 1, false, "", "", false, "", 0}};
        board = Sudoku::BuildBoardArea(canvas).board;
        glue = &scene.CreateObject("Lang3SG").AddComponent<FakeMistakeGlue>();
        SceneObject& ya = scene.CreateObject("YaADS");
        placement = &ya.AddComponent<YaInterstitial>();
        placement->Lang3S = &glue->Object();
        scene.CreateObject("saves").AddComponent<SaveManager>();
    }

    // Builds the scene and runs its first frame (the start hooks), with the board set up
    // and the blank cell (0, 1) selected.
    void Start() {
        scene.FinishBuild();
        board->Initialize();
        board->Setup(puzzle);
        board->SetCellsSelected(0, 1);
        Frame();
    }
    void Frame(float seconds = 0.1f) { scene.RunFrame(seconds); }

    int Hints() const { return currency->GetAmount("hints"); }
    Sudoku::PuzzleData::CellType SelectedCellType() const { return puzzle.GetCellType(0, 1); }
};

}  // namespace Fenwold::testing
