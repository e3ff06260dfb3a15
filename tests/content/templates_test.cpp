// Checks every shipped template, drawing and text table through the real loaders. None is excused.
#include <map>

#include "platform/json/json.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite.h"
#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/screen.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/layout.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using Content = RuntimeTest;

void CheckLabels(const Node& root) {
    for (const Label* label : root.GetComponentsInChildren<Label>()) {
        const std::string path = label->GetNode().Path();
        EXPECT_TRUE(label->Key().empty() || Translations::Has(label->Key())) << path << " lacks " << label->Key();
        EXPECT_TRUE(label->Fits()) << path << " has no room for \"" << label->Text() << '"';
    }
}

// A missing node throws from the view that wants it, and a missing sprite is a logged error.
TEST_F(Content, EveryTemplateOpensAtEveryShapeInEveryLanguage) {
    ASSERT_FALSE(TemplateNames().empty());
    for (const std::string& language : Translations::Languages()) {
        Translations::SetLanguage(language);
        for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
            Screen::Resize(screen);
            for (const std::string& name : TemplateNames()) {
                SCOPED_TRACE(Format("{0} in {1} at {2}x{3}", name, language, screen.x, screen.y));
                // Inactive, so that views load and bind their nodes but do not start running without their managers.
                Node& canvas = Node::Create("Canvas");
                canvas.AddComponent<Canvas>();
                canvas.SetActive(false);
                EXPECT_NO_THROW({
                    Node& root = Instantiate(name, &canvas);
                    RebuildLayout(root);
                    CheckLabels(root);
                });
                canvas.Destroy();
                RunFrames();
            }
        }
    }
}

TEST_F(Content, EveryDrawingLoadsAndUsesOnlyWhatCanBeDrawn) {
    for (const std::string& name : Sprite::Names()) {
        EXPECT_TRUE(Sprite::Find(name)) << name;
        const std::string text = Resources::Read("art/" + name + ".svg");
        for (const char* ignored : {"<clipPath", "<use", "<text", "<filter", "<style", "<mask", "<image", "<pattern"}) {
            EXPECT_FALSE(Contains(text, ignored)) << name << " uses " << ignored << '>';
        }
    }
}

TEST_F(Content, NoTwoTablesDisagreeAboutAText) {
    for (const std::string& language : Translations::Languages()) {
        std::map<std::string, std::string> seen;
        for (const std::string& file : Resources::List("texts/" + language + "/", ".json")) {
            const Json table = Json::Parse(Resources::Read(file));
            for (const auto& [key, text] : table.Members()) {
                EXPECT_EQ(seen.emplace(key, text.AsString()).first->second, text.AsString()) << key << " in " << file;
            }
        }
    }
}

}  // namespace
}  // namespace Tidewater
