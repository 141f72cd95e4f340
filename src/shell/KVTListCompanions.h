#pragma once
// The small companions of the list control: progress pips, the end-of-list cover flash, the
// nation list box of the chat, its option rows and the drag forwarder of row parts.
#include <string>
#include <vector>

#include "data/KVTLocalLabel.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/CellGrid.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"

// Background pips with one fill pip each.
class KVTCtrlProgressIcon : public KVTCtrl {
 public:
  std::vector<engine::Ref<engine::ui::SheetImage>> m_sprProgressBack;
  std::vector<engine::Ref<engine::ui::SheetImage>> m_sprProgress;

  // Background pip i shown when i < max, fill pip i when i < curProgress; -1 hides all.
  void SetProgress(int max, int curProgress);
};

// Flashes a cover over the end of a vertical list the view rests at; the flash fades by 0.05
// per frame and repeats each time it has faded out.
class KVTCtrlScrollCover : public KVTCtrl {
 public:
  engine::Ref<engine::ui::SheetImage> m_sprCoverUpper;
  engine::Ref<engine::ui::SheetImage> m_sprCoverLower;
  engine::Ref<engine::ui::ScrollArea> m_scroll;    // on the own object, taken at creation

  void OnCreate() override { m_scroll = sceneObject()->GetComponent<engine::ui::ScrollArea>(); }
  void Tick() override;
};

// The index and code a nation row of the list box keeps.
class KVTCtrlItemChatNation : public engine::Component {
 public:
  int index = 0;
  std::string code;
};

// A list of nation rows that shows its end each time it is shown.
class KVTCtrlListBox : public KVTCtrl {
 public:
  engine::Ref<engine::ui::CellGrid> m_grdOutput;
  KVTRowTemplate m_trmItemPrefab;

  void OnShow() override;
  void InsertNation(int index, const std::string& szCode, const std::u16string& szText);
};

namespace Kavetor {

// One option row of a list box: its text and background.
class KVTListboxOption : public engine::Component {
 public:
  int m_iID = 0;
  engine::Ref<engine::ui::TextLabel> m_lblText;       // child "lblText"
  engine::Ref<KVTLocalLabel> m_lblLocal;              // the localized label of "lblText", or none
  engine::Ref<engine::ui::SheetImage> m_sprBackground;  // child "sprBackground"

  KVTListboxOption();
  void OnCreate() override;

  std::u16string lblText() const;
  void lblText(const std::u16string& text);
  KVTLocalLabel* lblLocal() const { return m_lblLocal.Get(); }
  void lblLocal(KVTLocalLabel* local) { m_lblLocal = local; }
  float fAlpha() const;
  void fAlpha(float alpha);

 private:
  void OnClick();
};

}  // namespace Kavetor

// On a part of a row: forwards presses and drags to the row (the parent object).
class KVTCtrlDragable : public engine::Component {
 public:
  KVTCtrlDragable();

 private:
  void OnPress(bool pressed);
  void OnDrag(engine::Vector2 delta);
};
