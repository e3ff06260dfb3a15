/*
 * Draws small scenes and checks the pixels, hit tests, picture caching and encodings that result.
 * The fixture supplies a tiny screen and a camera; its helpers turn canvas positions into captured
 * pixels or into the name of the node a finger would touch, so that sight and touch can be
 * compared at the same point. Some tests restart the runtime or open an offscreen window to follow
 * pictures from one launch to the next. A few plain tests work on bitmaps, drawings and window
 * shapes without the fixture.
 */
#include <SDL.h>

#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/dark_layer.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/render/particles.h"
#include "platform/render/picture_cache.h"
#include "platform/render/picture_store.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/svg.h"
#include "platform/render/window.h"
#include "platform/runtime/screen.h"
#include "platform/scene/template.h"
#include "platform/storage/profile.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// Allows a difference of 3 in each channel, alpha included, for blending and rounding. The plus
// signs in the message print the bytes as numbers instead of characters.
MATCHER_P(LooksLike, wanted, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    *result_listener << +arg.r << ' ' << +arg.g << ' ' << +arg.b << ' ' << +arg.a;
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

// The screen is 108 x 192: a pixel is ten canvas units, or a tenth of a world unit.
class Rendering : public RuntimeTest {
protected:
    // The camera member is initialised before this body runs, so it can be used here.
    Rendering() {
        Screen::Resize({108, 192});
        camera.SetBackground(Color::Black());
    }

    // In canvas units from the middle of the screen.
    static Vec2 ScreenPoint(float x, float y) { return Vec2(Screen::Size()) / 2.f + Vec2(x, y) / 10.f; }
    // Screen points count up from the bottom and bitmap rows down from the top, so the row is
    // flipped: y 80 is pixel 104 from below, which is row 191 - 104 = 87.
    static Pixel Seen(float x, float y) {
        const Vec2i point = ScreenPoint(x, y);
        return Renderer::Capture().At(point.x, Screen::Height() - 1 - point.y);
    }
    static std::string Touched(float x, float y) {
        const Graphic* hit = RaycastUi(ScreenPoint(x, y));
        return hit ? hit->GetNode().Name() : "";
    }
    // Squares are 2 world units wide and start at their parent's origin, so they overlap in the
    // middle and the colour seen there tells which is drawn last. The colour text must parse, for
    // the result is dereferenced.
    static SpriteRenderer& AddSquare(const char* color, int order = 0, float z = 0, Node* parent = nullptr) {
        auto& square = Node::Create("Square", parent).AddComponent<SpriteRenderer>();
        square.SetSprite(Sprite::Solid());
        square.SetSize(Vec2(2));
        square.SetColor(*Color::FromHex(color));
        square.SetOrder(order);
        square.GetNode().SetLocalPosition(Vec3(0, 0, z));
        return square;
    }

    // On the tests' own desktop.
    static void OpenWindow() {
        // The driver has to be chosen before SDL starts its video, so the hint precedes the
        // opening.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        Window::Open("Tidewater");
    }

    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
};

TEST_F(Rendering, TheWorldIsSortedByOrderThenDepthThenTree) {
    struct Case {
        int redOrder;
        float redZ;
        Pixel onTop;
    };
    auto& red = AddSquare("#ff0000");
    AddSquare("#00ff00");
    // Green stays at order 0 and depth 0. In a full tie it wins as the later node; a smaller z
    // brings red forward, but order outranks depth: red at order 1 wins from z 5 and at -1 loses
    // from z -5.
    for (const auto& [order, z, onTop] : {Case{0, 0, kGreen}, {0, -1, kRed}, {1, 5, kRed}, {-1, -5, kGreen}}) {
        red.SetOrder(order);
        red.GetNode().SetLocalPosition(Vec3(0, 0, z));
        EXPECT_THAT(Seen(0, 0), LooksLike(onTop)) << order << ' ' << z;
    }

    auto& group = Node::Create("Group").AddComponent<SortingGroup>();
    group.SetOrder(-1);
    // The square's own order of 100 counts only inside its group. To the outside the group's order
    // holds, so at -1 blue lies behind green.
    AddSquare("#0000ff", 100, 0, &group.GetNode());
    EXPECT_THAT(Seen(0, 0), LooksLike(kGreen));
    group.SetOrder(1);
    EXPECT_THAT(Seen(0, 0), LooksLike(kBlue));
}

TEST_F(Rendering, LightGreyAndGroupAlphaChangeTheLook) {
    auto& square = AddSquare("#ff0000");
    Renderer::SetWorldLight({0.5f, 0.5f, 0.5f, 1});
    EXPECT_THAT(Seen(0, 0), LooksLike(Pixel{128, 0, 0, 255}));
    square.SetLit(false);
    EXPECT_THAT(Seen(0, 0), LooksLike(kRed));

    square.SetColor(Color::White());
    square.SetSprite(Sprite::FromBitmap(Bitmap(2, 2, kGreen)));
    auto& group = square.GetNode().AddComponent<CanvasGroup>();
    // Alpha fades green towards the black background: a quarter of 255 is 64.
    group.SetAlpha(0.25f);
    EXPECT_THAT(Seen(0, 0), LooksLike(Pixel{0, 64, 0, 255}));
    group.SetAlpha(1);
    group.SetGrey(true);
    // Grey follows perceived brightness: pure green becomes 150, where a plain mean of the
    // channels would give 85.
    EXPECT_THAT(Seen(0, 0), LooksLike(Pixel{150, 150, 150, 255}));
}

TEST_F(Rendering, TheCameraMapsAndCapturesTheWorldOnly) {
    camera.GetNode().SetPosition(Vec2(10, 0));
    // Half the height is 4.8 units, so 192 pixels span 9.6 units at 20 pixels each. A point 1
    // right of the camera and 3 up lands at 54 + 20 = 74 and 96 + 60 = 156.
    camera.SetSize(4.8f);
    AddSquare("#ff0000").GetNode().SetPosition(Vec2(10, 3));
    EXPECT_EQ(camera.WorldToScreen({11, 3}), Vec2(74, 156));
    EXPECT_NEAR(camera.ScreenToWorld({74, 156}).y, 3, 1e-4);

    InstantiateText(R"({"components": {"Canvas": {}, "Image": {"color": "#0000ff"}}})");
    EXPECT_THAT(Seen(0, 600), LooksLike(kBlue));
    // The photo has 5 pixels to a unit: the square 3 units up is centred on row 24 - 15 = 9. Row
    // 39 mirrors it below and is black, which shows that the blue canvas image is left out.
    const Bitmap photo = camera.Capture({48, 48});
    EXPECT_THAT(photo.At(24, 9), LooksLike(kRed));
    EXPECT_THAT(photo.At(24, 39), LooksLike(kBlack));
}

TEST_F(Rendering, MasksGroupsAndCanvasOrderHoldForEyesAndFingersAlike) {
    Node& root = InstantiateText(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Mask", "box": {"size": [200, 200]}, "components": {"RectMask": {}}, "children": [
            {"name": "Red", "box": {"size": [800, 800]}, "components": {"Image": {"color": "#ff0000"}}}]},
        {"name": "Green", "box": {"size": [100, 100]}, "components": {"Image": {"color": "#00ff00"}, "CanvasGroup": {}}}]})");
    EXPECT_THAT(Seen(0, 0), LooksLike(kGreen));
    EXPECT_THAT(Seen(0, 80), LooksLike(kRed));
    EXPECT_THAT(Seen(0, 300), LooksLike(kBlack));
    EXPECT_EQ(Touched(0, 0), "Green");
    EXPECT_EQ(Touched(0, 300), "");
    ASSERT_EQ(ListVisible().size(), 2u);
    // The mask's 200 units are 20 pixels; without clipping Red would report 80.
    EXPECT_NEAR(ListVisible()[0].rect.Width(), 20, 0.01);
    // Within a subtree, what lies above it still clips and fades it.
    ASSERT_EQ(ListVisible(&root.Require("Mask/Red")).size(), 1u);
    EXPECT_NEAR(ListVisible(&root.Require("Mask/Red"))[0].rect.Width(), 20, 0.01);
    EXPECT_EQ(ListVisible(&root.Require("Green")).size(), 1u);

    root.Require<CanvasGroup>("Green").SetBlocksRaycasts(false);
    EXPECT_EQ(Touched(0, 0), "Red");

    // A canvas of its own lifts Red above Green and out of the mask, so it shows at 300, well
    // outside the mask's half size of 100.
    root.Require("Red").AddComponent<Canvas>(1);
    EXPECT_THAT(Seen(0, 0), LooksLike(kRed));
    EXPECT_THAT(Seen(0, 300), LooksLike(kRed));
    EXPECT_EQ(Touched(0, 300), "Red");

    // Green has stopped taking rays above, so with Red shrunk to nothing no graphic is left to
    // hit.
    root.Require("Red").SetLocalScale(0);
    EXPECT_EQ(Touched(0, 0), "");
}

// The ray cast passes over subtrees with nothing touchable in them, so what becomes touchable later must count at once.
TEST_F(Rendering, WhatIsSwitchedOnMovedOrMadeTouchableLaterIsTouchedAtOnce) {
    Node& root = InstantiateText(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Back", "box": {"size": [400, 400]}, "components": {"Image": {}}},
        {"name": "Panel", "active": false, "children": [
            {"name": "Shown", "box": {"size": [200, 200]}, "components": {"Image": {}}}]},
        {"name": "Caption", "box": {"size": [100, 100]}, "components": {"Label": {}}},
        {"name": "Faint", "box": {"size": [600, 600]}, "components": {"Image": {"raycast": false}}}]})");
    Node& aside = InstantiateText(R"({"active": false, "children": [
        {"name": "Moved", "box": {"size": [50, 50]}, "components": {"Image": {}}}]})");
    // Back and Shown: a graphic in an inactive subtree counts already, though it cannot be hit
    // until its panel is switched on. Caption and Faint are no ray targets.
    EXPECT_EQ(root.TouchablesInTree(), 2);
    EXPECT_EQ(Touched(0, 0), "Back");
    EXPECT_EQ(Touched(250, 0), "");

    root.Require("Panel").SetActive(true);
    EXPECT_EQ(Touched(0, 0), "Shown");
    EXPECT_EQ(Touched(150, 0), "Back");

    root.Require<Label>("Caption").SetRaycastTarget(true);
    EXPECT_EQ(Touched(0, 0), "Caption");

    Node& moved = aside.Require("Moved");
    moved.SetParent(&root.Require("Caption"));
    EXPECT_EQ(Touched(0, 0), "Moved");
    // Back, Shown, Caption and Moved. The count must leave the old ancestors and join the new ones
    // when a node changes parents.
    EXPECT_EQ(root.TouchablesInTree(), 4);
    EXPECT_EQ(aside.TouchablesInTree(), 0);

    // Placed at 250, beyond Back's edge at 200, so nothing else can answer there. Its parent is
    // drawn without taking rays, and the node itself counts once it has a button.
    Node& later = Node::Create("Later", &root.Require("Faint"));
    later.SetSize(Vec2(100));
    later.SetLocalPosition(Vec2(250, 0));
    EXPECT_EQ(Touched(250, 0), "");
    later.AddComponent<Button>();
    EXPECT_EQ(Touched(250, 0), "Later");

    // A destroyed node is gone from the count before its memory is.
    moved.Destroy();
    EXPECT_EQ(Touched(0, 0), "Caption");
    EXPECT_EQ(root.TouchablesInTree(), 4);
    root.Require<Label>("Caption").SetRaycastTarget(false);
    root.Require("Panel").SetActive(false);
    EXPECT_EQ(Touched(0, 0), "Back");
    // Back, Shown and Later remain; switching the panel off hides Shown from the ray without
    // taking it out of the count.
    EXPECT_EQ(root.TouchablesInTree(), 3);
}

TEST_F(Rendering, AScreenCanvasFollowsTheScreenUntilItIsPutOnAnother) {
    Node& canvas = InstantiateText(R"({"components": {"Canvas": {}}})");
    Screen::Resize({720, 960});
    // The height stays at 1920 units as on the fixture's screen, so 960 pixels make 2 units a
    // pixel and the width of 720 becomes 1440.
    EXPECT_EQ(canvas.Size(), Vec2(1440, 1920));
    EXPECT_EQ(ScreenRect(canvas), (Rect{{0, 0}, {720, 960}}));

    canvas.SetParent(&InstantiateText(R"({"components": {"Canvas": {}}})"));
    RunFrames();
    // The scale of half a pixel to a unit must not be applied twice, which would shrink the nested
    // canvas to 360 x 480.
    EXPECT_EQ(ScreenRect(canvas), (Rect{{0, 0}, {720, 960}}));
}

TEST_F(Rendering, ImagesFillFromTheirSide) {
    auto& image = InstantiateText(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Bar", "box": {"size": [800, 800]}, "components": {"Image": {"color": "#ff0000", "amount": 0.3}}}]})")
                      .Require<Image>("Bar");
    struct Case {
        ImageFill fill;
        Vec2 inside, outside;
    };
    // At 0.3, 240 of the 800 units are filled: from -400 to -160 at the left, from 400 down to 160
    // at the top. The ring fills 108 degrees clockwise from the top; (300, -50) lies at about 99
    // degrees and (300, -150) at about 117.
    for (const ImageMode mode : {ImageMode::Simple, ImageMode::Sliced, ImageMode::Tiled}) {
        for (const auto& [fill, inside, outside] : {Case{ImageFill::Left, {-200, 0}, {-120, 0}},
                                                    {ImageFill::Top, {0, 200}, {0, 120}},
                                                    {ImageFill::Ring, {300, -50}, {300, -150}}}) {
            image.SetMode(mode);
            image.SetFill(fill);
            EXPECT_THAT(Seen(inside.x, inside.y), LooksLike(kRed));
            EXPECT_THAT(Seen(outside.x, outside.y), LooksLike(kBlack));
        }
    }
}

TEST_F(Rendering, TheDarkLayersHoleFollowsItsTargetAndLetsTouchesThrough) {
    Node& target = AddSquare("#ff0000").GetNode();
    AddSquare("#00ff00", -1).SetSize(Vec2(30));
    auto& layer = InstantiateText(R"({"name": "Dark", "components": {"Canvas": {}, "DarkLayer": {"color": "black"}}})")
                      .Require<DarkLayer>();
    // Set before the target moves, so the hole has to follow. 4 world units up are 40 pixels, or
    // 400 canvas units.
    layer.SetHole(target);
    target.SetPosition(Vec2(0, 4));
    EXPECT_THAT(Seen(0, 400), LooksLike(kRed));
    EXPECT_THAT(Seen(0, 0), LooksLike(kBlack));
    EXPECT_EQ(Touched(0, 400), "");
    EXPECT_EQ(Touched(0, 0), "Dark");

    // Without its target the hole has to close; if it stayed open, the green square behind would
    // show at 400.
    target.Destroy();
    EXPECT_THAT(Seen(0, 400), LooksLike(kBlack));
    EXPECT_EQ(Touched(0, 400), "Dark");
}

TEST_F(Rendering, ManySpritesShareOneDrawCallAndRepeatExactlyAfterARestart) {
    const auto draw = [] {
        Screen::Resize({270, 480});
        int index = 0;
        for (const std::string& name : Sprite::Names("Icons/")) {
            auto& icon = Node::Create(name).AddComponent<SpriteRenderer>();
            icon.SetSprite(name);
            icon.GetNode().SetPosition(Vec2(index % 7 - 3, index / 7 - 5));
            ++index;
        }
        return Renderer::Capture();
    };
    camera.GetNode().Destroy();
    const Bitmap first = draw();
    EXPECT_EQ(Renderer::DrawCalls(), 1);
    Restart();
    EXPECT_TRUE(draw() == first);
}

// Pictures and glyphs drawn ahead, before there is a device to hand them to, serve a frame that asks for the same
// again. A picture asked for at another size is drawn anew.
TEST_F(Rendering, WhatIsDrawnAheadServesOnlyWhatIsAskedForAgainAlike) {
    const Sprite arrow = Sprite::Named("Icons/ArrowRight"), button = Sprite::Named("UI/ButtonBlue");
    const auto glyph = [](PictureCache& cache) { return cache.Get(FontWeight::Black, 'W', 40, 0.1f); };
    PictureCache cache;
    cache.Gather();
    // Without a device Get returns no texture, but the request is noted, and MakeAhead then draws
    // what was asked for.
    EXPECT_FALSE(cache.Get(arrow, 1, false).texture);
    cache.Get(button, 1, false);
    EXPECT_FALSE(glyph(cache).region.texture);
    cache.MakeAhead();

    Gpu& gpu = Runtime::Get<Display>().GetGpu();
    cache.Attach(gpu);
    PictureCache fresh(&gpu);
    // The arrow is asked for as before, the button at scale 3 instead of 1. The fresh cache has
    // nothing drawn ahead and so gives the sizes to expect.
    for (PictureCache* each : {&cache, &fresh}) {
        each->Gather();
        each->Get(arrow, 1, false);
        each->Get(button, 3, false);
        each->Make();
    }
    for (const auto& [sprite, scale] : {std::pair{arrow, 1.f}, std::pair{button, 3.f}}) {
        const TextureRegion ahead = cache.Get(sprite, scale, false), drawn = fresh.Get(sprite, scale, false);
        ASSERT_TRUE(ahead.texture) << sprite.Name();
        EXPECT_FLOAT_EQ(ahead.width, drawn.width) << sprite.Name();
        EXPECT_FLOAT_EQ(ahead.height, drawn.height) << sprite.Name();
    }
    const PictureCache::Glyph ahead = glyph(cache), drawn = glyph(fresh);
    ASSERT_TRUE(ahead.region.texture);
    EXPECT_FLOAT_EQ(ahead.region.width, drawn.region.width);
    EXPECT_FLOAT_EQ(ahead.region.height, drawn.region.height);
    EXPECT_EQ(ahead.rect, drawn.rect);
}

// Opening a window takes a while, so it opens as its first frame is drawn, once that frame has set its pictures
// drawing.
TEST_F(Rendering, TheWindowOpensAsItsFirstFrameIsDrawn) {
    OpenWindow();
    AddSquare("#0000ff");
    const Display& display = Runtime::Get<Display>();
    // The window counts as open although no device exists before the first frame.
    EXPECT_TRUE(Window::IsOpen());
    EXPECT_FALSE(display.FindGpu());
    RunFrames();
    EXPECT_TRUE(display.FindGpu());
    EXPECT_FALSE(display.IsOpening());
    EXPECT_THAT(Seen(0, 0), LooksLike(kBlue));
    EXPECT_THROW(Window::Open("Tidewater"), std::logic_error);
}

// The large pictures of a window's first frame are kept in the profile, and the next launch shows them as kept, drawing
// none of them again. A store that does not read is said in the log, and its pictures are drawn and kept anew.
TEST_F(Rendering, AWindowsFirstFrameShowsTheLargePicturesKeptByTheLaunchBefore) {
    const auto launch = [this] {
        Restart();
        OpenWindow();
        // As the loading screen shows the shore; the coin is too small to keep.
        InstantiateText(R"({"components": {"Canvas": {}}, "children": [
            {"name": "Shore", "box": {"anchor": "stretch"}, "components": {"Image": {"sprite": "Loading/Shore", "mode": "cover"}}},
            {"name": "Coin", "box": {"size": [40, 40]}, "position": [300, 0], "components": {"Image": {"sprite": "Icons/Coin"}}}]})");
        RunFrames();
    };
    // Restarts first, so that the launch which writes the store has ended before the file is read.
    // A missing file reads as an empty store.
    const auto stored = [this] {
        Restart();
        return PictureStore::Decode(ProfileFiles::Read(PictureStore::kFile).value_or(""));
    };
    launch();
    const Pixel drawn = Seen(0, 0);
    auto pictures = stored();
    ASSERT_EQ(pictures.size(), 1u);
    // Kept red, it comes back red: it was not drawn again.
    auto& [key, picture] = *pictures.begin();
    // The key stays and the pixels are replaced, so a red screen can come from the store alone.
    std::ranges::fill(picture.padded.pixels, kRed);
    const std::pair<uint64_t, const DevicePicture*> red{key, &picture};
    const std::string redStore = PictureStore::Encode({&red, 1});
    ProfileFiles::Write(PictureStore::kFile, redStore);
    launch();
    EXPECT_THAT(Seen(0, 0), LooksLike(kRed));
    EXPECT_EQ(ProfileFiles::Read(PictureStore::kFile), redStore) << "written again, though it lacked nothing";

    for (const std::string& damaged : {redStore.substr(0, redStore.size() - 1), redStore + "?",
                                       std::string(redStore).replace(redStore.size() / 2, 1, "?"), std::string("{}")}) {
        ProfileFiles::Write(PictureStore::kFile, damaged);
        const int warned = Logged("The first frame's stored pictures were ignored");
        launch();
        EXPECT_THAT(Seen(0, 0), LooksLike(drawn)) << damaged.size();
        EXPECT_EQ(Logged("The first frame's stored pictures were ignored"), warned + 1) << damaged.size();
        // The damaged file has been replaced by a readable one, again with a single picture.
        EXPECT_EQ(stored().size(), 1u) << damaged.size();
    }
}

// A key names what a picture is drawn from and its size in pixels; a store reads back what it wrote, and refuses
// what it did not write.
TEST(PictureStore, KeysNameTheDrawingAndItsSizeAndTheFileReadsOnlyWhole) {
    const RuntimeOptions options{.profile = {}};
    Runtime runtime(options);
    const Sprite shore = Sprite::Named("Loading/Shore"), foam = Sprite::Named("Loading/Foam");
    // The key goes by the size in pixels: 1.0001 rounds to the same size, while 1.01 does not.
    EXPECT_EQ(shore.DrawingKey(1), shore.DrawingKey(1.0001f));
    EXPECT_NE(shore.DrawingKey(1), shore.DrawingKey(1.01f));
    EXPECT_NE(shore.DrawingKey(1), foam.DrawingKey(1));
    // A sprite made from a bitmap in memory has no key, so nothing could find its picture again in
    // a later launch.
    EXPECT_FALSE(Sprite::FromBitmap(Bitmap(300, 300)).DrawingKey(1));

    const DevicePicture one{Bitmap(3, 2, kGreen)}, other{Bitmap(1, 4, kBlue)};
    const std::vector<std::pair<uint64_t, const DevicePicture*>> both{{7, &one}, {9, &other}};
    const std::string bytes = PictureStore::Encode(both);
    const auto read = PictureStore::Decode(bytes);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.at(7).padded, one.padded);
    EXPECT_EQ(read.at(9).padded, other.padded);
    EXPECT_TRUE(PictureStore::Decode("").empty());
    std::string wrongCount = bytes;
    // The byte after the first line break belongs to the count, which now claims something other
    // than the two pictures that follow.
    wrongCount[bytes.find('\n') + 1] = 3;
    for (const std::string& damaged :
         {bytes.substr(0, 10), bytes.substr(0, bytes.size() - 4), bytes + bytes,
          std::string(bytes).replace(bytes.size() - 1, 1, "x"), wrongCount, std::string(bytes.size(), '\xff')}) {
        EXPECT_THROW(PictureStore::Decode(damaged), std::runtime_error) << damaged.size();
    }
}

// In a window, the atlas's first page, which the first frame waits for, is low. Once full it grows into a page as
// large as the rest, which keeps what it held, so that pictures asked for early and late still share draw calls.
TEST_F(Rendering, AWindowsFirstAtlasPageGrowsOnceFullAndKeepsItsPictures) {
    OpenWindow();
    RunFrames();
    // Thirty of these fill the first page, the last of them at its far corner.
    constexpr int kSide = 400, kOnFirstPage = 30, kCount = 34;
    std::vector<SpriteRenderer*> squares;
    for (int i = 0; i < kCount; ++i) {
        // Higher orders lie on top, so the last active square decides the colour: green for the
        // thirtieth, blue for the thirty-fourth.
        const Pixel colour = i == kOnFirstPage - 1 ? kGreen : i == kCount - 1 ? kBlue : kRed;
        SpriteRenderer& square = AddSquare("#ffffff", i);
        square.SetSprite(Sprite::FromBitmap(Bitmap(kSide, kSide, colour)));
        square.GetNode().SetActive(i < kOnFirstPage);
        squares.push_back(&square);
    }
    EXPECT_THAT(Seen(0, 0), LooksLike(kGreen));
    EXPECT_EQ(Renderer::TextureMegabytes(), 24);
    for (SpriteRenderer* square : squares) square->GetNode().SetActive(true);
    EXPECT_THAT(Seen(0, 0), LooksLike(kBlue));
    EXPECT_EQ(Renderer::TextureMegabytes(), 64);
    // All 34 squares must come from one texture; a second page beside the first would split the
    // drawing.
    EXPECT_EQ(Renderer::DrawCalls(), 1);
    // Uncovers the thirtieth square, whose pixels had to be carried into the larger page.
    for (int i = kOnFirstPage; i < kCount; ++i) squares[i]->GetNode().SetActive(false);
    EXPECT_THAT(Seen(0, 0), LooksLike(kGreen));
}

// Pictures stay on the device until it runs short. Asked to let go of those no longer shown, it does so only when they
// are the more: the device drops all at once, and those still shown must then be drawn again.
TEST_F(Rendering, PicturesNoLongerShownLeaveTheDeviceWhenTheyAreTheMore) {
    std::vector<SpriteRenderer*> squares;
    for (int i = 0; i < 4; ++i) {
        SpriteRenderer& square = AddSquare("#ffffff", i);
        // The widths 100 to 103 keep the four pictures distinct in the cache.
        square.SetSprite(Sprite::FromBitmap(Bitmap(100 + i, 100, kRed)));
        squares.push_back(&square);
    }
    EXPECT_THAT(Seen(0, 0), LooksLike(kRed));
    PictureCache& pictures = Runtime::Get<Display>().Pictures();
    ASSERT_EQ(pictures.Count(), 4u);
    squares[3]->GetNode().SetActive(false);
    // Draws a frame in which the fourth picture is not asked for, so that it counts as unused when
    // the request comes. The capture after the request gives it the chance to take effect.
    Seen(0, 0);
    Renderer::UnloadUnusedPictures();
    Seen(0, 0);
    EXPECT_EQ(pictures.Count(), 4u) << "one unused of four is kept";
    for (int i = 1; i < 4; ++i) squares[i]->GetNode().SetActive(false);
    Seen(0, 0);
    EXPECT_EQ(pictures.Count(), 4u) << "kept while there is room";
    Renderer::UnloadUnusedPictures();
    EXPECT_THAT(Seen(0, 0), LooksLike(kRed)) << "what is shown is drawn again at once";
    // Three unused against one shown: all four were dropped, and the capture drew the first again.
    EXPECT_EQ(pictures.Count(), 1u);
    squares[0]->GetNode().SetActive(false);
    Seen(0, 0);
    Renderer::UnloadUnusedPictures();
    Seen(0, 0);
    EXPECT_EQ(pictures.Count(), 0u);
    EXPECT_EQ(Renderer::TextureMegabytes(), 0);
}

// What grows or shrinks, as a popup does when it opens and closes, has its pictures made once, at the larger end, and
// drawn smaller meanwhile; made again at each half octave on the way, they kept the frames of an opening waiting.
TEST_F(Rendering, AScaleAnimationMakesItsPicturesOnceAtItsLargerEnd) {
    Node& popup = Node::Create("Popup");
    SpriteRenderer& coin = AddSquare("#ffffff", 0, 0, &popup);
    coin.SetSprite(Sprite::Named("Icons/Coin"));
    coin.SetSize(Vec2(15));
    Node& canvas = Node::Create("Canvas");
    canvas.AddComponent<Canvas>();
    Node& panel = Node::Create("Panel", &canvas);
    Label& label = Node::Create("Label", &panel).AddComponent<Label>();
    label.GetNode().SetSize({800, 300});
    label.SetText("Sun");
    const PictureCache& pictures = Runtime::Get<Display>().Pictures();
    Renderer::SetDrawEveryFrame(true);
    for (const auto [from, to] : {std::pair{0.f, 1.f}, {1.f, 0.f}, {0.3f, 1.f}}) {
        // One node stands in the world and the other on a canvas, so both ways of drawing are
        // covered.
        for (Node* node : {&popup, &panel}) {
            node->SetLocalScale(from);
            Tweens::Scale(*node, to, 0.5f);
        }
        RunFrames(15);
        // Frames drawn one after another may leave it out while it is drawing; a capture waits for it.
        EXPECT_THAT(Seen(0, 0), testing::Not(LooksLike(kBlack))) << from << " to " << to;
        RunSeconds(0.4);
        // Still four after the third round: shrinking and growing again reuse the pictures of the
        // first.
        EXPECT_EQ(pictures.Count(), 4u) << "the coin and three letters, from " << from << " to " << to;
    }
    // One stopped halfway leaves the pictures to the scale shown.
    popup.SetLocalScale(0.1f);
    Tweens::Scale(popup, 1, 0.5f);
    RunFrames(5);
    // While it grows, the popup asks for pictures larger than its current scale needs. Killing the
    // tween brings that factor back to 1, and the coin is drawn once more for the small scale,
    // which makes the fifth picture.
    EXPECT_GT(popup.PictureEnlargement(), 1);
    Tweens::Kill(popup);
    RunFrames(2);
    EXPECT_EQ(popup.PictureEnlargement(), 1);
    EXPECT_EQ(pictures.Count(), 5u);
    Renderer::SetDrawEveryFrame(false);
}

TEST_F(Rendering, SpritesKnowTheirShape) {
    auto& arrow = Node::Create("Arrow").AddComponent<SpriteRenderer>();
    arrow.SetSprite("Icons/ArrowRight");
    // Just right of the middle on the arrow's upper barb; mirrored, the point falls on clear
    // ground.
    const Vec2 barb(0.06f, 0.3f);
    EXPECT_TRUE(arrow.IsOpaqueAt(barb));
    EXPECT_FALSE(arrow.IsOpaqueAt({5, 0}));
    arrow.SetFlipX(true);
    EXPECT_FALSE(arrow.IsOpaqueAt(barb));

    EXPECT_FALSE(Sprite::Named("../theme"));
    ExpectError("Missing sprite ../theme");
}

// A picture with clear margins tells where it is drawn, mirrored with its renderer.
TEST_F(Rendering, ASpriteKnowsTheOpaquePartOfItsPicture) {
    Bitmap bitmap(10, 4);
    // Rows 1 and 2 of 4 and columns 0 to 5 of 10 are opaque, hence 0.25 to 0.75 and 0 to 0.6 as
    // fractions of the picture.
    for (int y = 1; y < 3; ++y)
        for (int x = 0; x < 6; ++x) bitmap.At(x, y) = Pixel{255, 255, 255, 255};
    const Sprite block = Sprite::FromBitmap(bitmap);
    EXPECT_EQ(block.OpaqueBounds(), (Rect{{0, 0.25f}, {0.6f, 0.75f}}));
    // With no opaque pixel the whole picture counts, not an empty rectangle.
    EXPECT_EQ(Sprite::FromBitmap(Bitmap(4, 4)).OpaqueBounds(), (Rect{Vec2(0), Vec2(1)}));

    auto& picture = Node::Create("Picture").AddComponent<SpriteRenderer>();
    picture.SetSprite(block);
    picture.SetSize(Vec2(10, 4));
    // At 10 by 4 units the left 0.6 runs from -5 to 1; mirrored it runs from -1 to 5.
    EXPECT_EQ(picture.OpaqueLocalBounds(), (Rect{{-5, -1}, {1, 1}}));
    picture.SetFlipX(true);
    EXPECT_EQ(picture.OpaqueLocalBounds(), (Rect{{-1, -1}, {5, 1}}));
}

TEST_F(Rendering, ParticlesBurstOnShowingAndLiveOutTheirTime) {
    auto& system = InstantiateText(R"({"components": {"ParticleSystem":
        {"burst": 12, "maxParticles": 10, "duration": 0.2, "lifetime": 1, "speed": 2, "spread": 0}}})")
                       .Require<ParticleSystem>();
    // The burst of 12 is cut to the limit of 10. Emission ends after 0.2 seconds while the
    // particles live on for 1; after 0.5 seconds at speed 2 they have risen 1 unit.
    RunSeconds(0.5);
    EXPECT_FALSE(system.IsPlaying());
    ASSERT_EQ(system.Particles().size(), 10u);
    EXPECT_NEAR(system.WorldPosition(system.Particles()[0]).y, 1, 0.1);
    RunSeconds(0.6);
    EXPECT_FALSE(system.HasParticles());

    system.SetActive(false);
    system.SetActive(true);
    RunFrames();
    EXPECT_EQ(system.Particles().size(), 10u);
}

TEST(Pictures, SurviveEncodingAndRefuseDamage) {
    Bitmap picture(16, 8, kGreen);
    EXPECT_THAT(Bitmap::Decode(picture.EncodeJpeg()).value().At(4, 4), LooksLike(kGreen));
    // JPEG is lossy and gets the matcher's tolerance; PNG must return even this partly clear pixel
    // exactly.
    picture.At(3, 1) = {10, 20, 30, 40};
    const std::string png = picture.EncodePng();
    EXPECT_TRUE(Bitmap::Decode(png) == picture);
    for (const std::string& bytes : {std::string(), std::string("<svg/>"), png.substr(0, 40)}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
    }
}

TEST(Pictures, GradientsGivenInFractionsSpanTheirShape) {
    const Bitmap picture = Svg(R"svg(<svg viewBox="0 0 100 100"><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#f00"/></linearGradient>
        <rect width="100" height="100" fill="url(#g)"/></svg>)svg")
                               .Rasterise(33, 101);
    // Row 50 is the middle of 101, so the fraction is 50.5 / 101 = 0.5 and red is half of 255.
    // Fractions must refer to the rectangle even though the picture is stretched.
    EXPECT_THAT(picture.At(32, 50), LooksLike(Pixel{127, 0, 0, 255}));
}

TEST(Pictures, ComeOutTheSameDrawnInBands) {
    // Holds what could betray a seam: gradients in both kinds of units, a translucent circle and a
    // thick curved stroke.
    const Svg drawing(R"svg(<svg viewBox="0 0 300 400"><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="#7fd0f5"/><stop offset="1" stop-color="#fff3d0"/></linearGradient>
        <linearGradient id="u" gradientUnits="userSpaceOnUse" x1="0" y1="100" x2="0" y2="300">
        <stop offset="0" stop-color="#0f0"/><stop offset="1" stop-color="#00f"/></linearGradient>
        <rect width="300" height="400" fill="url(#g)"/><circle cx="150" cy="170" r="97.3" fill="url(#u)" opacity=".6"/>
        <path d="M10 50q140 300 280 10" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/></svg>)svg");
    // Too low for two bands, however wide.
    EXPECT_EQ(drawing.Rasterise(4000, 40).height, 40);
    const Bitmap whole = drawing.Rasterise(301, 397, 1);
    for (const int bands : {2, 7}) {
        const Bitmap banded = drawing.Rasterise(301, 397, bands);
        ASSERT_EQ(banded.width, whole.width);
        ASSERT_EQ(banded.height, whole.height);
        // Curves are cut into lines a little differently from each band's top, which moves an edge's shading slightly;
        // a seam between bands would be far plainer.
        int worst = 0;
        for (size_t i = 0; i < whole.pixels.size(); ++i) {
            const Pixel a = whole.pixels[i], b = banded.pixels[i];
            worst =
                std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
        EXPECT_LE(worst, 8) << bands << " bands";
    }
}

TEST(WindowShape, StaysPortrait) {
    EXPECT_EQ(Window::PortraitPart({540, 960}), Vec2i(540, 960));
    // The width is at most three quarters of the height, 1080 * 0.75 = 810, and the height at most
    // 7/3 of the width, 360 * 7 / 3 = 840.
    EXPECT_EQ(Window::PortraitPart({1920, 1080}), Vec2i(810, 1080));
    EXPECT_EQ(Window::PortraitPart({360, 2000}), Vec2i(360, 840));
}

}  // namespace
}  // namespace Tidewater
