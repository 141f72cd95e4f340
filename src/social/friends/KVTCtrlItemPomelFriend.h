#pragma once
// KVTCtrlItemPomelFriend: one messenger friend on the friends screen's Invite tab: picture,
// nickname, state and the invite button, which asks first and then has the messenger send the
// invitation. The button stays disabled after an invitation until the page is filled again.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class DownloadTextureEmblem;

class KVTCtrlItemPomelFriend : public KVTCtrl {
 public:
  static constexpr int kHandleInvite = 0;

  engine::Ref<DownloadTextureEmblem> m_sprPicture;
  engine::Ref<engine::ui::TextLabel> m_lblContent;      // nickname
  engine::Ref<engine::ui::TextLabel> m_lblContentTest;  // developer label
  engine::Ref<engine::ui::ImageSwapButton> m_btnJoin;   // invite
  engine::Ref<engine::ui::TextLabel> m_lblState;
  std::u16string m_strUserUUID;

  KVTCtrlItemPomelFriend();

  void SetData(const std::u16string& strUserUUID, const std::u16string& nickName, const std::u16string& imageName,
               const std::u16string& talkOS, const std::u16string& isAllowedMsg);
  void OnClickPomelInvite();
  void OnPopupOK(int handle);

  // A row under `parent` (its picture starts as the template's).
  static KVTCtrlItemPomelFriend* Build(engine::SceneObject* parent);

  // A picture address set while the row was hidden is fetched once it shows.
  void UpdateControl() override;

 private:
  bool m_bPictureAsked = false;
};
