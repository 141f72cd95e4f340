#pragma once
// KVTCtrlPage: previous / next page buttons and the page number ("1" for the first page).
#include <array>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPage : public KVTCtrl {
 public:
  std::array<engine::Ref<engine::ui::ImageSwapButton>, 2> m_btnPage;  // [0] previous, [1] next
  engine::Ref<engine::ui::TextLabel> m_lblPage;

  // Clamps curPage to 0..maxPage, enables the buttons that lead somewhere, shows page + 1.
  void SetPage(int curPage, int maxPage);
};
