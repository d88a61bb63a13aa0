#include "history/compact_reader.h"

#include <gtest/gtest.h>

namespace kesto {
namespace {

enum class Colour { Red, Green };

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
  bool tookShortCut = false;

  template <class F>
  void Describe(F& fields) {
    if constexpr (std::is_same_v<F, CompactReader>) tookShortCut = true;
    fields("count", count);
    fields("price", price);
    fields("flag", flag);
    fields("colour", colour);
    fields("items", items);
  }
};

const std::string kRecord = R"({"count":-3,"price":1.23e-05,"flag":false,"colour":1,)"
                            R"("items":[{"name":"a b","times":[1700000000000,-1]},{"name":"","times":[]}]})";

template <class Parse>
std::string Outcome(Parse parse) {
  try {
    return ToJson(parse());
  } catch (const JsonError& error) {
    return error.what();
  }
}

void ExpectSameAsTheParser(const std::string& text) {
  EXPECT_EQ(Outcome([&] { return CompactReader::Parse<Sample>(text); }),
            Outcome([&] { return FromJson<Sample>(text); }))
      << text;
}

TEST(CompactReader, ReadsOurOwnLayoutWithoutTheParser) {
  const auto sample = CompactReader::Parse<Sample>(kRecord);
  EXPECT_TRUE(sample.tookShortCut);
  EXPECT_EQ(ToJson(sample), kRecord);
}

TEST(CompactReader, AgreesWithTheParserOnEveryOtherText) {
  const std::pair<std::string, std::string> edits[] = {{"-3", "4000000000"},
                                                       {"-3", "1.5"},
                                                       {"-3", "null"},
                                                       {"\"count\":-3,", ""},
                                                       {"1.23e-05", "nan"},
                                                       {"1.23e-05", "1e99"},
                                                       {"false", "0"},
                                                       {":1,", R"(:"Green",)"},
                                                       {"a b", R"(a\"b\n)"},
                                                       {"a b", "ä"},
                                                       {"a b", "\xff"},
                                                       {",-1]", ",]"},
                                                       {"\"flag\"", " \"flag\" "},
                                                       {"[]}]}", R"([]}],"count":9})"},
                                                       {"[]}]}", "[]}]}x"}};
  for (const auto& [from, to] : edits) {
    ExpectSameAsTheParser(std::string(kRecord).replace(kRecord.find(from), from.size(), to));
  }
  for (size_t length = 0; length < kRecord.size(); ++length) ExpectSameAsTheParser(kRecord.substr(0, length));
}

}  // namespace
}  // namespace kesto
