/*
 * Clamps a zero-based page number and sets the buttons and label from the result.
 */
#include "shell/KVTCtrlPage.h"

#include <algorithm>

#include "engine/text/Text.h"

void KVTCtrlPage::SetPage(int curPage, int maxPage) {
  // The upper bound is applied last: curPage 7 with maxPage 4 gives page 4, shown as "5" with next
  // disabled.
  const int page = std::min(std::max(0, curPage), maxPage);
  if (auto* prev = m_btnPage[0].Get()) prev->SetIsEnabled(page != 0);
  if (auto* next = m_btnPage[1].Get()) next->SetIsEnabled(page != maxPage);
  if (auto* label = m_lblPage.Get()) label->text = engine::text::Format(u"{0}", page + 1);
}
