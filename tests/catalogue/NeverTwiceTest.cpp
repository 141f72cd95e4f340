// Every kind that must never run twice, from the cases of every catalogue area: when its reply
// is lost after the server took the request, it is posted exactly once, the user is told the
// connection failed and the club is read back (a chat line only tells).
#include <gtest/gtest.h>

#include <optional>

#include "catalogue/CatalogueCases.h"
#include "catalogue/CatalogueFixture.h"

namespace kvt::test {
namespace {

std::optional<eKVTMessage> KindNamed(const std::string& name) {
  for (const KVTMessageTable::Row& row : KVTMessageTable::kRows)
    if (KVTMessageTable::GetName(row.kind) == name) return row.kind;
  return std::nullopt;
}

std::vector<CatalogueCase> OnceCases() {
  std::vector<CatalogueCase> once;
  for (auto area : {AccountCases, ClubCases, MatchCases, CardsCases, SocialCases, AssociationCases}) {
    for (CatalogueCase& c : area()) {
      const std::optional<eKVTMessage> kind = KindNamed(c.kind);
      EXPECT_TRUE(kind.has_value()) << c.kind;
      if (kind && KVTMessageTable::IsOnce(*kind)) once.push_back(std::move(c));
    }
  }
  return once;
}

class NeverTwice : public CatalogueFixture {};

TEST_F(NeverTwice, ALostReplyMeansOnePostTheNetworkToastAndAClubRead) {
  const std::vector<CatalogueCase> cases = OnceCases();
  EXPECT_FALSE(cases.empty());
  const struct {
    const char* name;
    ServerReply reply;
  } faults[] = {{"closed mid-reply", ServerReply::Close()}, {"500", ServerReply::Fail()}};
  for (const CatalogueCase& c : cases) {
    for (const auto& fault : faults) {
      SCOPED_TRACE(c.kind + ", " + fault.name);
      // A match start within 3 s of the previous one is not sent at all.
      if (c.kind == "MatchStart") tw.RunSeconds(3.5f, 0.1f);
      const bool readsClub = c.kind != "SendChat";
      const size_t posts = server.Count(c.kind);
      const size_t reads = server.Count("MyClubData");
      server.Answer(c.kind, fault.reply);
      trace.clear();
      c.send(*ws());
      ASSERT_TRUE(RunUntilReceived(c.kind, posts + 1));
      ASSERT_TRUE(RunUntil([&] {
        return KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage &&
               server.Count("MyClubData") >= reads + (readsClub ? 1 : 0);
      }));
      Settle();
      // Past the reconnect wait and the loading indicator's re-send.
      tw.RunSeconds(13.0f, 0.1f);
      Settle();
      EXPECT_EQ(server.Count(c.kind), posts + 1);
      EXPECT_EQ(server.Count("MyClubData"), reads + (readsClub ? 1 : 0));
      EXPECT_EQ(ShownToasts(), std::vector<std::string>{ClientMessage0()});
      EXPECT_FALSE(LoadingShown());
      server.AnswerCatalogue();
    }
  }
}

}  // namespace
}  // namespace kvt::test
