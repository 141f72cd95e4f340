// Every request kind through the local test server: its path, its envelope fields in order and
// its decrypted "Data" as the protocol gives them.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "catalogue/CatalogueCases.h"
#include "server/ServerFixture.h"

namespace kvt::test {
namespace {

std::vector<CatalogueCase> AllCases() {
  std::vector<CatalogueCase> all;
  for (auto area : {AccountCases, ClubCases, MatchCases, CardsCases, SocialCases, AssociationCases})
    for (CatalogueCase& c : area()) all.push_back(std::move(c));
  return all;
}

// The members of a JSON object text, in order, with their values as JSON texts.
std::vector<std::pair<std::string, std::string>> Members(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!j.is_object()) return {{"<not an object>", text}};
  for (auto it = j.begin(); it != j.end(); ++it) out.emplace_back(it.key(), it.value().dump());
  return out;
}

class Catalogue : public ServerFixture {};

TEST_F(Catalogue, EveryKindGoesOutAsTheProtocolSays) {
  Login();
  const std::string key = server.LoginKey();
  for (const CatalogueCase& c : AllCases()) {
    SCOPED_TRACE(c.kind);
    const size_t before = server.Count(c.kind);
    c.send(*ws());
    ASSERT_TRUE(RunUntilReceived(c.kind, before + 1));
    ASSERT_TRUE(RunUntilIdle());
    const ServerRequest request = server.Received(c.kind).back();
    EXPECT_EQ(request.path, "/KVT/" + c.kind + ".php");
    std::vector<std::string> expected{"OS", "Version", "Message"};
    if (c.game) {
      expected.insert(expected.end(), {"LoginKey", "ClubID"});
      if (!c.data.empty()) expected.push_back("Data");
    } else {
      for (const auto& [name, value] : c.plain) expected.push_back(name);
    }
    EXPECT_EQ(request.FieldNames(), expected);
    if (c.game) {
      EXPECT_EQ(request.Field("LoginKey"), key);
      if (c.data.empty()) {
        EXPECT_FALSE(request.Has("Data"));
      } else {
        ASSERT_TRUE(request.data.has_value());
        EXPECT_EQ(Members(*request.data), Members(c.data));
      }
    } else {
      for (const auto& [name, value] : c.plain) EXPECT_EQ(request.Field(name), value) << name;
    }
  }
}

// The table above covers the whole protocol: every request kind has a row (kinds with array
// fields have one per shape).
TEST(CatalogueCases, NameEveryRequestKind) {
  std::map<std::string, int> rows;
  for (const CatalogueCase& c : AllCases()) ++rows[c.kind];
  for (const KVTMessageTable::Row& row : KVTMessageTable::kRows) {
    if (!KVTMessageTable::IsRequestKind(row.kind)) continue;
    EXPECT_GE(rows[std::string(row.name)], 1) << row.name;
  }
  EXPECT_EQ(rows.size(), KVTMessageTable::kRequestCount);
}

}  // namespace
}  // namespace kvt::test
