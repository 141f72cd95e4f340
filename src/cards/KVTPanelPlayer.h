#pragma once
// KVTPanelPlayer: the player-card screen (screen Player). It lists the club's cards in the card
// manager's order under its filter, shows the selected card in the detail popup, and hosts the
// growth modes: in a mode the detail popup gives way to the mode's dialog, the list is narrowed
// to the cards that may serve the step, and a tap on a card goes to the dialog.
//
// The card being inspected or grown is class-wide (GetTargetCard), so the growth dialogs read
// and replace it without holding the screen.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cards/KVTTargetCard.h"
#include "engine/Ref.h"
#include "engine/ui/DropDownList.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTPanel.h"

class KVTCtrlCard;
class KVTCtrlPopupDetail;
class KVTCtrlPopupAddup;
class KVTCtrlPopupEnhance;
class KVTCtrlPopupCombine;
class KVTCtrlPopupExchange;
class KVTCtrlPopupExpAdd;
class KVTCheckbox;

class KVTPanelPlayer : public KVTPanel {
 public:
  enum class eMode { Base = 0, Addup = 1, Enhance = 2, Combine = 3, Exchange = 4, ExpAdd = 5 };

  engine::Ref<KVTCtrlPopupDetail> m_ctrlPopupDetail;
  engine::Ref<KVTCtrlPopupAddup> m_ctrlPopupAddup;
  engine::Ref<KVTCtrlPopupEnhance> m_ctrlPopupEnhance;
  engine::Ref<KVTCtrlPopupCombine> m_ctrlPopupCombine;
  engine::Ref<KVTCtrlPopupExchange> m_ctrlPopupExchange;
  engine::Ref<KVTCtrlPopupExpAdd> m_ctrlPopupExpAdd;
  engine::Ref<engine::SceneObject> m_trmBaseButtons;
  engine::Ref<KVTCtrlList> m_ctrlView;
  engine::Ref<KVTCtrlCard> m_srcPlayer;  // the card whose tap is being routed
  engine::Ref<engine::ui::ImageSwapButton> m_btnAddup, m_btnEnhance, m_btnCombine, m_btnTransferExp;
  engine::Ref<engine::ui::TextLabel> m_lblCount;
  std::array<engine::Ref<engine::ui::DropDownList>, 2> m_popupList;  // 0 position filter, 1 order
  engine::Ref<engine::SceneObject> m_objCardZero;
  engine::Ref<engine::ui::ImageSwapButton> m_btnSort1;  // the button part of popup list [0]
  eMode m_curMode = eMode::Base;
  std::vector<std::u16string> m_listSortPosName, m_listSortTypeName;

  static inline std::optional<KVTTargetCard> m_targetCard;
  static inline int m_targetID = 0;

  KVTPanelPlayer();

  static const KVTTargetCard* GetTargetCard() { return m_targetCard ? &*m_targetCard : nullptr; }
  static void SetTargetCard(KVTCtrlCard* card);
  static void SetTargetCard(const KVTTargetCard& card);

  // ---- screen steps ----
  void OnCreate() override;
  void EnableControl(bool enable) override;
  void OnUpdateCard() override;
  void OnUpdatePanel() override;
  bool OnBackAction() override { return OnClickExit(); }
  int GetCurMode() const override { return static_cast<int>(m_curMode); }

  void SetMode(int mode);
  void OnSetSort();
  void UpdateControls(bool bInit);
  void OnClickCard();
  void SetDefaultSelect();
  void OnSellCurrentPlayer();
  // In a growth mode: back to Base and true; in Base false and nothing changes.
  bool OnClickExit();

  // ---- parts the dialogs and tests reach ----
  KVTCtrlCard* GetListCard(int playerID) const;
  KVTCheckbox* GetCardGroup() const;
  void ArrangeList(bool keep);

  static KVTPanel* Build(engine::SceneObject* root);

 private:
  void OnClickExitButton() { OnClickExit(); }
  void ShowDialogs();
  void ShowCardZero();
  void RouteGrowthTap(KVTCtrlCard* card);
  // Hides or shows the target's list card (when it lives).
  void ShowTargetCard(bool shown);
};
