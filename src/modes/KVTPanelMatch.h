#pragma once
// KVTPanelMatch: the match-mode hub (screen Match). Six mode buttons; the first tap on a
// button selects it and shows its description, the second enters its mode. World ranking,
// the product-named league and the infinity ladder may be locked by club level or closed for
// a season change; the hub shows those locks and the running arcade and national-team events.
#include <array>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTPanel.h"

class KVTPanelMatch : public KVTPanel {
 public:
  enum class eMatchIndex { Arcade = 0, AMatch = 1, World = 2, Talvo = 3, Tour = 4, Infinity = 5, Num = 6 };
  static constexpr int kButtons = static_cast<int>(eMatchIndex::Num);

  // ---- scene parts ----
  std::array<engine::Ref<engine::SceneObject>, kButtons> m_matchBtn;  // children sprLock, sprGuidLine, newSeason
  engine::Ref<engine::ui::TextLabel> m_lblContent;
  engine::Ref<engine::ui::ScrollArea> m_scrollMenu;
  engine::Ref<engine::SceneObject> m_trmEventArcadeEmblem;
  engine::Ref<engine::SceneObject> m_trmEventAMatchEmblem;

  // ---- state ----
  std::array<bool, kButtons> m_bLock{};
  int curSelected = -1;  // kept while the screen object lives
  // Non-zero while an arcade or a national-team event runs (written by the home screen).
  static inline int arcadeCool = 0;
  static inline int amatchCool = 0;

  KVTPanelMatch();

  void OnUpdatePanel() override;
  void OnClickSelectMatch(int index);

  static KVTPanel* Build(engine::SceneObject* root);

 private:
  void ShowChild(int button, const char* child, bool shown);
  void ShowDescription(int key);
};
