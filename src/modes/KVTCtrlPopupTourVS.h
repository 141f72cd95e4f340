#pragma once
// KVTCtrlPopupTourVS (slot PopupTourVS): one tournament's results sheet, sixteen places laid out
// as a bracket, the last one the winner's; the trophy of the tournament shown.
#include <array>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTCtrlPopupTourVSReceiver.h"
#include "shell/KVTCtrl.h"

class KVTCtrlEmblem;

// A place of the sheet: element 0 the home side, 1 the away side.
class KVTCtrlItemTourVS : public KVTCtrl {
 public:
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblName, m_lblNation, m_lblScore;
  std::array<engine::Ref<KVTCtrlEmblem>, 2> m_ctrlEmblem;

  void SetData(const CTournamentMatchResult& data);
  // Shows or hides the home side and, unless bWinner, the away side with both scores.
  void SetEnable(bool bEnable, bool bWinner);
};

class KVTCtrlPopupTourVS : public KVTCtrl, public KVTCtrlPopupTourVSReceiver {
 public:
  static constexpr int kPlaces = 16;

  std::array<engine::Ref<KVTCtrlItemTourVS>, kPlaces> m_ctrlVSList;
  std::array<engine::Ref<engine::SceneObject>, 2> m_sprTropy;  // 512, 1024

  KVTCtrlPopupTourVS();

  void SetPopup(int idx);
  void OnSetList(const CTournamentMatchResultList& list) override;
  void OnClickExit();
  void UpdateControl() override {}

  static KVTCtrl* Build(engine::SceneObject* root);
};
