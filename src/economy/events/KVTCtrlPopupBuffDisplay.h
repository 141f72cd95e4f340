#pragma once
// KVTCtrlPopupBuffDisplay: the buff notice overlay (control PopupBuffDisplay): one notice per buff
// kind, association buff or the new-collectible notice, raised by the screens where a buff
// applies (by the named calls below); it hides itself once no notice is shown.
#include <functional>
#include <tuple>
#include <utility>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlBuffDesc;

class KVTCtrlPopupBuffDisplay : public KVTCtrl {
 public:
  static constexpr int kNewPlayerNotice = 10000;

  // The collection book's check: a routine that finds whether a card can be registered, and
  // its answer once it has ended. Without them nothing is ever registrable.
  static inline std::function<engine::Routine()> m_checkCurrentEnable;
  static inline std::function<bool()> m_canRegister;

  engine::Ref<KVTCtrlList> m_ctrlView;
  KVTRowTemplate m_Pref;  // makes one notice (a KVTCtrlBuffDesc)

  KVTCtrlPopupBuffDisplay();

  void SetPopupEventBuff(int eType, float delayTime);
  void SetPopupAssosiationBuff(int index, int level, float delayTime);
  void SetPopupNewPlayer();
  void CheckNewPlayer();
  void OnSetDisableAll();
  void OnArrangeList();

  KVTCtrlBuffDesc* GetNotice(int name) const;  // the notice of that name, or none

  // Named calls: "SetPopupEventBuff" (kind, delay), "SetPopupAssosiationBuff" (id, level,
  // delay), "CheckNewPlayer", "OnSetDisableAll", "OnArrangeList".
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  KVTCtrlBuffDesc* TakeNotice(int name);
  void Raised();
  engine::Routine Watch();
  engine::Routine NewPlayerCheck();
};
