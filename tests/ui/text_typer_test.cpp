/*
 * Checks typing at two levels. TypedTextGenerator is asked directly for the text at a given step,
 * including how tags are closed, hidden or taken as plain characters. Then a TextTyper on a real
 * label is run through time to check its pauses, its skip and the position it reports for the last
 * printed character.
 */
#include "ui/text/text_typer.h"

#include "core/commands/flow.h"
#include "platform/runtime/clock.h"
#include "platform/text/label.h"
#include "support/touch_test.h"
#include "ui/text/typed_text_generator.h"

namespace Tidewater {
namespace {

class Typing : public TouchTest {
protected:
    // Must stay above typer, which is added to this label's node while the members are being built
    // in order.
    Label& label = AddBox("Text", canvas, {600, 400}).AddComponent<Label>();
    TextTyper& typer = label.GetNode().AddComponent<TextTyper>();
};

TEST_F(Typing, TheRestIsThereButTransparent) {
    // The index is that of the last visible character, from 0. "<b>Hi</b>" is whole at 1 but
    // complete only at 2, as its closing tag takes a step. Color tags are dropped from the hidden
    // part, where they would override the transparent one.
    const struct {
        const char* text;
        int index;
        const char* shown;
        bool isComplete;
    } cases[] = {
        {"<b>Hi</b>", 0, "<b>H</b><color=#00000000>i</color>", false},
        {"<b>Hi</b>", 1, "<b>Hi</b>", false},
        {"<b>Hi</b>", 2, "<b>Hi</b>", true},
        {"é<color=red>ü</color>", 0, "é<color=#00000000>ü</color>", false},
        {"<delay=1>a</delay> < b", 4, "a < b", true},
        {"<b>never closed", 12, "<b>never closed</b>", true},
        // A line break encloses nothing, and what the label shows as written is typed as written.
        {"a<br>b", 1, "a<br>b", true},
        {"<i>", 0, "<<color=#00000000>i></color>", false},
        {"a<color=nope>b", 0, "a<color=#00000000><color=nope>b</color>", false},
        {"a<COLOR=red>b</COLOR>", 0, "a<color=#00000000>b</color>", false},
        // Only a tag closes one: "</b>" here ends the name of a picture.
        {"<b>a<sprite name=\"x</b>", 0, "<b>a</b><color=#00000000><sprite name=\"x</b></color>", false},
        {"", 0, "", true},
    };
    for (const auto& [text, index, shown, isComplete] : cases) {
        const auto typed = TypedTextGenerator::GetTypedTextAt(text, index);
        EXPECT_EQ(typed.TextToPrint, shown);
        EXPECT_EQ(typed.IsComplete, isComplete) << text;
    }
}

TEST_F(Typing, TakesLongerAfterPunctuationAndInsideADelayTag) {
    // An ordinary character takes 0.02 seconds, so 50 take 1. In "a, b." three take 0.06 and the
    // two marks the other 0.32. The delay row is 2 * 0.5 + 0.02 = 1.02. The last row is two
    // letters and the closing tag's step, 3 * 0.02.
    for (const auto& [text, seconds] :
         {std::pair{std::string(50, 'a'), 1.0},
          {"a, b.", 0.38},
          {"<delay=0.5>ab</delay>c", 1.02},
          // Written the way some languages write decimals, it is not a number: the usual pause.
          {"<delay=0,5>ab</delay>", 0.06}}) {
        const double start = Time::Now();
        const CommandPtr typing = StartFlow(std::make_shared<TextTypeCommand>(typer, text));
        while (typing->IsRunning() && Time::Now() < start + 5) RunFrames();
        EXPECT_NEAR(Time::Now() - start, seconds, 0.04) << text;
    }
}

TEST_F(Typing, ASkipShowsItAllAndCompletesOnce) {
    int completions = 0;
    typer.PrintCompleted.Subscribe(Bind([&] { ++completions; }));
    typer.TypeText("Good <delay=1>morning</delay>!");
    RunSeconds(0.3);
    typer.Skip();
    // Longer than the seven delayed letters would have needed, so typing that survived the skip
    // would complete a second time.
    RunSeconds(10);
    EXPECT_EQ(label.Text(), "Good morning!");
    EXPECT_EQ(completions, 1);
}

TEST_F(Typing, TheExtraStepOfAClosingTagStaysOnTheLastCharacter) {
    std::vector<float> corners;
    typer.CharacterPrinted.Subscribe(Bind([&] { corners.push_back(typer.GetPrintedCharacterPosition().x); }));
    typer.TypeText("<b>Hi</b>");
    RunSeconds(1);
    // Two letters give three calls, the third being the closing tag's step.
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_GT(corners[1], corners[0]);
    EXPECT_EQ(corners[2], corners[1]);
}

}  // namespace
}  // namespace Tidewater
