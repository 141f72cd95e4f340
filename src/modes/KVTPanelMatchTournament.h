#pragma once
// KVTPanelMatchTournament: the tournament screen (screen MatchTournament). Two knock-out
// tournaments side by side, 512 and 1024 clubs; the game server decides every match. Per
// tournament the screen shows its phase, the club's standing and opponent, an entry button
// (paid in SP during registration), the results sheet and the reward table.
#include <array>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPanelMatchTournamentReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelMatchTournament : public KVTPanel, public KVTPanelMatchTournamentReceiver {
 public:
  static constexpr int kHandleJoin = 1;     // the entry confirmation
  static constexpr int kHandleShortSP = 102;  // "notEnoughSP", answered by the control manager

  // ---- scene parts, one per tournament ----
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblState, m_lblApplyText, m_lblAwayInfo, m_lblAwayName;
  std::array<engine::Ref<engine::ui::ImageSwapButton>, 2> m_btnApply, m_btnVS;

  // ---- state ----
  int m_myJoin = -1;  // the tournament the club is in, -1 none
  int m_myRank = 0;   // its final or elimination rank, or the round reached while still in
  int selectedIndex = -1;

  KVTPanelMatchTournament();

  void OnUpdatePanel() override;
  void OnSetInfo(const CTournamentInfoList& list) override;
  void OnSuccessJoin(int32_t iResult) override;

  void OnClickJoin(int idx);
  void OnPopupOK(int handle);
  void OnClickReward(int index);
  void OnClickVS(int idx);

  static KVTPanel* Build(engine::SceneObject* root);
};
