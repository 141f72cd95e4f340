#pragma once
// KVTCtrlPopupAssosiationChangeEmblem (slot PopupAssoChangeEmblem): changes the association's
// emblem picture address. The address travels without its scheme: a leading "http://" or
// "https://" is taken off the field's text by preview and apply. The preview downloads
// "http://" + address through the checked picture download. The address field is emptied when
// the dialog is hidden.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextField.h"
#include "shell/KVTCtrl.h"

class DownloadTextureEmblem;

class KVTCtrlPopupAssosiationChangeEmblem : public KVTCtrl {
 public:
  engine::Ref<engine::ui::ImageSwapButton> m_btnPreview, m_btnApply;
  engine::Ref<engine::ui::TextField> m_inpAddress;
  engine::Ref<DownloadTextureEmblem> m_sprPicture;

  KVTCtrlPopupAssosiationChangeEmblem();
  void SetPopup(const std::u16string& strAddress);  // the current emblem address, then a preview
  void OnClickPreView();
  void OnClickApply();
  void OnClickExit();
  void OnHide() override;

  // `text` without a leading "http://" or "https://".
  static std::u16string RemoveScheme(const std::u16string& text);

  // The dialog's objects under `root`: the input "inpAddress", the preview picture "sprPicture",
  // the buttons "btnPreview", "btnApply" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  void RemoveFieldScheme();
};
