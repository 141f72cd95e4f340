#pragma once
// KVTCtrlPopupPriceGP: the confirmation to pay a fixed GP amount (control PopupPriceGP): the
// price, the GP balance before and after and the VIP points earned; Buy calls the opener's
// named method with true, Exit tells the opener nothing. The card slot dialogs open it by the
// named call "SetPopup" with a kvt::cards::KVTPriceGPRequest.
#include <string>

#include "cards/slots/KVTSlotDialogs.h"
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupPriceGP : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblTitle, m_lblDesc, m_lblVIPPoint, m_lblPriceGP, m_lblContent1, m_lblContent2;
  engine::Ref<engine::ui::ImageSwapButton> m_btnBuy;
  engine::Ref<engine::SceneObject> m_parent;
  std::string m_fucnName;

  KVTCtrlPopupPriceGP();

  void SetPopup(engine::SceneObject* parent, const std::u16string& szTitile, const std::u16string& szDesc, int iPriceGP,
                const std::string& funcName);
  void SetPopup(const kvt::cards::KVTPriceGPRequest& request);
  void OnClickBuy();
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
