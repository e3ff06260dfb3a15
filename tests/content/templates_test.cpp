// Checks every shipped template, drawing and text table through the real loaders. None is excused.
#include <map>

#include "platform/json/json.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/screen.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using Content = RuntimeTest;

// Of a button's height, what its words keep clear at each side: its ends are round, about a third of its height across,
// and words that run into them read as pressed against the rim.
constexpr float kLeastButtonEndShare = 0.25f;
// No text is drawn smaller, shrunk to fit its box or not.
constexpr float kLeastTextSize = 28;

void CheckLabels(const Node& root) {
    for (const Label* label : root.GetComponentsInChildren<Label>()) {
        const std::string path = label->GetNode().Path();
        EXPECT_TRUE(label->Key().empty() || Translations::Has(label->Key())) << path << " lacks " << label->Key();
        EXPECT_TRUE(label->Fits()) << path << " has no room for \"" << label->Text() << '"';
        // The words on a button keep off its round ends, in every language, also where no screen opens it yet.
        const Node* face = label->GetNode().Parent();
        const Image* art = face && face->GetComponent<Button>() ? face->GetComponent<Image>() : nullptr;
        if (!art || !art->GetSprite() || !art->GetSprite().Name().starts_with("UI/Button") || label->Text().empty() ||
            !label->GetNode().IsActiveSelf())
            continue;
        const Rect words = label->WorldBounds(), button = face->WorldRect();
        const float end = kLeastButtonEndShare * button.Height();
        EXPECT_TRUE(words.min.x >= button.min.x + end - 0.5f && words.max.x <= button.max.x - end + 0.5f)
            << path << " runs into the round ends of its button with \"" << label->Text()
            << "\": " << words.min.x - button.min.x << " and " << button.max.x - words.max.x << " from them, of "
            << button.Height() << " high";
        EXPECT_GE(label->ShownFontSize(), kLeastTextSize)
            << path << " shrinks \"" << label->Text() << "\" to " << label->ShownFontSize();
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
