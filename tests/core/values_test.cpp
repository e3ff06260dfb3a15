/*
 * Pins down the exact results of the small shared helpers, mostly at their edges: ties, empty
 * input, values out of range and text beyond ASCII. Observable values and reason containers are
 * checked by recording what their callbacks see, the pure functions by tables of input and
 * expected output. Tests that need the running environment use the runtime fixture, and one
 * restarts it to apply new options; the others call the helpers directly.
 */
#include "core/util/values.h"

#include "core/events/reason_container.h"
#include "core/events/updating_value.h"
#include "core/logger.h"
#include "core/time/date_time_with_zone.h"
#include "core/util/geometry.h"
#include "core/util/numerical_formatter.h"
#include "core/util/rc4.h"
#include "core/util/strings.h"
#include "core/util/text_parsing.h"
#include "core/view/colors.h"
#include "core/view/layout_box.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using ValuesTest = RuntimeTest;
using Texts = std::initializer_list<std::pair<std::string, std::string>>;

// Low is 0, Slack is 1 and High is 5, so a cast of 3 names no member. Slack carries no text; both
// cases must give nullopt below.
NAMED_ENUM(Tide, Low ENUM_TEXT("low_tide"), Slack, High = 5 ENUM_TEXT("high_tide"))

TEST_F(ValuesTest, EveryAssignmentNotifiesPersistentListenersOnly) {
    UpdatingValue<int> value(5);
    int calls = 0;
    value.Subscribe(Bind([&] { ++calls; }));
    // Counts 100 where the lasting listener counts 1, so one number shows both. Two assignments
    // give 2, the first of them with an unchanged value; Invoke then adds 1 + 100 and makes 103.
    value.SetOneTimeAction(Bind([&] { calls += 100; }));
    value = 5;
    EXPECT_TRUE(value.IdPreviousSame());
    value = 6;
    EXPECT_EQ(value.PreviousValue(), 5);
    EXPECT_EQ(calls, 2);
    value.Invoke();
    EXPECT_EQ(calls, 103);
}

TEST_F(ValuesTest, AListNotifiesOncePerChangeButNotForAnIndexOrAMiss) {
    UpdatingList<int> list;
    std::vector<int> counts;
    list.Subscribe(Bind([&] { counts.push_back(list.Count()); }));
    // Clearing notifies even though the list is empty, which is the leading 0 in counts.
    list.Clear();
    list.AddRange({1, 2});
    list.SetAt(0, 7);
    // Misses because SetAt has just replaced the 1 with 7, and a miss stays silent. Removing the 7
    // then leaves one item, the last count.
    EXPECT_FALSE(list.Remove(1));
    EXPECT_TRUE(list.Remove(7));
    EXPECT_THAT(counts, testing::ElementsAre(0, 2, 1));
}

TEST_F(ValuesTest, ASwitchIsOffWhileAnyReasonStands) {
    std::string calls;
    ReasonContainer<int> reasons(Bind([&] { calls += '+'; }), Bind([&] { calls += '-'; }));
    // A repeated reason is held once, yet each addition calls the second callback: three minus
    // signs. Removing 1 leaves 2 standing and gives the fourth, removing 2 empties the container
    // and gives the plus, and removing 2 again does nothing.
    for (const int reason : {1, 1, 2}) reasons.AddReason(reason);
    for (const int reason : {1, 2, 2}) reasons.RemoveReason(reason);
    EXPECT_EQ(calls, "----+");
}

TEST(Numbers, AreAbbreviatedByCutting) {
    using namespace NumericalFormatter;
    // Digits past the first decimal are cut, not rounded: 19999 gives 19.9K, where rounding would
    // give 20.0K. Four digits are still written in full.
    for (const auto& [number, text] : Texts{{"9999", "9999"},
                                            {"19999", "19.9K"},
                                            {"123456", "123.4K"},
                                            {"1234567", "1.2M"},
                                            {"-12345", "-12.3K"},
                                            {"1" + std::string(15, '0'), "1.0Q"},
                                            {"1" + std::string(18, '0'), "1.0a"}}) {
        EXPECT_EQ(FormatNumberString(number), text);
    }
    EXPECT_EQ(NumericalFormatter::Format(123456789), "123.4M");
    // Suffixes count in letters without a zero: 27 is 1 * 26 + 1, so "aa"; 52 is 1 * 26 + 26, so
    // "az"; 702 is 26 * 26 + 26, so "zz".
    for (const auto& [n, suffix] : {std::pair{26, "z"}, {27, "aa"}, {52, "az"}, {53, "ba"}, {702, "zz"}}) {
        EXPECT_EQ(GetProceduralSuffix(n), suffix);
    }
}

TEST(Numbers, InScientificNotationAreWrittenOut) {
    using namespace NumericalFormatter;
    // The decimals use up part of the exponent: 1.5E+20 is 15 followed by 19 zeros. What remains
    // behind the point is dropped, so -123.45 becomes -123.
    for (const auto& [text, digits] : Texts{{"1.5E+20", "15" + std::string(19, '0')},
                                            {"2e3", "2000"},
                                            {"12.7", "12"},
                                            {"1.5E-05", "0"},
                                            {"-1.2345E+2", "-123"}}) {
        EXPECT_EQ(CheckNumberString(text), digits);
    }
    EXPECT_EQ(ToLongString("1.5E-05"), "0.000015");
    // An exponent this large returns the text unchanged instead of writing out two billion zeros.
    EXPECT_EQ(ToLongString("1E+2000000000"), "1E+2000000000");
}

TEST(Geometry, APolygonHoldsItsEdgesAndPointsLevelWithAVertex) {
    // The same diamond is tried far from the origin too, where floats are coarser, and must give
    // the same answers.
    for (const float shift : {0.f, 20000.f}) {
        const CustomPolygon diamond(std::vector<Vec2>{{shift, -10}, {shift + 10, 0}, {shift, 10}, {shift - 10, 0}});
        // The edge in the upper right is x + y = 10, so (5, 5) lies on it and counts as inside,
        // while (6, 5) is just out. (-11, 0) and (-5, 10) are outside but level with vertices,
        // where a count of crossed edges easily goes wrong.
        for (const auto& [point, inside] : {std::pair{Vec2(0, 0), true},
                                            {{5, 5}, true},
                                            {{10, 0}, true},
                                            {{-11, 0}, false},
                                            {{11, 0}, false},
                                            {{-5, 10}, false},
                                            {{6, 5}, false}}) {
            EXPECT_EQ(diamond.IsInside(point + Vec2(shift, 0)), inside) << point.x << "," << point.y;
        }
    }
}

TEST(Geometry, AnglesStartDownwardsAndSpiralsAtTheCentre) {
    // Zero points down and angles grow counterclockwise: right is 90, up 180, left 270.
    for (const auto& [to, degrees] : {std::pair{Vec2(0, -1), 0}, {{1, 0}, 90}, {{0, 1}, 180}, {{-1, 0}, 270}}) {
        EXPECT_NEAR(AngleUtil::GetAngle(Vec2(0), to), degrees, 0.001);
    }
    const auto points = CommonMath::GetPositionFromCenterBySpiral({0, 0, 5}, 4, 4, 1, 0);
    ASSERT_EQ(points.size(), 4u);
    // The last point lies three units straight below the centre and keeps its depth of 5.
    EXPECT_LT(glm::distance(points[3], Vec3(0, -3, 5)), 0.001);
}

TEST_F(ValuesTest, TheScreenIsTallOrWideByItsProportions) {
    struct Case {
        Vec2i size;
        bool tall, wide;
    };
    // Height over width is about 2.17, 1.33 and 1.78; the last is neither tall nor wide.
    for (const Case& c : {Case{{1080, 2340}, true, false}, {{1536, 2048}, false, true}, {{1080, 1920}, false, false}}) {
        options.screenSize = c.size;
        Restart();
        EXPECT_EQ(CameraCommonUtil::IsTallScreen(), c.tall) << c.size.y;
        EXPECT_EQ(CameraCommonUtil::IsWideScreen(), c.wide) << c.size.y;
    }
    // Relies on the last case of the loop, 1080 by 1920, still being the screen.
    EXPECT_NEAR(CameraCommonUtil::GetDifference(true), 1, 0.0001);
}

TEST(Geometry, TheNearestVertexIsTheEarliestOfEquals) {
    const CustomPolygon square(std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // (0, 0) and (10, 0) are equally far, at the root of 26, so the order of the vertices decides.
    EXPECT_EQ(square.GetNearestPoint({5, 1}), Vec2(0, 0));
    EXPECT_EQ(square.GetNearestPoint({9, 8}), Vec2(10, 10));
    // Points are cut toward zero before the test.
    for (const auto& [point, inside] : {std::pair{Vec2(5.9f, 5.9f), true},
                                        {{10.5f, 5}, true},
                                        {{-0.5f, 5}, true},
                                        {{-1.5f, 5}, false},
                                        {{15, 5}, false}}) {
        // 10.5 is cut to 10 and -0.5 to 0, both on an edge; -1.5 becomes -1 and stays outside.
        EXPECT_EQ(square.IsInside(point), inside) << point.x;
    }
}

TEST(Time, AMomentKeepsTheWallClockOfItsZone) {
    const DateTime wallClock(2026, 6, 1, 10, 0, 0);
    const DateTimeWithZone moment(wallClock, {"Lisbon", TimeSpan::FromHours(1)});
    EXPECT_EQ(moment.UniversalTime(), DateTime(2026, 6, 1, 9, 0, 0));
    EXPECT_EQ(moment.LocalTime(), wallClock);
}

TEST(Cipher, MatchesThePublishedVectorAndCarriesAnyText) {
    // RC4 combines the text with its key stream by exclusive or, so encrypting four zero bytes
    // shows the stream itself.
    EXPECT_EQ(Rc4::Encrypt(Rc4::Bytes{1, 2, 3, 4, 5}, Rc4::Bytes(4)), (Rc4::Bytes{0xb2, 0x39, 0x63, 0x05}));
    for (const std::string text : {"", "a", "ab", "Прилив 🌊"})
        EXPECT_EQ(Rc4::Decrypt("key", Rc4::Encrypt("key", text)), text);
    EXPECT_EQ(Rc4::Encrypt("key", "abc").size(), 8u);
    // 0xD0 opens a two-byte UTF-8 character that never ends; the broken tail is dropped and the
    // rest survives.
    EXPECT_EQ(Rc4::Decrypt("key", Rc4::Encrypt("key", "a\xD0")), "a");
    EXPECT_THROW(Rc4::Decrypt("key", "!!!!"), std::invalid_argument);
}

TEST_F(ValuesTest, TheLoggerTagsEveryLineAndChoosesItsChannel) {
    std::vector<LogLevel> levels;
    Log::OnLine().Subscribe(Bind([&](const LogLine& line) {
        if (line.text == "SoundManager -> started") levels.push_back(line.level);
    }));
    const ConsoleOutDebugLogUtil log("SoundManager");
    for (const LogType type : {LogType::Log, LogType::Assert, LogType::Warning, LogType::Exception, LogType::Error}) {
        log.Log("started", type);
    }
    // The unknown type throws without logging a line, since levels must hold just the five entries
    // from the loop. Assert shares the plain log channel.
    EXPECT_THROW(log.Log("started", static_cast<LogType>(5)), std::out_of_range);
    EXPECT_EQ(levels,
              (std::vector{LogLevel::Log, LogLevel::Log, LogLevel::Warning, LogLevel::Exception, LogLevel::Error}));
    ExpectError("SoundManager -> started");
}

TEST(TextHelpers, EnumerationTextsAndYesOrNo) {
    EXPECT_EQ(StringValueEnum::GetStringValue(Tide::High), "high_tide");
    EXPECT_EQ(StringValueEnum::GetStringValue(Tide::Slack), std::nullopt);
    EXPECT_EQ(StringValueEnum::GetStringValue(static_cast<Tide>(3)), std::nullopt);
    // "Maybe" counts as yes although it does not begin with a y; empty text is a no.
    for (const auto& [text, yes] : {std::pair{"Yes", true},
                                    {"y", true},
                                    {"YES", true},
                                    {"Maybe", true},
                                    {"No", false},
                                    {"", false},
                                    {"N", false}}) {
        EXPECT_EQ(StringToBoolParserUtil::ParseFromYesOrNo(text), yes) << text;
    }
}

TEST(TextHelpers, ParseAndReshape) {
    EXPECT_EQ(EnumParserUtil::TryParseEnumFromString<PivotPresets>("TopRight"), PivotPresets::TopRight);
    // Names must match in case, and a number is not taken for a member.
    for (const char* text : {"topright", "0", ""})
        EXPECT_FALSE(EnumParserUtil::TryParseEnumFromString<PivotPresets>(text));
    EXPECT_EQ(CustomStringExtension::InsertSpaceBeforeUpperCase("LevelUp Now"), "Level Up Now");
    // Counts characters, not bytes: each of these letters takes two bytes in UTF-8.
    EXPECT_EQ(CustomStringExtension::GetLast("море", 2), "ре");
    // The stored form drops the hash sign and the alpha, here 80. A text that is no colour, such
    // as "sea", reads as clear.
    EXPECT_EQ(ColorHandler(ColorLight::ToColor("#FF000A80")).ToSaveFormat().Color, "FF000A");
    EXPECT_EQ(ColorHandler(ColorHandlerSaveFormat{"sea"}).Color, Color::Clear());
}

TEST(Records, KeepTheirStoredForm) {
    // This is -1.5: the digits 15 with one decimal place and a minus sign. The fourth number packs
    // the places from bit 16 and the sign into bit 31, 0x80010000, which is -2147418112 as a
    // signed integer.
    const SerializableDecimal decimal{{{15, 0, 0}, 1, true}};
    EXPECT_EQ(ToJsonText(decimal), R"({"data":[15,0,0,-2147418112]})");
    EXPECT_EQ(FromJsonText<SerializableDecimal>(ToJsonText(decimal)).value, decimal.value);
    EXPECT_EQ(ObjectExtension::ObjectToDictionary(CustomKeyValuePair{"a", "b"}).at(1).first, "Value");
}

TEST_F(ValuesTest, PresetsAndOffsetsPlaceABox) {
    Node& outer = Node::Create("Outer");
    outer.SetSize({200, 100});
    Node& inner = Node::Create("Inner", &outer);
    AnchorPresetsUtil::ChangePreset(inner, AnchorPresetsUtil::Preset::BottomStretch, true);
    // The outer box spans -100 to 100 by -50 to 50. A right offset of 20 brings that edge in to
    // 80; the box hangs on the bottom edge, so a top of -30 puts its upper edge 30 above it, at
    // -20.
    CustomLayoutBoxExtensions::SetOffset(inner, {.right = 20, .top = -30});
    EXPECT_EQ(inner.Pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(inner.WorldRect(), (Rect{{-100, -50}, {80, -20}}));
    CustomLayoutBoxExtensions::SetAnchor(inner, AnchorPresets::MiddleRight, 90, 0);
    inner.SetSize({40, 10});
    EXPECT_EQ(inner.AnchorMin(), Vec2(1, 0.5f));
    // The inner box now sits 90 beyond the right edge but within the outer's height, so the pair
    // is false across and true vertically.
    EXPECT_EQ(LayoutBoxExtensions::RectContainsAnotherPro(inner, outer), std::pair(false, true));
}

}  // namespace
}  // namespace Tidewater
