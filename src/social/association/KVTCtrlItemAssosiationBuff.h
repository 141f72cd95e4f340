#pragma once
// KVTCtrlItemAssosiationBuff: one association building on the information tab: its icon, name,
// level, benefit or description, the time left of a running buff, and the learn, upgrade and
// adjust buttons whose parameter is the building number.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"

// The association buildings; the number is also the buff index and the "BuildingType".
enum class eKVTAssociationBuilding { None = 0, FootballStadium = 1, TrainingCenter, TicketOffice, HallOfFame, ClubOffice, Count };

class KVTCtrlItemAssosiationBuff : public KVTCtrl {
 public:
  engine::Ref<engine::ui::SheetImage> m_sprIcon;
  engine::Ref<engine::ui::TextLabel> m_lblBuffName, m_lblBuffLevel, m_lblBuffTime, m_blbBuffDesc;
  engine::Ref<Kavetor::KVTButtonMessage> m_btnLearning, m_btnUpgrade, m_btnAdjust;
  int iBuffLevel = 0;

  // Building `index` (1..5) at `level`, `adjustTime` seconds of its buff left (0: none running);
  // bLeader: the user may change the buildings.
  void SetData(int index, int level, int adjustTime, bool bLeader);

  // The time-left text of a buff with `adjustTime` seconds left (as received, not counted down).
  static std::u16string BuffTimeText(int adjustTime);

  // A row whose buttons send "OnClickUpgrade" (learn and upgrade) and "OnClickAdjust" to `target`.
  static KVTRowTemplate Template(engine::SceneObject* target);
};
