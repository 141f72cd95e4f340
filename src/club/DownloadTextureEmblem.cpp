/*
 * Downloads a picture in a routine and shows it on a TextureImage. SetTexture stores the address
 * and restarts the routine, which shows the default picture, checks the address, follows redirects
 * one at a time, decodes the PNG and swaps it in. Each failure logs a warning and ends the routine
 * with the default still showing.
 */
#include "club/DownloadTextureEmblem.h"

#include "data/KVTDataManager.h"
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
  // Stopped by name before the new start, so an earlier download cannot finish later and put its
  // picture over the new one.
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
  // A copy, so allowing loopback in develop mode affects this download and leaves the shared
  // m_settings unchanged.
  KVTPictureSettings settings = m_settings;
  if (const KVTDataManager* dm = KVTDataManager::inst(); dm && dm->Build_IsDevelopMode) settings.allowLoopback = true;
  std::string why;
  std::optional<std::string> address = settings.Allowed(url, &why);
  if (!address) {
    engine::Log::Warning("emblem picture " + engine::text::ToUtf8(url) + " not downloaded: " + why);
    co_return;
  }
  std::shared_ptr<engine::HttpRequest> request;
  // With maxRedirects at 2, up to three requests are sent; a third redirect answer ends the
  // download.
  for (int redirects = 0;; ++redirects) {
    request = world().http().GetChecked(*address, settings.maxBytes,
                                        [settings](const sockaddr* to) { return settings.AddressAllowed(to); });
    // The plain pointer stays valid during the wait because request, kept in the routine, still
    // owns the object.
    const engine::HttpRequest* pending = request.get();
    auto finished = [pending] { return pending->isDone(); };
    co_await engine::WaitUntil{finished};
    if (!request->error().empty()) {
      engine::Log::Warning("emblem picture " + *address + " not downloaded: " + request->error());
      co_return;
    }
    if (request->status() < 300 || request->status() >= 400) break;
    if (redirects == settings.maxRedirects) {
      engine::Log::Warning("emblem picture " + *address + " not downloaded: more than " +
                           std::to_string(settings.maxRedirects) + " redirects");
      co_return;
    }
    const std::string next = request->redirectUrl();
    // Each redirect target passes the same check as the first address, so a permitted host cannot
    // lead on to a refused one.
    address = settings.Allowed(engine::text::FromUtf8(next), &why);
    if (!address) {
      engine::Log::Warning("emblem picture redirect to " + next + " not followed: " + why);
      co_return;
    }
  }
  std::optional<engine::Texture> picture = engine::DecodePng(request->text(), kMaxWidth, settings.maxHeight, &why);
  request.reset();
  // The decoder is given the upper size limits; the lower one is tested here, so a picture 8 wide
  // is refused and one 9 wide is shown.
  if (!picture || picture->width <= kMinWidth) {
    engine::Log::Warning("emblem picture " + *address + " not shown: " + (picture ? "too narrow" : why));
    co_return;
  }
  picture->name = *address;
  mTex = std::make_unique<engine::Texture>(std::move(*picture));
  Show(mTex.get());
}
