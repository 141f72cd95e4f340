#pragma once
// KVTWebServer: the one object through which the client talks to the game server.
//
// Every request kind has a builder RequestWebServer<Name> that fills a form with the request
// envelope and the kind's parameters and hands it to SetWebServerMessage, which starts one send
// routine. Send routines post at most one request at a time: a request waits while another kind
// is in flight and is dropped when its own kind is in flight. A completed post leaves its
// response text for the dispatcher (the per-frame step, DispatchReply); a failed one shows
// client message 0 and is posted again every 3 s, without limit (but see below for the kinds
// that must never run twice). The loading indicator's time-out asks for a re-send through
// RequestAgain, counted from the moment the request took the slot.
//
// Where the protocol leaves the client stuck, it does not get stuck:
// - the one request slot is freed by every reply that answers it: a status class, a reply
//   without a usable "Message", or one that names another kind, free it too unless the
//   loading indicator's time-out will send the request again (see DispatchReply);
// - every post ends by the transfer time-outs of engine::Http; a silent kind whose post timed
//   out is given up (its poll comes again), and nothing else times out a request on its own;
// - a kind that must never run twice (KVTMessageTable::IsOnce) is posted again only when its
//   post surely never reached the server (no byte of it was sent), and for no longer than the
//   transfer time-out, counted in wall-clock time from its first post; else it is given up
//   with client message 0, and a counted one has the club record read back ("MyClubData");
// - a re-send gives up only the request in flight: requests waiting behind it keep waiting,
//   with their counts on the indicator.
//
// Requests are numbered in the order the builders hand them over (LastQueued). One that ends
// without its reply reaching the handlers (given up, dropped because its kind was in flight,
// freed by a status class or an unusable reply, or cleared) is lost (IsLost), so that a caller
// holding a marker for it can let go; a re-send keeps the number of the request it repeats.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/KVTSingleton.h"
#include "engine/Http.h"
#include "engine/Routine.h"
#include "server/KVTServerSettings.h"
#include "server/KVTWebServerMessage.h"
#include "server/catalogue/KVTCatalogue.h"
#include "server/eKVTMessage.h"

class KVTCtrlLoading;

// One parameter of a request: a text, or an integer (a decimal form field, a JSON number).
struct KVTRequestParam {
  std::u16string name;
  std::variant<int64_t, std::u16string> value;
};
using KVTRequestParams = std::vector<KVTRequestParam>;

class KVTWebServer : public KVTSingleton<KVTWebServer> {
 public:
  static constexpr const char* kTypeName = "KVTWebServer";
  using tWebServerMessage = ::tWebServerMessage;

  static constexpr float fReconnectWait = 3.0f;  // seconds between a failed post and the next

  // ---- build settings: the base addresses (class-wide, read at the creation step) ----
  static inline KVTServerSettings m_serverSettings;

  // ---- state ----
  std::u16string m_szLoginUrl;  // base address, chosen at the creation step
  std::u16string m_szBundleVersion = u"v2.4.7";
  int32_t m_iVersion = 277;
  static inline std::u16string m_szAccount;  // account of the last login reply
  std::u16string m_szLoginKey;               // from the MyClubTotalData reply
  // The response body of the last completed post (UTF-8, as received); it waits for the
  // dispatcher while m_bRevMessage is set, so that an empty body is a reply too.
  std::string m_szRevMessage;
  bool m_bRevMessage = false;
  static inline std::vector<eKVTMessage> m_listRequest;          // kinds in flight: zero or one
  static inline std::shared_ptr<engine::HttpRequest> WebServer;  // the web request last posted
  std::map<int32_t, int32_t> m_mapTutorial;                      // tutorial-clear ids sent in this run
  float matchStartTime = 0;                                      // engine time of the last accepted MatchStart
  static inline int32_t m_nMatchResultID = -1;

  KVTWebServer() = default;

  void OnCreate() override;  // the base address and the start values
  void OnShow() override;    // matchStartTime = now
  void Tick() override { DispatchReply(); }

  // ---- accessors ----
  int32_t GetVersion() const { return m_iVersion; }
  const std::u16string& GetBundleVersion() const { return m_szBundleVersion; }
  static int32_t GetOS() { return 1; }
  static int32_t GetPushType() { return 1; }
  static void SetAccount(const std::u16string& account);
  static const std::u16string& GetAccount() { return m_szAccount; }
  const std::u16string& GetLoginKey() const { return m_szLoginKey; }

  // ---- envelopes ----
  void SendData(int32_t code, KVTForm& form) const;         // "OS", "Version", "Message"
  void SendDataInGames(int32_t code, KVTForm& form) const;  // then "LoginKey", "ClubID"

  // ---- the request slot ----
  void SetWebServerMessage(eKVTMessage kind, std::u16string url, KVTForm form);
  void AddRequest(eKVTMessage kind);
  // For a request code held in flight: removes it, closes the loading indicator by one and
  // returns true; otherwise (a status class, another kind, nothing in flight) false.
  bool RemoveRequest(int32_t code);
  bool RemoveRequest(eKVTMessage kind) { return RemoveRequest(KVTMessageTable::Code(kind)); }
  void RemoveAllRequest();
  static bool IsValidRequest() { return m_listRequest.empty(); }
  static bool IsExistSameMessage(eKVTMessage kind);
  // The number of the request last handed to SetWebServerMessage (0 before the first).
  static uint64_t LastQueued() { return m_nLastQueued; }
  // That request ended without its reply (one of the newest kLostKept lost ones).
  static bool IsLost(uint64_t serial);
  static constexpr size_t kLostKept = 64;
  // Re-send after a time-out: the request in flight is given up (its post aborted, its count
  // taken back) and this request goes through a send routine again; requests waiting for the
  // slot keep waiting. Nothing happens while a reply waits for the dispatcher or when the post
  // has just completed (it is the answer), nor for a kind that must never run twice.
  void RequestAgain(eKVTMessage kind, const std::u16string& url, const KVTForm& form);
  void RequestAgain(const tWebServerMessage& msg) { RequestAgain(msg.iMessage, msg.url, msg.sendData); }

  // The request whose kind is in flight, as it was posted; none when the slot is free.
  const std::optional<tWebServerMessage>& GetRequestInFlight() const { return m_inFlight; }
  // A web request has been posted in this run.
  static bool HasPosted() { return WebServer != nullptr; }

  // ---- builders ----
  // The builder of every kind: the kind's envelope; a plain kind's parameters as plain fields,
  // a game kind's as one JSON object (members in this order) encrypted into "Data" (no "Data"
  // without parameters). A request whose parameters cannot be encrypted (no login key yet) is
  // not sent.
  void RequestWebServer(eKVTMessage kind, const KVTRequestParams& params = {});
  // The "Data" object before encryption: members in order, integers as numbers, texts as strings.
  static std::string ParamsJson(const KVTRequestParams& params);
  // An in-game request whose parameters are already the JSON object `json` (UTF-8).
  void RequestWebServerJson(eKVTMessage kind, std::string_view json);
  // One builder RequestWebServer<Name> per kind, from the kind's row of the request catalogue
  // (server/catalogue/): the builders of R rows are made from their fields; the OWN rows' bodies
  // are written in the catalogue area's file.
  KVT_CATALOGUE(KVT_CAT_DECLARE_R, KVT_CAT_DECLARE_OWN)
  KVT_CATALOGUE_ACCOUNT_MORE
  KVT_CATALOGUE_CLUB_MORE
  KVT_CATALOGUE_MATCH_MORE
  KVT_CATALOGUE_CARDS_MORE

  // ---- the reply dispatcher (the per-frame step) ----
  void DispatchReply();
  // The reply text as logged: its first few hundred characters, with the login key that a
  // MyClubTotalData reply carries and the held login key (heldKey) masked.
  static std::string ReplyLogText(std::string_view text, const nlohmann::json& reply,
                                  const std::u16string& heldKey = {});

 private:
  void SetWebServerMessage(eKVTMessage kind, std::u16string url, KVTForm form, uint64_t serial);
  static void MarkLost(uint64_t serial);
  engine::Routine GetWebServerReceiveMessage(tWebServerMessage msg, uint64_t serial);
  engine::Routine AwaitWebServerReply(tWebServerMessage msg, bool firstPost);
  engine::Routine ReconnectWebServer(tWebServerMessage msg);
  void Post(const tWebServerMessage& msg);
  void ShowNetworkError();  // the toast of client message 0
  // The request in flight ends without an answer: the slot is freed and the indicator closed
  // by one; readClub (it may have reached the server): the toast and a "MyClubData" request.
  void GiveUpRequest(eKVTMessage kind, bool readClub);
  // A reply that does not answer the request in flight usably (see the header comment);
  // noMessage: it has no usable "Message" at all (no JSON object, no member, an empty one).
  void DropUnusableReply(const std::string& text, const nlohmann::json& reply, bool noMessage);
  void OpenStatusPopup(eKVTMessage status);
  static KVTCtrlLoading* Loading();

  std::optional<tWebServerMessage> m_inFlight;
  static inline uint64_t m_nLastQueued = 0;
  static inline uint64_t m_nInFlightSerial = 0;  // the number of the request in flight; 0: none or answered
  static inline std::vector<uint64_t> m_lostSerials;  // the newest lost numbers, oldest first
  std::shared_ptr<engine::HttpRequest> m_awaited;  // the post whose routine waits for it
  double m_fFirstPostTime = 0;  // wall clock (engine::Http::Now) of the first post of the request in flight
};
