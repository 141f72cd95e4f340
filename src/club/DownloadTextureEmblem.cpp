#include "club/DownloadTextureEmblem.h"

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"

void DownloadTextureEmblem::OnCreate() {
  if (!m_texture) m_texture = sceneObject()->GetComponent<engine::ui::TextureImage>();
}

void DownloadTextureEmblem::SetTexture(const std::u16string& strURL) {
  url = strURL;
  StopRoutine("StartDownload");
  if (IsShown()) StartRoutine(StartDownload(), "StartDownload");
}

void DownloadTextureEmblem::Show(const engine::Texture* tex) {
  engine::ui::TextureImage* image = m_texture.Get();
  if (!image) return;
  image->textureName = tex ? tex->name : std::string();
  image->textureWidth = tex ? tex->width : 0;
  image->textureHeight = tex ? tex->height : 0;
}

engine::Routine DownloadTextureEmblem::StartDownload() {
  mTex.reset();
  Show(mDefaultTex.get());
  if (url.empty()) co_await engine::WaitFrame{};
  std::string why;
  const std::optional<std::string> address = m_settings.Allowed(url, &why);
  if (!address) {
    engine::Log::Warning("emblem picture " + engine::text::ToUtf8(url) + " not downloaded: " + why);
    co_return;
  }
  std::shared_ptr<engine::HttpRequest> request = world().http().Get(*address, m_settings.maxBytes);
  const engine::HttpRequest* pending = request.get();
  auto finished = [pending] { return pending->isDone(); };
  co_await engine::WaitUntil{finished};
  if (!request->error().empty()) {
    engine::Log::Warning("emblem picture " + *address + " not downloaded: " + request->error());
    co_return;
  }
  std::optional<engine::Texture> picture = engine::DecodePng(request->text(), kMaxWidth, m_settings.maxHeight, &why);
  request.reset();
  if (!picture || picture->width <= kMinWidth) {
    engine::Log::Warning("emblem picture " + *address + " not shown: " + (picture ? "too narrow" : why));
    co_return;
  }
  picture->name = *address;
  mTex = std::make_unique<engine::Texture>(std::move(*picture));
  Show(mTex.get());
}
