// KVTWebServer: the envelopes, the builders and the send, reconnect and re-send routines.
#include "server/KVTWebServer.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "club/KVTClubManager.h"
#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "platform/KVTAnalyticsManager.h"
#include "shell/KVTCtrlLoading.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTShellTrace.h"

namespace {

constexpr const char* kSendRoutine = "GetWebServerReceiveMessage";
constexpr const char* kAwaitRoutine = "AwaitWebServerReply";
constexpr const char* kReconnectRoutine = "ReconnectWebServer";

std::u16string ParamText(const KVTRequestParam& p) {
  if (const auto* n = std::get_if<int64_t>(&p.value)) return engine::text::ToString(*n);
  return std::get<std::u16string>(p.value);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void KVTWebServer::OnCreate() {
  const KVTDataManager* dm = KVTDataManager::inst();
  const bool live = dm && dm->Build_IsLiveServer;
  const bool external = dm && dm->QA_URL == KVTDataManager::eQAServerURL::External;
  m_szLoginUrl = m_serverSettings.Choose(live, external);
  m_szBundleVersion = u"v2.4.7";
  m_iVersion = 277;
  m_szLoginKey.clear();
  m_szRevMessage.clear();
  m_bRevMessage = false;
  m_mapTutorial.clear();
  m_inFlight.reset();
  // A new server client starts with nothing in flight.
  m_listRequest.clear();
  WebServer.reset();
  m_nMatchResultID = -1;
}

void KVTWebServer::OnShow() { matchStartTime = static_cast<float>(world().time().time); }

// ---------------------------------------------------------------- accessors and envelopes

void KVTWebServer::SetAccount(const std::u16string& account) {
  m_szAccount = account;
  if (KVTAnalyticsManager* analytics = KVTAnalyticsManager::Existing()) analytics->SetUserID(account);
}

void KVTWebServer::SendData(int32_t code, KVTForm& form) const {
  form.AddField(u"OS", GetOS());
  form.AddField(u"Version", m_iVersion);
  form.AddField(u"Message", code);
}

void KVTWebServer::SendDataInGames(int32_t code, KVTForm& form) const {
  SendData(code, form);
  form.AddField(u"LoginKey", m_szLoginKey);
  const KVTClubManager* club = KVTClubManager::inst();
  form.AddField(u"ClubID", club ? club->GetMyClubID() : 0);
}

// ---------------------------------------------------------------- builders

namespace {

// A JSON string as the JSON library writes it (escapes included); printable ASCII, the usual
// case, is copied as it is.
void AppendJsonString(std::string& out, std::u16string_view text) {
  const bool plain = std::all_of(text.begin(), text.end(), [](char16_t c) {
    return c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\';
  });
  if (plain) {
    out += '"';
    for (const char16_t c : text) out += static_cast<char>(c);
    out += '"';
  } else {
    out += nlohmann::json(engine::text::ToUtf8(text)).dump();
  }
}

}  // namespace

// The parameters as one compact JSON object, members in order: integers as numbers, texts as
// strings.
std::string KVTWebServer::ParamsJson(const KVTRequestParams& params) {
  std::string out = "{";
  char digits[24];
  for (const KVTRequestParam& p : params) {
    if (out.size() > 1) out += ',';
    AppendJsonString(out, p.name);
    out += ':';
    if (const auto* n = std::get_if<int64_t>(&p.value)) {
      const auto end = std::to_chars(digits, digits + sizeof digits, *n).ptr;
      out.append(digits, end);
    } else {
      AppendJsonString(out, std::get<std::u16string>(p.value));
    }
  }
  return out + "}";
}


void KVTWebServer::RequestWebServer(eKVTMessage kind, const KVTRequestParams& params) {
  if (KVTMessageTable::GetEnvelope(kind) != eKVTEnvelope::Plain && !params.empty()) {
    RequestWebServerJson(kind, ParamsJson(params));
    return;
  }
  const int32_t code = KVTMessageTable::Code(kind);
  KVTForm form;
  if (KVTMessageTable::GetEnvelope(kind) == eKVTEnvelope::Plain) {
    SendData(code, form);
    for (const KVTRequestParam& p : params) form.AddField(p.name, ParamText(p));
  } else {
    SendDataInGames(code, form);
  }
  SetWebServerMessage(kind, m_szLoginUrl + KVTMessageTable::GetEndpoint(kind), std::move(form));
}

void KVTWebServer::RequestWebServerJson(eKVTMessage kind, std::string_view json) {
  const int32_t code = KVTMessageTable::Code(kind);
  KVTForm form;
  SendDataInGames(code, form);
  std::optional<std::u16string> cipher = KVTGlobal::EncryptUtf8(json);
  if (!cipher) {
    Debug::LogError(engine::text::Format(u"{0}: the parameters could not be encrypted; not sent",
                                         KVTMessageTable::GetLogName(code)));
    return;
  }
  form.AddField(u"Data", std::move(*cipher));
  SetWebServerMessage(kind, m_szLoginUrl + KVTMessageTable::GetEndpoint(kind), std::move(form));
}

void KVTWebServer::RequestWebServerMyClubTotalData(int32_t clubID) {
  RequestWebServer(eKVTMessage::MyClubTotalData, {{u"ClubID", clubID}});
}

void KVTWebServer::RequestWebServerLogin(const std::u16string& account, const std::u16string& password) {
  RequestWebServer(eKVTMessage::Login, {{u"Account", account}, {u"Password", password}, {u"GCM", GetPushType()}});
}

void KVTWebServer::RequestWebServerTest() {
  RequestWebServer(eKVTMessage::Test, {{u"Count", 2}, {u"PlayerID0", 10}, {u"PlayerID1", 12}});
}

// ---------------------------------------------------------------- the request slot

void KVTWebServer::SetWebServerMessage(eKVTMessage kind, std::u16string url, KVTForm form) {
  SetWebServerMessage(kind, std::move(url), std::move(form), ++m_nLastQueued);
}

void KVTWebServer::SetWebServerMessage(eKVTMessage kind, std::u16string url, KVTForm form, uint64_t serial) {
  StartRoutine(GetWebServerReceiveMessage(tWebServerMessage{kind, std::move(url), std::move(form)}, serial), kSendRoutine);
}

void KVTWebServer::MarkLost(uint64_t serial) {
  if (serial == 0) return;
  m_lostSerials.push_back(serial);
  if (m_lostSerials.size() > kLostKept) m_lostSerials.erase(m_lostSerials.begin());
}

bool KVTWebServer::IsLost(uint64_t serial) {
  return serial != 0 && std::find(m_lostSerials.begin(), m_lostSerials.end(), serial) != m_lostSerials.end();
}

void KVTWebServer::AddRequest(eKVTMessage kind) { m_listRequest.push_back(kind); }

bool KVTWebServer::RemoveRequest(int32_t code) {
  if (code < KVTMessageTable::kRequestKindBase || m_listRequest.empty()) return false;
  const auto kind = static_cast<eKVTMessage>(code);
  const auto it = std::find(m_listRequest.begin(), m_listRequest.end(), kind);
  if (it == m_listRequest.end()) return false;
  m_listRequest.erase(it);
  if (m_listRequest.empty()) m_inFlight.reset();
  MarkLost(m_nInFlightSerial);  // an answered request's number was taken back before
  m_nInFlightSerial = 0;
  if (KVTCtrlLoading* loading = Loading()) loading->LoadingClose(kind);
  return true;
}

void KVTWebServer::RemoveAllRequest() {
  m_listRequest.clear();
  m_inFlight.reset();
  MarkLost(m_nInFlightSerial);
  m_nInFlightSerial = 0;
  if (KVTCtrlLoading* loading = Loading()) loading->LoadingCloseAll();
}

bool KVTWebServer::IsExistSameMessage(eKVTMessage kind) {
  return std::find(m_listRequest.begin(), m_listRequest.end(), kind) != m_listRequest.end();
}

KVTCtrlLoading* KVTWebServer::Loading() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  return cm ? cm->GetCtrl<KVTCtrlLoading>(eCtrl::Loading) : nullptr;
}

void KVTWebServer::Post(const tWebServerMessage& msg) {
  WebServer = world().http().PostForm(engine::text::ToUtf8(msg.url), msg.sendData.ToHttpFields());
}

// ---------------------------------------------------------------- routines

engine::Routine KVTWebServer::GetWebServerReceiveMessage(tWebServerMessage msg, uint64_t serial) {
  if (KVTCtrlLoading* loading = Loading()) loading->LoadingOpen(msg.iMessage, msg.url, msg.sendData);
  // Wait for the free slot; a request whose kind is in flight is dropped.
  while (!IsValidRequest()) {
    if (IsExistSameMessage(msg.iMessage)) {
      if (KVTCtrlLoading* loading = Loading()) loading->LoadingClose(msg.iMessage);
      MarkLost(serial);
      co_return;
    }
    co_await engine::WaitFrame{};
  }
  AddRequest(msg.iMessage);
  m_inFlight = msg;
  m_nInFlightSerial = serial;
  m_szRevMessage.clear();
  m_bRevMessage = false;
  // The indicator's time-out counts from the moment this request holds the slot.
  if (KVTCtrlLoading* loading = Loading()) loading->RestartTimeout();
  m_fFirstPostTime = world().http().Now();
  KVTShellTrace::Write("request " + engine::text::ToUtf8(KVTMessageTable::GetLogName(KVTMessageTable::Code(msg.iMessage))));
  Post(msg);
  StartRoutine(AwaitWebServerReply(std::move(msg), true), kAwaitRoutine);
}

engine::Routine KVTWebServer::AwaitWebServerReply(tWebServerMessage msg, bool firstPost) {
  const std::shared_ptr<engine::HttpRequest> request = WebServer;
  m_awaited = request;
  while (request && !request->isDone()) co_await engine::WaitFrame{};
  m_awaited.reset();
  if (request && request->error().empty()) {
    m_szRevMessage = request->text();
    m_bRevMessage = true;
    co_return;
  }
  Debug::LogError(request ? request->error() : std::string("no web request"));
  const bool neverSent = request && request->neverSent();
  const bool once = KVTMessageTable::IsOnce(msg.iMessage);
  if (once && !neverSent) {
    // It may have reached the server: never posted again; the club is read back instead.
    GiveUpRequest(msg.iMessage, true);
    co_return;
  }
  if (firstPost) ShowNetworkError();
  if (!KVTCtrlLoading::CheckMessage(msg.iMessage) && request && request->timedOut() && !neverSent) {
    // A silent kind (a poll) ends with its transfer time-out and comes again on its own.
    GiveUpRequest(msg.iMessage, false);
    co_return;
  }
  float waited = world().time().deltaTime;
  while (waited < fReconnectWait) {
    co_await engine::WaitFrame{};
    waited += world().time().deltaTime;
  }
  if (once && world().http().Now() - m_fFirstPostTime >= world().http().transferTimeoutSeconds) {
    // The server stays out of reach: the request is given up (it never reached the server).
    // Wall-clock time: frames may have stalled while the posts were out.
    ShowNetworkError();
    GiveUpRequest(msg.iMessage, false);
    co_return;
  }
  StartRoutine(ReconnectWebServer(std::move(msg)), kReconnectRoutine);
}

engine::Routine KVTWebServer::ReconnectWebServer(tWebServerMessage msg) {
  Debug::Log("WebServer::ReconnectWebServer");
  m_szRevMessage.clear();
  m_bRevMessage = false;
  Post(msg);
  StartRoutine(AwaitWebServerReply(std::move(msg), false), kAwaitRoutine);
  co_return;
}

void KVTWebServer::ShowNetworkError() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (const KVTDataManager* dm = KVTDataManager::inst()) cm->ActiveMessage(dm->GetClientMessage(0));
}

void KVTWebServer::GiveUpRequest(eKVTMessage kind, bool readClub) {
  if (readClub) ShowNetworkError();
  RemoveRequest(kind);
  // What the server did with a request that may have reached it is read from the club record;
  // a silent kind (chat, polls) spends nothing.
  if (readClub && KVTCtrlLoading::CheckMessage(kind)) RequestWebServerMyClubData();
}

void KVTWebServer::RequestAgain(eKVTMessage kind, const std::u16string& url, const KVTForm& form) {
  if (m_bRevMessage) return;  // answered: the dispatcher handles it in the next frame
  if (KVTMessageTable::IsOnce(kind)) return;
  if (m_awaited && m_awaited->isDone() && m_awaited->error().empty()) {
    // The post completed in this frame and its routine has not run yet: it is the answer.
    StopRoutine(kAwaitRoutine);
    m_szRevMessage = m_awaited->text();
    m_bRevMessage = true;
    m_awaited.reset();
    return;
  }
  StopRoutine(kAwaitRoutine);
  StopRoutine(kReconnectRoutine);
  m_awaited.reset();
  if (WebServer && !WebServer->isDone()) WebServer->Abort();
  // Only the request in flight is given up; those waiting for the slot keep waiting.
  // The request repeated keeps its number; one given up for another kind is lost.
  uint64_t serial = 0;
  if (m_inFlight && m_inFlight->iMessage == kind) {
    serial = m_nInFlightSerial;
    m_nInFlightSerial = 0;
  }
  if (serial == 0) serial = ++m_nLastQueued;
  if (!m_listRequest.empty()) RemoveRequest(m_listRequest.front());
  SetWebServerMessage(kind, url, form, serial);
}
