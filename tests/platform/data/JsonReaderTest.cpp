/*
 * Checks that JSON reading answers bad input with a refusal and not with an exception: numbers too
 * large for a double, nesting deeper than 64, and broken or cut-off text. A reading carries either
 * a document or the reason there is none, and the table test looks at both sides. The last test
 * goes through ReadJsonFile, which passes on the refusals for the text and adds its own for a file
 * it cannot open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/data/JsonReader.h"
#include "platform/testing/ScratchFolder.h"

namespace platform {
namespace {

// Writes `depth` opening marks, then the inner text, then as many closing marks: depth 2 with
// square brackets gives [[]].
std::string Nested(int depth, char open, char close, std::string_view inside = "") {
  std::string text(static_cast<std::size_t>(depth), open);
  text += inside;
  return text + std::string(static_cast<std::size_t>(depth), close);
}

// Objects need a key at each level and a value in the innermost one, which Nested cannot supply:
// depth 2 gives {"a": {"a": 1}}.
std::string NestedObjects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) {
    text += R"({"a": )";
  }
  return text + "1" + std::string(static_cast<std::size_t>(depth), '}');
}

struct Case {
  const char* name;
  std::string text;
  // Empty when the text reads; otherwise a piece of the refusal.
  const char* refusal;

  // GoogleTest finds this by argument-dependent lookup and prints the name, which keeps texts of
  // 100000 levels out of the output.
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class ReadJsonText : public ::testing::TestWithParam<Case> {};

TEST_P(ReadJsonText, ReadsOrRefusesWithoutThrowing) {
  const Case& c = GetParam();
  JsonReading reading;
  ASSERT_NO_THROW(reading = ReadJson(c.text));
  if (c.refusal[0] == '\0') {
    EXPECT_TRUE(reading.document.has_value()) << reading.refusal;
    EXPECT_TRUE(reading.refusal.empty());
  } else {
    EXPECT_FALSE(reading.document.has_value());
    EXPECT_NE(reading.refusal.find(c.refusal), std::string::npos) << reading.refusal;
  }
}

// The limit is tested from both sides: 64 levels read and 65 are refused. At 100000 levels, code
// that recursed once per level could run out of stack, so the refusal has to come before that. The
// row with 200 brackets inside a quoted text has one real level, and the escaped quote must not
// end its text early; counting brackets without following quotes and escapes would refuse such
// input.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadJsonText,
    ::testing::Values(
        Case{"AnObjectInTextOrder", R"({"b": 1, "a": [true, "x", 2.5]})", ""},
        Case{"NumberBeyondADouble", R"({"a": 1e999})", "number overflow"},
        Case{"NegativeNumberBeyondADouble", "[-1e999]", "number overflow"},
        Case{"Arrays100000Deep", Nested(100000, '[', ']'), "deeper than 64"},
        Case{"Objects100000Deep", NestedObjects(100000), "deeper than 64"},
        Case{"Arrays64Deep", Nested(64, '[', ']'), ""},
        Case{"Objects64Deep", NestedObjects(64), ""},
        Case{"Arrays65Deep", Nested(65, '[', ']'), "deeper than 64"},
        Case{"BracketsInsideATextDoNotNest",
             Nested(1, '[', ']', "\"" + std::string(200, '[') + "\""), ""},
        Case{"AnEscapedQuoteKeepsTheTextOpen",
             Nested(1, '[', ']',
                    R"("\"{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{")"),
             ""},
        Case{"CutShort", R"({"levelObjects": [{"Object": "Pie)", "parse error"},
        Case{"Empty", "", "parse error"}, Case{"TrailingText", "{} and more", "parse error"},
        Case{"BrokenUtf8", "[\"\xff\xfe\"]", "parse error"}),
    [](const ::testing::TestParamInfo<Case>& test) { return std::string(test.param.name); });

TEST(ReadJson, KeepsObjectMembersInTheOrderOfTheText) {
  const JsonReading reading = ReadJson(R"({"b": 1, "a": 2})");
  ASSERT_TRUE(reading.document.has_value());
  // A document type that sorts its keys would give "a" here.
  EXPECT_EQ(reading.document->begin().key(), "b");
}

TEST(ReadJsonFile, ReadsAFileAndRefusesOneThatCannotBeOpenedOrRead) {
  const platform::testing::ScratchFolder scratch("json-reader");
  const std::filesystem::path& folder = scratch.Path();
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before it is read below.
  std::ofstream(folder / "good.json") << R"({"a": [1, 2]})";
  std::ofstream(folder / "huge.json") << "[1e999]";

  const JsonReading good = ReadJsonFile(folder / "good.json");
  ASSERT_TRUE(good.document.has_value());
  EXPECT_EQ((*good.document)["a"][1], 2);
  EXPECT_NE(ReadJsonFile(folder / "huge.json").refusal.find("number overflow"), std::string::npos);
  EXPECT_NE(ReadJsonFile(folder / "absent.json").refusal.find("cannot be opened"),
            std::string::npos);
  // A folder can fail at opening or at reading, so only the lack of a document is checked, not the
  // wording.
  EXPECT_FALSE(ReadJsonFile(folder).document.has_value());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
