#pragma once
// The row controls the ranked modes, the club screen and the event popups share: the club
// ranking row, the league or group title row of a reward popup and the reward row. Rows never
// request anything; they only format the record they are handed.
#include <array>
#include <string>

#include "data/sDataRecords.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

class KVTCtrlEmblem;

// A club ranking row (world, event and infinity rankings). The item name becomes the club's.
class KVTCtrlItemRankFriend : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlEmblem> m_ctrlEmblem;
  engine::Ref<engine::ui::TextLabel> m_lblClubName, m_lblRank, m_lblScore, m_lblGoal, m_lblLost, m_lblLevel, m_lblNation;
  engine::Ref<engine::ui::SheetImage> m_sprCheckMark;
  std::array<engine::Ref<engine::SceneObject>, 3> m_trmTropy;  // first to third place

  void SetData(const CLeagueRanker& data);
  void SetData(const CEventRanker& data);
  void SetData(const CInfinityRanker& data);

  // A row `name` under `parent` with every part ("ctrlEmblem", "lblClubName", "lblRank",
  // "lblScore", "lblGoal", "lblLost", "lblLevel", "lblNation", "sprCheckMark", "trmTropy1".."3").
  static KVTCtrlItemRankFriend* Build(engine::SceneObject* parent, const std::string& name);

 private:
  // The parts every overload fills: name, level, nation, emblem, own-club rank colour and mark.
  void SetCommon(int clubID, const std::u16string& clubName, int level, const std::u16string& nation, int emblem);
};

// A league or group title row of a reward popup: a radio option, a message button aimed at the
// popup with the row's index, and the child label "lblTitle".
class KVTCtrlItemLeagueList : public KVTCtrl {
 public:
  engine::Ref<engine::ui::SheetImage> m_sprCheck;

  void SetData(const sDataTalvoLeague& data, engine::SceneObject* panelRoot, KVTCtrl* checkRoot, int count,
               bool bIsMyTalvoLeague);
  void SetData_Infinity(const sDataInfinityReward& data, engine::SceneObject* panelRoot, KVTCtrl* checkRoot, int count,
                        bool bIsMyArea);

  // A row `name` under `parent` whose button sends `functionName` (with the row index).
  static KVTCtrlItemLeagueList* Build(engine::SceneObject* parent, const std::string& name,
                                      const std::string& functionName);

 private:
  void Bind(engine::SceneObject* panelRoot, KVTCtrl* checkRoot, int count, const std::u16string& title, bool mine);
};

// A reward row: the rank and two rewards.
class KVTCtrlItemLeagueReward : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblRank, m_lblReward1, m_lblReward2;

  // League and world-ranking rewards: a GP and an SP amount, "0" shown as "-".
  void SetData(const std::u16string& szRank, const std::u16string& szRewardGP, const std::u16string& szRewardSP);
  // Event rewards: an item name with a card count, and a GP amount (empty shown as "-").
  void SetData(const std::u16string& szRank, const std::u16string& szReward1, int count, const std::u16string& szReward2);
  // Infinity rewards: the tier's three entries as they stand.
  void SetData_Infinity(const sDataInfinityReward& data, int index);

  static KVTCtrlItemLeagueReward* Build(engine::SceneObject* parent, const std::string& name);
};
