// Opens and closes every registered popup in the running game, in each of the six languages at three screen shapes.
// None is excused.
// With POPUP_PICTURES naming a folder, it also leaves a picture of each there.
#include "driver/game_test.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "startup/service_registry.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {
namespace {

using EveryPopup = GameTest;

TEST_F(EveryPopup, WithATemplateIsRegistered) {
    for (const std::string& name : TemplateNames("Popups/")) {
        Node& shelf = Node::Create("Shelf");
        shelf.SetActive(false);
        if (!Instantiate(name, &shelf).GetComponent<Popup>()) continue;
        EXPECT_TRUE(RegisteredPopups().contains(Split(name, '/').back())) << name;
    }
}

TEST_F(EveryPopup, OpensFitsItsTextsAndCloses) {
    Managers& game = StartGame();
    PopupSample sample;
    sample.Lend(*game.registry.AnalyticsManager);
    for (Object* manager : game.Objects()) sample.Lend(*manager);
    for (Component* view : game.scene.GetComponentsInChildren<Component>()) sample.Lend(*view);

    // German and Russian run longest, so they go first.
    for (const char* language : {"de", "ru", "en", "pt", "fr", "es"}) {
        Translations::SetLanguage(language);
        for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(720, 960)}) {
            Screen::Resize(screen);
            for (const auto& [type, makeSample] : RegisteredPopups()) {
                const std::string name = Format("{0}-{1}-{2}x{3}", type, language, screen.x, screen.y);
                SCOPED_TRACE(name);
                // As a modal, so that it shows whatever else the game has opened.
                const Ref<Popup> popup = game.popups->ShowPopup(type, makeSample(sample), true);
                EXPECT_TRUE(driver.WaitUntil([&] { return popup->IsOpen(); }, 5));
                driver.RunFrames(2);
                for (const Label* label : popup->GetNode().GetComponentsInChildren<Label>()) {
                    EXPECT_TRUE(!label->IsActiveAndEnabled() || label->Fits())
                        << label->GetNode().Path() << " has no room for \"" << label->Text() << '"';
                }
                // Nothing of its window, nor its close button, is cut off at the sides of a narrow screen.
                for (const Node* part : {&popup->PopupContent(), popup->GetNode().Find("Frame/CloseButton")}) {
                    if (!part || !part->IsActiveInHierarchy()) continue;
                    const Rect rect = ScreenRect(*part);
                    EXPECT_TRUE(rect.min.x > -1 && rect.max.x < screen.x + 1)
                        << part->Path() << " spans " << rect.min.x << " to " << rect.max.x << " of " << screen.x;
                }
                // Once what it animates as it opens has settled.
                if (const char* folder = std::getenv("POPUP_PICTURES")) {
                    driver.Wait(1.5);
                    driver.Shot(Format("{0}/{1}.png", folder, name));
                }
                popup->Close();
                EXPECT_TRUE(driver.WaitUntil([&] { return !popup->IsRunning(); }, 5));
            }
        }
    }
}

}  // namespace
}  // namespace Tidewater
