#pragma once
// KVTCtrlCard: the widget of one player card wherever cards appear, in one of three looks: a
// row of the card lists (List), a card standing on a card field (Slot) or the large card of
// the detail and growth popups (Detail). Each template carries only the sub-widgets its look
// needs; every step that touches a sub-widget the instance lacks is skipped.
//
// A card is unbound when made (id -1); each binding overwrites the stored fields and the whole
// look. Slot cards take part in the card manager's drag: a press picks the card, each drag
// step moves it, the release drops it.
#include <array>
#include <string>

#include "club/KVTClubTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class CPlayer;

class KVTCtrlCard : public KVTCtrl {
 public:
  // ---- state, in declaration order ----
  eDisplayCardType m_eDisCardType = eDisplayCardType::List;
  eKVTFormation m_eFormation = eKVTFormation::Reserve;  // the Formation column as bound
  bool m_bSubLineup = false;  // a reserve card that stands in the lineup of some squad preset
  eKVTPosition m_ePosition = eKVTPosition::GK;
  eKVTCardType m_eCardType = eKVTCardType::None;
  float m_fTrainingRemainTime = 0;  // engine time at which the training camp ends; 0 once over
  int m_iGrade = -1;
  int m_iID = -1;
  int m_iIdx = -1;  // index in the club's player list (and in the formation list)
  int m_iLicense = -1;
  int m_iLevel = -1;
  int m_iMaxLevel = -1;
  int m_iReinforce = 0;
  int m_iLock = 0;  // 1 = locked
  std::array<std::u16string, 4> m_strPosition = {u"GK", u"DF", u"MF", u"ST"};
  eKVTRollPos m_myRollPos = eKVTRollPos::None;

  // ---- sub-widgets (set on the templates; any may be missing) ----
  engine::Ref<engine::ui::TextLabel> m_lblName, m_lblPosition, m_lblLevel, m_lblState, m_lblGrade, m_lblGradeExp,
      m_lblReinforce;
  engine::Ref<engine::ui::SheetImage> m_sprPicture, m_sprNation, m_sprFocus, m_sprState, m_sprCaptine, m_sprChanged,
      m_sprUniform, m_sprUniformCover, m_sprMark, m_sprMarkFront, m_sprBack, m_sprBack2, m_sprSkin1, m_sprSkin2,
      m_sprLock;
  engine::Ref<engine::SceneObject> m_btnDetail, m_btnSwap, m_btnTrainingComplete;
  engine::Ref<engine::SceneObject> m_trmGrade;  // children: the grade stars "0", "1", "2", ...
  std::array<engine::Ref<engine::SceneObject>, 2> m_trmLightDeco;

  KVTCtrlCard();

  // ---- binding ----
  void SetPlayerData(eDisplayCardType type, const CPlayer& player);
  // The list binding: the record at that index of the club's player list, joined to the radio
  // group of the check root (a list control or a card field), its buttons aimed at panelRoot.
  void SetPlayerData(eDisplayCardType type, int index, engine::SceneObject* panelRoot, KVTCtrl* checkRoot);
  // The record at that index of the club's player list; nothing outside the list.
  void CopyPlayerData(eDisplayCardType type, int index);
  // Redraws a bound card as a preview of that grade and reinforcement; the stored fields stay.
  void SetVirtualPlayer(int grade, int reinforce, bool isAddup);

  void SetRollPosition(eKVTRollPos pos) { m_myRollPos = pos; }
  eKVTRollPos GetRollPosition() const { return m_myRollPos; }
  void SetChanged(bool changed);
  void Focus(bool focus);
  void SetParent(engine::SceneObject* parent);
  // Exchanges the parents of the two cards, re-centres both and swaps their formation entries.
  void SwapParent(KVTCtrlCard* other);
  void SetButtonTarget(engine::SceneObject* target);
  void Clear() { m_iID = -1; }

  void OnClickSwap();
  void OnClickTrainingComplete();
  engine::Routine CalcTraining();

  // ---- reads ----
  int GetID() const { return m_iID; }
  int GetIndex() const { return m_iIdx; }
  int GetGrade() const { return m_iGrade; }
  int GetLicense() const { return m_iLicense; }
  int GetLevel() const { return m_iLevel; }
  int GetReinforce() const { return m_iReinforce; }
  const std::u16string& GetName() const { return m_szItemName; }
  eKVTPosition GetPosition() const { return m_ePosition; }
  eKVTCardType GetCardType() const { return m_eCardType; }
  eDisplayCardType GetDisCardType() const { return m_eDisCardType; }
  bool IsMaxLevel() const { return m_iLevel == m_iMaxLevel; }
  bool IsLock() const { return m_iLock != 0; }
  // The slot as edited (the card's entry of the formation list); the bound slot when the card
  // has no entry there.
  eKVTFormation GetFormation() const;
  eKVTFormation GetFixedFormation() const { return m_eFormation; }
  bool IsHero() const { return m_eCardType == eKVTCardType::Hero; }

  void OnShow() override;

 private:
  void OnPress(bool pressed);
  void OnDrag(engine::Vector2 delta);
  void ShowGradeStars(int grade);
  void ShowMarks(int grade, int reinforce);
  void ShowListState();
  void StartCountdown();
};
