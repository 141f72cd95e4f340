#pragma once
// KVTCtrlPopupSocketInfo (control PopupSocketInfo): one slot's socket: its level against the
// grade's maximum, its effect, the enhancement to the next level and the removal. Not modal: it
// lies over the dialog of the slot that opened it.
#include "cards/slots/KVTSlotDialogs.h"
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlProgressIcon;

class KVTCtrlPopupSocketInfo : public KVTCtrl {
 public:
  static constexpr int kEnhanceHandle = 0;
  static constexpr int kRemoveHandle = 1;

  engine::Ref<engine::ui::ImageSwapButton> m_btnSocketEnhance;
  engine::Ref<engine::ui::TextLabel> m_lblCost, m_lblEffects;
  engine::Ref<KVTCtrlProgressIcon> m_ctrlSokectIcon;
  kvt::cards::eKVTSocketType m_eType = kvt::cards::eKVTSocketType::Item;
  int m_iSocket = -1;
  int m_iPlayerID = -1;
  int m_iSocketIndex = -1;

  KVTCtrlPopupSocketInfo();
  void SetSocketInfo(kvt::cards::eKVTSocketType eType, int iPlayerID, int iPlayerGrade, int iSocket, int iSocketIndex,
                     int iCardType);
  void OnClickSocketEnhance();
  void OnClickSocketRemove();
  void OnPopupOK(int handle);
  void OnClickExit();

  // The SP price of raising a socket from that level; none (0) at or past the table's end.
  static int EnhancePrice(int socket);
  // Whether a socket at that level on a card of that grade may be raised.
  static bool CanEnhance(int socket, int grade);

  static KVTCtrl* Build(engine::SceneObject* root);
};
