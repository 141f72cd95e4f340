/*
 * Shows a facility's level and proceeds and switches its row between three states: ready to
 * upgrade, waiting, and ready to complete. SetData picks the state from the cooldown and the
 * success flag, and turns the remaining seconds into an end time on the engine clock. The
 * StartUpgrade routine counts down to that time once a frame and then requests the club state. The
 * row changes no level itself; clicks are passed to the target object with the facility's number.
 */
#include "club/KVTCtrlItemClubSocial.h"

#include <algorithm>
#include <cmath>

#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "server/KVTWebServer.h"

namespace ui = engine::ui;

namespace {

void Show(engine::Component* c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

KVTCtrlItemClubSocial::KVTCtrlItemClubSocial() {
  // These names must match the messages given to the buttons in Build.
  Handle("OnClickUpgrade", &KVTCtrlItemClubSocial::OnClickUpgrade);
  Handle("OnClickUpgradeComplete", &KVTCtrlItemClubSocial::OnClickUpgradeComplete);
}

std::u16string KVTCtrlItemClubSocial::FormatDuration(int seconds) {
  // Negative time counts as 0. For example, 3725 seconds give 1:02:05.
  seconds = std::max(0, seconds);
  return engine::text::Format(u"{0}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 3600 % 60);
}

void KVTCtrlItemClubSocial::SetData(int iLevel, int iCool, int iSuccess) {
  // Storing the end time rather than the seconds left keeps the countdown independent of the frame
  // rate: 90 seconds at time 1000 end at 1090.
  if (iCool > 0) m_fSocialCool = static_cast<float>(iCool + world().time().time);
  const KVTDataManager* dm = KVTDataManager::inst();
  const KVTClubManager* club = KVTClubManager::inst();
  const int clubLevel = club ? club->GetClubLevel() : 0;
  // A missing data manager or club level falls back to kNoLimit, and the comparisons below still
  // work.
  const int limit = dm && dm->m_mapClubLevel.ContainsKey(clubLevel) ? dm->GetClubLevel(clubLevel).iSocialLevelLimit
                                                                     : kNoLimit;
  if (ui::ImageSwapButton* up = m_btnUpgrade.Get()) up->SetIsEnabled(iLevel < limit);
  if (ui::TextLabel* level = m_lblLevel.Get())
    level->text = engine::text::Format(u"[030303]Lv.[-]{0}{1}", iLevel, iLevel >= limit ? u"(MAX)" : u"");
  if (ui::TextLabel* money = m_lblAddmoney.Get()) {
    // Level 0 has no proceeds to look up and shows 0.
    const int addmoney = iLevel > 0 && dm ? dm->GetSocial(iLevel).iAddmoney : 0;
    money->text = engine::text::Format(dm ? dm->GetString(u"social", u"proceeds") : std::u16string{}, addmoney);
  }
  // A running cooldown outranks the success flag: the complete button is already visible but
  // disabled.
  if (iCool != 0) {
    Show(m_lblUpgradeWaiting.Get(), true);
    Show(m_btnUpgrade.Get(), false);
    Show(m_btnUpgradeComplete.Get(), true);
    if (ui::ImageSwapButton* done = m_btnUpgradeComplete.Get()) done->SetIsEnabled(false);
    // A row that is not shown starts no countdown in this call.
    if (sceneObject()->IsShown()) StartRoutine(StartUpgrade(), kCountdownRoutine);
    return;
  }
  Show(m_lblUpgradeWaiting.Get(), false);
  if (iSuccess == 1) {
    Show(m_btnUpgrade.Get(), false);
    Show(m_btnUpgradeComplete.Get(), true);
    if (ui::ImageSwapButton* done = m_btnUpgradeComplete.Get()) done->SetIsEnabled(true);
  } else {
    Show(m_btnUpgrade.Get(), true);
    Show(m_btnUpgradeComplete.Get(), false);
  }
}

void KVTCtrlItemClubSocial::ShowCountdown(float remain) {
  // Fractions are cut off, so 59.9 seconds left show as 0:00:59.
  const int left = static_cast<int>(remain);
  const KVTDataManager* dm = KVTDataManager::inst();
  if (ui::TextLabel* waiting = m_lblUpgradeWaiting.Get())
    waiting->text = (dm ? dm->GetString(u"social", u"upgrade") : std::u16string{}) + u"\n" + FormatDuration(left);
}

engine::Routine KVTCtrlItemClubSocial::StartUpgrade() {
  while (m_fSocialCool > 0) {
    const float remain = std::max(0.0f, static_cast<float>(m_fSocialCool - world().time().time));
    if (remain <= 0) {
      // Setting the end time to 0 afterwards ends the loop, so one countdown sends one request.
      // The label is still written once more, with 0:00:00.
      if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerMyClubState();
      m_fSocialCool = 0;
    }
    ShowCountdown(remain);
    co_await engine::WaitFrame{};
  }
}

void KVTCtrlItemClubSocial::OnClickUpgrade() {
  if (engine::SceneObject* target = m_target.Get()) target->Send("OnClickSocialUpgrade", static_cast<int>(m_eKind));
}

void KVTCtrlItemClubSocial::OnClickUpgradeComplete() {
  if (engine::SceneObject* target = m_target.Get())
    target->Send("OnClickSocialUpgradeComplete", static_cast<int>(m_eKind));
}

KVTCtrlItemClubSocial* KVTCtrlItemClubSocial::Build(engine::SceneObject* parent, const std::string& name,
                                                    eKVTClubSocial kind, engine::SceneObject* target) {
  engine::World& world = parent->world();
  engine::SceneObject* root = world.CreateObject(name, parent);
  using kvt::club::MakeLabel;
  auto* row = root->AddComponent<KVTCtrlItemClubSocial>();
  row->m_eKind = kind;
  row->m_target = target;
  row->m_lblLevel = MakeLabel(root, "lblLevel", 0, 40);
  row->m_lblAddmoney = MakeLabel(root, "lblAddmoney", 0, 10);
  row->m_lblUpgradeWaiting = MakeLabel(root, "lblUpgradeWaiting", 0, -20);
  row->m_sprPicture = world.CreateObject("sprPicture", root)->AddComponent<ui::SheetImage>();
  auto button = [&](const char* child, const char* message) {
    // Both buttons get the same position, which works because SetData shows one and hides the
    // other.
    return kvt::club::MakeButton(root, root, child, message, 0, -60, 140, 50)->AddComponent<ui::ImageSwapButton>();
  };
  row->m_btnUpgrade = button("btnUpgrade", "OnClickUpgrade");
  row->m_btnUpgradeComplete = button("btnUpgradeComplete", "OnClickUpgradeComplete");
  return row;
}
