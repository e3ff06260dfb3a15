#include <gtest/gtest.h>

#include <map>

#include "platform/json/mapper.h"

namespace Platform {
namespace {

NAMED_ENUM(Tide, None, Low, High = 5)

struct Place {
    std::string Name = "quay";
};
BOOST_DESCRIBE_STRUCT(Place, (), (Name))

struct Harbour : Place {
    Tide Water = Tide::Low;
    float Depth = 0.1f;
    int Boats = 3;
    DateTime Opened;
    std::optional<bool> IsBusy;
    std::vector<std::shared_ptr<Place>> Piers;
    std::map<Tide, int> Fees;
};
BOOST_DESCRIBE_STRUCT(Harbour, (Place), (Water, Depth, Boats, Opened, IsBusy, Piers, Fees))

TEST(JsonMapper, WritesInDeclaredOrderAndReadsItsOwnText) {
    Harbour harbour;
    harbour.Opened = DateTime(639'159'048'000'000'001);
    harbour.Piers = {std::make_shared<Place>("n\"é"), nullptr};
    harbour.Fees[Tide::High] = 2;
    const std::string text =
        R"({"Name":"quay","Water":1,"Depth":0.1,"Boats":3,"Opened":639159048000000001,"IsBusy":null,)"
        R"("Piers":[{"Name":"n\"é"},null],"Fees":{"High":2}})";
    EXPECT_EQ(ToJsonText(harbour), text);
    EXPECT_EQ(ToJsonText(FromJsonText<Harbour>(text)), text);
}

TEST(JsonMapper, ReadsLooselyWrittenRecords) {
    const auto harbour =
        FromJsonText<Harbour>(R"({"water":"high","DEPTH":"2.5","IsBusy":"True","Piers":null,"Other":1})");
    EXPECT_EQ(harbour.Water, Tide::High);
    EXPECT_EQ(harbour.Depth, 2.5f);
    EXPECT_EQ(harbour.IsBusy, true);
    EXPECT_EQ(harbour.Boats, 3);
    EXPECT_TRUE(harbour.Piers.empty());
}

TEST(JsonMapper, AnswersBadInputWithAnError) {
    for (const std::string& text : std::vector<std::string>{
             "", "{", "[]", "7", "{} x", R"({"Boats":3000000000})", R"({"Boats":1.5})", R"({"Water":"Flood"})",
             R"({"Piers":{}})", R"({"Name":[]})", R"({"Opened":9223372036854775807})", std::string(100'000, '[')}) {
        EXPECT_THROW(FromJsonText<Harbour>(text), JsonError) << text.substr(0, 40);
    }
}

TEST(Json, TheLastOfARepeatedKeyWins) {
    for (const size_t others : {1, 40}) {
        std::string text = R"({"a":1)";
        for (size_t i = 0; i < others; ++i) text += ",\"" + std::to_string(i) + "\":0";
        const Json json = Json::Parse(text + R"(,"a":2})");
        EXPECT_EQ(json.At("a").AsInt(), 2);
        EXPECT_EQ(json.Members().size(), others + 1);
    }
}

TEST(Json, KeepsHugeNumbersAndSurvivesBrokenUtf8) {
    EXPECT_EQ(Json::Parse("[123456789012345678901234567890]").Dump(), "[123456789012345678901234567890]");
    EXPECT_EQ(Json::Parse(Json("a\xff").Dump()).AsString(), "a\uFFFD");
}

}  // namespace
}  // namespace Platform
