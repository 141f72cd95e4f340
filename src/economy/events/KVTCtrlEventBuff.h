#pragma once
// KVTCtrlEventBuff: one active buff as an icon of the home screen's side list, with its time
// left kept as text; a tap shows the icon's own notice with that text. It hides itself one frame
// after its time runs out.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/SheetImage.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

class KVTCtrlBuffDesc;

class KVTCtrlEventBuff : public KVTCtrl {
 public:
  int m_iBuffType = 0;   // event kind 1..8, or 10001..10005 for an association buff
  int m_iBuffLevel = 0;  // building level of an association buff
  float m_fRemainTime = 0;  // end time on the application clock; 0 ended
  std::u16string m_strDesc;
  engine::Ref<engine::ui::SheetImage> m_sprIcon;
  engine::Ref<KVTCtrlBuffDesc> m_popupBuffDesc;

  KVTCtrlEventBuff();

  void SetEventBuffData(const CBuffEventInfo& info);
  void SetAssosiationBuffData(int iBuffID, int level, int adjustTime);
  void OnClickBuffInfo();

  engine::Routine Countdown();

  // An icon named `name` under `parent` with "sprIcon" and its notice "BuffDesc" (hidden).
  static engine::SceneObject* Make(engine::SceneObject* parent, const std::string& name);

 private:
  void Start(const std::string& icon, double seconds);
};
