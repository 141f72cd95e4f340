/*
 * Presents a finished season from one server record: its year and round, the final rank with the
 * points, and the reward for that rank. The rank is turned into a tier by the bounds in KVTGlobal,
 * and the tier into a row of the reward table, which the data manager holds in the opposite order.
 * SetPopup does all the work in a single pass and sends no request. A rank with no tier or no
 * table row still shows the result, with dashes for the rewards.
 */
#include "modes/KVTCtrlPopupWorldRankingResult.h"

#include <string>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "modes/KVTModesScene.h"

namespace {

std::u16string Text(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* data = KVTDataManager::inst();
  return data ? data->GetString(category, key) : std::u16string{};
}
// The same lookup for texts that are keyed by number, such as the panel name in the season line.
std::u16string Text(std::u16string_view category, int number) {
  const KVTDataManager* data = KVTDataManager::inst();
  return data ? data->GetString(category, number) : std::u16string{};
}
// The tier of a final rank: the first whose lowest rank is at most the rank.
std::optional<size_t> WorldRankingTier(int rank) {
  const auto& bounds = KVTGlobal::m_worldrankingReward;
  if (rank < 1) return std::nullopt;
  // Taking the first match works only while the bounds run from the largest number down. With
  // bounds 11, 4, 1, rank 5 fails 11 and stops at 4, tier 1; in rising order, 1 would catch every
  // rank.
  for (size_t i = 0; i < bounds.size(); ++i)
    if (bounds[i] <= rank) return i;
  return std::nullopt;
}
std::u16string Reward(const std::u16string& amount, std::u16string_view unit) {
  // Only the exact text "0" becomes a dash; other amounts are shown as they are, followed by the
  // unit's name.
  return amount == u"0" ? u"-" : amount + u" " + Text(u"item", unit);
}

}  // namespace

KVTCtrlPopupWorldRankingResult::KVTCtrlPopupWorldRankingResult() {
  Handle("OnClickExit", &KVTCtrlPopupWorldRankingResult::OnClickExit);
}

std::optional<size_t> KVTCtrlPopupWorldRankingResult::RewardRow(int rank) {
  const std::optional<size_t> tier = WorldRankingTier(rank);
  if (!tier) return std::nullopt;
  // Tiers start at the worst ranks and table rows at first place, so the index is mirrored. With
  // three bounds 11, 4, 1, rank 1 is tier 2 and row 0, and rank 20 is tier 0 and row 2.
  return KVTGlobal::m_worldrankingReward.size() - 1 - *tier;
}

void KVTCtrlPopupWorldRankingResult::SetPopup(const CNewSeason& s, int /*nParam*/) {
  using S = eKVTMSGNewSeason;
  using engine::text::Format;
  if (KVTClubManager* club = KVTClubManager::inst()) club->UpdateMyAlarm(eKVTMSGMyClubAlarm::NewSeason);
  sceneObject()->SetActive(true);
  const int rank = s.GetInt(S::SeasonRank);
  if (auto* l = m_lblSeason.Get())
    l->text = Format(u"{0} {1} {2} {3} [FFA800]{4}[-]", s.GetInt(S::SeasonYear), Text(u"label", u"year"),
                     s.GetInt(S::SeasonRound), Text(u"label", u"season"), Text(u"panel", 9));
  if (auto* l = m_lblRank.Get()) l->text = Format(u"{0}", rank);
  // The placeholders are numbered against the argument order: the rank text, itself formatted
  // first, is printed before the points, as in "rank text / 120P".
  if (auto* l = m_lblResult.Get())
    l->text = Format(u"{1} / {0}P", s.GetInt(S::SeasonLeaguePoint), Format(Text(u"tour", u"finishrank"), rank));
  std::u16string gp = u"-", sp = u"-";  // no tier, no reward
  const KVTDataManager* data = KVTDataManager::inst();
  if (const std::optional<size_t> row = RewardRow(rank); row && data) {
    // The bounds and the table are separate data and can differ in length, so the row is checked
    // before it is read. A missing row is logged and the dashes stay.
    if (*row < data->m_listWorldRanking.size()) {
      gp = Reward(data->m_listWorldRanking[*row].szKeyRewardGP, u"GP");
      sp = Reward(data->m_listWorldRanking[*row].szKeyRewardSP, u"SP");
    } else {
      engine::Log::Warning("world-ranking reward table has no row " + std::to_string(*row) + " for rank " +
                           std::to_string(rank));
    }
  }
  if (auto* l = m_lblContent1.Get()) l->text = gp;
  if (auto* l = m_lblContent2.Get()) l->text = sp;
}

// No blocker is released because SetPopup takes none.
void KVTCtrlPopupWorldRankingResult::OnClickExit() { sceneObject()->SetActive(false); }

KVTCtrl* KVTCtrlPopupWorldRankingResult::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupWorldRankingResult>();
  popup->m_lblSeason = modes_scene::Label(root, "lblSeason", {0, 200, 0});
  popup->m_lblRank = modes_scene::Label(root, "lblRank", {0, 120, 0});
  popup->m_lblResult = modes_scene::Label(root, "lblResult", {0, 60, 0});
  // SetPopup writes the two content labels but not their titles.
  popup->m_lblTitle1 = modes_scene::Label(root, "lblTitle1", {-100, 0, 0});
  popup->m_lblContent1 = modes_scene::Label(root, "lblContent1", {100, 0, 0});
  popup->m_lblTitle2 = modes_scene::Label(root, "lblTitle2", {-100, -60, 0});
  popup->m_lblContent2 = modes_scene::Label(root, "lblContent2", {100, -60, 0});
  modes_scene::Button(root, root, "btnExit", "OnClickExit", {0, -200, 0});
  return popup;
}
