#pragma once
// KVTCtrlPopupCardGet: the presentation of a player card just obtained (control PopupCardGet):
// an opening effect, one effect per grade step, then the card with its title and the club's card
// count, and an announcement of a good card (a boast line or a local chat line). A list is shown
// one card after another, each started by closing the one before.
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTEffectUI.h"

class KVTCtrlCard;

class KVTCtrlPopupCardGet : public KVTCtrl {
 public:
  enum class eAnnounce { Local, None, Boast0, Boast2 };

  engine::Ref<KVTCtrlCard> m_detailPlayer;
  engine::Ref<engine::SceneObject> m_sprCardBack1, m_sprCardBack2, m_sprCardRotate;
  engine::Ref<engine::SceneObject> m_trmContent;
  engine::Ref<engine::ui::TextLabel> m_lblTitle, m_lblCount;
  engine::Ref<engine::SceneObject> m_trmSkipText;
  engine::Ref<KVTEffectUI> effectStart;
  std::vector<engine::Ref<KVTEffectUI>> effectGrade;
  CPlayer m_player;
  CPlayerList m_plyerlist;
  int m_nOpenCount = 0;
  int m_eMode = 0;  // 0 a new card, 1 a reinforced card
  bool bIsStart = false;
  int cardGrade = 0;
  int TestGrade = 0;
  bool bSkipEffect = false;

  // What a card of that grade announces: mode 1 (reinforced) a "type0" boast from grade A; mode
  // 0 a "type2" boast for a hero from A or any card from S outside club level 1, else a local line.
  static eAnnounce Announcement(int mode, int grade, bool hero, int clubLevel);
  // "ff0000" when 10 or fewer places remain, else "ffffff".
  static std::u16string CountColor(int current, int capacity);

  KVTCtrlPopupCardGet();

  void SetPopup(const CPlayer& player, bool IsSkipEnable);
  void SetPopup(const CPlayerList& plyaerlist);
  void SetPopupByReinforced(const CPlayer& player);
  void SetPopupData(const CPlayer& player);
  void OnClickExit();
  void OnShow() override;
  engine::Routine BeginEffectScene();

  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  int Steps() const;  // grade steps, capped at the effects present
};
