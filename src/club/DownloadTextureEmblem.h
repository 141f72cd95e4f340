#pragma once
// DownloadTextureEmblem: put beside a picture widget; shows the picture downloaded from an
// address (an association's emblem), the default picture until then and whenever the download
// is refused or fails. The address may name any host; where a download may connect, how many
// redirects it follows and how large a picture may be are m_settings' (this machine is
// reachable in a development build too). A picture is taken when it is a PNG file within the
// size cap, more than 8 and at most 128 pixels wide.
#include <memory>
#include <string>

#include "club/KVTPictureSettings.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "engine/ui/TextureImage.h"

class DownloadTextureEmblem : public engine::Component {
 public:
  static constexpr int kMinWidth = 8;    // exclusive
  static constexpr int kMaxWidth = 128;  // inclusive
  static inline KVTPictureSettings m_settings;

  std::u16string url;                                // the picture address
  std::unique_ptr<engine::Texture> mTex;             // the downloaded picture, or none
  std::shared_ptr<const engine::Texture> mDefaultTex;  // set with the layout; may be none
  engine::Ref<engine::ui::TextureImage> m_texture;   // the widget shown on (the own object's when none)

  void OnCreate() override;
  // Stores the address and starts the download again while shown.
  void SetTexture(const std::u16string& strURL);
  engine::Routine StartDownload();

 private:
  void Show(const engine::Texture* tex);  // none: nothing shown
};
