// kvt-local-server's clubs: a new club gets the starter deck it chose, and keeps the lineup of
// the squad it saved for the next login.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "localserver/LocalClubs.h"
#include "support/TestGameServer.h"

namespace kvt::test {
namespace {

using json = nlohmann::json;

size_t Collect(char* data, size_t size, size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

json Post(const TestGameServer& server, const std::string& kind, const std::string& form) {
  CURL* curl = curl_easy_init();
  std::string body;
  const std::string url = server.BaseUrl() + kind + ".php";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, form.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  EXPECT_EQ(curl_easy_perform(curl), CURLE_OK) << kind;
  curl_easy_cleanup(curl);
  return json::parse(body, nullptr, false);
}

class LocalServerClubs : public ::testing::Test {
 protected:
  TestGameServer server;
  kvt::local::LocalClubs clubs{server, KVT_TEST_ASSETS};
  void SetUp() override {
    server.AnswerCatalogue();
    clubs.Install();
  }
  // A guest who created club "Harbour Rovers" with deck set 2; its club id.
  int NewClub() {
    Post(server, "GuestLogin", "OS=1&Version=277&Message=903000000&Account=guest-1");
    const json created = Post(server, "CreateClub", "OS=1&Version=277&Message=3000000&Account=guest-1&ClubName=Harbour%20Rovers&DeckSet=2");
    return std::stoi(created["CreateClub"][1].get<std::string>());
  }
  json Login(int clubID) { return Post(server, "MyClubTotalData", "OS=1&Version=277&Message=4000000&ClubID=" + std::to_string(clubID)); }
};

TEST_F(LocalServerClubs, ANewClubGetsTheStarterDeckItChose) {
  const int clubID = NewClub();
  const json reply = Login(clubID);
  EXPECT_EQ(reply["Message"], 4000000);
  EXPECT_EQ(reply["ClubInfo"][0], std::to_string(clubID));
  EXPECT_EQ(reply["ClubInfo"][1], "Harbour Rovers");
  const json& cards = reply["PlayerList"];
  ASSERT_EQ(cards.size(), 18u);
  // Deck set 2 begins with goalkeeper 10125 (Ludas Lilisen) in slot 0, defender 30118 in slot 1.
  EXPECT_EQ(cards[0][3], "10125");
  EXPECT_EQ(cards[0][7], "Ludas Lilisen");
  EXPECT_EQ(cards[0][14], "0");
  EXPECT_EQ(cards[0][38], "0");
  EXPECT_EQ(cards[1][3], "30118");
  EXPECT_EQ(cards[1][5], "3");  // its grade
  EXPECT_EQ(cards[1][14], "1");
  EXPECT_EQ(cards[1][38], "1");
  for (const json& card : cards) EXPECT_EQ(card[1], std::to_string(clubID));
  EXPECT_NE(cards[0][0], cards[1][0]);
}

TEST_F(LocalServerClubs, TheSavedLineupIsWhatTheNextLoginGets) {
  const int clubID = NewClub();
  const json cards = Login(clubID)["PlayerList"];
  const std::string a = cards[1][0], b = cards[2][0], gk = cards[0][0];
  const json lineup = json::parse(R"({"SquadCount":3,"PlayerID0":)" + gk + R"(,"PlayerFormation0":0,"PlayerID1":)" + b +
                                  R"(,"PlayerFormation1":1,"PlayerID2":)" + a + R"(,"PlayerFormation2":2})");
  ASSERT_TRUE(clubs.SaveSquad(clubID, lineup));
  const json after = Login(clubID)["PlayerList"];
  EXPECT_EQ(after[0][14], "0");
  EXPECT_EQ(after[1][14], "2");  // a
  EXPECT_EQ(after[2][14], "1");  // b
  EXPECT_EQ(after[3][14], "1000");  // outside the squad saved: a reserve
  // The other club reads give the same cards.
  const json data = Post(server, "MyClubData", "OS=1&Version=277&Message=5000000&LoginKey=&ClubID=" + std::to_string(clubID));
  EXPECT_EQ(data["Message"], 5000000);
  EXPECT_EQ(data["PlayerList"], after);
  EXPECT_EQ(data["ClubInfo"][1], "Harbour Rovers");
}

TEST_F(LocalServerClubs, ASaveWithoutAReadableLineupChangesNothing) {
  const int clubID = NewClub();
  const json before = Login(clubID)["PlayerList"];
  EXPECT_FALSE(clubs.SaveSquad(clubID, json::parse(R"({"SquadCount":2,"PlayerID0":1})")));
  EXPECT_FALSE(clubs.SaveSquad(clubID, json::parse("[1]")));
  // A post whose "Data" does not decrypt with the login key.
  const json reply = Post(server, "SaveSquad", "OS=1&Version=277&Message=14000000&LoginKey=x&ClubID=" + std::to_string(clubID) + "&Data=AAAA");
  EXPECT_EQ(reply["Message"], 14000000);
  EXPECT_EQ(reply["ResultNumber"], -1);
  EXPECT_EQ(Login(clubID)["PlayerList"], before);
}

}  // namespace
}  // namespace kvt::test
