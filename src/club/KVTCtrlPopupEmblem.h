#pragma once
// KVTCtrlPopupEmblem (slot PopupEmblem): the emblem editor. One list per layer (background,
// symbol, front and back decoration), a preview of the chosen parts; the layers are
// independent. Apply sends the four chosen parts as one emblem parameter; the reply brings the
// club record back with it.
#include <array>

#include "club/KVTCtrlEmblem.h"
#include "engine/Ref.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"

class KVTCtrlPopupEmblem : public KVTCtrl {
 public:
  static constexpr int kLayers = 4;

  engine::Ref<engine::SceneObject> m_prefab;  // the row template, hidden at creation
  KVTRowTemplate m_rowPrefab;
  std::array<engine::Ref<KVTCtrlList>, kLayers> m_ctrlView;
  engine::Ref<KVTCtrlEmblem> m_ctrlPreivew;
  std::array<int, kLayers> m_iCurPart{};

  KVTCtrlPopupEmblem();

  void OnCreate() override;
  void SetPopup();  // shows the editor over the club's current emblem
  void OnClickEmblemPart1(int index);
  void OnClickEmblemPart2(int index);
  void OnClickEmblemPart3(int index);
  void OnClickEmblemPart4(int index);
  void OnClickRandom();
  void OnClickApply();
  void OnClickExit();

  // The popup's objects under `root` (the slot's object): the row template "objRow" (a
  // toggle, a drag handler, a button message, the sprite "sprIcon" and the label "lblTitle"),
  // the preview "ctrlPreview", the lists "lstParts1" to "lstParts4" and the buttons
  // "btnRandom", "btnApply" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  void SetEmblemPartItem(int layer, engine::SceneObject* row, const sDataEmblem& data, int count, bool isSelected);
  void ChoosePart(int layer, int index);
};
