// The friend, mail, memo and chat replies.
#include "localserver/CatalogueReplies.h"
#include "localserver/CatalogueRows.h"

namespace kvt::test {

// Builds a fixed table with one entry per request kind: its name, two numbers and the JSON text of
// its members. AnswerCatalogue turns each entry into a script that sends the numbers as
// ResultNumber and Param and merges the members into the envelope, so a members text must be empty
// or a complete JSON object. The row helpers return bare arrays, so the entries add the member
// names and braces themselves. ChatList's rows are cut per request by their first column, which
// must therefore hold a numeric text.
std::vector<CatalogueReply> SocialReplies() {
  // A complete object, braces included, because five entries send it unchanged; all five therefore
  // answer under the member name "FriendList".
  const std::string friends =
      R"({"FriendList":)" +
      ReplyRows({ReplyRow(17, {{0, "501"}, {1, "Lakeside"}, {6, "10"}}), ReplyRow(17, {{0, "502"}, {1, "Hillside"}, {6, "30"}})}) +
      "}";
  // A member without braces, so that it can stand alone in an object or follow another member
  // after a comma.
  const std::string club = "\"ClubInfo\":" + ClubInfoRow("Harbour FC");
  return {
      {"FriendList", 0, 0, friends},
      {"FriendReceiveList", 0, 0, friends},
      {"FriendRequestList", 0, 0, friends},
      {"FriendAdd", 0, 0, ""},
      {"FriendCancel", 0, 0, ""},
      {"FriendDelete", 0, 0, ""},
      {"FriendAccept", 0, 0, ""},
      {"FriendReject", 0, 0, ""},
      {"FriendSearch", 0, 0, friends},
      {"FriendRecommend", 0, 0, friends},
      {"FriendTrophy", 0, 0, ""},
      {"FriendMatch", 0, 0,
       R"({"ClubInfo":)" + ClubInfoRow("Lakeside", 507) + R"(,"PlayerList":)" + PlayerRows({7001, 7002}) +
           R"(,"MatchAddStatsList":)" + ReplyRows({ReplyRow(10, {{0, "507"}, {1, "7001"}, {2, "1.5"}})}) + "}"},
      {"FriendInvitation", 0, 2, "{" + club + "}"},
      {"MailList", 0, 0,
       R"({"MailList":)" + ReplyRows({ReplyRow(8, {{0, "8801"}, {2, "GM"}}), ReplyRow(8, {{0, "8802"}, {2, "GM"}})}) + "}"},
      {"ReceiveMail", 0, 0,
       R"({"ReceiveItemList":)" + ReplyRows({ReplyRow(9, {{0, "30002"}, {7, "100"}})}) + "," + club + "}"},
      {"DeleteMail", 0, 0, ""},
      {"MemoList", 0, 0,
       R"({"MemoList":)" + ReplyRows({ReplyRow(4, {{0, "71"}, {2, "Lakeside"}}), ReplyRow(4, {{0, "72"}, {2, "Hillside"}})}) + "}"},
      {"SendMemo", 0, 0, ""},
      {"ReadMemo", 0, 0, R"({"MemoDetail":)" + ReplyRow(4, {{0, "71"}, {2, "Lakeside"}, {3, "Good game!"}}) + "}"},
      {"DeleteMemo", 0, 0, ""},
      {"SendChat", 0, 0, ""},
      {"ChatList", 0, 0,
       R"({"ChatInfo":["0"],"ChatList":)" +
           ReplyRows({ReplyRow(12, {{0, "951"}, {4, "Lakeside"}, {11, "hello"}}), ReplyRow(12, {{0, "952"}, {4, "Hillside"}, {11, "hi"}})}) +
           "}"},
      {"ChatClubInfo", 0, 0, R"({"ChatClubInfo":)" + ReplyRow(15, {{0, "509"}, {1, "Lakeside"}}) + "}"},
      {"UpdateMannerPoint", 0, 0, "{" + club + "}"},
      {"NoMannerReport", 0, 0, ""},
      {"ChatBlock", 0, 0, ""},
  };
}

}  // namespace kvt::test
