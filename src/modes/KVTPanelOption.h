#pragma once
// KVTPanelOption: the options screen (screen Option): the account and the version, the music
// and effect volumes, push messages, the eco mode, the language, linking a guest account to
// the messenger, logout, withdrawal, the coupon, the daily check-in, the event page and a mail
// to the support address. Nothing is kept on the screen: every showing reads the stored
// settings again.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTPanel.h"

class KVTPanelOption : public KVTPanel {
 public:
  static constexpr int kHandleLink = 0;
  static constexpr int kHandleLogout = 1;
  static constexpr int kHandleMail = 2;
  static constexpr int kHandleSecession = 10;
  static constexpr int kGroupPush = 1;
  static constexpr int kGroupEco = 2;
  static constexpr int kGroupLanguage = 3;

  engine::Ref<engine::ui::TextLabel> m_lblVersion, m_lblAccount;
  engine::Ref<engine::ui::Slider> m_sliderBGM, m_sliderEffect;
  engine::Ref<engine::SceneObject> m_trmGoogleLink, m_trmGoogleLogout, m_trmPomelLink, m_trmPomelLogout, m_trmSecession;
  engine::Ref<engine::SceneObject> m_btnCoupon;
  engine::Ref<engine::SceneObject> m_trmPushMenu, m_btnEventPage;

  KVTPanelOption();

  void OnCreate() override;
  void OnShow() override;
  void OnUpdatePanel() override;

  void OnChangeSliderBGM();
  void OnChangeSliderEffect();
  void OnClickPushAlarm(int idx);
  void OnClickEcoMode(int idx);
  void OnClickLanguage();
  void OnClickPomelLink();
  void OnClickGoogleLink();
  void OnClickLogout();
  void OnClickSecession();
  void OnClickCoupon();
  void OnClickDailyCheck();
  void OnClickOpenEvent();
  void OnClickLinkEmail();
  void OnPopupOK(int handle);
  void OnPopupCancel(int /*handle*/) {}

  // A guest's device id as the account label shows it: the first and last four characters,
  // the others masked (an id of eight or fewer characters wholly masked); it is the guest
  // login's only credential.
  static std::u16string MaskDeviceID(const std::u16string& id);

  static KVTPanel* Build(engine::SceneObject* root);

 private:
  static bool IsGuest();
  void SetSliders();
};
