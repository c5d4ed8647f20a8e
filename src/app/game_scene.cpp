#include "app/game_scene.h"

#include <limits>

#include "ads/house_interstitial_panel.h"
#include "ads/not_enough_currency_layout.h"
#include "ads/not_enough_currency_popup.h"
#include "app/ad_setup.h"
#include "app/lang3sg_setup.h"
#include "app/large_text.h"
#include "app/remote_navigation.h"
#include "app/scene_text_writer.h"
#include "app/scene_wiring.h"
#include "app/store_notice.h"
#include "board/board_theme.h"
#include "board/focus_ring.h"
#include "board/layout_kit.h"
#include "board/orientation_layout.h"
#include "board/puzzle_board.h"
#include "board/screen_theme_colors.h"
#include "debug/debug_console.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/rect_transform.h"
#include "game/currency_manager.h"
#include "game/game_manager.h"
#include "game/puzzle_folder.h"
#include "glue/exit_confirmation.h"
#include "glue/lang3sg.h"
#include "glue/remote_follows_pointer.h"
#include "glue/theme_choice_mark.h"
#include "input/desktop_shortcuts.h"
#include "input/keyboard_help_popup.h"
#include "input/remote_directions.h"
#include "input/smart_tv.h"
#include "save/save_manager.h"
#include "sound/game_sounds.h"
#include "sound/sound_manager.h"
#include "sound/sound_off_on.h"
#include "texts/runtime_texts.h"
#include "texts/scene_texts.h"
#include "texts/teaching_texts.h"
#include "ui/popup_manager.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"
#include "ui/theme_behaviour.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {

namespace {

// The board fills the game screen's board area; its number buttons go into the screen's
// number row, so the row keeps the screen's margins.
BoardArea BuildBoard(Scene& scene, const GameScreenLayout& game) {
    RectTransform& area = *game.boardArea;
    BoardArea board =
        BuildBoardArea(area.Object(), {.boardTop = 0, .boardWidth = area.sizeDelta.x});
    scene.Destroy(*board.numberButtonContainer);
    board.numberButtonContainer = &game.numberButtonContainer->Object();
    board.board->numberButtonContainer = board.numberButtonContainer;

    // The notes switch's state pill shows the notes mode in the board's two colours, so the
    // theme must not recolour it.
    board.board->noteOnOffText = game.noteOnOffText;
    SceneObject& pill = *game.noteOnOffText->Object().Parent();
    if (auto* themed = pill.GetComponent<ThemeGraphicBehaviour>()) scene.Destroy(*themed);
    board.board->noteOnOffBkgImage = pill.GetComponent<Image>();
    if (board.board->noteOnOffBkgImage) board.board->noteOnOffBkgImage->color = kNotesOffColor;
    return board;
}

std::vector<PuzzleGroupData> LoadGroups(const SceneConfig& config) {
    std::vector<PuzzleGroupData> groups;
    for (const DifficultyConfig& difficulty : config.difficulties) {
        PuzzleGroupData group;
        group.groupId = difficulty.groupId;
        group.displayName = difficulty.displayName;
        Outcome<std::vector<PuzzleFile>> files =
            LoadPuzzleFolder(config.assetsFolder / "puzzles" / difficulty.groupId);
        if (files) group.puzzleFiles = std::move(*files);
        if (group.puzzleFiles.empty())
            Log::Error("[GameScene] The difficulty \"" + difficulty.groupId +
                       "\" has no puzzle files" + (files ? "" : ": " + files.Reason()));
        groups.push_back(std::move(group));
    }
    return groups;
}

ThemeManager& AddThemes(SceneObject& object) {
    ThemeManager& themes = object.AddComponent<ThemeManager>();
    themes.themes = {{"Light", true, {}}, {"Dark", false, {}}};
    AddScreenThemeColors(themes);
    RegisterBoardThemeColors(themes, kDarkTheme);
    return themes;
}

// Forward slides in from the right and back from the left. The home screen has to move:
// the remote takes it to be in front exactly while it sits at x = 0.
void SwipeTransitions(Screen& screen) {
    for (TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
        info->animate = true;
        info->animationType = TransitionInfo::Type::Swipe;
        info->animationDuration = 0.3f;
        info->animationStyle = UIAnimation::Style::EaseOut;
    }
}

// The hint balance; a hint it cannot pay for opens the not-enough popup, in the language of
// the device when the scene is built. Reward advertisements never load in this build, so
// the popup's reward offer stays off.
CurrencyManager& AddCurrency(SceneObject& object, const SceneConfig& config, TextSet texts) {
    CurrencyManager& currency = object.AddComponent<CurrencyManager>();
    CurrencyManager::CurrencyInfo hints;
    hints.id = "hints";
    hints.startingAmount = config.startingHints;
    hints.showNotEnoughPopup = true;
    hints.popupTitleText = OutOfHintsTextsFor(texts).title;
    hints.popupMessageText = OutOfHintsTextsFor(texts).message;
    currency.currencyInfos = {hints};
    currency.notEnoughPopupId = NotEnoughCurrencyPopupId;
    return currency;
}

// The house interstitial needs no place among the blocking panels: it takes every key
// itself while it shows.
DesktopShortcuts& AddDesktopShortcuts(SceneObject& object, const InterfaceLayout& ui) {
    auto& keys = object.AddComponent<DesktopShortcuts>();
    keys.undoButton = ui.game.undoButton;
    keys.eraseButton = ui.game.eraseButton;
    keys.notesButton = ui.game.notesButton;
    keys.hintButtons = {ui.game.hintButton, ui.game.hintButtonCrazy};
    keys.teachButton = ui.game.teachButton;
    keys.blockingPanels = {ui.game.mistakesPanel.panel};
    keys.gameScreenId = LayoutId::GameScreen;
    keys.helpPopupId = KeyboardHelpPopupId;
    return keys;
}

}  // namespace

GameScene BuildGameScene(Scene& scene, const SceneConfig& config) {
    GameScene out;
    InstallAdServices(scene, config.adSettingsFolder, config.makeWebClient);
    SceneObject& canvas = scene.CreateObject("Canvas");
    Canvas& canvasUnits = canvas.AddComponent<Canvas>();
    canvasUnits.landscapeReference = Layout::LandscapeCanvas;
    out.ui = BuildInterface(canvas);
    for (Screen* screen : out.ui.Screens()) SwipeTransitions(*screen);
    out.board = BuildBoard(scene, out.ui.game);
    WriteExitConfirmTexts(out.ui.exitConfirm, CurrentTextSet(scene));
    WriteOwnSettingTexts(out.ui.gameSettings, CurrentTextSet(scene));
    for (std::size_t i = 0; i < out.ui.difficultyChoice.difficultyLines.size(); ++i)
        if (Label* line = out.ui.difficultyChoice.difficultyLines[i])
            line->text = std::string(LevelAsks(i, CurrentTextSet(scene)));
    out.ui.themeChoice.popup->Object().AddComponent<ThemeChoiceMark>().AddMarks(
        {out.ui.themeChoice.lightButton, out.ui.themeChoice.darkButton});
    SceneObject& glueObject = scene.CreateObject("Lang3SG");
    out.glue = &AddLang3SG(glueObject, out);
    SceneObject& popupLayer = *out.ui.exitConfirm.popup->Object().Parent();
    const NotEnoughCurrencyLayout notEnough = BuildNotEnoughCurrencyPopup(popupLayer);
    out.keyboardHelp = &BuildKeyboardHelpPopup(popupLayer);
    // Before the managers, so the console takes its keys ahead of the back key's hooks.
    if (config.debugConsole) out.console = &BuildDebugConsole(scene.CreateObject("DebugConsole"));

    // The managers come after every view, so each screen and popup exists when they start.
    // Savable ones load their records as they are created, the game manager last of them:
    // showing the home screen needs to know whether a game is in progress.
    const PreferenceStore* store = scene.Service<PreferenceStore>();
    size_t damagedBefore = 0;
    if (store) {
        // A list that cannot be read gives nothing to compare with: no notice of damage then.
        const Outcome<std::vector<DamagedText>> damaged = store->GetDamaged();
        damagedBefore = damaged ? damaged->size() : std::numeric_limits<size_t>::max();
    }
    SceneObject& managers = scene.CreateObject("Managers");
    out.saves = &managers.CreateChild("SaveManager").AddComponent<SaveManager>();
    out.saves->saveInterval = config.saveInterval;
    out.themes = &AddThemes(managers.CreateChild("ThemeManager"));
    out.sounds = &managers.CreateChild("SoundManager").AddComponent<SoundManager>();
    out.sounds->soundInfos = GameSoundInfos();
    out.currency =
        &AddCurrency(managers.CreateChild("CurrencyManager"), config, CurrentTextSet(scene));

    SceneObject& gameObject = managers.CreateChild("GameManager");
    out.game = &gameObject.AddComponent<GameManager>();
    out.game->puzzleGroups = LoadGroups(config);
    out.game->hintsPerCompletedPuzzle = config.hintsPerCompletedPuzzle;
    out.game->numLevelsBetweenAds = config.numLevelsBetweenAds;
    out.game->puzzleBoard = out.board.board;

    SceneObject& interface = managers.CreateChild("Interface");
    out.screens = &interface.AddComponent<ScreenManager>();
    out.screens->screens = out.ui.Screens();
    out.popups = &interface.AddComponent<PopupManager>();
    out.popups->popupInfos = out.ui.PopupInfos();
    out.popups->popupInfos.push_back({NotEnoughCurrencyPopupId, notEnough.popup});
    out.popups->popupInfos.push_back({KeyboardHelpPopupId, out.keyboardHelp});
    managers.AddComponent<SoundOffOn>();
    managers.AddComponent<ExitConfirmation>().popupId = LayoutId::GameExit;
    managers.AddComponent<LargeTextScale>();
    out.ads = BuildAdPlacements(scene, canvas, managers, &glueObject);
    BuildFocusRing(canvas).teachingHint = out.board.teachingHint;
    // Made last, so its first update finds every element of the interface.
    out.orientation = &canvas.AddComponent<OrientationSwitch>();
    out.orientation->canvas = &canvasUnits;
    SceneObject& remote = scene.CreateObject("SmartTV");
    RemoteExtras extras;
    extras.outOfHintsPopup = notEnough.popup ? &notEnough.popup->Object() : nullptr;
    extras.outOfHintsReward = notEnough.rewardAdButton;
    extras.outOfHintsClose = notEnough.closeButton;
    extras.adPanel = out.ads.interstitialPanel ? &out.ads.interstitialPanel->Object() : nullptr;
    extras.keyboardHelpPopup = &out.keyboardHelp->Object();
    extras.keyboardHelpClose = out.keyboardHelp->closeButton;
    out.remote = &AddRemoteNavigation(remote, out.ui, extras);
    out.remote->directionMap = DirectionsFollowingScreen(canvasUnits);
    out.remote->Board = out.board.board;
    auto& follows = remote.AddComponent<RemoteFollowsPointer>();
    follows.remote = out.remote;
    follows.board = out.board.board;
    out.shortcuts = &AddDesktopShortcuts(scene.CreateObject("Keyboard"), out.ui);

    // Last on the canvas: over everything while it shows.
    BuildStoreNotice(canvas).damagedBefore = damagedBefore;
    WireButtons(scene, out);
    return out;
}

}  // namespace Fenwold::Sudoku
