/*
 * Builds a small demonstration scene out of shared helpers for labels, pill-shaped buttons and
 * full-size screens. Each helper creates an element, adds its components and returns the main one,
 * so the caller can go on to attach listeners or more components. Control then runs through ids: a
 * button asks the screen or popup manager to show a string, which has to equal the id under which
 * that screen or popup was registered. The managers are made after the screens, so button
 * listeners look them up when clicked, not while the scene is built.
 */
#include "app/first_scene.h"

#include "engine/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/screen.h"
#include "ui/screen_back_button.h"
#include "ui/screen_manager.h"

namespace Fenwold::Sudoku {

namespace {

constexpr Color Paper = Color::FromBytes(244, 241, 234);
constexpr Color Ink = Color::FromBytes(40, 44, 52);
constexpr Color Blue = Color::FromBytes(47, 93, 154);
constexpr Color Gold = Color::FromBytes(242, 177, 52);
constexpr Color Green = Color::FromBytes(74, 140, 98);

Label& AddLabel(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 position,
                Vec2 size, float fontSize, Color color = Ink) {
    RectTransform& rect = CreateElement(parent, std::move(name), anchor, position, size);
    Label& label = rect.Object().AddComponent<Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

// The background image and the button share one object; the caption is a label on a child that
// fills it. The height sets the rest: 140 gives a corner radius of 70, which rounds the ends
// fully, and a font size of 58.8.
Button& AddButton(SceneObject& parent, std::string name, std::string text, Vec2 anchor,
                  Vec2 position, Vec2 size, Color color = Blue) {
    RectTransform& rect = CreateElement(parent, std::move(name), anchor, position, size);
    SceneObject& object = rect.Object();
    Image& image = object.AddComponent<Image>();
    image.shape = ImageShape::RoundedRectangle;
    image.cornerRadius = size.y / 2;
    image.color = color;
    Button& button = object.AddComponent<Button>();
    Label& label = CreateFilling(object, "Text").Object().AddComponent<Label>();
    label.text = std::move(text);
    label.fontSize = size.y * 0.42f;
    label.color = Color::White();
    return button;
}

// Follows the system language every frame, as the game's run-time texts will.
class GreetingText final : public Component {
protected:
    // Rewrites the label on its own object, so whatever text the label was created with lasts only
    // until the first frame. A language other than the two tested gets the English line with its
    // name added, as in "Hello! Language: German".
    void OnFrame() override {
        const Platform* platform = GetScene().Service<Platform>();
        Label* label = GetComponent<Label>();
        if (!label) return;
        const std::string language = platform ? platform->SystemLanguage() : "";
        if (language == "Russian")
            label->text = "Привет! Язык: русский";
        else if (language == "Turkish")
            label->text = "Merhaba! Dil: Türkçe";
        else
            label->text = "Hello! Language: " + language;
    }
};

Screen& AddScreen(SceneObject& canvas, std::string name, std::string id,
                  TransitionInfo::Type transition) {
    SceneObject& object = CreateFilling(canvas, std::move(name)).Object();
    Screen& screen = object.AddComponent<Screen>();
    screen.id = std::move(id);
    // Both directions get the same settings, so a screen leaves with the same kind of transition
    // it arrives with.
    for (TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
        info->animate = true;
        info->animationType = transition;
        info->animationDuration = 0.3f;
        info->animationStyle = UIAnimation::Style::EaseOut;
    }
    return screen;
}

void BuildHomeScreen(SceneObject& home) {
    AddLabel(home, "Title", "SUDOKU", {0.5f, 0}, {0, 160}, {1000, 200}, 150, Blue);
    // The text stays empty here because GreetingText fills it in; that component must sit on the
    // label's own object, where it looks for the label.
    AddLabel(home, "Greeting", "", {0.5f, 0}, {0, 380}, {1000, 80}, 52)
        .Object()
        .AddComponent<GreetingText>();
    AddLabel(home, "TextEnglish", "NEW GAME · SELECT A THEME · STATISTICS", {0.5f, 0}, {0, 520},
             {1000, 70}, 40);
    AddLabel(home, "TextRussian", "НОВАЯ ИГРА · ТЁМНАЯ · ЗВУКИ", {0.5f, 0}, {0, 600}, {1000, 70},
             40);
    AddLabel(home, "TextTurkish", "YENİ OYUN · KONU SEÇ · İSTATİSTİK · MÜZİK", {0.5f, 0}, {0, 680},
             {1000, 70}, 40);
    AddLabel(home, "Description", "Doldurulmuş tahtadaki doğru sayıya uymayan sayıları vurgulayın.",
             {0.5f, 0}, {0, 780}, {900, 140}, 40);
    RectTransform& badge = CreateElement(home, "Badge", {0.5f, 0}, {0, 1000}, {160, 160});
    Image& circle = badge.Object().AddComponent<Image>();
    circle.shape = ImageShape::Circle;
    circle.color = Gold;
    AddLabel(badge.Object(), "BadgeText", "9", {0.5f, 0.5f}, {}, {160, 160}, 100, Color::White());
    AddButton(home, "OpenPopupButton", "OPEN POPUP", {0.5f, 1}, {0, -420}, {640, 140})
        .onClick.AddListener([] {
            // The popup manager does not exist yet when this listener is attached, so it is
            // fetched at the click, and a click without one does nothing. "hello" is the id
            // BuildPopup registers.
            if (PopupManager* popups = PopupManager::Instance()) popups->Show("hello");
        });
    AddButton(home, "NextScreenButton", "NEXT SCREEN", {0.5f, 1}, {0, -240}, {640, 140})
        .onClick.AddListener([] {
            // "second" has to match the id that BuildFirstScene gives the other screen.
            if (ScreenManager* screens = ScreenManager::Instance()) screens->Show("second");
        });
}

void BuildSecondScreen(SceneObject& second) {
    SceneObject& background = CreateFilling(second, "SecondBackground").Object();
    background.AddComponent<Image>().color = Paper;
    AddLabel(second, "SecondTitle", "SECOND SCREEN", {0.5f, 0}, {0, 300}, {1000, 140}, 90, Green);
    AddLabel(second, "SecondText", "İstatistik · Статистика · Statistics", {0.5f, 0}, {0, 500},
             {1000, 80}, 48);
    Button& back = AddButton(second, "BackButton", "BACK", {0.5f, 1}, {0, -240}, {640, 140}, Green);
    // No click listener is attached here: going back is left to this component, which shares the
    // button's object.
    back.Object().AddComponent<ScreenBackButton>();
}

void BuildPopup(SceneObject& layer, PopupManager& popups) {
    SceneObject& object = CreateFilling(layer, "HelloPopup").Object();
    Popup& popup = object.AddComponent<Popup>();
    // The dimmer covers everything below, so taps on the screen behind miss.
    SceneObject& dimmer = CreateFilling(object, "Dimmer").Object();
    // Black at 0.55 opacity lets 45 percent of the screen behind show through, so a white channel
    // of 1.0 appears as 0.45.
    dimmer.AddComponent<Image>().color = Color{0, 0, 0, 0.55f};
    // The listeners hold the popup by reference, so it has to live as long as its buttons; both
    // sit under the same object.
    dimmer.AddComponent<Button>().onClick.AddListener([&popup] { popup.Hide(true); });
    RectTransform& panel = CreateElement(object, "Panel", {0.5f, 0.5f}, {}, {900, 760});
    Image& card = panel.Object().AddComponent<Image>();
    card.shape = ImageShape::RoundedRectangle;
    card.cornerRadius = 48;
    card.color = Color::White();
    AddLabel(panel.Object(), "PopupTitle", "SETTINGS", {0.5f, 0}, {0, 60}, {800, 100}, 70, Blue);
    AddLabel(panel.Object(), "PopupRussian", "НАСТРОЙКИ · МУЗЫКА · ВКЛ", {0.5f, 0}, {0, 200},
             {800, 80}, 44);
    AddLabel(panel.Object(), "PopupTurkish", "AYARLAR · Hataları göster", {0.5f, 0}, {0, 290},
             {800, 80}, 44);
    AddButton(panel.Object(), "CloseButton", "OK", {0.5f, 1}, {0, -70}, {420, 130})
        .onClick.AddListener([&popup] { popup.Hide(false); });
    popup.animType = Popup::AnimType::Zoom;
    // The card alone is named as the animated container; the dimmer is its sibling and stays
    // outside it.
    popup.animContainer = &panel;
    popups.popupInfos.push_back({"hello", &popup});
}

}  // namespace

void BuildFirstScene(Scene& scene) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    CreateFilling(canvas, "Background").Object().AddComponent<Image>().color = Paper;

    Screen& home = AddScreen(canvas, "HomeScreen", "main", TransitionInfo::Type::Fade);
    BuildHomeScreen(home.Object());
    Screen& second = AddScreen(canvas, "SecondScreen", "second", TransitionInfo::Type::Swipe);
    BuildSecondScreen(second.Object());
    // Created after both screens but filled last, since BuildPopup needs the popup manager to
    // register with.
    SceneObject& popupLayer = CreateFilling(canvas, "Popups").Object();

    // Last, so that every screen and popup exists when the managers start.
    SceneObject& managers = scene.CreateObject("Managers");
    ScreenManager& screens = managers.AddComponent<ScreenManager>();
    screens.screens = {&home, &second};
    PopupManager& popups = managers.AddComponent<PopupManager>();
    BuildPopup(popupLayer, popups);
}

}  // namespace Fenwold::Sudoku
