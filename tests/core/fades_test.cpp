/*
 * Samples alpha and text at chosen moments of a fade.
 */
#include "core/view/fades.h"

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/text/label.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using FadesTest = RuntimeTest;

// Alpha is 0 before any frame, so opening sets it directly; halfway through a linear second it is
// about 0.5.
TEST_F(FadesTest, OpeningSnapsToInvisibleFirst) {
    auto& group = Node::Create("Panel").AddComponent<CanvasGroup>();
    StartFlow(AlphaVisibilityUpdaterUtil(group).Open(1, Ease::Linear));
    EXPECT_EQ(group.Alpha(), 0);
    RunSeconds(0.5);
    EXPECT_NEAR(group.Alpha(), 0.5, 0.02);
}

TEST_F(FadesTest, ALabelsTextIsSwappedWhileItIsInvisible) {
    auto& label = Node::Create("Hint").AddComponent<Label>();
    const auto [fadeOut, fadeIn] = TextAnimationsUtil::GetChangeTextAlphaTween(label, "Next", Color::White());
    Sequence().Append(fadeOut).Append(fadeIn);
    // The text changes only at the turning point, after two steps of 0.1, when alpha is about 0.
    runtime->RunFrame(0.1);
    EXPECT_EQ(label.Text(), "");
    runtime->RunFrame(0.1);
    EXPECT_EQ(label.Text(), "Next");
    EXPECT_NEAR(label.Alpha(), 0, 0.001);
    RunSeconds(0.25);
    EXPECT_EQ(label.GetColor(), Color::White());
}

}  // namespace
}  // namespace Tidewater
