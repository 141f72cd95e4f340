#pragma once
// KVTCtrlItemShop: one catalogue row of the shop: name, description, price with its currency
// icon, the buy button (caption "view" or "purchased") and a per-item buy cool-down counted
// down on the button. Its tab (m_category) is item id / 10000 - 1.
#include <string>

#include "data/sDataRecords.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"

class KVTCtrlItemShop : public KVTCtrl {
 public:
  static constexpr int kRenamePrice = 3;  // the price shown for a club rename with flag -1

  engine::Ref<engine::ui::TextLabel> m_lblTitle, m_lblDec1;
  engine::Ref<Kavetor::KVTButtonMessage> m_btnPurchase;  // children "lblText", "sprActive"
  engine::Ref<engine::SceneObject> m_trmAttach;       // the row's visual, made once
  engine::Ref<engine::SceneObject> m_trmPrefabRoot;   // the visual templates by name
  engine::Ref<engine::ui::TextLabel> m_lblPrice;
  engine::Ref<engine::ui::SheetImage> m_sprPriceIcon;
  bool m_bBuyCool = false;
  float m_fBuyCoolTime = 0;  // end of the cool-down on the game clock; 0 = none

  void SetData(bool bBuyCool, float fBuyCool, const sDataItem& data, const std::u16string& szKeyPay, int nPrice, bool bEnable);
  void OnShow() override;  // starts the countdown of a row in cool-down (no reserved update)
  void OnHide() override;
  void UpdateControl() override;
  engine::Routine StartCoolTime();

  // "{0}:{1:D2}:{2:D2}" of whole hours, minutes and seconds (hours may exceed 23).
  static std::u16string CoolText(float remaining);

  // A row under `parent` with visual templates for the given names, each with a "GPEvent" marker.
  static engine::SceneObject* BuildRow(engine::SceneObject* parent, engine::SceneObject* screen);

 private:
  void StartCountdown();
};
