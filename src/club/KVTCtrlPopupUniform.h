#pragma once
// KVTCtrlPopupUniform (slot PopupUniform): the uniform editor. Three lists (home, away,
// goalkeeper sets) with a preview of the chosen set of each kind; home and away never hold the
// same set. Apply sends the three chosen sets as one uniform parameter; the reply brings the
// club record back with it.
#include <array>

#include "club/KVTCtrlUniform.h"
#include "engine/Ref.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"

struct sDataUniformSet;

class KVTCtrlPopupUniform : public KVTCtrl {
 public:
  static constexpr int kKinds = 3;

  engine::Ref<engine::SceneObject> m_prefab;  // the row template, hidden at creation
  KVTRowTemplate m_rowPrefab;
  std::array<engine::Ref<KVTCtrlUniform>, kKinds> m_ctrlPreivew;  // home, away, goalkeeper
  std::array<engine::Ref<KVTCtrlList>, kKinds> m_ctrlView;
  std::array<int, kKinds> m_iCurSet{};

  KVTCtrlPopupUniform();

  void OnCreate() override;
  void SetPopup();  // shows the editor over the club's current sets
  void OnClickUniformSets1(int index);
  void OnClickUniformSets2(int index);
  void OnClickUniformSets3(int index);
  void OnClickRandom();
  void OnClickApply();
  void OnClickExit();

  // The popup's objects under `root` (the slot's object): the row template "objRow" (a
  // toggle, a drag handler, a button message, the preview "ctrlUniform", the labels "lblTitle"
  // and "lblSubTitle"), the previews "ctrlPreview1" to "ctrlPreview3", the lists "lstSets1" to
  // "lstSets3" and the buttons "btnRandom", "btnApply" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  void SetUniformItem(int kind, engine::SceneObject* row, const sDataUniformSet& set, int count, bool isSelected);
  void ChooseSet(int kind, int index);
  // Home or away takes `index`; the other side takes the old set when it held that one.
  void ChooseSide(int kind, int index);
};
