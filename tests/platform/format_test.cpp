/*
 * Checks the text helpers for enums, numbers, dates and durations against fixed literals, from
 * value to text and from text back to value. The parsers answer unusable text with an empty
 * optional, so the failure cases compare with nullopt and catch nothing. The tests share no state
 * and can run in any order.
 */
#include "platform/runtime/format.h"

#include <gtest/gtest.h>

#include "platform/runtime/date_time.h"

namespace Platform {
namespace {

// The values run -1, 0, 1, 8, 9. The commas, quotes and equals sign inside the texts, and the
// comma after Storm, must not be taken for separators between entries.
NAMED_ENUM(Wind, Unknown = -1, Calm, Breeze ENUM_TEXT("light, \"fresh\" = nice"), Gale = 1 << 3 ENUM_TEXT("a\\b"),
           Storm, )

struct Station {
    NESTED_ENUM(Flag, Red ENUM_TEXT("danger"))
};

TEST(NamedEnum, KnowsNamesValuesAndTexts) {
    EXPECT_EQ(EnumValues<Wind>(), (std::vector{Wind::Unknown, Wind::Calm, Wind::Breeze, Wind::Gale, Wind::Storm}));
    EXPECT_EQ(Join(EnumValues<Wind>(), " "), "Unknown Calm Breeze Gale Storm");
    // 4 lies between Breeze (1) and Gale (8) and has no name, so its number is written.
    EXPECT_EQ(EnumName(static_cast<Wind>(4)), "4");
    EXPECT_EQ(EnumText(Wind::Breeze), "light, \"fresh\" = nice");
    EXPECT_EQ(EnumText(Wind::Gale), "a\\b");
    EXPECT_EQ(EnumText(Station::Flag::Red), "danger");
    EXPECT_EQ(ParseEnum<Wind>("9"), Wind::Storm);
    EXPECT_EQ(ParseEnum<Wind>("gale"), std::nullopt);
    EXPECT_EQ(ParseEnum<Wind>("gale", true), Wind::Gale);
}

TEST(Format, FillsPlaceholdersAndCopiesBadOnes) {
    // Digits are rounded to the pattern: 7.485 under 0.0 gives 7.5, and the 9 after the brace is
    // plain text, hence $7.59. A minus sign does not count towards D3, and -0.04 rounded to one
    // place loses its sign.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1} {0} {{0}}", true, "a"), "a True {0}"},
        {Format("{0} {1} {x} {0", 1), "1 {1} {x} {0"},
        {Format("{0} {1} {2} {3}", 0.1f, 2.0, 1.5e20, 100000.0), "0.1 2 1.5E+20 100000"},
        {Format("{0:00}:{1:D3}:{2:X2}:{3:0}", 7, -7, 10, 0), "07:-007:0A:0"},
        {Format("{0:00.00} {1:#.00} {2:0.##} {3:F1}", 5.0, 0.5, 1.5, -0.04), "05.00 .50 1.5 0.0"},
        {Format("${0:0.0}9 {1:N0} {2:F2}", 7.485, 999999.5, 7.485), "$7.59 1,000,000 7.49"},
        {Format("[{0,3}][{0,-3}]", 1), "[  1][1  ]"},
        {Format("{0} {0:yy HH:mm:ss.fff}", DateTime(2026, 6, 1, 9).AddSeconds(0.25)),
         "06/01/2026 09:00:00 26 09:00:00.250"},
        {Format("{0} {0:%d'd 'hh\\h}", -TimeSpan(1, 3, 0, 5)), "-1.03:00:05 1d 03h"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, ParsesWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1x", "1.0", "+-1", "99999999999"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    for (const char* text : {"1,5", "nan", "1e999"}) EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
}

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
    const DateTime leap(2024, 2, 29, 13, 5, 0);
    EXPECT_EQ(leap.DayOfWeek(), 4);
    // 31 days of January, 29 of February and 1 March make 61.
    EXPECT_EQ(leap.AddDays(1).DayOfYear(), 61);
    for (const char* text : {"02/29/2024 13:05:00", "2024-02-29T13:05:00Z", "2/29/2024 1:05 PM"}) {
        EXPECT_EQ(DateTime::Parse(text), leap) << text;
    }
    for (const char* text : {"", "02/29/2023", "13/01/2024", "2024-01-01 24:00", "soon"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
    // The leading minus covers the time of day as well as the day.
    EXPECT_EQ(TimeSpan::Parse("-1.02:03:04.5"), -(TimeSpan(1, 2, 3, 4) + TimeSpan::FromSeconds(0.5)));
}

}  // namespace
}  // namespace Platform
