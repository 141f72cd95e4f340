/*
 * Decides whether unlockable rows are released and notices when a higher level has changed their
 * number. The levels are read from the club and global state and passed in, so the rule itself
 * depends only on its arguments. KVTReleaseWatch holds references to its owner's integers, which
 * is why its const methods can write them and why the record outlasts the watch object.
 */
#include "club/KVTReleaseWatch.h"

#include <string>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/Log.h"
#include "engine/text/Text.h"

namespace kvt::club {

bool IsReleasedBy(std::u16string_view title, std::u16string_view script, std::initializer_list<std::u16string_view> always,
                  int clubLevel, int vipLevel) {
  // These titles are matched before the argument is parsed, so their argument may be any text.
  for (std::u16string_view t : always)
    if (title == t) return true;
  const bool byClub = title == u"ClubLevel";
  if (!byClub && title != u"VIPLevel") return false;
  int32_t needed = 0;
  if (!engine::text::TryParseInt(script, needed)) {
    engine::Log::Warning("release rule " + engine::text::ToUtf8(title) + " with the level \"" + engine::text::ToUtf8(script) +
                         "\", which is not a number: not released");
    return false;
  }
  return (byClub ? clubLevel : vipLevel) >= needed;
}

bool ListsReleasedOnly(bool bOnlyEnable) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return bOnlyEnable && dm && dm->Build_IsLiveServer;
}

std::u16string ReleaseTitle(std::u16string_view title, std::u16string_view script) {
  const KVTDataManager* dm = KVTDataManager::inst();
  if (!dm) return {};
  if (title == u"Event") return dm->GetString(u"releaseDecs", script);
  std::u16string text = dm->GetString(u"releaseDecs", title);
  return script.empty() ? text : engine::text::Format(text, script);
}

int CurrentClubLevel() {
  const KVTClubManager* club = KVTClubManager::inst();
  return club ? club->GetClubLevel() : 0;
}

int CurrentVIPLevel() { return KVTGlobal::GetVIPLevel(); }

bool KVTReleaseWatch::Recount(int count) const {
  const bool changed = count != curAllCount;
  curAllCount = count;
  return changed;
}

bool KVTReleaseWatch::Check(int clubLevel, int vipLevel, const std::function<bool()>& recount) const {
  // Level 0 stands for "nothing recorded yet", so as long as the club level is 0 each call records
  // again and answers false.
  if (curLevel == 0) {
    curLevel = clubLevel;
    curVIP = vipLevel;
    recount();
    return false;
  }
  if (clubLevel == curLevel) {
    // recount stores the new count as it compares, so it runs only after the VIP level is seen to
    // differ. If the count is the same, curVIP stays and the next call counts again.
    if (vipLevel != curVIP && recount()) {
      curVIP = vipLevel;
      return true;
    }
    return false;
  }
  if (recount()) {
    curLevel = clubLevel;
    return true;
  }
  return false;
}

}  // namespace kvt::club
