/*
 * Fixes the exact text that records turn into and what is accepted when they are read back.
 * Described structs supply the field lists. One path builds a Json tree and dumps it, the other
 * writes text directly, and both must agree byte for byte. Reading is lenient about spelling but
 * throws JsonError when a value does not fit its field.
 */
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
// Place stands as the base, so Name is written before Harbour's own fields, which follow in the
// order of this list.
BOOST_DESCRIBE_STRUCT(Harbour, (Place), (Water, Depth, Boats, Opened, IsBusy, Piers, Fees))

// A field that hides one of its base's: the tree keeps the last value, in the place of the first.
struct Annex : Place {
    std::string Name = "annex";
    int Rooms = 2;
};
BOOST_DESCRIBE_STRUCT(Annex, (Place), (Name, Rooms))

TEST(JsonMapper, WritesInDeclaredOrderAndReadsItsOwnText) {
    Harbour harbour;
    // The tick count is above 2^53; passed through a double it would lose its final 1.
    harbour.Opened = DateTime(639'159'048'000'000'001);
    harbour.Piers = {std::make_shared<Place>("n\"é"), nullptr};
    // As a map key an enum is written by name, High, while as a field it is written by number:
    // Water gives 1.
    harbour.Fees[Tide::High] = 2;
    const std::string text =
        R"({"Name":"quay","Water":1,"Depth":0.1,"Boats":3,"Opened":639159048000000001,"IsBusy":null,)"
        R"("Piers":[{"Name":"n\"é"},null],"Fees":{"High":2}})";
    EXPECT_EQ(ToJsonText(harbour), text);
    // Harbour has no equality operator, so the record read back is compared through its text.
    EXPECT_EQ(ToJsonText(FromJsonText<Harbour>(text)), text);
}

TEST(JsonMapper, ReadsLooselyWrittenRecords) {
    // Field and enum names match in any letter case, quoted numbers and booleans convert, null
    // leaves the list empty, and the unknown Other is skipped. Boats is absent and keeps its
    // initial 3.
    const auto harbour =
        FromJsonText<Harbour>(R"({"water":"high","DEPTH":"2.5","IsBusy":"True","Piers":null,"Other":1})");
    EXPECT_EQ(harbour.Water, Tide::High);
    EXPECT_EQ(harbour.Depth, 2.5f);
    EXPECT_EQ(harbour.IsBusy, true);
    EXPECT_EQ(harbour.Boats, 3);
    EXPECT_TRUE(harbour.Piers.empty());
}

TEST(JsonMapper, AnswersBadInputWithAnError) {
    // 3000000000 exceeds an int, 1.5 has a fraction, and the tick count lies past the largest
    // date. The 100,000 open brackets must end in an error too, not exhaust the stack.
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
        // The repeated key counts once: with 40 others there are 41 members.
        EXPECT_EQ(json.Members().size(), others + 1);
    }
}

TEST(Json, KeepsHugeNumbersAndSurvivesBrokenUtf8) {
    EXPECT_EQ(Json::Parse("[123456789012345678901234567890]").Dump(), "[123456789012345678901234567890]");
    EXPECT_EQ(Json::Parse(Json("a\xff").Dump()).AsString(), "a\uFFFD");
}

// ToJsonText writes without the tree, and must give its bytes.
TEST(JsonMapper, WritesTheTextOfTheTreeWithoutIt) {
    Harbour harbour;
    harbour.Depth = 2;
    harbour.IsBusy = false;
    harbour.Piers = {nullptr, std::make_shared<Place>("a\nb")};
    harbour.Fees = {{Tide::None, -1}, {Tide::High, 7}};
    const auto same = [](const auto& value, std::string_view text) {
        EXPECT_EQ(ToJson(value).Dump(), text);
        EXPECT_EQ(ToJsonText(value), text);
    };
    same(harbour, R"({"Name":"quay","Water":1,"Depth":2.0,"Boats":3,"Opened":0,"IsBusy":false,)"
                  R"("Piers":[null,{"Name":"a\nb"}],"Fees":{"None":-1,"High":7}})");
    same(Annex(), R"({"Name":"annex","Rooms":2})");
    // Number keys must be quoted, and a whole double keeps a decimal point: 1 becomes 1.0.
    same(std::map<int, std::vector<double>>{{-3, {}}, {4, {0.5, 1}}}, R"({"-3":[],"4":[0.5,1.0]})");
    same(std::vector<std::optional<std::string>>{std::nullopt, ""}, R"([null,""])");
    same(Json::Parse(R"({"a":[{},[]],"b":{"c":null}})"), R"({"a":[{},[]],"b":{"c":null}})");
}

TEST(JsonWriter, SeparatesValuesByCommasAndAppends) {
    std::string text = "stored=";
    // The writer adds to the caller's string and sets the commas itself; the caller owes a Key
    // before each value in an object and an End for each Begin.
    JsonWriter out(text);
    out.BeginArray();
    out.BeginObject();
    out.EndObject();
    out.BeginObject();
    out.Key("a");
    out.Integer(1);
    out.Key("b");
    out.BeginArray();
    out.Null();
    out.Bool(true);
    out.EndArray();
    out.EndObject();
    out.Real(0.25);
    out.String("x");
    out.EndArray();
    EXPECT_EQ(text, R"(stored=[{},{"a":1,"b":[null,true]},0.25,"x"])");
}

// Byte for byte as the JSON library writes them, which stored texts hold.
TEST(Json, EscapesTextsAndMendsBrokenUtf8) {
    const std::string mended = "\xEF\xBF\xBD";
    // A broken sequence costs one mark for each stretch that could have begun a character: E2 82
    // is a cut-off start and gives one, while ED cannot be followed by A0, so the three bytes give
    // one each.
    for (const auto& [text, written] : std::vector<std::pair<std::string, std::string>>{
             {"plain", "plain"},
             {"q\"b\\s/", "q\\\"b\\\\s/"},
             {"\b\f\n\r\t", "\\b\\f\\n\\r\\t"},
             {std::string("\0\x01\x1f", 3), "\\u0000\\u0001\\u001f"},
             {"\x7f\u00e9\u20ac\U0001D11E", "\x7f\u00e9\u20ac\U0001D11E"},
             {"a\xff", "a" + mended},
             {"\xC0\x80z", mended + mended + "z"},
             {"\xED\xA0\x80", mended + mended + mended},
             {"\xE2\x82", mended},
             {"\xF4\x90\x80\x80", mended + mended + mended + mended},
             // Escaped before the break is found.
             {"ok\"\x80", "ok\\\"" + mended},
         }) {
        const std::string quoted = "\"" + written + "\"";
        EXPECT_EQ(Json(text).Dump(), quoted) << text;
        EXPECT_EQ(ToJsonText(text), quoted) << text;
    }
}

}  // namespace
}  // namespace Platform
