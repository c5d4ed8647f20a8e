#include "app/first_scene.h"

#include "engine/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/rect_transform.h"

namespace Fenwold::Sudoku {

namespace {

constexpr Color Paper = Color::FromBytes(244, 241, 234);
constexpr Color Ink = Color::FromBytes(40, 44, 52);
constexpr Color Blue = Color::FromBytes(47, 93, 154);
constexpr Color Gold = Color::FromBytes(242, 177, 52);

Label& AddLabel(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 position,
                Vec2 size, float fontSize, Color color = Ink) {
    RectTransform& rect = CreateElement(parent, std::move(name), anchor, position, size);
    Label& label = rect.Object().AddComponent<Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Button& AddButton(SceneObject& parent, std::string name, std::string text, Vec2 anchor,
                  Vec2 position, Vec2 size, Color color = Blue) {
    RectTransform& rect = CreateElement(parent, std::move(name), anchor, position, size);
    SceneObject& object = rect.Object();
    Image& image = object.AddComponent<Image>();
    image.shape = ImageShape::RoundedRectangle;
    image.cornerRadius = size.y / 2;
    image.color = color;
    Button& button = object.AddComponent<Button>();
    RectTransform& caption = CreateFilling(object, "Text");
    Label& label = caption.Object().AddComponent<Label>();
    label.text = std::move(text);
    label.fontSize = size.y * 0.42f;
    label.color = Color::White();
    return button;
}

// The greeting follows the system language each frame, as the game's run-time texts do.
class GreetingText final : public Component {
protected:
    void OnFrame() override {
        const Platform* platform = GetScene().Service<Platform>();
        const std::string language = platform ? platform->SystemLanguage() : "";
        Label* label = GetComponent<Label>();
        if (!label) return;
        if (language == "Russian")
            label->text = "Привет! Язык: русский";
        else if (language == "Turkish")
            label->text = "Merhaba! Dil: Türkçe";
        else
            label->text = "Hello! Language: " + language;
    }
};

}  // namespace

void BuildFirstScene(Scene& scene) {
    SceneObject& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    RectOf(root);

    SceneObject& background = CreateFilling(root, "Background").Object();
    background.AddComponent<Image>().color = Paper;

    SceneObject& home = CreateFilling(root, "HomeScreen").Object();
    GroupOpacityOf(home);
    AddLabel(home, "Title", "SUDOKU", {0.5f, 0}, {0, 160}, {1000, 200}, 150, Blue);
    AddLabel(home, "Greeting", "", {0.5f, 0}, {0, 380}, {1000, 80}, 52).Object().AddComponent<GreetingText>();
    AddLabel(home, "TextEnglish", "NEW GAME · SELECT A THEME · STATISTICS", {0.5f, 0}, {0, 520},
             {1000, 70}, 40);
    AddLabel(home, "TextRussian", "НОВАЯ ИГРА · ТЁМНАЯ · ЗВУКИ", {0.5f, 0}, {0, 600}, {1000, 70}, 40);
    AddLabel(home, "TextTurkish", "YENİ OYUN · KONU SEÇ · İSTATİSTİK · MÜZİK", {0.5f, 0}, {0, 680},
             {1000, 70}, 40);
    AddLabel(home, "Description",
             "Doldurulmuş tahtadaki doğru sayıya uymayan sayıları vurgulayın.", {0.5f, 0},
             {0, 780}, {900, 140}, 40);
    RectTransform& dot = CreateElement(home, "Badge", {0.5f, 0}, {0, 1000}, {160, 160});
    Image& badge = dot.Object().AddComponent<Image>();
    badge.shape = ImageShape::Circle;
    badge.color = Gold;
    AddLabel(dot.Object(), "BadgeText", "9", {0.5f, 0.5f}, {}, {160, 160}, 100, Color::White());
    AddButton(home, "OpenPopupButton", "OPEN POPUP", {0.5f, 1}, {0, -420}, {640, 140});
    AddButton(home, "NextScreenButton", "NEXT SCREEN", {0.5f, 1}, {0, -240}, {640, 140});
}

}  // namespace Fenwold::Sudoku
