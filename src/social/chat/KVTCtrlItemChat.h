#pragma once
// KVTCtrlItemChat: one chat line row of the ticker and the chat window (and a plain text row of
// the manual popup, which sets the label itself).
#include <array>
#include <deque>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"
#include "social/chat/sChat.h"

class KVTCtrlItemChat : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblOutput;
  engine::Ref<engine::ui::SheetImage> m_sprEmoticon;  // the badge; a row may lack it
  bool m_bAlignRight = false;                         // made from the right-to-left template

  KVTCtrlItemChat();

  // Names the row by the line number and fills the label as "[RRGGBB]{text}[-]". A line built
  // with a badge (nBadge not 0) starts with "/" and the badge number: that prefix is taken off
  // and the badge sprite "Icon_BadgeS{n}" shown; otherwise the badge is hidden.
  void SetOutput(unsigned nLine, const std::u16string& text, engine::Color32 color, int nBadge = 0);

  // A tap: the chat window looks the line's club up from the label's text and position.
  void OnClick();

  // Adds one line to a chat list (the ticker's or the window's): the oldest rows go so that
  // fewer than rowLimit stay before it, the row comes from the template of the writing direction
  // and is numbered by nLineCount, and the list follows the new line while its bar has stayed at
  // 0 since creation or stands above 0.9 (bScrollBarBegin remembers that it once left 0).
  static void AppendLine(KVTGridExtention* grid, const std::array<KVTRowTemplate, 2>& templates, int rowLimit,
                         unsigned& nLineCount, bool& bScrollBarBegin, const std::u16string& text, engine::Color32 color,
                         int nBadge);

  // Adds the lines, oldest first, as AppendLine does one by one, and empties `lines`; the grid
  // is laid out once, the rows that make room are refilled with the new lines, a line whose row
  // would go again at once gets none (its number is still counted), and the list follows when
  // the first line would have it follow.
  static void AppendLines(KVTGridExtention* grid, const std::array<KVTRowTemplate, 2>& templates, int rowLimit,
                          unsigned& nLineCount, bool& bScrollBarBegin, std::deque<sChat>& lines);

  // A row template: the row with its label "Output" and, when withBadge, the badge "Emoticon";
  // alignRight lays the label out from the right edge.
  static KVTRowTemplate Template(bool withBadge, bool alignRight);
};
