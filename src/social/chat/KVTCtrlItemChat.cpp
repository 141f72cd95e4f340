/*
 * Turns chat lines into rows of a scrolling list and keeps that list within a row limit. Both
 * append paths first decide from the scroll bar whether the list should follow, then make room at
 * the old end, fill rows through SetOutput, and finally jump to the newest line if following. The
 * line counter and the scroll flag belong to the caller and come in by reference, so separate
 * lists can share this code. A tapped row hands its label to the chat window.
 */
#include "social/chat/KVTCtrlItemChat.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollArea.h"
#include "data/KVTDataManager.h"
#include "shell/KVTCtrlManager.h"
#include "social/chat/KVTCtrlPopupChatting.h"

namespace text = engine::text;

KVTCtrlItemChat::KVTCtrlItemChat() { Handle("OnClick", &KVTCtrlItemChat::OnClick); }

void KVTCtrlItemChat::OnClick() {
  auto* window = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting);
  // The text goes over with its colour tags; the window parses the club name out of it and uses
  // the position to judge where the tap fell.
  if (engine::ui::TextLabel* label = m_lblOutput.Get(); window && label)
    window->SetClubInfo(label->text, label->sceneObject()->Position());
}

void KVTCtrlItemChat::SetOutput(unsigned nLine, const std::u16string& line, engine::Color32 color, int nBadge) {
  sceneObject()->SetName(std::to_string(nLine));
  std::u16string shown = line;
  engine::ui::SheetImage* badge = m_sprEmoticon.Get();
  const std::u16string prefix = u"/" + text::FromAscii(std::to_string(nBadge));
  // Badge 3 with "/3Hello" shows "Hello" beside Icon_BadgeS3. A badge number without its prefix
  // leaves the text whole and hides the badge.
  if (nBadge != 0 && shown.starts_with(prefix)) {
    shown.erase(0, prefix.size());
    if (badge) {
      badge->spriteName = "Icon_BadgeS" + std::to_string(nBadge);
      badge->sceneObject()->SetActive(true);
    }
  } else if (badge) {
    // Rows are reused by AppendLines, so a badge left by the row's former line must be hidden.
    badge->sceneObject()->SetActive(false);
  }
  if (engine::ui::TextLabel* label = m_lblOutput.Get()) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", color.r, color.g, color.b);
    label->text = text::Format(u"[{0}]{1}[-]", text::FromAscii(hex), shown);
  }
}

namespace {

// The follow rule: true while the bar has stayed at 0 since creation, or when it stands above 0.9.
bool Follows(engine::ui::ProgressBar* bar, bool& bScrollBarBegin) {
  bool follow = true;
  // The flag is never cleared here. A bar at 0 follows; once it is seen at 0.5 the flag is set,
  // and a return to 0 no longer follows, only a value above 0.9 does. A missing bar sets the flag
  // as well.
  if (bScrollBarBegin || !bar || bar->value() != 0.0f) {
    bScrollBarBegin = true;
    follow = false;
  }
  if (bar && bar->value() > 0.9f) follow = true;
  return follow;
}

}  // namespace

void KVTCtrlItemChat::AppendLines(KVTGridExtention* grid, const std::array<KVTRowTemplate, 2>& templates, int rowLimit,
                                  unsigned& nLineCount, bool& bScrollBarBegin, std::deque<sChat>& lines) {
  if (lines.empty()) return;
  // Lines with nowhere to go are dropped, so the caller's queue does not keep growing.
  if (!grid || rowLimit < 1) {
    lines.clear();
    return;
  }
  engine::ui::ScrollArea* view = grid->draggablePanel.Get();
  const bool follow = Follows(view ? view->verticalScrollBar() : nullptr, bScrollBarBegin);
  // Only the newest rowLimit lines can stay; the lines before them get no row.
  const size_t keep = std::min(lines.size(), static_cast<size_t>(rowLimit));
  // Skipped lines still use up numbers: five lines with a limit of 3 and the counter at 10 give
  // rows 12, 13 and 14.
  nLineCount += static_cast<unsigned>(lines.size() - keep);
  // The oldest rows that must make room are reused for the new lines, moved to the end, so that
  // a busy frame neither makes nor destroys rows; a row of the other writing direction goes.
  const bool alignRight = KVTDataManager::IsAlignRight();
  engine::SceneObject* self = grid->sceneObject();
  // Rows already removed or marked for destruction can still be children; counting them would push
  // out too many live ones.
  std::vector<engine::SceneObject*> live;
  for (auto& child : self->children())
    if (!KVTGridExtention::IsRemoved(child.get()) && !child->IsMarkedForDestroy()) live.push_back(child.get());
  // Two live rows, three new lines and a limit of 3 make 5 - 3 = 2 rows leave. As keep is at most
  // rowLimit, this never exceeds the live rows.
  const size_t leaving = live.size() + keep > static_cast<size_t>(rowLimit) ? live.size() + keep - static_cast<size_t>(rowLimit) : 0;
  std::deque<engine::SceneObject*> reusable;
  for (size_t i = 0; i < leaving; ++i) {
    const auto* item = live[i]->GetComponent<KVTCtrlItemChat>();
    if (item && item->m_bAlignRight == alignRight) reusable.push_back(live[i]);
    else KVTGridExtention::Remove(live[i]);
  }
  const KVTRowTemplate& rowTemplate = templates[alignRight ? 1 : 0];
  // One index serves the whole loop, because reused rows are used up before a new one is added, so
  // the child count does not change while rows are being moved.
  const int last = static_cast<int>(self->ChildCount()) - 1;
  for (size_t i = lines.size() - keep; i < lines.size(); ++i) {
    engine::SceneObject* row = nullptr;
    if (!reusable.empty()) {
      row = reusable.front();
      reusable.pop_front();
      row->SetSiblingIndex(last);
    } else if (rowTemplate) {
      row = grid->Add(rowTemplate);
    }
    const sChat& line = lines[i];
    if (auto* item = row ? row->GetComponent<KVTCtrlItemChat>() : nullptr)
      item->SetOutput(nLineCount, line.szText, line.cColor, line.nBadge);
    ++nLineCount;
  }
  for (engine::SceneObject* row : reusable) KVTGridExtention::Remove(row);  // no template to refill from
  lines.clear();
  grid->Relayout();
  if (follow && view) view->SetNormalizedPosition(0, 1, true);
}

void KVTCtrlItemChat::AppendLine(KVTGridExtention* grid, const std::array<KVTRowTemplate, 2>& templates, int rowLimit,
                                 unsigned& nLineCount, bool& bScrollBarBegin, const std::u16string& text,
                                 engine::Color32 color, int nBadge) {
  if (!grid) return;
  engine::ui::ScrollArea* view = grid->draggablePanel.Get();
  engine::ui::ProgressBar* bar = view ? view->verticalScrollBar() : nullptr;
  const bool follow = Follows(bar, bScrollBarBegin);
  grid->DeleteFirstItem(rowLimit);
  const KVTRowTemplate& rowTemplate = templates[KVTDataManager::IsAlignRight() ? 1 : 0];
  if (rowTemplate) {
    engine::SceneObject* row = grid->AddItem(rowTemplate);
    if (auto* item = row ? row->GetComponent<KVTCtrlItemChat>() : nullptr) item->SetOutput(nLineCount, text, color, nBadge);
  }
  // The number advances even when no row could be made, as in AppendLines.
  ++nLineCount;
  if (follow && view) view->SetNormalizedPosition(0, 1, true);
}

KVTRowTemplate KVTCtrlItemChat::Template(bool withBadge, bool alignRight) {
  // Both flags are captured by value, so the template can be kept and called long after this
  // function returns.
  return [withBadge, alignRight](engine::SceneObject* parent) {
    engine::World& world = parent->world();
    engine::SceneObject* row = world.CreateObject("ItemChat", parent);
    auto* item = row->AddComponent<KVTCtrlItemChat>();
    item->m_bAlignRight = alignRight;
    row->AddComponent<engine::ui::HitBox>()->size = {600, 30, 0};
    // The name must match the handler registered in the constructor.
    row->AddComponent<engine::ui::ClickRelay>()->functionName = "OnClick";
    engine::SceneObject* output = world.CreateObject("Output", row);
    auto* label = output->AddComponent<engine::ui::TextLabel>();
    label->pivot = alignRight ? engine::ui::Pivot::Right : engine::ui::Pivot::Left;
    item->m_lblOutput = label;
    if (withBadge) {
      engine::SceneObject* emoticon = world.CreateObject("Emoticon", row);
      item->m_sprEmoticon = emoticon->AddComponent<engine::ui::SheetImage>();
      emoticon->SetActive(false);
    }
    return row;
  };
}
