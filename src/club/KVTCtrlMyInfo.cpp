/*
 * Fills the club information tab from the club and data managers and turns its clicks into popups
 * or server requests. Build creates the labels, buttons, emblem, uniforms and facility rows and
 * stores references to the parts that change. UpdateControl then copies the current club values
 * into them and can be called repeatedly, since it keeps no club data of its own. Facility rows
 * send their clicks back here with a facility number, which selects the popup or the upgrade to
 * complete.
 */
#include "club/KVTCtrlMyInfo.h"

#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "club/KVTCtrlEmblem.h"
#include "club/KVTCtrlItemClubSocial.h"
#include "club/KVTCtrlPopupChangeClubName.h"
#include "club/KVTCtrlPopupEmblem.h"
#include "club/KVTCtrlPopupSocialDesc.h"
#include "club/KVTCtrlPopupUniform.h"
#include "club/KVTCtrlUniform.h"
#include "club/KVTUniformManager.h"
#include "data/Fa.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/HitBox.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

namespace ui = engine::ui;
namespace text = engine::text;

namespace {

constexpr int kHonorShopTab = 5;
// Both Build and UpdateControl go through this list, so a facility added here gets a slot and is
// also refreshed.
constexpr eKVTClubSocial kSocials[] = {eKVTClubSocial::Sponser, eKVTClubSocial::Stadium, eKVTClubSocial::Staff};

}  // namespace

using kvt::club::SetLabel;

// A button finds its method by these names, so they must equal the message texts used in Build.
// The last two are sent by the facility rows and carry the facility number.
KVTCtrlMyInfo::KVTCtrlMyInfo() {
  Handle("OnClickClubIntroduce", &KVTCtrlMyInfo::OnClickClubIntroduce);
  Handle("OnClickChangeClubName", &KVTCtrlMyInfo::OnClickChangeClubName);
  Handle("OnClickEmblemEdit", &KVTCtrlMyInfo::OnClickEmblemEdit);
  Handle("OnClickUniformEdit", &KVTCtrlMyInfo::OnClickUniformEdit);
  Handle("OnClickHonorShopOpen", &KVTCtrlMyInfo::OnClickHonorShopOpen);
  Handle("OnClickSocialUpgrade", &KVTCtrlMyInfo::OnClickSocialUpgrade);
  Handle("OnClickSocialUpgradeComplete", &KVTCtrlMyInfo::OnClickSocialUpgradeComplete);
}

// The row is found by path instead of a stored reference: facility 2 is looked up at
// Slot2/ptCardPos. These names must stay the same as those in Build, or the row is silently no
// longer refreshed.
KVTCtrlItemClubSocial* KVTCtrlMyInfo::GetSocialRow(eKVTClubSocial kind) const {
  engine::SceneObject* field = m_ctrlFieldUpgrade.Get();
  engine::SceneObject* anchor =
      field ? field->Find("Slot" + std::to_string(static_cast<int>(kind)) + "/ptCardPos") : nullptr;
  if (!anchor) return nullptr;
  for (const auto& child : anchor->children())
    if (auto* row = child->GetComponent<KVTCtrlItemClubSocial>()) return row;
  return nullptr;
}

void KVTCtrlMyInfo::UpdateControl() {
  const KVTClubManager* club = KVTClubManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  // Both managers are needed; if either is absent the tab keeps what it showed before.
  if (!club || !dm) return;
  SetLabel(m_lblClubName, text::Format(u"{0}", club->GetClubName()));
  SetLabel(m_lblCreateDay, text::Format(u"{0}", club->GetClubCreateTime()));
  SetLabel(m_lblNation, dm->GetNationCode(club->GetClubNation()).szName);
  if (ui::TextField* intro = m_inpIntroduce.Get()) intro->SetValue(club->GetClubIntroduce());
  // Renaming is offered only while the flag is exactly 1.
  if (engine::SceneObject* rename = m_trmChangeClubName.Get()) rename->SetActive(club->GetChangeClubNameFlag() == 1);

  if (KVTCtrlEmblem* emblem = m_ctrlMyEmblem.Get()) emblem->SetEmblem(club->GetTeamEmblem());
  // The array index is used as the uniform set, so the order of the widgets must follow
  // eUniformSets.
  for (size_t k = 0; k < m_ctrlMyUniform.size(); ++k)
    if (KVTCtrlUniform* uniform = m_ctrlMyUniform[k].Get())
      uniform->SetUniform(KVTUniformManager::GetUniformSet(static_cast<eUniformSets>(k), club->GetTeamUniform()));

  SetLabel(m_lblHonorPoint, text::Format(u"{0:n0} HP", club->GetHP()));
  SetLabel(m_lblClubLevel, text::Format(u"[030303]Lv.[-]{0}", club->GetClubLevel()));
  const int needed = dm->GetClubLevel(club->GetClubLevel()).iEXP;
  SetLabel(m_lblLevelExp, text::Format(u"{0}/{1}", club->GetClubLevelExp(), needed));
  // A needed amount of 0 gives an empty bar instead of a division by zero. Otherwise the bar takes
  // the share reached: 50 of 200 gives about 0.25.
  if (ui::ProgressBar* slider = m_sldLevelExp.Get())
    slider->SetValue(needed > 0 ? static_cast<float>((club->GetClubLevelExp() + 0.0001) / needed) : 0.0f);

  // Each row receives level, remaining cooldown and success flag together, because its SetData
  // needs all three to choose which button to show.
  for (eKVTClubSocial kind : kSocials)
    if (KVTCtrlItemClubSocial* row = GetSocialRow(kind))
      row->SetData(club->GetClubSocial(kind), club->GetClubSocialCool(kind), club->GetClubSocialSuccess(kind));
}

// An empty introduction is sent too: it clears the club's introduction.
void KVTCtrlMyInfo::OnClickClubIntroduce() {
  const std::u16string intro = m_inpIntroduce.Get() ? m_inpIntroduce.Get()->value() : std::u16string{};
  // A text that fails the check ends the click here, before a request or a mission report is sent.
  if (!intro.empty() && !KVTGlobal::IsValidString(intro, false, false)) return;
  KVTWebServer* ws = KVTWebServer::inst();
  if (!ws) return;
  // Conversion comes after the check, so the check sees the text as it was typed.
  ws->RequestWebServerClubIntroduce(Fa::faConvert(intro));
  ws->RequestWebServerMissionTutorialClear(kIntroduceMission);
}

void KVTCtrlMyInfo::OnClickChangeClubName() {
  // The popup comes from the control manager; without the manager or the popup the click does
  // nothing.
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (auto* popup = cm->GetCtrl<KVTCtrlPopupChangeClubName>(eCtrl::PopupChangeClubName)) popup->SetPopup();
}

void KVTCtrlMyInfo::OnClickEmblemEdit() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (auto* popup = cm->GetCtrl<KVTCtrlPopupEmblem>(eCtrl::PopupEmblem)) popup->SetPopup();
}

void KVTCtrlMyInfo::OnClickUniformEdit() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (auto* popup = cm->GetCtrl<KVTCtrlPopupUniform>(eCtrl::PopupUniform)) popup->SetPopup();
}

void KVTCtrlMyInfo::OnClickHonorShopOpen() {
  if (KVTPanelManager* pm = KVTPanelManager::inst())
    if (KVTPanel* shop = pm->GetPanel(eKVTPanel::Shop)) shop->SetGuideEnter(kHonorShopTab);
}

void KVTCtrlMyInfo::OnClickSocialUpgrade(int idx) {
  // Number 0 opens no popup. For other numbers the popup is given this tab's own object along with
  // the facility.
  if (idx == 0) return;
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (auto* popup = cm->GetCtrl<KVTCtrlPopupSocialDesc>(eCtrl::PopupSocialDesc)) popup->SetPopup(sceneObject(), idx);
}

// Only the three facilities are completed and report their tutorial missions (5003 to 5005);
// 5002 is the squad save's.
void KVTCtrlMyInfo::OnClickSocialUpgradeComplete(int idx) {
  KVTWebServer* ws = KVTWebServer::inst();
  // The range is checked before the cast below, so only 1, 2 or 3 becomes a facility.
  if (!ws || idx < 1 || idx > 3) return;
  ws->RequestWebServerUpgradeSocialComplete(static_cast<eKVTClubSocial>(idx));
  // The facility number is the offset to its mission: completing facility 2 reports 5004.
  ws->RequestWebServerMissionTutorialClear(kSocialCompleteMission + idx);
}

// Builds the whole tab under root and returns the component, still without club values;
// UpdateControl fills them in.
KVTCtrlMyInfo* KVTCtrlMyInfo::Build(engine::SceneObject* root) {
  auto* info = root->AddComponent<KVTCtrlMyInfo>();
  engine::World& world = root->world();
  auto label = [root](const char* name, float x, float y) { return kvt::club::MakeLabel(root, name, x, y); };
  info->m_lblClubName = label("lblClubName", -200, 240);
  info->m_lblCreateDay = label("lblCreateDay", -200, 200);
  info->m_lblNation = label("lblNation", -200, 160);
  info->m_lblClubLevel = label("lblClubLevel", -200, 120);
  info->m_lblLevelExp = label("lblLevelExp", -200, 80);
  info->m_lblHonorPoint = label("lblHonorPoint", -200, 40);
  engine::SceneObject* slider = world.CreateObject("sldLevelExp", root);
  slider->transform().localPosition = {-200, 60, 0};
  info->m_sldLevelExp = slider->AddComponent<ui::ProgressBar>();

  engine::SceneObject* intro = world.CreateObject("inpIntroduce", root);
  intro->transform().localPosition = {150, 200, 0};
  // The hit box, label and text field share one object, so the area of 360 by 80 belongs to the
  // field itself.
  intro->AddComponent<ui::HitBox>()->size = {360, 80, 0};
  intro->AddComponent<ui::TextLabel>();
  info->m_inpIntroduce = intro->AddComponent<ui::TextField>();

  // Messages go to root even when the button hangs under another parent, because the handlers are
  // registered on the component there.
  auto button = [root](engine::SceneObject* parent, const char* name, const char* message, float x, float y) {
    return kvt::club::MakeButton(parent, root, name, message, x, y, 140, 50);
  };
  button(root, "btnClubIntroduce", "OnClickClubIntroduce", 150, 130);
  // The rename button gets a parent object of its own, which UpdateControl switches on or off as a
  // whole.
  info->m_trmChangeClubName = world.CreateObject("trmChangeClubName", root);
  button(info->m_trmChangeClubName.Get(), "btnChangeClubName", "OnClickChangeClubName", 0, 240);
  button(root, "btnEmblemEdit", "OnClickEmblemEdit", 300, 60);
  button(root, "btnUniformEdit", "OnClickUniformEdit", 300, 0);
  button(root, "btnHonorShopOpen", "OnClickHonorShopOpen", -60, 40);

  info->m_ctrlMyEmblem = KVTCtrlEmblem::Build(root, "ctrlMyEmblem");
  const char* uniforms[] = {"ctrlMyUniform0", "ctrlMyUniform1", "ctrlMyUniform2"};
  for (size_t k = 0; k < info->m_ctrlMyUniform.size(); ++k) {
    info->m_ctrlMyUniform[k] = KVTCtrlUniform::Build(root, uniforms[k]);
    // The uniforms stand side by side at x 0, 100 and 200.
    info->m_ctrlMyUniform[k]->sceneObject()->transform().localPosition = {100.0f * static_cast<float>(k), -20, 0};
  }

  engine::SceneObject* field = world.CreateObject("ctrlFieldUpgrade", root);
  field->transform().localPosition = {0, -200, 0};
  info->m_ctrlFieldUpgrade = field;
  for (eKVTClubSocial kind : kSocials) {
    const int k = static_cast<int>(kind);
    engine::SceneObject* slot = world.CreateObject("Slot" + std::to_string(k), field);
    // Facilities are numbered from 1, so k - 1 centres the middle one: numbers 1, 2 and 3 stand at
    // x -300, 0 and 300.
    slot->transform().localPosition = {-300.0f + 300.0f * static_cast<float>(k - 1), 0, 0};
    engine::SceneObject* anchor = world.CreateObject("ptCardPos", slot);
    // The row goes under the anchor, where GetSocialRow searches, and gets root as its target so
    // that its upgrade clicks arrive at this tab.
    KVTCtrlItemClubSocial::Build(anchor, std::to_string(k), kind, root);
  }
  return info;
}
