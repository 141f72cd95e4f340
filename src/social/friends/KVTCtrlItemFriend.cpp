/*
 * Builds a friend row and fills it from a CFriend record. SetData writes the labels, gives the
 * buttons the club id, and then lets the relation state decide which buttons show and what the
 * state label says. Two results outlive the call: the gift button's enabled look, which
 * CanSendTrophy reads back, and m_bIsReMatch, from which the friends screen prices a match. Build
 * creates the parts that the other methods reach through refs, and a part whose ref is empty is
 * passed over.
 */
#include "social/friends/KVTCtrlItemFriend.h"

#include <algorithm>
#include <string>

#include "club/KVTCtrlEmblem.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/HitBox.h"
#include "shell/KVTEmblemView.h"

namespace {

using engine::text::Format;
using F = eKVTMSGFriend;

constexpr int kDay = 86400;

std::u16string Text(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetString(category, key) : std::u16string{};
}

void SetLabel(const engine::Ref<engine::ui::TextLabel>& label, const std::u16string& text) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = text;
}

void Show(const engine::Ref<Kavetor::KVTButtonMessage>& button, bool shown) {
  if (Kavetor::KVTButtonMessage* b = button.Get()) b->sceneObject()->SetActive(shown);
}

}  // namespace

// Picks the unit by age: under 11 minutes is step 0, then minutes, hours, and days up to 2, and 3
// days or more is step 4 with the value held at 3. For example, 7300 s gives {2, 2}, 90000 s gives
// {3, 1} and 300000 s gives {4, 3}. A negative age passes the day tests and lands in step 0.
KVTCtrlItemFriend::sLastConn KVTCtrlItemFriend::LastConnection(int seconds) {
  const int days = std::min(3, seconds / kDay);
  if (days >= 3) return {4, 3};
  if (days >= 1) return {3, days};
  if (seconds < 660) return {0, 0};
  if (seconds < 3600) return {1, seconds / 60};
  return {2, seconds / 3600};
}

// The step chooses the string key, state0 to state4, and the value fills its pattern: 3700 s
// becomes state2 with 1. The step 0 string has no value to take, so it is returned unformatted.
std::u16string KVTCtrlItemFriend::LastConnectionText(int seconds) {
  const sLastConn last = LastConnection(seconds);
  const std::u16string key = Format(u"state{0}", last.step);
  const std::u16string text = Text(u"friend", key);
  return last.step == 0 ? text : Format(text, last.value);
}

void KVTCtrlItemFriend::SetData(const CFriend& data) {
  // The ref is held as the base control type; an empty ref or a control of another type makes the
  // cast null, and the emblem is then left alone.
  if (auto* emblem = dynamic_cast<KVTEmblemView*>(m_ctrlEmblem.Get())) emblem->SetEmblem(data.GetInt(F::Emblem));
  SetLabel(m_lblClubName, data.GetText(F::ClubName));
  m_szItemName = data.GetText(F::ClubName);
  if (const KVTDataManager* dm = KVTDataManager::inst())
    SetLabel(m_lblNation, dm->GetNationCode(KVTGlobal::ParseClubNation(data.GetText(F::ClubNation))).szName);
  SetLabel(m_lblClubLevel, Format(u"[030303]Lv.[-]{0}", data.GetInt(F::ClubLevel)));
  SetLabel(m_lblClubDesc, data.GetText(F::ClubIntroduce));
  SetLabel(m_lblLastConn, LastConnectionText(data.GetInt(F::ConnectTime)));

  const int clubId = data.GetInt(F::ClubID);
  // The id goes to hidden buttons too, and before the state is looked up, so even a row with an
  // unlisted state carries the right club.
  for (auto* button : {&m_btnAdd, &m_btnDetail, &m_btnCancel, &m_btnAccept, &m_btnReject, &m_btnTrophy, &m_btnMatch})
    if (Kavetor::KVTButtonMessage* b = button->Get()) b->parameter = clubId;

  // Shown buttons per state: add, detail, cancel, accept, reject, gift, match.
  struct sStateRow {
    eKVTFriendState state;
    bool shown[7];
  };
  static constexpr sStateRow kStates[] = {
      {eKVTFriendState::None, {true, true, false, false, false, false, false}},
      {eKVTFriendState::Complete, {false, true, false, false, false, true, true}},
      {eKVTFriendState::Request, {false, true, true, false, false, false, false}},
      {eKVTFriendState::Receive, {false, true, false, true, true, false, false}},
  };
  const int state = data.GetInt(F::State);
  const sStateRow* row = nullptr;
  for (const sStateRow& r : kStates)
    if (static_cast<int>(r.state) == state) row = &r;
  // A state outside the table leaves the button visibility and the state label as they were; the
  // labels and ids above are already set.
  if (!row) return;
  // The order must match the columns of kStates, because the loop below pairs them by index.
  const engine::Ref<Kavetor::KVTButtonMessage>* buttons[7] = {&m_btnAdd,    &m_btnDetail, &m_btnCancel, &m_btnAccept,
                                                              &m_btnReject, &m_btnTrophy, &m_btnMatch};
  for (int i = 0; i < 7; ++i) Show(*buttons[i], row->shown[i]);

  switch (row->state) {
    case eKVTFriendState::None: SetLabel(m_lblState, u""); break;
    case eKVTFriendState::Complete: {
      SetLabel(m_lblState, Format(Text(u"league", u"result"), data.GetInt(F::Win), data.GetInt(F::Draw), data.GetInt(F::Lose)));
      if (Kavetor::KVTButtonMessage* gift = m_btnTrophy.Get())
        if (auto* look = gift->sceneObject()->GetComponent<engine::ui::ImageSwapButton>())
          look->SetIsEnabled(data.GetInt(F::Trophy) == 1);
      // Any Match value but 1 makes the next match a rematch. The flag is written in this state
      // alone, so in the others it keeps its earlier value.
      m_bIsReMatch = data.GetInt(F::Match) != 1;
      if (Kavetor::KVTButtonMessage* match = m_btnMatch.Get())
        if (engine::SceneObject* mark = match->sceneObject()->FindChild("lblState")) mark->SetActive(m_bIsReMatch);
      break;
    }
    case eKVTFriendState::Request: SetLabel(m_lblState, Format(u"[ee1c3a]{0}[-]", Text(u"friend", u"request"))); break;
    case eKVTFriendState::Receive: SetLabel(m_lblState, data.GetText(F::RequestTime)); break;
  }
}

bool KVTCtrlItemFriend::CanSendTrophy() const {
  const Kavetor::KVTButtonMessage* gift = m_btnTrophy.Get();
  // In the relation states that hide the gift button the answer is false, whatever look the button
  // last had.
  if (!gift || !gift->sceneObject()->IsActive()) return false;
  const auto* look = gift->sceneObject()->GetComponent<engine::ui::ImageSwapButton>();
  // A button without an ImageSwapButton has no disabled look and counts as enabled.
  return !look || look->isEnabled();
}

namespace {

engine::ui::TextLabel* RowLabel(engine::SceneObject* row, const std::string& name, engine::Vector3 pos) {
  engine::SceneObject* o = row->world().CreateObject(name, row);
  o->transform().localPosition = pos;
  auto* label = o->AddComponent<engine::ui::TextLabel>();
  label->width = 200;
  label->height = 30;
  return label;
}

// The button sends the named message to target. Its parameter stays unset here, and SetData gives
// it the club id.
Kavetor::KVTButtonMessage* RowButton(engine::SceneObject* row, engine::SceneObject* target, const std::string& name,
                                     const std::string& message, engine::Vector3 pos) {
  engine::SceneObject* o = row->world().CreateObject(name, row);
  o->transform().localPosition = pos;
  o->AddComponent<engine::ui::HitBox>()->size = {70, 50, 0};
  o->AddComponent<engine::ui::ImageSwapButton>();
  auto* button = o->AddComponent<Kavetor::KVTButtonMessage>();
  button->target = target;
  button->functionName = message;
  return button;
}

}  // namespace

KVTCtrlItemFriend* KVTCtrlItemFriend::Build(engine::SceneObject* parent, engine::SceneObject* target) {
  engine::SceneObject* o = parent->world().CreateObject("ItemFriend", parent);
  auto* row = o->AddComponent<KVTCtrlItemFriend>();
  row->m_ctrlEmblem = KVTCtrlEmblem::Build(o, "ctrlEmblem", 64);
  row->m_lblClubName = RowLabel(o, "lblClubName", {-250, 20, 0});
  row->m_lblNation = RowLabel(o, "lblNation", {-250, -20, 0});
  row->m_lblClubLevel = RowLabel(o, "lblClubLevel", {-50, 20, 0});
  row->m_lblClubDesc = RowLabel(o, "lblClubDesc", {-50, -20, 0});
  row->m_lblLastConn = RowLabel(o, "lblLastConn", {150, 20, 0});
  row->m_lblState = RowLabel(o, "lblState", {150, -20, 0});
  // Add, cancel, reject and match share x 300, and accept and gift share x 220. This works because
  // no row of kStates shows two buttons of the same place; a new state has to keep to that.
  row->m_btnAdd = RowButton(o, target, "btnAdd", "OnClickFriendAdd", {300, 0, 0});
  row->m_btnDetail = RowButton(o, target, "btnDetail", "OnClickFriendDetails", {380, 0, 0});
  row->m_btnCancel = RowButton(o, target, "btnCancel", "OnClickFriendCancel", {300, 0, 0});
  row->m_btnAccept = RowButton(o, target, "btnAccept", "OnClickFriendAccept", {220, 0, 0});
  row->m_btnReject = RowButton(o, target, "btnReject", "OnClickFriendReject", {300, 0, 0});
  row->m_btnTrophy = RowButton(o, target, "btnTrophy", "OnClickFriendTrophy", {220, 0, 0});
  row->m_btnMatch = RowButton(o, target, "btnMatch", "OnClickFriendMatch", {300, 0, 0});
  // The rematch mark starts hidden, and SetData finds it again by this name.
  RowLabel(row->m_btnMatch->sceneObject(), "lblState", {0, 30, 0})->sceneObject()->SetActive(false);
  return row;
}
