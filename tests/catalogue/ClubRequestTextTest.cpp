// Texts in a request's "Data" object are JSON strings with the standard escapes, in UTF-8.
#include <gtest/gtest.h>

#include "server/KVTWebServer.h"

namespace kvt::test {
namespace {

// Each row passes its text as a parameter beside a fixed Emblem and compares the whole result as a
// string, so the order of the keys and the absence of spaces are checked along with the escapes. A
// slash stays as it is.
TEST(RequestData, TextsAreEscapedAsJsonStringsAndNumbersWrittenPlain) {
  struct Row {
    std::u16string text;
    std::string json;
  } rows[] = {
      {u"We play to win", R"({"ClubIntroduce":"We play to win","Emblem":-12})"},
      {u"say \"hi\"", R"({"ClubIntroduce":"say \"hi\"","Emblem":-12})"},
      {u"back\\slash/", R"({"ClubIntroduce":"back\\slash/","Emblem":-12})"},
      {u"two\nlines\t", R"({"ClubIntroduce":"two\nlines\t","Emblem":-12})"},
      {u"\u0001", R"({"ClubIntroduce":"\u0001","Emblem":-12})"},
      {u"우리 클럽", "{\"ClubIntroduce\":\"\xEC\x9A\xB0\xEB\xA6\xAC \xED\x81\xB4\xEB\x9F\xBD\",\"Emblem\":-12}"},
      {u"", R"({"ClubIntroduce":"","Emblem":-12})"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    EXPECT_EQ(KVTWebServer::ParamsJson({{u"ClubIntroduce", row.text}, {u"Emblem", int64_t{-12}}}), row.json);
  }
  // 9007199254740993 is 2^53 + 1, which a double cannot hold: a number written by way of a double
  // would end in 992.
  EXPECT_EQ(KVTWebServer::ParamsJson({{u"Big", int64_t{9007199254740993}}}), R"({"Big":9007199254740993})");
}

}  // namespace
}  // namespace kvt::test
