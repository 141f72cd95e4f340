#pragma once
// KVTCtrlSystemMsg (slot SystemMsg): the toast line. Up to three stacked lines (line 0 the
// newest); lines requested together show 0.6 s apart in request order (a shared wait budget
// of 1.2 s per line, met half way by each waiting line's own elapsed time). The newest line
// is fully visible for 1 s, then the toast drops to 5/6 alpha and fades out 3.5 s after it.
// On Home and the screens after it every line is copied to the chat ticker as a system line.
#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/WidgetLayer.h"
#include "shell/KVTCtrl.h"

class KVTCtrlSystemMsg : public KVTCtrl {
 public:
  std::array<engine::Ref<engine::ui::TextLabel>, 3> m_lblMessage;  // line 0 newest
  engine::Ref<engine::ui::WidgetLayer> m_MyPanel;                // its alpha fades all lines
  std::array<engine::Vector3, 3> m_originPos{};                  // the lines' starting positions
  float m_fUpdateTime = -1;   // seconds since the newest line was shown
  bool m_bUpdateMsg = false;  // a line is shown and not yet faded out
  float waitCount = 0;        // the shared wait budget that spaces successive lines

  void OnCreate() override;
  void Tick() override;  // replaces the base step: no reserved update

  // An empty text is ignored.
  void ActiveMessage(const std::u16string& text);

 private:
  engine::Routine BeginActiveMessage(std::u16string text);
  void ClearLines();
};
