/*
 * Lets the user type a picture address, look at the result and send it to the server. SetPopup
 * puts the current address in the field and runs the preview at once. Preview and apply both strip
 * the field first through RemoveFieldScheme, so the text left on screen is the same text that is
 * previewed or sent. Applying closes the dialog whether or not a request could be sent.
 */
#include "social/association/KVTCtrlPopupAssosiationChangeEmblem.h"

#include <string_view>

#include "club/DownloadTextureEmblem.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTWebServer.h"
#include "social/association/KVTAssosiationDialogParts.h"

namespace asso = kvt::social::asso;
namespace ui = engine::ui;

KVTCtrlPopupAssosiationChangeEmblem::KVTCtrlPopupAssosiationChangeEmblem() {
  Handle("OnClickPreView", &KVTCtrlPopupAssosiationChangeEmblem::OnClickPreView);
  Handle("OnClickApply", &KVTCtrlPopupAssosiationChangeEmblem::OnClickApply);
  Handle("OnClickExit", &KVTCtrlPopupAssosiationChangeEmblem::OnClickExit);
}

std::u16string KVTCtrlPopupAssosiationChangeEmblem::RemoveScheme(const std::u16string& text) {
  for (std::u16string_view scheme : {std::u16string_view(u"http://"), std::u16string_view(u"https://")})
    if (std::u16string_view(text).starts_with(scheme)) return text.substr(scheme.size());
  return text;
}

void KVTCtrlPopupAssosiationChangeEmblem::RemoveFieldScheme() {
  if (ui::TextField* field = m_inpAddress.Get()) field->SetValue(RemoveScheme(field->value()));
}

void KVTCtrlPopupAssosiationChangeEmblem::SetPopup(const std::u16string& strAddress) {
  asso::Open(*this);
  if (ui::TextField* field = m_inpAddress.Get()) field->SetValue(strAddress);
  OnClickPreView();
}

void KVTCtrlPopupAssosiationChangeEmblem::OnClickPreView() {
  // Must come before the field is read, otherwise an address typed with a scheme would get a
  // second one in front.
  RemoveFieldScheme();
  const ui::TextField* field = m_inpAddress.Get();
  if (DownloadTextureEmblem* picture = m_sprPicture.Get(); picture && field)
    picture->SetTexture(u"http://" + field->value());
}

void KVTCtrlPopupAssosiationChangeEmblem::OnClickApply() {
  RemoveFieldScheme();
  const ui::TextField* field = m_inpAddress.Get();
  // The field has to be read before the dialog closes, since OnHide empties it.
  if (KVTWebServer* ws = KVTWebServer::inst(); ws && field) ws->RequestWebServerAssociationEmblemChange(field->value());
  OnClickExit();
}

void KVTCtrlPopupAssosiationChangeEmblem::OnClickExit() { asso::Close(*this); }

void KVTCtrlPopupAssosiationChangeEmblem::OnHide() {
  KVTCtrl::OnHide();
  asso::Clear(m_inpAddress);
}

KVTCtrl* KVTCtrlPopupAssosiationChangeEmblem::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<ui::WidgetLayer>()) layer->depth = 33;
  auto* popup = root->AddComponent<KVTCtrlPopupAssosiationChangeEmblem>();
  popup->m_inpAddress = asso::MakeInput(root, "inpAddress", 0, -20);
  engine::SceneObject* picture = root->world().CreateObject("sprPicture", root);
  picture->transform().localPosition = {0, 120, 0};
  picture->AddComponent<ui::TextureImage>();
  // The downloader sits on the same object as the image; the dialog keeps a ref to the downloader
  // only.
  popup->m_sprPicture = picture->AddComponent<DownloadTextureEmblem>();
  popup->m_btnPreview = asso::MakeButton(root, "btnPreview", "OnClickPreView", -180, -100);
  popup->m_btnApply = asso::MakeButton(root, "btnApply", "OnClickApply", 0, -100);
  asso::MakeButton(root, "btnExit", "OnClickExit", 180, -100);
  return popup;
}
