// The game in a browser page (the emscripten build's program, scripts/web). The same scene
// as the desktop's, with the page's services: the store on localStorage (the newest tab
// keeps the saves), the browser's languages, fetch, Web Audio and the canvas.

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/accessible_scene.h"
#include "app/game_scene.h"
#include "app/scene_config.h"
#include "app/scene_dump.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/ui/button.h"  // event_system.h needs the whole Button
#include "engine/ui/canvas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/event_system.h"
#include "input/keyboard_help_popup.h"
#include "platform/web/browser/browser_front_end.h"
#include "platform/web/browser/browser_services.h"
#include "platform/web/browser/page_bridge.h"
#include "ui/theme_manager.h"

namespace Fenwold::Sudoku {
namespace {

constexpr const char* StorePrefix = "fenwold-sudoku/";

double Round(double value) { return std::round(value * 100) / 100; }

// The headless driver's dump lines, each with "pageRect": its rectangle in page CSS pixels,
// where a real pointer must go to hit it.
std::string DumpWithPageRects(const Scene& scene, const PageGeometry& page) {
    nlohmann::ordered_json dump = DumpScene(scene);
    const Canvas* canvas = scene.FindComponent<Canvas>(true);
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    for (auto& o : dump["objects"]) {
        const auto& r = o["rect"];
        if (r.is_null()) {
            o["pageRect"] = nullptr;
            continue;
        }
        const auto toPage = [&](double units, float origin) {
            return Round((units * scale + origin) / page.pixelRatio);
        };
        o["pageRect"] = {{"x", toPage(r["x"].get<double>(), page.viewportX)},
                         {"y", toPage(r["y"].get<double>(), page.viewportY)},
                         {"width", toPage(r["width"].get<double>(), 0)},
                         {"height", toPage(r["height"].get<double>(), 0)}};
    }
    std::string text = "{\"frame\": " + dump["frame"].dump() +
                       ", \"time\": " + dump["time"].dump() + ", \"objects\": [\n";
    const auto& objects = dump["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        text += " " + objects[i].dump() + (i + 1 < objects.size() ? ",\n" : "\n");
    return text + "]}\n";
}

// A first start (no theme stored yet) takes the system's dark colours when it asks for
// them: the theme used without a stored choice becomes the dark one. From then on the stored
// choice, the player's own once made, wins.
void FollowSystemColours(ThemeManager& themes) {
    if (!sudoku_js_prefers_dark()) return;
    const bool hasDark = std::any_of(themes.themes.begin(), themes.themes.end(),
                                     [](const Theme& t) { return t.name == "Dark"; });
    if (!hasDark) return;
    for (Theme& theme : themes.themes) theme.defaultTheme = theme.name == "Dark";
}

}  // namespace
}  // namespace Fenwold::Sudoku

int main() {
    using namespace Fenwold;
    using namespace Fenwold::Sudoku;
    auto scene = std::make_unique<Scene>();
    scene->SetService<Platform>(std::make_shared<BrowserPlatform>());
    if (auto store = OpenPageStore(StorePrefix)) scene->SetService<PreferenceStore>(store);
    scene->SetService(std::make_shared<AudioOutput>());
    scene->SetService<WebClient>(std::make_shared<FetchWebClient>());
    EventSystem::Install(*scene);

    SceneConfig config = DefaultSceneConfig();
    config.assetsFolder = "/assets";  // the site's data file, unpacked before main
    config.adSettingsFolder = config.assetsFolder / "ads";
    const GameScene parts = BuildGameScene(*scene, config);
    if (parts.keyboardHelp) parts.keyboardHelp->inBrowser = true;
    if (parts.themes) FollowSystemColours(*parts.themes);
    const Image* background =
        parts.ui.background ? parts.ui.background->GetComponent<Image>() : nullptr;
    // Lives as long as the page, like the scene it describes.
    auto accessible = std::make_shared<AccessibleScene>(parts);
    BrowserOptions options;
    options.testDump = DumpWithPageRects;
    if (background) options.pageColour = [background](const Scene&) { return background->color; };
    options.describe = [accessible](Scene& s) { return accessible->Describe(s).dump(); };
    options.act = [accessible](Scene&, int kind, const std::string& id) {
        if (kind == 0)
            accessible->Focus(id);
        else
            accessible->Press(id);
    };
    RunInBrowser(std::move(scene), std::move(options));
    return 0;  // the page's frames go on
}
