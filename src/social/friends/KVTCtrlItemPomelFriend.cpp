/*
 * Runs one messenger friend's row from filling to invitation. SetData stores the friend's id and
 * writes the labels; a click on the button opens a confirm popup that answers to this row, and
 * OnPopupOK then sends the invitation and disables the button. The picture is asked for by
 * SetData, or later by UpdateControl if it was not shown at that time, and m_bPictureAsked tells
 * the two apart.
 */
#include "social/friends/KVTCtrlItemPomelFriend.h"

#include "club/DownloadTextureEmblem.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/TextureImage.h"
#include "platform/KVTPomelManager.h"
#include "shell/KVTCtrlManager.h"

namespace {

using engine::text::Format;

std::u16string Text(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetString(category, key) : std::u16string{};
}

void SetLabel(const engine::Ref<engine::ui::TextLabel>& label, const std::u16string& text) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = text;
}

}  // namespace

KVTCtrlItemPomelFriend::KVTCtrlItemPomelFriend() {
  // This name must equal the one Build gives the button's click relay, or the click finds no
  // handler.
  Handle("OnClickPomelInvite", &KVTCtrlItemPomelFriend::OnClickPomelInvite);
  Handle("OnPopupOK", &KVTCtrlItemPomelFriend::OnPopupOK);
}

void KVTCtrlItemPomelFriend::SetData(const std::u16string& strUserUUID, const std::u16string& nickName,
                                     const std::u16string& imageName, const std::u16string& talkOS,
                                     const std::u16string& isAllowedMsg) {
  m_strUserUUID = strUserUUID;
  SetLabel(m_lblContent, nickName);
  if (DownloadTextureEmblem* picture = m_sprPicture.Get(); picture && !imageName.empty()) {
    picture->SetTexture(imageName);
    // Stays false when the picture was hidden at the moment of asking, which leaves the fetch to
    // UpdateControl. An empty image name skips this block and leaves picture and flag unchanged.
    m_bPictureAsked = picture->IsShown();
  }
  // Undoes the disabling done after an invitation, so a row that is filled again can invite again.
  if (engine::ui::ImageSwapButton* join = m_btnJoin.Get()) join->SetIsEnabled(true);
  SetLabel(m_lblState, Text(u"label", u"pomelInviteDo"));
  const KVTDataManager* dm = KVTDataManager::inst();
  if (engine::ui::TextLabel* test = m_lblContentTest.Get()) {
    const bool develop = dm && dm->Build_IsDevelopMode;
    test->sceneObject()->SetActive(develop);
    if (develop) test->text = Format(u"strUserUUID: {0}, OS: {1}, Allowed : {2}", strUserUUID, talkOS, isAllowedMsg);
  }
}

void KVTCtrlItemPomelFriend::UpdateControl() {
  DownloadTextureEmblem* picture = m_sprPicture.Get();
  // Waits until the picture has an address and is shown. The flag goes up before the fetch, so
  // later calls return here and the address is not asked for again.
  if (m_bPictureAsked || !picture || picture->url.empty() || !picture->IsShown()) return;
  m_bPictureAsked = true;
  picture->SetTexture(picture->url);
}

void KVTCtrlItemPomelFriend::OnClickPomelInvite() {
  KVTCtrlManager* controls = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (!controls) return;
  // The nickname is not stored in the row, so the popup text takes it back from the label.
  const std::u16string nickname = m_lblContent ? m_lblContent->text : std::u16string{};
  // The row's own object is the popup's receiver, so the answer reaches the friend that was
  // clicked.
  controls->ActivePopup(kHandleInvite, sceneObject(), ePopupType::Confirm,
                        Format(dm ? dm->GetPopupMessage(u"pomelInvite") : std::u16string{}, nickname));
}

void KVTCtrlItemPomelFriend::OnPopupOK(int handle) {
  // Answers to other popups are ignored, and a friend without an id cannot be invited.
  if (handle != kHandleInvite || m_strUserUUID.empty()) return;
  if (KVTPomelManager* pomel = KVTPomelManager::inst()) pomel->InviteMessage(m_strUserUUID);
  // The row shows the invitation as done right after the request, without waiting for a reply.
  SetLabel(m_lblState, Text(u"label", u"pomelInviteComplete"));
  if (engine::ui::ImageSwapButton* join = m_btnJoin.Get()) join->SetIsEnabled(false);
}

namespace {

engine::ui::TextLabel* RowLabel(engine::SceneObject* row, const std::string& name, engine::Vector3 pos, float width) {
  engine::SceneObject* o = row->world().CreateObject(name, row);
  o->transform().localPosition = pos;
  auto* label = o->AddComponent<engine::ui::TextLabel>();
  label->width = width;
  label->height = 30;
  return label;
}

}  // namespace

KVTCtrlItemPomelFriend* KVTCtrlItemPomelFriend::Build(engine::SceneObject* parent) {
  engine::SceneObject* o = parent->world().CreateObject("ItemPomelFriend", parent);
  auto* row = o->AddComponent<KVTCtrlItemPomelFriend>();
  engine::SceneObject* picture = o->world().CreateObject("sprPicture", o);
  picture->transform().localPosition = {-380, 0, 0};
  picture->AddComponent<engine::ui::TextureImage>();
  row->m_sprPicture = picture->AddComponent<DownloadTextureEmblem>();
  row->m_lblContent = RowLabel(o, "lblContent", {-200, 15, 0}, 300);
  row->m_lblContentTest = RowLabel(o, "lblContentTest", {-200, -20, 0}, 500);
  // Hidden until SetData finds a development build.
  row->m_lblContentTest->sceneObject()->SetActive(false);
  row->m_lblState = RowLabel(o, "lblState", {150, 0, 0}, 200);
  engine::SceneObject* join = o->world().CreateObject("btnJoin", o);
  join->transform().localPosition = {350, 0, 0};
  join->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
  row->m_btnJoin = join->AddComponent<engine::ui::ImageSwapButton>();
  auto* relay = join->AddComponent<engine::ui::ClickRelay>();
  // The click goes to the row itself, unlike the friend rows, whose buttons send to the screen.
  // The handler thus already knows its friend, and the message needs no parameter.
  relay->target = o;
  relay->functionName = "OnClickPomelInvite";
  return row;
}
