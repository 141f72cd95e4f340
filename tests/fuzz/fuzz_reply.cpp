// Fuzzed text as the body of a server reply: handed to the web server's dispatcher in a game
// scene (data manager, club and tutorial managers, the shell, the web server, every
// subsystem's screens and reply routes), and parsed as
// JSON into every reply record and list. Records may refuse a reply (CRecordError); nothing
// else may escape, and the dispatcher consumes every reply it is given.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "FuzzWorld.h"
#include "app/KVTSubsystems.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTServerScene.h"
#include "server/KVTWebServer.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTSceneRegistry.h"
#include "shell/KVTShellScene.h"
#include "shell/KVTTutorialManager.h"

namespace {

using json = nlohmann::json;

constexpr float kFrame = 1.0f / 60.0f;

template <class T>
const T& Deref(const T& row) {
  return row;
}
template <class T>
const T& Deref(const std::shared_ptr<T>& row) {
  return *row;
}

// Every column of the record through every reader, one past each end included.
void ReadColumns(const CMessageBase& r) {
  for (int32_t c = -1; c <= r.GetColumnCount(); ++c) {
    (void)r.IsSet(c);
    (void)r.GetText(c);
    (void)r.GetInt(c);
    (void)r.GetFloat(c);
  }
}

template <class R>
void ReadRecord(const json& reply) {
  try {
    const R r(reply);
    kvt::fuzz::Require(r.GetColumnCount() == R::kColumnCount, "a record read from a reply lacks columns");
    ReadColumns(r);
  } catch (const CRecordError&) {
  }
  if constexpr (R::kHasRowConstructor) {
    for (const int32_t row : {0, 1, -1}) {
      try {
        const R r(reply, row);
        ReadColumns(r);
      } catch (const CRecordError&) {
      }
    }
  }
  // Filling an existing record: on a failure it stays as it was.
  R r;
  for (const int32_t count : {-1, 0, 1, R::kColumnCount + 2}) {
    const auto before = r.param;
    try {
      r.SetData(reply, R::kKey, count);
    } catch (const CRecordError&) {
      kvt::fuzz::Require(r.param == before, "a failed SetData changed the record");
    }
  }
  for (const int32_t column : {0, R::kColumnCount - 1, R::kColumnCount}) {
    const auto before = r.param;
    try {
      r.UpdataData(reply, R::kKey, column);
    } catch (const CRecordError&) {
      kvt::fuzz::Require(r.param == before, "a failed UpdataData changed the record");
    }
    try {
      r.UpdataData(reply, R::kKey, 0, column);
    } catch (const CRecordError&) {
    }
  }
  ReadColumns(r);
}

void ReadRecords(const json& reply) {
#define KVT_FUZZ_ONE(Record, Key, Columns, N, Class, Ctors) ReadRecord<Record>(reply);
#define KVT_FUZZ_ROWS(Record, Key, Columns, N, Class, List, Array, ListClass) \
  ReadRecord<Record>(reply);                                                  \
  try {                                                                       \
    const List list(reply);                                                   \
    kvt::fuzz::Require(static_cast<size_t>(list.nCount) == list.Array.size(), \
                       #List ": the count differs from the rows");            \
    kvt::fuzz::Require(list.nCount == CMessageBase::CountRows(reply, Key),    \
                       #List ": the count differs from the reply's rows");    \
    for (const auto& row : list.Array) ReadColumns(Deref(row));               \
  } catch (const CRecordError&) {                                             \
  }
  KVT_REPLY_RECORDS(KVT_FUZZ_ONE, KVT_FUZZ_ROWS)
#undef KVT_FUZZ_ROWS
#undef KVT_FUZZ_ONE
}

// The game scene's server side, built once, without a reachable server: requests that the
// handlers send are refused at once.
KVTWebServer* Scene() {
  static kvt::fuzz::FuzzWorld fw{kvt::fuzz::ShippedAssets()};
  static KVTWebServer* const ws = [] {
    KVTDataManager::ResetClassSettings();
    // Every subsystem's screens and reply routes, as the client registers them, so that the
    // replies reach their handlers.
    KVTSceneRegistry::Clear();
    KVTReplyRoutes::Reset();
    kvt::app::RegisterSubsystems();
    for (const eKVTMessage kind : {eKVTMessage::Login, eKVTMessage::MyClubData, eKVTMessage::FriendList,
                                   eKVTMessage::BuySP, eKVTMessage::MatchStart})
      kvt::fuzz::Require(KVTReplyRoutes::Get(kind).handler != nullptr, "a reply route is not registered");
    KVTWebServer::m_serverSettings = KVTServerSettings{};
    KVTWebServer::m_serverSettings.internalDevelopmentBaseUrl = u"http://127.0.0.1:9/KVT/";
    fw->Build([&] {
      fw->CreateObject(KVTTutorialManager::kTypeName)->AddComponent<KVTTutorialManager>();
      fw->CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
      fw->CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
      kvt::shell::BuildGameSceneShell(fw.world());
      kvt::server::BuildWebServer(fw.world());
    });
    fw->RunFrame(kFrame);
    return KVTWebServer::inst();
  }();
  return ws;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kvt::fuzz::InputScope scope;
  KVTWebServer* const ws = Scene();
  const std::string_view text = kvt::fuzz::Bytes(data, size);

  // The dispatcher, as the frame step calls it when a post has completed.
  ws->m_szRevMessage = std::string(text);
  ws->m_bRevMessage = true;
  ws->DispatchReply();
  kvt::fuzz::Require(!ws->m_bRevMessage && ws->m_szRevMessage.empty(), "the dispatcher left the reply waiting");
  engine::World& world = *engine::World::Current();
  world.RunFrame(kFrame);
  // What the handlers sent is given up, so that the next reply finds the slot free.
  ws->StopAllRoutines();
  if (KVTWebServer::WebServer && !KVTWebServer::WebServer->isDone()) KVTWebServer::WebServer->Abort();
  ws->RemoveAllRequest();
  ws->m_szRevMessage.clear();
  ws->m_bRevMessage = false;
  world.RunFrame(kFrame);

  // The record parsers, on the reply as the dispatcher parses it (text before the first "{"
  // dropped).
  const size_t brace = text.find('{');
  if (brace == std::string_view::npos) return 0;
  const json reply = json::parse(text.substr(brace), nullptr, false);
  if (reply.is_discarded()) return 0;
  ReadRecords(reply);
  return 0;
}
