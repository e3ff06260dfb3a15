#include "platform/render/gif.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

int Distance(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A sky-to-sea gradient with a red sun, and a second frame in which the sun has moved and one pixel is magenta.
std::vector<Bitmap> TwoFrames() {
    std::vector<Bitmap> frames(2, Bitmap(40, 30));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const Pixel sky{uint8_t(60 + y * 4), uint8_t(120 + y * 3), uint8_t(230 - y * 2), 255};
            frames[0].At(x, y) = frames[1].At(x, y) = sky;
        }
    }
    for (int y = 2; y < 8; ++y) {
        for (int x = 2; x < 8; ++x) frames[0].At(x, y) = {220, 30, 20, 255};
        for (int x = 30; x < 36; ++x) frames[1].At(x, y) = {220, 30, 20, 255};
    }
    frames[1].At(4, 4) = {255, 0, 255, 255};
    frames[1].At(5, 4) = {254, 0, 255, 255};
    return frames;
}

TEST(Gif, FramesComeBackAsALoopingAnimationWithOneTable) {
    const std::vector<Bitmap> frames = TwoFrames();
    const std::vector<uint8_t> bytes = Gif::Encode(frames, {.framesPerSecond = 6, .quality = 30});
    const auto animation = Gif::Decode(AsText(bytes));
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->version, "89a");
    EXPECT_TRUE(animation->loopsForever);
    EXPECT_EQ(animation->globalColours, 256);
    EXPECT_EQ(animation->delayCentiseconds, 17);
    ASSERT_EQ(animation->frames.size(), 2u);
    EXPECT_EQ(animation->frames[0].width, 40);
    EXPECT_EQ(animation->frames[0].height, 30);
    // The top row stays on top, and every colour stays near its own.
    int worst = 0;
    for (size_t f = 0; f < 2; ++f) {
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (f == 1 && y == 4 && (x == 4 || x == 5)) continue;
                worst = std::max(worst, Distance(animation->frames[f].At(x, y), frames[f].At(x, y)));
            }
        }
    }
    EXPECT_LE(worst, 24);
    // Exact magenta lets the sun of the first frame show through; its neighbour, a lone pixel of nearly that colour,
    // takes a colour of the table instead.
    EXPECT_LE(Distance(animation->frames[1].At(4, 4), {220, 30, 20, 255}), 24);
    EXPECT_GT(Distance(animation->frames[1].At(5, 4), {220, 30, 20, 255}), 60);
}

TEST(Gif, RefusesWhatCannotBeOneAnimation) {
    EXPECT_THROW(Gif::Encode({}), std::invalid_argument);
    EXPECT_THROW(Gif::Encode({Bitmap(4, 4), Bitmap(4, 5)}), std::invalid_argument);
    EXPECT_FALSE(Gif::Decode("GIF89a but nothing after"));
    EXPECT_FALSE(Gif::Decode("\x89PNG"));
}

}  // namespace
}  // namespace Platform
