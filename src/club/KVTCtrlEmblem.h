#pragma once
// KVTCtrlEmblem: a club's emblem on every screen that shows a club: four layered sprites
// (background, symbol, front and back decoration), each a row of the emblem table in its colour.
#include <array>
#include <string>

#include "club/KVTEmblemManager.h"
#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTEmblemView.h"

class KVTCtrlEmblem : public KVTCtrl, public KVTEmblemView {
 public:
  std::array<engine::Ref<engine::ui::SheetImage>, 4> m_sprPart;  // in eEmblemPart order

  void SetEmblem(int iEmblemParam) override;        // the four layers of the parameter
  void SetEmblemPreview(eEmblemPart ePart, int index);  // one layer from its part row
  // A named sprite on one layer in white; with bClearAll the other layers are emptied first.
  void SetEmblemOther(eEmblemPart ePart, const std::string& spritName, bool bClearAll);

  // An emblem control named `name` under `parent`, with the sprites "sprBG", "sprSymbol",
  // "sprDecoFront" and "sprDecoBack" (back decoration drawn first, then background, symbol,
  // front decoration).
  static KVTCtrlEmblem* Build(engine::SceneObject* parent, const std::string& name, int size = 96);
};
