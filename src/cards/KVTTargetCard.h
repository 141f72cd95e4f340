#pragma once
// KVTTargetCard: the card being inspected or grown, shared by the card screen and its growth
// dialogs. It is a copy of the card's data taken when it was chosen, so it keeps answering after
// a list rebuild destroyed the card object; `card` designates the object while it lives.
#include "club/KVTClubTypes.h"
#include "club/KVTCtrlCard.h"
#include "engine/Ref.h"

struct KVTTargetCard {
  engine::Ref<KVTCtrlCard> card;  // the list card it was taken from; absent once destroyed
  int id = 0;
  int index = -1;
  int grade = 0;
  int license = 0;
  int reinforce = 0;
  int level = 0;
  int maxLevel = 0;
  eKVTCardType cardType = eKVTCardType::None;
  bool lock = false;
  eKVTFormation formation = eKVTFormation::Reserve;  // the slot stored when it was bound

  static KVTTargetCard From(KVTCtrlCard& c) {
    KVTTargetCard t;
    t.card = &c;
    t.id = c.GetID();
    t.index = c.GetIndex();
    t.grade = c.GetGrade();
    t.license = c.GetLicense();
    t.reinforce = c.GetReinforce();
    t.level = c.GetLevel();
    t.maxLevel = c.m_iMaxLevel;
    t.cardType = c.GetCardType();
    t.lock = c.IsLock();
    t.formation = c.GetFixedFormation();
    return t;
  }
  int GetID() const { return id; }
  int GetIndex() const { return index; }
  int GetGrade() const { return grade; }
  int GetLicense() const { return license; }
  int GetReinforce() const { return reinforce; }
  int GetLevel() const { return level; }
  bool IsMaxLevel() const { return level == maxLevel; }
  bool IsLock() const { return lock; }
  bool IsHero() const { return cardType == eKVTCardType::Hero; }
  eKVTCardType GetCardType() const { return cardType; }
  eKVTFormation GetFixedFormation() const { return formation; }
  // The list card while it lives and is shown; none otherwise.
  KVTCtrlCard* ShownCard() const {
    KVTCtrlCard* c = card.Get();
    return c && c->sceneObject()->IsActive() ? c : nullptr;
  }
};
