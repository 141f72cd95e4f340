#pragma once
// KVTPanelLogin: the login screen (screen Login), the first screen of a run. Its show step
// restores the last login method from "Login.inl" and starts that login at once; without the
// file it runs the first start (language, then the terms for Korean) and waits for a tap. The
// file never holds a password: it is written with an empty third field, and a file that still
// holds one is written again without it.
//
// A login that never ends does not leave the screen empty: the guest routine and the watch over
// the other logins show the login dialog again when the request was refused or given up, or when
// no answer came within the network wait.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"
#include "server/eKVTMessage.h"
#include "shell/KVTPanel.h"

class KVTPanelLogin : public KVTPanel {
 public:
  enum class eLoginType { Develop = 0, Google = 1, Pomel = 2, Iran = 3 };
  static constexpr int kLoginDialog = 2;  // the group of m_trmLogin with the login buttons

  engine::Ref<engine::ui::TextField> m_inpAccount;
  engine::Ref<engine::ui::TextField> m_inpPassword;
  std::vector<engine::Ref<engine::SceneObject>> m_trmLogin;
  engine::Ref<engine::ui::SheetImage> m_sprPomelTitle;
  engine::Ref<engine::ui::SheetImage> m_sprIranTitle;
  engine::Ref<engine::ui::TextLabel> m_lblCopyright;
  bool m_bGuestChangeLogin = false;
  std::u16string filename = u"Login.inl";
  bool bFirstLogin = false;
  static inline int m_iLoginAnswers = 0;  // login replies that set the account, in this run

  KVTPanelLogin();

  void OnCreate() override;  // replaces the base step
  void OnShow() override;    // the enable step; replaces the base step
  void OnHide() override;    // the first-start popups go with the screen

  void SetLoginDialog();
  void WriteFile();
  void SetGusetChangeLogin(bool change) { m_bGuestChangeLogin = change; }

  void OnClickPomelLogin();
  void OnClickGuestLogin();
  void OnClickGoogleLogin() {}
  void OnClickNewAccount();
  void OnClickLogin();
  // The messenger's answer to a login (true) or its request to log in again (false).
  virtual void OnPomelAuth(bool bSuccess);
  // The game-services sign-in result; nothing uses it.
  virtual void OnGoogleAuth(bool /*bSuccess*/) {}
  void OnPopupOK(int /*handle*/) {}

  // The login dialog is shown.
  bool IsLoginDialogShown() const;

  // The screen's objects under `root`: the groups "trmLogin0".."trmLogin2" (the third holds the
  // inputs "inpAccount", "inpPassword" and the login buttons), the titles "sprPomelTitle" and
  // "sprIranTitle" and the label "lblCopyright".
  static KVTPanel* Build(engine::SceneObject* root);

 private:
  engine::Routine BeginStep();
  engine::Routine UpdateGuestLogin();
  // Shows the dialog again when the login of `kind` was refused or given up, or when nothing
  // has come of it within the network wait.
  engine::Routine WatchLogin(eKVTMessage kind);
  void StartWatch(eKVTMessage kind);
  void ShowDialogOnly();
  void HideDialog();
  static bool IsCurrent();
  static int GuestFlag();
  static void SetGuestFlag(int guest);
  void ReadLoginFile();
  static bool ValidAccountText(const std::u16string& text);
};
