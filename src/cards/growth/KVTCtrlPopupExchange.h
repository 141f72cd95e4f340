#pragma once
// KVTCtrlPopupExchange: the exchange dialog of the card screen. The server spins a roulette over
// eight candidates of the target's grade; the landed card becomes the target and its slot is
// locked, each spin cheaper the more slots are locked. The dialog shows the candidates, their
// locks, the spin price and the countdown to the next candidate refresh.
#include <array>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTCtrlPopupExchangeReceiver.h"
#include "shell/KVTCtrl.h"

class KVTCtrlCard;
class KVTCtrlField;

class KVTCtrlPopupExchange : public KVTCtrl, public KVTCtrlPopupExchangeReceiver {
 public:
  static constexpr int kSlots = 8;
  static constexpr int kShuffleSP = 1000;
  static constexpr int kPendingMessage = 63;
  static constexpr float kSelectedScale = 1.2f;
  // Seconds a spin waits for its candidate reply before the state is asked again.
  static constexpr float kSpinWait = 3.0f;

  engine::Ref<KVTCtrlField> m_ctrlField;    // slot items "Slot1" .. "Slot8", each with a "Cover"
  engine::Ref<KVTCtrlCard> m_fpCardDetail;  // the target's large card
  engine::Ref<engine::ui::TextLabel> m_lblCoolTime;
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblPrice;
  std::array<engine::Ref<engine::ui::ImageSwapButton>, 2> m_btnExchange;  // 0 first spin, 1 spin again
  engine::Ref<engine::ui::ImageSwapButton> m_btnConfirm, m_btnShuffle;
  bool m_bEnable = false;
  std::array<int, kSlots> playerIdx{};
  std::array<int, kSlots> playerLock{};
  int lockCount = 0;
  int selectedIndex = -1;
  int exchangePlayerID = 0;
  float coolTime = 0;
  float m_fSpinWait = 0;  // running while a spin waits for its reply; 0 = none

  KVTCtrlPopupExchange();

  void OnShow() override;
  void Tick() override;

  void SetTargetCard(int targetIdx);
  void SetVirtualTargetCard(const CPlayer& player) override;
  void OnReciveExchange(const CExchangeInfo& info) override;
  void OnClickExchange();
  void OnExchange();
  void OnClickShuffle();
  void OnClickApply();
  void OnPopupOK(int handle);

  // The spin price at that grade and lock count: 0 outside the table (grade 0, 8 locks).
  static int Price(int grade, int locks);
  // The candidate card shown in a slot: the Player row of base id + 10000 x grade.
  static CPlayer Candidate(int slot, int baseID, int grade);
  int TargetGrade() const;

  // The dialog's parts under its object: the target card, the eight slots, labels and buttons.
  static void BuildParts(KVTCtrlPopupExchange* dialog);

 private:
  engine::SceneObject* SlotItem(int slot) const;
  void SetCover(int slot, bool enable, bool disable);
  void ClearSlots();
  void SetButtons(bool spin, bool confirm);
  void MakeScreenTarget();
};
