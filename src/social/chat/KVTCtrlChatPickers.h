#pragma once
// The chat window's two pickers. KVTCtrlChatColorTable: one button per chat colour, its first
// child's sprite tinted with the colour. KVTCtrlChatEmoticon: 36 buttons, the first child of
// each holding the emoticon's label; a pick sends the code "@NN" (01..36).
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/KVTCtrl.h"

class KVTCtrlChatColorTable : public KVTCtrl {
 public:
  engine::Ref<engine::SceneObject> m_rootIcons;
  std::vector<engine::Color> m_colorList;

  KVTCtrlChatColorTable();
  void OnCreate() override;        // tints the buttons
  void OnClickColorPick(int index);
  void OnClickExit();
};

class KVTCtrlChatEmoticon : public KVTCtrl {
 public:
  static constexpr int kCount = 36;
  engine::Ref<engine::SceneObject> m_rootIcons;

  KVTCtrlChatEmoticon();
  void OnClickEmoticon(int index);  // 0-based
  std::u16string GetEmoticon(int n) const;  // 1..36: the label text; otherwise empty
  void OnClickExit();
};
