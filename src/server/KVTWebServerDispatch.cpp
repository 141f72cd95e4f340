// KVTWebServer::DispatchReply: at most one reply per frame, read, routed and handled.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/text/Text.h"
#include "server/KVTReply.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrlLoading.h"
#include "shell/KVTCtrlManager.h"

namespace {

using json = nlohmann::json;

// Deeper replies are refused before parsing: the protocol nests three levels (envelope, list,
// row), and rendering a nested column as text recurses once per level.
constexpr int kMaxReplyDepth = 64;

bool WithinDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxReplyDepth) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

// The member as an integer: its text (a JSON number or string) read as a signed 32-bit decimal.
std::optional<int32_t> ReadInt(const json& reply, std::string_view key) {
  const auto it = reply.find(key);
  if (it == reply.end()) return std::nullopt;
  int32_t value = 0;
  if (!engine::text::TryParseInt(CMessageBase::ColumnText(*it), value)) return std::nullopt;
  return value;
}

// Replies whose log line is not written: the frequent polls.
bool IsQuietKind(int32_t code) {
  switch (static_cast<eKVTMessage>(code)) {
    case eKVTMessage::MyClubState:
    case eKVTMessage::MyClubAlarm:
    case eKVTMessage::SendChat:
    case eKVTMessage::ChatList:
    case eKVTMessage::MissionTutorialClear:
    case eKVTMessage::UpdateMannerPoint:
      return true;
    default:
      return false;
  }
}

struct StatusPopup {
  eKVTMessage status;
  std::u16string_view key;  // popup text key
  ePopupType look;
};
constexpr StatusPopup kStatusPopups[] = {
    {eKVTMessage::ServerCheck, u"maintenance", ePopupType::Maintenance},
    {eKVTMessage::VersionUpdate, u"update", ePopupType::Update},
    {eKVTMessage::AccountBlock, u"block", ePopupType::Warning},
    {eKVTMessage::AbnormalConnect, u"abnormal", ePopupType::Warning},
    {eKVTMessage::DuplicateLogin, u"duplicate", ePopupType::Warning},
    {eKVTMessage::AbnormalMessage, u"abnormalMsg", ePopupType::Warning},
};

std::u16string LogText(const std::string& utf8) {
  bool invalid = false;
  return engine::text::FromUtf8(utf8, invalid);
}

}  // namespace

void KVTReply::ShowStandardResult() const {
  const int64_t code = int64_t{KVTMessageTable::Code(kind)} + result;
  if (code < INT32_MIN || code > INT32_MAX) return;
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (cm && dm) cm->ActiveMessage(dm->GetServerErrorMessage(static_cast<int32_t>(code)));
}

namespace {

constexpr size_t kLogChars = 300;  // a reply's log line shows at most this much of its text

// The first `limit` bytes of text with every occurrence of a key replaced by a mask; a key that
// starts within the limit is masked whole. Only the shown part of the text is read.
std::string MaskedPrefix(std::string_view text, const std::vector<std::string>& keys, size_t limit) {
  std::string out;
  size_t at = 0;
  while (at < text.size() && out.size() < limit) {
    bool masked = false;
    for (const std::string& key : keys) {
      if (!key.empty() && text.compare(at, key.size(), key) == 0) {
        out += "********";
        at += key.size();
        masked = true;
        break;
      }
    }
    if (!masked) out += text[at++];
  }
  if (at < text.size()) out += "...";
  return out;
}

}  // namespace

std::string KVTWebServer::ReplyLogText(std::string_view text, const json& reply, const std::u16string& heldKey) {
  std::vector<std::string> keys{engine::text::ToUtf8(heldKey)};
  if (reply.is_object()) {
    const auto daily = reply.find("Daily");
    const auto column = static_cast<size_t>(eKVTMSGDaily::LoginKey);
    if (daily != reply.end() && daily->is_array() && daily->size() > column)
      keys.push_back(engine::text::ToUtf8(CMessageBase::ColumnText((*daily)[column])));
  }
  return MaskedPrefix(text, keys, kLogChars);
}

void KVTWebServer::DropUnusableReply(const std::string& text, const json& reply, bool noMessage) {
  // The log line is built only where log lines are written.
  if (Debug::isDebugBuild())
    Debug::LogError(engine::text::Format(u"szRevMessage: {0}", LogText(ReplyLogText(text, reply, m_szLoginKey))));
  m_szRevMessage.clear();
  m_bRevMessage = false;
  // Only a reply without a "Message" puts the next chat poll a full interval away.
  if (noMessage)
    if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ResetChatTimer();
  // The request stays in flight only when the loading indicator's time-out sends it again;
  // otherwise nothing would ever free the slot. A kind that must never run twice is given up
  // and the club read back.
  if (m_listRequest.empty()) return;
  const eKVTMessage kind = m_listRequest.front();
  const KVTCtrlLoading* loading = Loading();
  if (KVTMessageTable::IsOnce(kind)) {
    GiveUpRequest(kind, true);
  } else if (!(loading && loading->WillResend(kind))) {
    RemoveRequest(kind);
  }
}

void KVTWebServer::OpenStatusPopup(eKVTMessage status) {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (!cm || !dm) return;
  for (const StatusPopup& p : kStatusPopups) {
    if (p.status != status) continue;
    std::u16string text = dm->GetPopupMessage(p.key);
    if (status == eKVTMessage::AccountBlock) text = engine::text::Format(text, KVTGlobal::GetMailAddress());
    cm->ActivePopup(KVTMessageTable::Code(status), nullptr, p.look, text);
    return;
  }
}

void KVTWebServer::DispatchReply() {
  if (!m_bRevMessage) return;

  // Any text before the first "{" (a server warning printed ahead of the JSON) is dropped.
  const size_t brace = m_szRevMessage.find('{');
  const std::string_view text =
      brace == std::string::npos ? std::string_view() : std::string_view(m_szRevMessage).substr(brace);
  json reply = WithinDepth(text) ? json::parse(text, nullptr, false) : json(json::value_t::discarded);

  std::u16string messageText;
  if (KVTGlobal::ReplyHasKey(reply, "Message")) messageText = CMessageBase::ColumnText(*reply.find("Message"));
  int32_t code = 0;
  if (messageText.empty() || !engine::text::TryParseInt(messageText, code)) {
    DropUnusableReply(m_szRevMessage, reply, messageText.empty());
    return;
  }

  // From here on the reply is consumed.
  const std::string received = std::move(m_szRevMessage);
  m_szRevMessage.clear();
  m_bRevMessage = false;
  const std::string_view body = std::string_view(received).substr(brace);

  // The reply log line (a debug build's; the frequent polls are never logged).
  if (Debug::isDebugBuild() && !IsQuietKind(code))
    Debug::Log(engine::text::Format(u"eKVTMessage: {0} => szRevMessage: {1}", KVTMessageTable::GetLogName(code),
                                    LogText(ReplyLogText(body, reply, m_szLoginKey))));

  // The slot. A status class answers the request in flight; a reply that names another kind
  // than the one in flight does not answer it.
  const bool status = KVTMessageTable::IsStatusClass(code);
  if (status) {
    if (!m_listRequest.empty()) RemoveRequest(m_listRequest.front());
  } else if (!m_listRequest.empty() && KVTMessageTable::Code(m_listRequest.front()) != code) {
    DropUnusableReply(received, reply, false);
    return;
  } else {
    m_nInFlightSerial = 0;  // answered
    RemoveRequest(code);
  }

  const std::optional<int32_t> result = ReadInt(reply, "ResultNumber");
  const std::optional<int32_t> param = ReadInt(reply, "Param");
  if (!result || !param) {
    Debug::LogError(engine::text::Format(u"{0}: no integer ResultNumber and Param", KVTMessageTable::GetLogName(code)));
    return;
  }
  if (*result < 0) {
    if (*result == KVTGlobal::iDBErrorMessage) {
      Debug::LogError(u"Server DB Error.");
    } else {
      Debug::LogError(
          engine::text::Format(u"Error -> Message:{0} Result:{1}", KVTMessageTable::GetLogName(code), *result));
    }
    return;
  }

  const std::optional<eKVTMessage> kind = KVTMessageTable::FromCode(code);
  if (!kind) return;  // a request code of no kind: the slot is freed, nothing more
  if (status) {
    OpenStatusPopup(*kind);
    return;
  }

  const KVTReplyRoute& route = KVTReplyRoutes::Get(*kind);
  const KVTReply handled(*kind, *result, *param, reply);
  try {
    switch (route.handling) {
      case eReplyHandling::None:
        break;
      case eReplyHandling::Standard:
        if (*result != 0) {
          handled.ShowStandardResult();
        } else if (route.handler) {
          route.handler(handled);
        }
        break;
      case eReplyHandling::BeforeResult:
        if (route.handler) route.handler(handled);
        if (*result != 0) handled.ShowStandardResult();
        break;
      case eReplyHandling::Own:
        if (route.handler) route.handler(handled);
        break;
    }
  } catch (const CRecordError& e) {
    // The handling ends at the record that could not be read; what was applied stays.
    Debug::LogError(engine::text::Format(u"{0}: {1}", KVTMessageTable::GetLogName(code), LogText(e.what())));
  } catch (const json::exception& e) {
    Debug::LogError(engine::text::Format(u"{0}: {1}", KVTMessageTable::GetLogName(code), LogText(e.what())));
  }
}
