#pragma once
// KVTCtrlItemChatNation: one row of the chat window's nation list box.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlItemChatNation : public KVTCtrl {
 public:
  int index = 0;
  std::u16string code;  // nation code
  engine::Ref<engine::ui::TextLabel> m_lblOutput;
};
