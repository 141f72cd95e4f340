#pragma once
// KVTPanelLogin: the login screen (screen Login). Its show step replaces the base one without
// calling it, so showing the login screen raises no refresh flags. Its contents come with the
// login work.
#include "shell/KVTPanel.h"

class KVTPanelLogin : public KVTPanel {
 public:
  void OnShow() override {}
  // The messenger's answer to a login (true) or its request to log in again (false).
  virtual void OnPomelAuth(bool /*bSuccess*/) {}
  // The game-services sign-in result.
  virtual void OnGoogleAuth(bool /*bSuccess*/) {}
};
