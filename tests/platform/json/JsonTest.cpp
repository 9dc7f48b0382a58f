/*
 * Checks reading and writing of JSON text in both directions: parsing, compact and pretty output,
 * and the typed getters that fall back to a default. The getters share one ReadOptions argument,
 * which can fold case and can collect a message for each field that could not be read. A parse
 * failure gives an empty result and fills an error string that the tests search for the reason or
 * the position.
 */
#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::json {
namespace {

TEST(JsonTest, FieldOrderIsKeptThroughParseAndDump) {
  Json record;
  record["zeta"] = 1;
  record["alpha"] = "two";
  record["middle"] = Json::array({3, 4});
  EXPECT_EQ(Dump(record), R"({"zeta":1,"alpha":"two","middle":[3,4]})");

  // The non-ASCII name has to come back as the same bytes, not as escape sequences, or the
  // comparison with the source text fails.
  const std::string text = R"({"levelNumber":12,"boosters":{"hammer":1,"bomb":0},"Name":"سارا"})";
  const auto parsed = Parse(text);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(Dump(*parsed), text);
  // Pretty output differs only in white space, so parsing it and dumping it compactly gives the
  // first text again.
  EXPECT_EQ(Dump(*Parse(Dump(*parsed, DumpStyle::Pretty))), text);
  EXPECT_EQ(Dump(Json::parse(R"({"b":1,"a":2})"), DumpStyle::Pretty), "{\n  \"b\": 1,\n  \"a\": 2\n}");
}

TEST(JsonTest, AbsentOptionalValuesAreWrittenAsNull) {
  Json record;
  record["endTime"] = std::optional<std::int64_t>{};
  record["startTime"] = std::optional<std::int64_t>{1700000000};
  EXPECT_EQ(Dump(record), R"({"endTime":null,"startTime":1700000000})");
  // Null reads back as an empty optional, so an absent value survives the round trip.
  EXPECT_FALSE(record["endTime"].get<std::optional<std::int64_t>>().has_value());
  EXPECT_EQ(record["startTime"].get<std::optional<std::int64_t>>(), 1700000000);
}

TEST(JsonTest, CaseInsensitiveReadPrefersAnExactMatch) {
  const Json record = Json::parse(R"({"LevelNumber":5,"levelnumber":6,"Coins":100,"extra":true})");
  const ReadOptions loose{.ignoreCase = true};
  EXPECT_EQ(GetInt(record, "levelNumber", 0), 0);  // exact reading does not fold case
  EXPECT_EQ(GetInt(record, "levelNumber", 0, loose), 5);  // first match in field order
  EXPECT_EQ(GetInt(record, "levelnumber", 0, loose), 6);  // the exact spelling wins
  EXPECT_EQ(GetInt(record, "COINS", 0, loose), 100);
  // With case folded, one known name accounts for both spellings of the level field; the exact
  // call below has to list each spelling.
  EXPECT_EQ(UnknownKeys(record, {"levelNumber", "coins"}, true), (std::vector<std::string>{"extra"}));
  EXPECT_EQ(UnknownKeys(record, {"LevelNumber", "levelnumber", "Coins"}), (std::vector<std::string>{"extra"}));
}

TEST(JsonTest, MissingOrMistypedFieldsGiveTheDefaultAndAreReported) {
  const Json record = Json::parse(R"({
    "name": "Morvessa", "level": 7, "ratio": 0.5, "whole": 3.0, "half": 2.5, "big": 5000000000,
    "flag": true, "text": "12", "nothing": null, "huge": 1e300
  })");
  std::vector<std::string> problems;
  // The options hold a pointer to the vector, so messages from all the reads that use them gather
  // there in call order.
  const ReadOptions report{.problems = &problems};
  EXPECT_EQ(GetString(record, "name", "", report), "Morvessa");
  EXPECT_EQ(GetInt(record, "level", -1, report), 7);
  // A number written as 3.0 has no fraction and is accepted as an integer; 2.5 is refused further
  // down.
  EXPECT_EQ(GetInt(record, "whole", -1, report), 3);
  EXPECT_FLOAT_EQ(GetFloat(record, "ratio", -1, report), 0.5f);
  EXPECT_FLOAT_EQ(GetFloat(record, "level", -1, report), 7.0f);
  EXPECT_EQ(GetInt64(record, "big", -1, report), 5000000000);
  EXPECT_TRUE(GetBool(record, "flag", false, report));
  EXPECT_TRUE(problems.empty());

  struct Case {
    int value;
    const char* problem;
  };
  // Each getter runs while this braced list is built, and such a list is evaluated from left to
  // right. So the message at index i belongs to the case at index i, and moving a row moves both
  // together.
  const std::vector<Case> cases = {
      {GetInt(record, "missing", -1, report), "field 'missing' is missing"},
      {GetInt(record, "text", -1, report), "field 'text' is a string, not an integer"},
      {GetInt(record, "half", -1, report), "field 'half' holds 2.5, not an integer in range"},
      {GetInt(record, "big", -1, report), "field 'big' holds 5000000000, not an integer in range"},
      {GetInt(record, "nothing", -1, report), "field 'nothing' is null, not an integer"},
      {GetInt(record, "flag", -1, report), "field 'flag' is a boolean, not an integer"},
      {GetInt(Json::array({1}), "level", -1, report), "the value is an array, not an object"},
      {static_cast<int>(GetFloat(record, "huge", -1, report)), "field 'huge' holds 1e+300, out of range"},
  };
  // This has to stop the test on a mismatch, because the loop below indexes problems by the
  // positions of cases.
  ASSERT_EQ(problems.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].value, -1) << cases[i].problem;
    EXPECT_NE(problems[i].find(cases[i].problem), std::string::npos) << problems[i];
  }
  // Without a problems vector a mistyped field still gives the default.
  EXPECT_EQ(GetString(record, "level", "none"), "none");
  EXPECT_FALSE(GetBool(record, "text", false));
  // A field that holds null is found; only an absent one gives a null pointer.
  EXPECT_EQ(Find(record, "nothing")->is_null(), true);
  EXPECT_EQ(Find(Json(), "x"), nullptr);
}

TEST(JsonTest, BadTextIsRejectedWithItsPosition) {
  struct Case {
    std::string text;
    const char* reason;
  };
  // Columns count from 1. In the first text the second line is a space, then "b": tru}, so the
  // brace that stands where an e was due is column 10. The second text has 7 characters and ends
  // too early, hence column 8. In the last one the 513th bracket is the first beyond the 512
  // levels allowed.
  const std::vector<Case> cases = {
      {"{\"a\": 1,\n \"b\": tru}", "line 2, column 10"},
      {"{\"a\": 1", "line 1, column 8"},
      {"", "unexpected end of input"},
      {"[1, 2] trailing", "expected end of input"},
      {"\"\xC3\x28\"", "invalid string"},
      {std::string(100000, '['), "nested deeper than 512 levels at line 1, column 513"},
  };
  for (const auto& c : cases) {
    // One text is 100000 characters long, so the trace shows just its beginning.
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string error;
    EXPECT_FALSE(Parse(c.text, &error).has_value());
    EXPECT_NE(error.find("Invalid JSON"), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // Brackets inside strings do not count as nesting.
  EXPECT_TRUE(Parse("[\"" + std::string(1000, '[') + "\\\"\"]").has_value());
  // 500 levels stay under the limit of 512.
  EXPECT_TRUE(Parse(std::string(500, '[') + std::string(500, ']')).has_value());
}

TEST(JsonTest, BrokenUtf8InAStringIsWrittenWithReplacement) {
  Json record;
  // The byte FF cannot occur in UTF-8. It is written as EF BF BD, the replacement character
  // U+FFFD, and the two letters before it are kept.
  record["name"] = std::string("ab\xFF");
  EXPECT_EQ(Dump(record), "{\"name\":\"ab\xEF\xBF\xBD\"}");
}

}  // namespace
}  // namespace tilvane::json
