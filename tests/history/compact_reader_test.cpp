/*
 * Checks that CompactReader gives the same result as the general parser, FromJson, for
 * well-formed, altered and cut-off texts. Sample and Item describe their fields once, and that
 * description serves both readers and ToJson. Outcome reduces a parse to a string, either the
 * value written back as JSON or the error message, so that two parses can be compared directly.
 * The altered texts are all made from kRecord, which is itself in the layout that CompactReader
 * reads without help.
 */
#include "history/compact_reader.h"

#include <gtest/gtest.h>

namespace kesto {
namespace {

enum class Colour { Red, Green };

// The defaults here and in Sample differ from what kRecord's first item and top-level fields hold,
// so a field that was skipped shows up in the JSON that is compared.
struct Item {
  std::string name = "unset";
  std::vector<int64_t> times;

  void Describe(auto& fields) {
    fields("name", name);
    fields("times", times);
  }
};

struct Sample {
  int count = 7;
  float price = 1;
  bool flag = true;
  Colour colour = Colour::Red;
  std::vector<Item> items;
  // Left out of Describe on purpose of the comparison: it would otherwise appear in the JSON and
  // make the two readers' results differ.
  bool tookShortCut = false;

  template <class F>
  void Describe(F& fields) {
    // Decided at compile time by the type that walks the fields. FromJson and ToJson use other
    // types and leave the flag alone, so a true value shows that CompactReader described this very
    // object.
    if constexpr (std::is_same_v<F, CompactReader>) tookShortCut = true;
    fields("count", count);
    fields("price", price);
    fields("flag", flag);
    fields("colour", colour);
    fields("items", items);
  }
};

// The fields stand in the order of Describe, without spaces. The first time needs more than 32
// bits, and the second item covers an empty string and an empty list.
const std::string kRecord = R"({"count":-3,"price":1.23e-05,"flag":false,"colour":1,)"
                            R"("items":[{"name":"a b","times":[1700000000000,-1]},{"name":"","times":[]}]})";

template <class Parse>
std::string Outcome(Parse parse) {
  // Writing the value back is inside the try as well, so an error there is compared like a parse
  // error. Any exception other than JsonError escapes and fails the test.
  try {
    return ToJson(parse());
  } catch (const JsonError& error) {
    return error.what();
  }
}

// Both readers must agree on failures too, down to the wording of the message, so a caller cannot
// tell from an error which one ran.
void ExpectSameAsTheParser(const std::string& text) {
  EXPECT_EQ(Outcome([&] { return CompactReader::Parse<Sample>(text); }),
            Outcome([&] { return FromJson<Sample>(text); }))
      << text;
}

TEST(CompactReader, ReadsOurOwnLayoutWithoutTheParser) {
  const auto sample = CompactReader::Parse<Sample>(kRecord);
  // Equal output alone would not prove this, because the parser would produce it too.
  EXPECT_TRUE(sample.tookShortCut);
  EXPECT_EQ(ToJson(sample), kRecord);
}

TEST(CompactReader, AgreesWithTheParserOnEveryOtherText) {
  // A hundred nested brackets take the place of the list of times, which tries both the wrong type
  // and the depth.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  // Each pair replaces the first occurrence of its left side in a fresh copy of kRecord, so {"-3",
  // "03"} yields {"count":03, and so on. Several numbers sit just past a limit: 4000000000 is too
  // large for a 32-bit int, 9223372036854775808 is one more than int64_t holds, and 1e99 fits a
  // double but not a float. The string of kMaxJsonBytes characters makes the whole text longer
  // than that constant.
  const std::pair<std::string, std::string> edits[] = {{"-3", "4000000000"},
                                                       {"-3", "1.5"},
                                                       {"-3", "null"},
                                                       {"-3", "03"},
                                                       {"-3", "-03"},
                                                       {"-3", "00"},
                                                       {"-3", "-0"},
                                                       {"-3", "-"},
                                                       {"-3", "+3"},
                                                       {"-3", "3e2"},
                                                       {"-3", "3E+0"},
                                                       {"-3", "9223372036854775808"},
                                                       {"\"count\":-3,", ""},
                                                       {"1.23e-05", "nan"},
                                                       {"1.23e-05", "1e99"},
                                                       {"1.23e-05", "01.5"},
                                                       {"1.23e-05", "-01"},
                                                       {"1.23e-05", "1."},
                                                       {"1.23e-05", ".5"},
                                                       {"1.23e-05", "-.5"},
                                                       {"1.23e-05", "1.e5"},
                                                       {"1.23e-05", "1e"},
                                                       {"1.23e-05", "1e+"},
                                                       {"1.23e-05", "-0"},
                                                       {"1.23e-05", "-0.0"},
                                                       {"1.23e-05", "0e0"},
                                                       {"1.23e-05", "2E-3"},
                                                       {"1.23e-05", "1e-400"},
                                                       {"1.23e-05", "inf"},
                                                       {"1.23e-05", "0x1p3"},
                                                       {"1.23e-05", "18446744073709551616"},
                                                       {"false", "0"},
                                                       {"false", "False"},
                                                       {":1,", R"(:"Green",)"},
                                                       {":1,", ":01,"},
                                                       {"a b", R"(a\"b\n)"},
                                                       {"a b", R"(\x41)"},
                                                       {"a b", R"(\u00e4)"},
                                                       {"a b", R"(\ud800)"},
                                                       {"a b", R"(\ude00\ud83d)"},
                                                       {"a b", R"(\ud83d\ude00)"},
                                                       {"a b", "\t"},
                                                       {"a b", "\x7f"},
                                                       {"a b", "ä"},
                                                       {"a b", "\xff"},
                                                       {"a b", std::string(kMaxJsonBytes, 'x')},
                                                       {",-1]", ",]"},
                                                       {",-1]", ",-01]"},
                                                       {",-1]", ",1e3]"},
                                                       {"[1700000000000,-1]", deep},
                                                       {"\"flag\"", " \"flag\" "},
                                                       {"[]}]}", R"([]}],"count":9})"},
                                                       {"[]}]}", "[]}]}x"},
                                                       {"[]}]}", "[]}]} "},
                                                       {"[]}]}", "[]}]}{}"}};
  for (const auto& [from, to] : edits) {
    // The left side must occur in kRecord. Otherwise find returns npos and replace throws
    // std::out_of_range.
    ExpectSameAsTheParser(std::string(kRecord).replace(kRecord.find(from), from.size(), to));
  }
  // Cuts the record after every byte, from the empty text to the one that lacks just the last
  // brace. The full length is left to the test above.
  for (size_t length = 0; length < kRecord.size(); ++length) ExpectSameAsTheParser(kRecord.substr(0, length));
}

}  // namespace
}  // namespace kesto
