#pragma once
// KVTCtrlPopupEquipGet: the presentation of equipment just obtained (control PopupEquipGet):
// one effect stage per grade step, then the item with the storage count, and an announcement
// (a boast line for a good item, else a local chat line). A list is shown one item after
// another, each started by closing the one before. No modal blocker; only the close hint,
// shown when a reveal is over, moves on or closes it.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/TextLabel.h"
#include "economy/equipment/KVTEquipReveal.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTEffectUI.h"

class KVTCtrlFieldItemEquip;

class KVTCtrlPopupEquipGet : public KVTCtrl {
 public:
  enum class eAnnounce { Local, Boast };

  static constexpr float kLastStage = 1.0f;
  static constexpr float kSkipStage = 0.2f;
  static constexpr float kHintDelay = 0.5f;
  static constexpr int kEquipGetMission = 5013;

  engine::Ref<KVTCtrlFieldItemEquip> m_Equip;
  engine::Ref<engine::SceneObject> m_sprCardRotate;
  engine::Ref<engine::SceneObject> m_trmContent;
  engine::Ref<engine::ui::TextLabel> m_lblCount;
  engine::Ref<engine::SceneObject> m_trmSkipText;
  std::vector<engine::Ref<KVTEffectUI>> effectGrade;
  CCabinet m_cabinet;
  CCabinetList m_cabinetlist;
  int m_nOpenCount = 0;
  int m_srcItemType = -1;  // type of a combination's first source item; -1 otherwise
  int cardGrade = 0;
  int TestGrade = 0;
  bool bSkipEffect = false;

  // A boast for an item of grade above 4 not made by a combination, or for a combination that
  // raised the type; else the local line.
  static eAnnounce Announcement(int srcItemType, int type, int grade);
  // "ff0000" when 10 or fewer places remain, else "ffffff".
  static std::u16string CountColor(int current, int maximum);

  KVTCtrlPopupEquipGet();

  void SetPopup(const CCabinet& cabinet, bool bSkipEnable);
  void SetPopup(const CCabinetList& cabinetlist);  // an empty list opens nothing
  void SetPopupByCombine(const CCabinetList& cabinetlist, int srcItemType);
  void OnCombineReveal(const sEquipCombineReveal& reveal);  // the storage screen's named call
  void SetPopupData(const CCabinet& cabinet);
  void OnClickExit();
  void OnShow() override;
  engine::Routine BeginEffectScene();

  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  bool m_bRevealing = false;  // from an opening to the last close
  int Stages() const;  // grade stages, capped at the effects present
};
