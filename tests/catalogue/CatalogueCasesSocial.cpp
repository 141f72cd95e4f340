// The friend, mail, memo and chat kinds.
#include "catalogue/CatalogueCases.h"

namespace kvt::test {

// Each row stands alone: the callbacks capture nothing and set no shared state, and names such as
// the sender in SendChat are passed as arguments. Rows can be added or moved without affecting the
// others.
std::vector<CatalogueCase> SocialCases() {
  using C = CatalogueCase;
  using W = KVTWebServer;
  // The club ids run from 501 to 509 with no repeats, so a value seen in the wrong request points
  // to its row. The friend requests also differ by key, such as AddClubID and CancelClubID.
  // ReceiveMail and DeleteMail share MailID, and ReadMemo and DeleteMemo share MemoID, so there
  // only the kind tells what is done with the id. ChatList takes the previous chat id before the
  // channel, so 950 is PrevChatID and 3 is ChannelID.
  return {
      C::Game("FriendList", [](W& ws) { ws.RequestWebServerFriendList(); }),
      C::Game("FriendReceiveList", [](W& ws) { ws.RequestWebServerFriendReceiveList(); }),
      C::Game("FriendRequestList", [](W& ws) { ws.RequestWebServerFriendRequestList(); }),
      C::Game("FriendAdd", [](W& ws) { ws.RequestWebServerFriendAdd(501); }, R"({"AddClubID":501})"),
      C::Game("FriendCancel", [](W& ws) { ws.RequestWebServerFriendCancel(502); }, R"({"CancelClubID":502})"),
      C::Game("FriendDelete", [](W& ws) { ws.RequestWebServerFriendDelete(503); }, R"({"DeleteClubID":503})"),
      C::Game("FriendAccept", [](W& ws) { ws.RequestWebServerFriendAccept(504); }, R"({"AcceptClubID":504})"),
      C::Game("FriendReject", [](W& ws) { ws.RequestWebServerFriendReject(505); }, R"({"RejectClubID":505})"),
      C::Game("FriendSearch", [](W& ws) { ws.RequestWebServerFriendSearch(u"Harbour"); },
              R"({"SearchClubName":"Harbour"})"),
      C::Game("FriendRecommend", [](W& ws) { ws.RequestWebServerFriendRecommend(); }),
      C::Game("FriendTrophy", [](W& ws) { ws.RequestWebServerFriendTrophy(506); }, R"({"TrophyClubID":506})"),
      C::Game("FriendMatch", [](W& ws) { ws.RequestWebServerFriendMatch(507); }, R"({"MatchClubID":507})"),
      C::Game("FriendInvitation", [](W& ws) { ws.RequestWebServerFriendInvitation(); }),
      C::Game("MailList", [](W& ws) { ws.RequestWebServerMailList(1); }, R"({"Reverse":1})"),
      C::Game("ReceiveMail", [](W& ws) { ws.RequestWebServerReceiveMail(8801); }, R"({"MailID":8801})"),
      C::Game("DeleteMail", [](W& ws) { ws.RequestWebServerDeleteMail(8802); }, R"({"MailID":8802})"),
      C::Game("MemoList", [](W& ws) { ws.RequestWebServerMemoList(); }),
      C::Game("SendMemo", [](W& ws) { ws.RequestWebServerSendMemo(u"Lakeside", u"Good game!"); },
              R"({"ReceiveClubName":"Lakeside","Text":"Good game!"})"),
      C::Game("ReadMemo", [](W& ws) { ws.RequestWebServerReadMemo(71); }, R"({"MemoID":71})"),
      C::Game("DeleteMemo", [](W& ws) { ws.RequestWebServerDeleteMemo(72); }, R"({"MemoID":72})"),
      C::Game("SendChat",
              [](W& ws) {
                // The arguments follow the order of the expected keys, with Whisper sent as 1. The
                // sender, nation, receiver and message are all text, so the compiler would not
                // notice a swap, and four different values make one visible. The two raw strings
                // below join into a single object with nothing added between them.
                ws.RequestWebServerSendChat(3, eKVTChatType::Whisper, u"Harbour FC", u"KR", 2, u"Lakeside", u"hi there");
              },
              R"({"ChannelID":3,"ChatType":1,"SendUserName":"Harbour FC","SendUserNation":"KR","SendClubBadge":2,)"
              R"("ReceiveUserName":"Lakeside","ChatMsg":"hi there"})"),
      C::Game("ChatList", [](W& ws) { ws.RequestWebServerChatList(950, 3); }, R"({"PrevChatID":950,"ChannelID":3})"),
      C::Game("ChatClubInfo", [](W& ws) { ws.RequestWebServerChatClubInfo(u"Lakeside"); },
              R"({"ChatClubName":"Lakeside"})"),
      C::Game("UpdateMannerPoint", [](W& ws) { ws.RequestWebServerUpdateMannerPoint(); }),
      C::Game("NoMannerReport", [](W& ws) { ws.RequestWebServerNoMannerReport(508); }, R"({"NoMannerClubID":508})"),
      C::Game("ChatBlock", [](W& ws) { ws.RequestWebServerChatBlock(509, 24); },
              R"({"ChatBlockClubID":509,"ChatBlockTime":24})"),
  };
}

}  // namespace kvt::test
