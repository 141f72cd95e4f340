#pragma once
// KVTPanelLogin: the login screen (screen Login). Its show step replaces the base one without
// calling it, so showing the login screen raises no refresh flags. Its contents come with the
// login work.
#include "shell/KVTPanel.h"

class KVTPanelLogin : public KVTPanel {
 public:
  void OnShow() override {}
};
