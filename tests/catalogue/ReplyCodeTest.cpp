// The local test server answers each endpoint with the code of its own kind, whatever "Message"
// was posted, and keeps its connections alive between requests, as a real server does.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TestGameServer.h"

namespace kvt::test {
namespace {

// The request kinds and their numbers N (code N x 1000000), as the protocol lists them.
constexpr const char* kKinds =
    "NewAccount 1, Login 2, CreateClub 3, MyClubTotalData 4, MyClubData 5, MyClubInfo 6, MyClubState 7, "
    "MyClubAlarm 8, UpdateMyClubAlarm 9, MyPlayerList 10, MyMissionList 11, SendChat 12, ChatList 13, SaveSquad 14, "
    "ShopList 15, BuyPlayerCard 16, BuyEquipment 17, BuySP 19, BuyETC 20, FriendList 22, FriendReceiveList 23, "
    "FriendRequestList 24, FriendAdd 25, FriendCancel 26, FriendDelete 27, FriendAccept 28, FriendReject 29, "
    "FriendSearch 30, FriendRecommend 31, FriendTrophy 32, FriendMatch 33, RegisterCaptain 34, UpgradeSocial 35, "
    "UpgradeSocialComplete 36, Addup 37, Combine 38, TrainingCampList 39, TrainingCamp 40, TrainingCampComplete 41, "
    "CabinetList 42, SellEquipment 43, UpgradeEquipment 44, WearEquipment 45, MailList 46, ReceiveMail 47, "
    "DeleteMail 48, MissionTutorialList 49, MissionTutorialClear 50, MissionTutorialComplete 51, MissionDailyList 52, "
    "MissionDailyComplete 53, MissionList 54, MissionComplete 55, ArcadeInfo 56, ArcadeMissionList 57, "
    "ArcadeMissionClear 58, ArcadeMissionComplete 59, ArcadeMatchTeamInfo 60, LeagueRankerList 61, "
    "LeagueMatchTeamSearch 62, FriendlyMatchTeamInfo 63, MatchStart 64, MatchGiveup 65, MatchResult 66, "
    "MatchResultClubExp 67, MatchResultPlayerExp 68, MatchResultRewardList 69, MatchReward 70, "
    "LeagueSeasonHistory 71, ArcadeHistory 72, LeagueHistory 73, FriendlyHistory 74, TournamentHistory 75, "
    "ArcadeMatchResultList 76, LeagueMatchResultList 77, FriendlyMatchResultList 78, TournamentMatchResultList 79, "
    "PlayerUpgradeEquipment 80, ChangePlayerSkill 81, TournamentInfo 82, TournamentJoin 83, ClubIntroduce 84, "
    "ChangePlayerName 85, NewSeasonAlarm 86, SellPlayerCard 87, ReviewAlarm 88, FriendInvitation 89, "
    "ChatClubInfo 90, TQLeagueInfo 91, TQLeagueClubList 92, TQLeagueMatchTeamInfo 93, TQLeagueSeasonHistory 94, "
    "NewTQSeasonAlarm 95, LeagueInfo 96, ChangeClubName 97, Enhance 98, ExchangeInfo 99, Exchange 100, "
    "ExchangeConfirmation 101, ExchangePlayerShuffle 102, ATeamInfo 103, ATeamMatchTeamInfo 104, "
    "SellEquipmentGrade 105, LockPlayerCard 106, TrainingCampCancel 107, EventItemList 108, EventItemExchange 109, "
    "EventItemRankList 110, EventItemRankReward 111, ExpTransfer 112, ChangePrivateTactics 113, ChangeEmblem 114, "
    "ChangeUniform 115, TrainingCampEarlyComplete 116, UpdateMannerPoint 117, NoMannerReport 118, "
    "TQLeagueOtherLeagueInfo 119, BuffEventList 120, TQLeaguePlayerRecordList 121, LeaguePlayerRecordList 122, "
    "CollectionInfo 123, CollectionPlayerList 124, CollectionPlayerRegister 125, InfinityInfo 126, "
    "InfinityRankerList 127, InfinityAreaJoin 128, InfinityMatchTeamInfo 129, NewInfinitySeasonAlarm 130, "
    "InventoryItemList 131, SocketExpansion 132, SocketEnhance 133, CombineEquipment 134, LeagueJoin 135, "
    "LastSeasonRankInfo 136, AdvertisementList 137, AdvertisementReward 138, AssociationInfo 139, "
    "AssociationSearchList 140, AssociationMemberList 141, AssociationFound 142, AssociationClose 143, "
    "AssociationInvite 144, AssociationExpulsion 145, AssociationLevelUp 146, AssociationLeaderChange 147, "
    "AssociationSubLeaderChange 148, AssociationNameChange 149, AssociationNoticeChange 150, "
    "AssociationIntroduceChange 151, AssociationEmblemChange 152, AssociationJoin 153, AssociationLeave 154, "
    "AssociationDonation 155, AssociationAttendance 156, AssociationBuildingInfo 157, AssociationBuildingUpgrade 158, "
    "AssociationBuildingBuff 159, AssociationShopList 160, AssociationBuyItem 161, MemoList 162, SendMemo 163, "
    "ReadMemo 164, DeleteMemo 165, UsingAutoMatch 166, EventMatchCool 167, SocketRemove 168, Decomposition 169, "
    "Evolution 170, DetachEquipment 171, DeleteAccount 200, ChatBlock 801, Test 900, GoogleLogin 901, "
    "PomelLogin 902, GuestLogin 903, GuestChangeGoogleLogin 904, GuestChangePomelLogin 905, HomeInfo 906, "
    "ReceiveCoupon 907, PriceInfo 908, GCMRegister 909, GCMUnregister 910, DuplicateClubName 911";

// Cuts the list at its commas and reads a name and a number from each piece; the stream skips the
// space after a comma. "Login 2" becomes Login with 2000000. The names also serve as endpoint
// addresses, so they must be spelled as the server knows them. A lost comma would drop an entry
// without an error, because only the first two words of a piece are read.
std::vector<std::pair<std::string, long long>> Kinds() {
  std::vector<std::pair<std::string, long long>> out;
  std::stringstream list(kKinds);
  std::string entry;
  while (std::getline(list, entry, ',')) {
    std::stringstream words(entry);
    std::string name;
    long long number = 0;
    words >> name >> number;
    out.emplace_back(name, number * 1000000);
  }
  return out;
}

// libcurl may call this several times for one reply, so the data is appended. The data has no
// terminating zero, hence the explicit length. Returning anything but the full size makes libcurl
// abort the transfer.
size_t Collect(char* data, size_t size, size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

// Posts a form over one connection handle (kept between posts, as the client's is).
class Poster {
 public:
  // The handle lives as long as the Poster, because libcurl keeps its open connections with the
  // handle. A new handle for each post would always connect anew.
  Poster() : curl_(curl_easy_init()) {}
  ~Poster() { curl_easy_cleanup(curl_); }
  // Copying is forbidden because two owners would clean up the same handle.
  Poster(const Poster&) = delete;
  Poster& operator=(const Poster&) = delete;

  // The reply body; `connects` gets the new connections the post opened.
  std::string Post(const std::string& url, const std::string& form, long* connects = nullptr) {
    std::string body;
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    // Takes a copy of the form and makes the request a POST.
    curl_easy_setopt(curl_, CURLOPT_COPYPOSTFIELDS, form.c_str());
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &Collect);
    // Options stay set on the handle between posts, and this one points to a local string. It must
    // be set again for each post, or libcurl would write to the string of an earlier call.
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &body);
    // A server that never answers fails the post after ten seconds instead of hanging the test.
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT, 10L);
    const CURLcode rc = curl_easy_perform(curl_);
    // A failed transfer is recorded but does not stop the caller, which then gets whatever part of
    // the body arrived, perhaps none.
    EXPECT_EQ(rc, CURLE_OK) << url << ": " << curl_easy_strerror(rc);
    // Counts only the connections newly opened by this transfer, so 0 means that a kept one was
    // used again.
    if (connects) curl_easy_getinfo(curl_, CURLINFO_NUM_CONNECTS, connects);
    return body;
  }

 private:
  CURL* curl_;
};

// Each endpoint's reply carries its kind's code, though every post says "Message" 5000000.
void ExpectEveryReplyCode(const TestGameServer& server) {
  const auto kinds = Kinds();
  // Guards the parsing of the list: a missing separator would otherwise leave a kind untested
  // without notice.
  ASSERT_EQ(kinds.size(), 183u);
  Poster poster;
  for (const auto& [kind, code] : kinds) {
    SCOPED_TRACE(kind);
    // 5000000 is the code of MyClubData alone, so a server that echoed the posted number would
    // fail for all the other kinds.
    const std::string body = poster.Post(server.BaseUrl() + kind + ".php", "OS=1&Version=277&Message=5000000");
    // With exceptions turned off, text that is not JSON gives a discarded value. That is not an
    // object, so the next line fails and shows the body.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    ASSERT_TRUE(reply.is_object()) << body;
    ASSERT_TRUE(reply.contains("Message")) << body;
    // Compares the written form, so a code sent as a quoted string would not pass for a number.
    EXPECT_EQ(reply["Message"].dump(), std::to_string(code));
  }
}

// Checks the replies loaded by AnswerCatalogue.
TEST(ReplyCode, EveryCatalogueReplyCarriesTheCodeOfTheKindPosted) {
  TestGameServer server;
  server.AnswerCatalogue();
  ExpectEveryReplyCode(server);
}

// Without AnswerCatalogue the server falls back on its own answers, which must carry the same
// codes.
TEST(ReplyCode, TheServersOwnAnswersCarryTheCodeOfTheKindPosted) {
  TestGameServer server;
  ExpectEveryReplyCode(server);
}

TEST(ReplyCode, AnAddressThatNamesNoKindIsNotFound) {
  TestGameServer server;
  Poster poster;
  // The address is the beginning of several real kinds, such as MyClubData, so matching by prefix
  // would wrongly find one. Post still succeeds, since libcurl does not treat a 404 as a failed
  // transfer unless told to.
  poster.Post(server.BaseUrl() + "MyClub.php", "OS=1&Version=277&Message=5000000");
  // A request for an unknown address is counted too, under the name it was posted with.
  EXPECT_EQ(server.Count("MyClub"), 1u);
  // Poster does not give out the status of a reply, so a handle of its own is used to read it.
  CURL* probe = curl_easy_init();
  const std::string url = server.BaseUrl() + "MyClub.php";
  curl_easy_setopt(probe, CURLOPT_URL, url.c_str());
  // This option keeps the pointer without copying, which a string literal allows because it
  // outlives the transfer.
  curl_easy_setopt(probe, CURLOPT_POSTFIELDS, "Message=0");
  curl_easy_setopt(probe, CURLOPT_WRITEFUNCTION, &Collect);
  std::string ignored;
  curl_easy_setopt(probe, CURLOPT_WRITEDATA, &ignored);
  ASSERT_EQ(curl_easy_perform(probe), CURLE_OK);
  // libcurl writes the status through a pointer to long, so the variable must have that type.
  long status = 0;
  curl_easy_getinfo(probe, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(probe);
  EXPECT_EQ(status, 404);
}

TEST(ReplyCode, TheServerKeepsTheConnectionAliveBetweenRequests) {
  TestGameServer server;
  server.AnswerCatalogue();
  Poster poster;
  // Neither of the expected values, so a count that was never filled in cannot pass for a kept
  // connection.
  long connects = -1;
  poster.Post(server.BaseUrl() + "MyClubInfo.php", "OS=1&Version=277&Message=6000000", &connects);
  EXPECT_EQ(connects, 1);
  // Goes to other endpoints and then back to the first, so the connection is shown to survive a
  // change of address path as well as a repeat.
  for (const char* kind : {"ShopList", "SaveSquad", "MyClubInfo"}) {
    poster.Post(server.BaseUrl() + kind + ".php", "OS=1&Version=277&Message=0", &connects);
    EXPECT_EQ(connects, 0) << kind << " opened a new connection";
  }
  // The opening post and the three in the loop make four, so all of them reached the server.
  EXPECT_EQ(server.Count(), 4u);
}

}  // namespace
}  // namespace kvt::test
