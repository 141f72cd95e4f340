// The data manager's developer aids: the function keys and the overlay lines. The keys reach
// into the tutorial, the tables, the language, the match requests and the screens, so they
// act only in a development build; a release build reads no key here.
#include <exception>
#include <string>
#include <utility>

#include "data/KVTDataManager.h"
#include "engine/TextAssets.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "live/KVTLiveTeam.h"
#include "server/KVTWebServer.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTTutorialManager.h"

namespace {

using engine::KeyCode;

// Tests the assets before a reload reads any of them; the loaded bytes are dropped. Stops at the
// first missing name, so only that one is logged.
bool AssetsPresent(std::initializer_list<const std::string*> names) {
  for (const std::string* name : names)
    if (!engine::LoadTextAssetBytes(*name)) {
      engine::Log::Error("Reload: no asset \"" + *name + "\"; the old tables stay");
      return false;
    }
  return true;
}

}  // namespace

void KVTDataManager::Tick() {
  if (!Build_IsDevelopMode) return;
  const engine::Input& input = world().input();

  // Stands outside the chain that starts at F2, so F1 can act in the same tick as one other key.
  // Within the chain the first pressed key wins: with F2 and F5 both pressed, only F2 acts.
  if (input.WasPressed(KeyCode::F1)) {
    if (KVTTutorialManager* tutorial = KVTTutorialManager::inst()) tutorial->Skip();
    engine::Log::Info("Func F1 : Skip Tutorial");
  }

  if (input.WasPressed(KeyCode::F2)) {
    // Clears the progress in memory only; nothing here writes the tutorial file.
    if (KVTTutorialManager* tutorial = KVTTutorialManager::inst()) tutorial->StageClear.fill(0);
    engine::Log::Info("Func F2 : Tutorial Init");
  } else if (input.WasPressed(KeyCode::F3)) {
    engine::Log::Info("Func F3 : Reload Uniform & Emblem List");
    // All three tables are replaced, or all three kept: a missing asset or a failed read
    // (a repeated key) puts the old ones back.
    Table<sDataUniformSet> oldSet = std::move(m_mapUniformSet);
    Table<sDataUniformParts> oldParts = std::move(m_mapUniformParts);
    Table<sDataEmblem> oldEmblem = std::move(m_mapEmblem);
    // The old tables have already been moved out at this point, so each way to fail must end with
    // ok false and reach the restore below.
    bool ok = AssetsPresent({&filename_UniformSet, &filename_UniformParts, &filename_Emblem});
    if (ok) {
      try {
        ReadUniformSet();
        ReadUniformParts();
        ReadEmblem();
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("Reload Uniform & Emblem failed; the old tables stay: ") + e.what());
        ok = false;
      }
    }
    if (!ok) {
      // Restores all three even if only the last read failed, because the earlier ones may already
      // hold new rows that would not match the old emblems.
      m_mapUniformSet = std::move(oldSet);
      m_mapUniformParts = std::move(oldParts);
      m_mapEmblem = std::move(oldEmblem);
    }
  } else if (input.WasPressed(KeyCode::F4)) {
    // Steps to the next language and wraps round: from kDataStringCount - 1 the remainder is 0,
    // the first language.
    const int next = (static_cast<int>(m_eCurrentLang) + 1) % kDataStringCount;
    SetCurrentLang(static_cast<eDataString>(next));
    engine::Log::Info("Change Language : " +
                      engine::text::ToUtf8(m_strLangList[static_cast<size_t>(next)][0]));
  } else if (input.WasPressed(KeyCode::F5)) {
    StringTable old = std::move(m_mapString);
    // Makes the member empty explicitly, rather than relying on what the move left in it, before
    // ReadString fills it.
    m_mapString.reset();
    bool ok = AssetsPresent({&filename_String});
    if (ok) {
      try {
        ReadString();
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("Reload String failed; the old table stays: ") + e.what());
        ok = false;
      }
    }
    if (!ok) m_mapString = std::move(old);
    // Sets the same language again, once m_mapString holds its final table, new or restored. It
    // must stay after the restore, or a failed reload would run it without the old table.
    SetCurrentLang(m_eCurrentLang);
    engine::Log::Info("Reload String!!");
  } else if (input.WasPressed(KeyCode::F9)) {
    bIsRewardDebug = true;
    // Binds by reference, so the type and club number are written into the shared opponent. F10
    // later sends that iClubID, so after F9 it reports on club 1 as long as nothing else changes
    // the opponent. Without an opponent only the debug flag is set.
    if (auto& opponent = KVTLiveTeam::m_OpponentTeam) {
      opponent->eMatchType = eKVTMatchType::AMatch;
      opponent->iClubID = 1;
      if (KVTWebServer* server = KVTWebServer::inst()) server->RequestWebServerMatchStart(eKVTMatchType::AMatch, 1);
    }
  } else if (input.WasPressed(KeyCode::F10)) {
    // Reads the opponent without changing it: the club number comes from the current opponent, but
    // the match type and the last two arguments are fixed.
    if (const auto& opponent = KVTLiveTeam::m_OpponentTeam)
      if (KVTWebServer* server = KVTWebServer::inst())
        server->RequestWebServerMatchResult(eKVTMatchType::AMatch, opponent->iClubID, 1, 0);
  } else if (input.WasPressed(KeyCode::F11)) {
    KVTPanelManager::inst()->SetCurPanel(eKVTPanel::LiveReward);
  } else if (input.WasPressed(KeyCode::F12)) {
    KVTPanelManager::inst()->PressBack();
  }
}

// The two build flags are tested separately, so a development build off the live server shows the
// debug text as well as the server label and the running world time.
void KVTDataManager::OnOverlay() {
  engine::Overlay& overlay = world().overlay();
  if (Build_IsDevelopMode) overlay.Label({5, 5, 1000, 50}, m_strDebugString);
  if (!Build_IsLiveServer) {
    overlay.Label({5, 60, 70, 50}, u"QA SERVER");
    overlay.Label({5, 100, 70, 50}, engine::text::ToString(static_cast<float>(world().time().time)));
  }
}
