// The account kinds: plain fields after the envelope, in order. Without the Android activity
// the device fields go out empty and the push flag as 0.
#include "catalogue/CatalogueCases.h"

namespace kvt::test {

namespace {

// The account is a static member of KVTWebServer, so it belongs to no single ws object and keeps
// its value after a row has run. A row that expects an Account its builder isn't given calls this
// first, which keeps it independent of the rows before it.
void AsAccount(const std::u16string& account) { KVTWebServer::m_szAccount = account; }

}  // namespace

std::vector<CatalogueCase> AccountCases() {
  using C = CatalogueCase;
  // These seven fields close the five login and guest-change rows that go through withTail.
  // NewAccount and Login send a shorter set, so they spell out their own fields instead.
  const std::vector<std::pair<std::string, std::string>> tail = {
      {"Special", ""}, {"DeviceID", ""}, {"PhoneNumber", ""}, {"NetworkCountry", ""},
      {"GCM", "1"},    {"GCMID", ""},    {"GCMRegister", "0"}};
  // The head is taken by value, so the append changes a copy and tail stays the same for the next
  // row. Holding tail by reference is fine because the lambda is used only while this function
  // runs.
  auto withTail = [&tail](std::vector<std::pair<std::string, std::string>> head) {
    // Appending at the end keeps the row's own fields first. PomelLogin gets 1 + 7 = 8 fields, and
    // GuestChangePomelLogin gets 2 + 7 = 9.
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  return {
      C::Plain("NewAccount", [](KVTWebServer& ws) { ws.RequestWebServerNewAccount(u"coach7", u"pw1234"); },
               {{"Account", "coach7"}, {"Password", "pw1234"}, {"DeviceID", ""}, {"PhoneNumber", ""},
                {"NetworkCountry", ""}, {"GCM", "1"}}),
      C::Plain("Login", [](KVTWebServer& ws) { ws.RequestWebServerLogin(u"coach7", u"pw1234"); },
               {{"Account", "coach7"}, {"Password", "pw1234"}, {"GCM", "1"}}),
      C::Plain("CreateClub",
               [](KVTWebServer& ws) {
                 // The call below passes only the club name and the deck set, so the expected
                 // Account has to be in place before it.
                 AsAccount(u"coach7");
                 ws.RequestWebServerCreateClub(u"Harbour FC", 2);
               },
               {{"Account", "coach7"}, {"ClubName", "Harbour FC"}, {"DeckSet", "2"}}),
      C::Plain("MyClubTotalData", [](KVTWebServer& ws) { ws.RequestWebServerMyClubTotalData(1234); },
               {{"ClubID", "1234"}}),
      C::Game("DeleteAccount", [](KVTWebServer& ws) { ws.RequestWebServerDeleteAccount(); }),
      C::Game("Test", [](KVTWebServer& ws) { ws.RequestWebServerTest(); }, R"({"Count":2,"PlayerID0":10,"PlayerID1":12})"),
      C::Plain("GoogleLogin", [](KVTWebServer& ws) { ws.RequestWebServerGoogleLogin(u"g-501"); },
               withTail({{"Account", "g-501"}})),
      C::Plain("PomelLogin", [](KVTWebServer& ws) { ws.RequestWebServerPomelLogin(u"p-77"); },
               withTail({{"Account", "p-77"}})),
      C::Plain("GuestLogin", [](KVTWebServer& ws) { ws.RequestWebServerGuestLogin(u"0a1b2c3d"); },
               withTail({{"Account", "0a1b2c3d"}})),
      C::Plain("GuestChangeGoogleLogin",
               [](KVTWebServer& ws) { ws.RequestWebServerGuestChangeGoogleLogin(u"g-501", u"0a1b2c3d"); },
               withTail({{"GoogleAccount", "g-501"}, {"GuestAccount", "0a1b2c3d"}})),
      C::Plain("GuestChangePomelLogin",
               [](KVTWebServer& ws) { ws.RequestWebServerGuestChangePomelLogin(u"p-77", u"0a1b2c3d"); },
               withTail({{"PomelAccount", "p-77"}, {"GuestAccount", "0a1b2c3d"}})),
      C::Plain("GCMRegister",
               [](KVTWebServer& ws) {
                 AsAccount(u"coach7");
                 // Account comes last here, whereas CreateClub and DuplicateClubName put it first.
                 // Plain fields are listed in order, so the position matters as much as the value.
                 ws.RequestWebServerGCMRegister(u"push-9");
               },
               {{"GCM", "1"}, {"GCMRegisterID", "push-9"}, {"Account", "coach7"}}),
      C::Plain("GCMUnregister",
               [](KVTWebServer& ws) {
                 AsAccount(u"coach7");
                 ws.RequestWebServerGCMUnregister(u"push-9");
               },
               {{"GCM", "1"}, {"GCMUnregisterID", "push-9"}, {"Account", "coach7"}}),
      C::Plain("DuplicateClubName",
               [](KVTWebServer& ws) {
                 AsAccount(u"coach7");
                 ws.RequestWebServerDuplicateClubName(u"Harbour FC");
               },
               {{"Account", "coach7"}, {"ClubName", "Harbour FC"}}),
  };
}

}  // namespace kvt::test
