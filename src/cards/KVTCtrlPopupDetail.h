#pragma once
// KVTCtrlPopupDetail: the player detail popup (control PopupDetail): the large card of one club
// record, opened by the card screen (kind 0), the squad screen (kind 1) or for the tactics page
// (kind 2).
#include "engine/Ref.h"
#include "server/receivers/KVTCtrlPopupDetailReceiver.h"
#include "shell/KVTCtrl.h"

class KVTCtrlCard;

class KVTCtrlPopupDetail : public KVTCtrl, public KVTCtrlPopupDetailReceiver {
 public:
  engine::Ref<KVTCtrlCard> m_detailPlayer;
  engine::Ref<engine::SceneObject> m_btnExit;
  int m_panelKind = 0;
  int m_playerID = 0;

  KVTCtrlPopupDetail();
  // Shows the card's club record; an unbound card or an index outside the club list leaves
  // the popup as it was.
  void SetDetailData(const KVTCtrlCard* card, int panelKind);
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
