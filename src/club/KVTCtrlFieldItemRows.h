#pragma once
// The rows that show one attachment of a player card with its ability values: an equipment
// item, a skill and a training camp (the player detail popup and the equipment, skill and
// training popups). Each row hides itself when there is nothing attached.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlProgressIcon;

// An equipment item worn by a card.
class KVTCtrlFieldItemEquip : public engine::Component {
 public:
  engine::Ref<engine::ui::SheetImage> m_sprIcon, m_sprBack;
  engine::Ref<engine::ui::TextLabel> m_lblGrade, m_lblLevel, m_lblTitle, m_lblAbility;
  std::array<std::string, 3> fileName = {"upper", "lower", "shoes"};  // icon words by wear type
  engine::Ref<KVTCtrlProgressIcon> m_ctrlSokectIcon;

  void SetData(int itemtype, int itemWeartype, int itemPostype, int itemGrade, int itemLevel, int socket,
               int playerGrade);
};

// A skill of a card; skill 0 is an empty slot, shown by its cover.
class KVTCtrlFieldItemSkill : public KVTCtrl {
 public:
  engine::Ref<engine::ui::SheetImage> m_sprIcon;
  engine::Ref<engine::ui::TextLabel> m_lblTitle, m_lblGrade, m_lblStat;
  engine::Ref<engine::SceneObject> m_trmDisable;  // the "empty slot" cover
  engine::Ref<KVTCtrlProgressIcon> m_ctrlSokectIcon;

  void SetData(int skillID, int level, int socket, int playerCardType, int playerGrade);
};

// A training camp a card went through.
class KVTCtrlFieldItemTraining : public KVTCtrl {
 public:
  engine::Ref<engine::ui::SheetImage> m_sprIcon;
  engine::Ref<engine::ui::TextLabel> m_lblStat;
  engine::Ref<KVTCtrlProgressIcon> m_ctrlSokectIcon;

  void SetData(int type, int ad, int pn, int socket, int playerCardType, int playerGrade);
};

namespace kvt::club {
// A colour as six upper-case hexadecimal digits (8-bit channels, rounded): red, green, blue.
std::u16string ColorHex(engine::Color c);
// Socket pips: hidden, then shown for a socket other than -1 on a card of grade above 0 with
// that grade's socket maximum.
void ShowSockets(KVTCtrlProgressIcon* pips, int socket, int playerGrade);
}  // namespace kvt::club
