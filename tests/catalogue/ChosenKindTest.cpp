// The two requests whose kind the client picks from game data: a shop purchase by the item's key
// type and a mission reward by the thousands digit of the mission id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "data/sDataRecords.h"

namespace kvt::test {
namespace {

// Sends rows of game data through the client and compares the kind and the decrypted body that
// reach the test server as whole strings. Posted does the work for both tests: it notes how many
// requests the server has, runs the send, waits for one more and then settles before reading it.
// The login and the standard replies come from CatalogueFixture.
class ChosenKind : public CatalogueFixture {
 protected:
  // The kind and decrypted "Data" of the one request `send` posts.
  std::pair<std::string, std::string> Posted(const std::function<void()>& send) {
    // The old count is also the index of the next request: after 12 requests the new one is
    // element 12. Follow-ups land behind it and are ignored.
    const size_t before = server.Count();
    send();
    EXPECT_TRUE(RunUntil([&] { return server.Count() > before; }));
    Settle();
    const ServerRequest first = server.Received()[before];
    return {first.kind, first.data.value_or("")};
  }
};

// The count of 3 goes into the body only for the card and equipment kinds. A key type that matches
// none of the special ones falls through to BuyETC.
TEST_F(ChosenKind, ShopItemIsBoughtAsTheKindOfItsKeyType) {
  struct Case {
    const char16_t* keyType;
    std::string kind;
    std::string data;
  } cases[] = {
      {u"card", "BuyPlayerCard", R"({"ItemID":10021,"ItemCount":3})"},
      {u"expcard", "BuyPlayerCard", R"({"ItemID":10021,"ItemCount":3})"},
      {u"jokercard", "BuyPlayerCard", R"({"ItemID":10021,"ItemCount":3})"},
      {u"equip", "BuyEquipment", R"({"ItemID":10021,"ItemCount":3})"},
      {u"SP", "BuySP", R"({"ItemID":10021})"},
      {u"MP", "BuyETC", R"({"ItemID":10021})"},
      {u"CP", "BuyETC", R"({"ItemID":10021})"},
      {u"TrophyExchange", "BuyETC", R"({"ItemID":10021})"},
      {u"SocketExpansion", "BuyETC", R"({"ItemID":10021})"},
      {u"Card", "BuyETC", R"({"ItemID":10021})"},  // key types are matched exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.keyType));
    sDataItem item;
    item.iID = 10021;
    item.szKeyType = c.keyType;
    const auto [kind, data] = Posted([&] { ws()->RequestWebServerBuyShopItem(item, 3); });
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(data, c.data);
  }
}

// The digit is id / 1000 % 10, so 15003 gives 5 (tutorial) and 12001 gives 2 (plain). Digits 2 to
// 4 are plain missions, while 0, 1 and 6 go out as daily, as 999 shows.
TEST_F(ChosenKind, MissionRewardIsTakenAsTheKindOfTheIdsThousandsDigit) {
  struct Case {
    int id;
    std::string kind;
    std::string field;
  } cases[] = {
      {5000, "MissionTutorialComplete", "MissionTutorialCompleteID"},
      {5019, "MissionTutorialComplete", "MissionTutorialCompleteID"},
      {15003, "MissionTutorialComplete", "MissionTutorialCompleteID"},
      {2001, "MissionComplete", "MissionCompleteID"},
      {3002, "MissionComplete", "MissionCompleteID"},
      {4999, "MissionComplete", "MissionCompleteID"},
      {12001, "MissionComplete", "MissionCompleteID"},
      {1004, "MissionDailyComplete", "MissionDailyCompleteID"},
      {1999, "MissionDailyComplete", "MissionDailyCompleteID"},
      {6001, "MissionDailyComplete", "MissionDailyCompleteID"},
      {999, "MissionDailyComplete", "MissionDailyCompleteID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto [kind, data] = Posted([&] { ws()->RequestWebServerMissionReward(c.id); });
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(data, "{\"" + c.field + "\":" + std::to_string(c.id) + "}");
  }
}

}  // namespace
}  // namespace kvt::test
