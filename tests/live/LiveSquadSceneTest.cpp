// The in-match squad popup during a running match, used through its pitch: cards are clicked,
// dropped on cards and on empty slots, and dragged; substitutions, moves and a style change
// reach the engine at Apply; a card that took part in a substitution is not substituted again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/KVTCardManager.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlFieldItem.h"
#include "club/KVTPanelSquad.h"
#include "engine/ui/InputRouter.h"
#include "live/KVTCtrlPopupLiveSquad.h"
#include "live/KVTPanelLive.h"
#include "live/LiveServerFixture.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"

namespace kvt::test {
namespace {

class LiveSquad : public LiveServerFixture {
 protected:
  ~LiveSquad() override {
    KVTPanelSquad::m_srcPlayer.Reset();
    KVTPanelSquad::m_destPlayer.Reset();
    KVTCtrlPopupLiveSquad::m_showDetail = nullptr;
  }
  int Changes() { return TalvoquornTest_GetCallCount(static_cast<int32_t>(eTalvoquornCall::ArticlesDataChange)); }

  // A running friendly; the live screen's own squad popup, opened.
  KVTCtrlPopupLiveSquad* Open() {
    Login(18);
    tw.RunSeconds(3.1f);
    CPlayerList players;
    players.cPlayer = Side(500, All(50));
    BeginFriendly(players, u"R");
    StartMatch();
    auto* screen = dynamic_cast<KVTPanelLive*>(pm()->GetPanel(eKVTPanel::Live));
    EXPECT_NE(screen, nullptr);
    KVTCtrlPopupLiveSquad* popup = nullptr;
    tw.world().Build([&] {
      popup = static_cast<KVTCtrlPopupLiveSquad*>(
          KVTCtrlPopupLiveSquad::Build(tw->CreateObject("PopupLiveSquad", screen->sceneObject(), false)));
    });
    screen->m_ctrlSquad = popup;
    screen->OnClickSquad();  // the live screen's squad button
    EXPECT_TRUE(popup->sceneObject()->IsShown());
    tw.RunFrame();
    return popup;
  }
  KVTCtrlCard* On(KVTCtrlPopupLiveSquad* popup, int slot) { return popup->GetPitchCard(slot); }
  // The first outfield card standing in a slot of [from, to].
  KVTCtrlCard* Outfield(KVTCtrlPopupLiveSquad* popup, int from, int to, const KVTCtrlCard* except = nullptr) {
    for (int s = from; s <= to; ++s)
      if (KVTCtrlCard* c = On(popup, s); c && c != except && c->GetPosition() != eKVTPosition::GK) return c;
    return nullptr;
  }
  int EmptyPitchSlot(KVTCtrlPopupLiveSquad* popup) {
    for (int s = 1; s < 26; ++s)
      if (!On(popup, s)) return s;
    return -1;
  }
  // What the card manager does before it routes a drop: the hit object becomes the pitch's
  // radio selection.
  void Select(KVTCtrlPopupLiveSquad* popup, engine::SceneObject* obj) {
    auto* option = obj->GetComponent<KVTCheckboxOption>();
    ASSERT_NE(option, nullptr);
    popup->GetCardGroup()->OnChecked(option->m_iID, option);
  }
  void Click(KVTCtrlPopupLiveSquad* popup, KVTCtrlCard* card) {
    Select(popup, card->sceneObject());
    popup->OnClickCard();
  }
  void DropOn(KVTCtrlPopupLiveSquad* popup, KVTCtrlCard* card) {
    Select(popup, card->sceneObject());
    popup->OnSwapCard();
  }
  void DropOnSlot(KVTCtrlPopupLiveSquad* popup, int slot) {
    Select(popup, popup->m_ctrlField->GetChild(slot));
    popup->OnMoveField();
  }
  // Picks `card` and drops it on `other` with the drag.
  void Drag(KVTCtrlPopupLiveSquad* popup, KVTCtrlCard* card, KVTCtrlCard* other) {
    Click(popup, card);
    const engine::Vector3 from = card->sceneObject()->Position(), to = other->sceneObject()->Position();
    ASSERT_TRUE(engine::ui::InputRouter::DragNow(card->sceneObject(), {(to.x - from.x) / 2, (to.y - from.y) / 2}, 2));
  }
  KVTLivePlayer* ModelOf(int32_t id) {
    for (int k = 0; k < 18; ++k)
      if (live()->m_cLiveInfo.allPlayerModel[static_cast<size_t>(k)]->m_iPlayerID == id)
        return live()->m_cLiveInfo.allPlayerModel[static_cast<size_t>(k)].Get();
    return nullptr;
  }
  bool Enabled(KVTCtrlPopupLiveSquad* popup, int slot) {
    KVTCtrlFieldItem* item = popup->m_ctrlField->GetFieldItem(slot);
    return item->m_itemFormation && item->m_itemFormation->sceneObject()->IsActive();
  }
};

TEST_F(LiveSquad, ASubstitutionByDragAndAStyleReachTheEngine) {
  KVTCtrlPopupLiveSquad* popup = Open();
  ASSERT_TRUE(popup->sceneObject()->IsActive());
  KVTCtrlCard* out = Outfield(popup, 1, 25);
  KVTCtrlCard* in = Outfield(popup, 26, 32);
  ASSERT_TRUE(out && in);
  const int outSlot = static_cast<int>(out->GetFormation()), inSlot = static_cast<int>(in->GetFormation());
  const int32_t outId = out->GetID(), inId = in->GetID();
  KVTLivePlayer* outModel = ModelOf(outId);
  KVTLivePlayer* inModel = ModelOf(inId);
  ASSERT_TRUE(outModel && inModel);
  const int outEngine = outModel->m_iIndex, inEngine = inModel->m_iIndex;

  EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 3);
  Drag(popup, in, out);  // the card manager routes the drop to the popup
  EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 2);
  EXPECT_EQ(On(popup, outSlot), in);
  EXPECT_EQ(On(popup, inSlot), out);
  EXPECT_TRUE(out->m_sprChanged->sceneObject()->IsActive());   // went off
  EXPECT_FALSE(in->m_sprChanged->sceneObject()->IsActive());  // came on
  EXPECT_EQ(KVTPanelSquad::m_srcPlayer.Get(), nullptr);
  popup->OnClickStrategyAttack(3);
  EXPECT_EQ(Changes(), 0);  // nothing reaches the match before Apply
  popup->OnClickApply();
  EXPECT_FALSE(popup->sceneObject()->IsActive());
  std::vector<int> teams;
  for (int i = 0; i < TalvoquornTest_GetJournalLength(); ++i) {
    TalvoquornCall c{};
    TalvoquornTest_GetJournalEntry(i, &c);
    if (c.eCall == static_cast<int32_t>(eTalvoquornCall::ArticlesDataChange)) teams.push_back(c.iArg0);
  }
  EXPECT_EQ(teams, (std::vector<int>{0, 1}));  // both teams' tactics
  KVT_TACTICS held{};
  ASSERT_TRUE(TalvoquornTest_GetHeldTactics(0, &held));
  EXPECT_EQ(held.iAttackStyle, 3);
  // The incoming model now shows the engine player the outgoing one showed.
  EXPECT_EQ(inModel->m_iIndex, outEngine);
  EXPECT_EQ(outModel->m_iIndex, inEngine);
  EXPECT_FALSE(outModel->m_kRootNC->IsActive());
  EXPECT_TRUE(inModel->m_kRootNC->IsActive());

  // Reopened: the one who went off still carries the mark; neither takes part in another
  // substitution, silently, and the count stays.
  popup->SetPopup();
  KVTCtrlCard* inNow = On(popup, outSlot);
  KVTCtrlCard* outNow = On(popup, inSlot);
  ASSERT_TRUE(inNow && outNow);
  EXPECT_EQ(inNow->GetID(), inId);
  EXPECT_TRUE(outNow->m_sprChanged->sceneObject()->IsActive());
  KVTCtrlCard* spare = Outfield(popup, 26, 32, outNow);
  ASSERT_NE(spare, nullptr);
  const size_t toasts = Toasts().size();
  Click(popup, spare);
  DropOn(popup, inNow);
  EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 2);
  EXPECT_EQ(On(popup, outSlot), inNow);
  Click(popup, outNow);
  DropOn(popup, Outfield(popup, 1, 25, inNow));
  EXPECT_EQ(On(popup, inSlot), outNow);
  EXPECT_EQ(Toasts().size(), toasts);  // no message
  popup->OnClickExit();
  EXPECT_EQ(Changes(), 2);
}

TEST_F(LiveSquad, ThreeSubstitutionsAndTheFourthIsImpossible) {
  KVTCtrlPopupLiveSquad* popup = Open();
  const std::u16string impossible = dm()->GetClientMessage(u"impossible");
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    KVTCtrlCard* out = nullptr;
    for (int s = 1; s < 26 && !out; ++s)
      if (KVTCtrlCard* c = On(popup, s); c && c->GetPosition() != eKVTPosition::GK && !popup->m_kDestTactics.IsChanged(c->GetID())) out = c;
    KVTCtrlCard* in = nullptr;
    for (int s = 26; s <= 32 && !in; ++s)
      if (KVTCtrlCard* c = On(popup, s); c && c->GetPosition() != eKVTPosition::GK && !popup->m_kDestTactics.IsChanged(c->GetID())) in = c;
    ASSERT_TRUE(out && in);
    Click(popup, in);
    DropOn(popup, out);
    EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 2 - n);
  }
  const auto before = KVTCardManager::m_listFMT;
  KVTCtrlCard* in = nullptr;
  for (int s = 26; s <= 32 && !in; ++s)
    if (KVTCtrlCard* c = On(popup, s); c && !popup->m_kDestTactics.IsChanged(c->GetID())) in = c;
  KVTCtrlCard* out = nullptr;
  for (int s = 1; s < 26 && !out; ++s)
    if (KVTCtrlCard* c = On(popup, s); c && !popup->m_kDestTactics.IsChanged(c->GetID())) out = c;
  ASSERT_TRUE(in && out);
  Click(popup, in);
  DropOn(popup, out);
  EXPECT_EQ(KVTCardManager::m_listFMT, before);
  EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 0);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Utf8(impossible));
}

// Two pitch players exchange places without a substitution; a pitch player moves to an empty
// slot; the goalkeeper moves nowhere.
TEST_F(LiveSquad, MovesOnThePitch) {
  KVTCtrlPopupLiveSquad* popup = Open();
  KVTCtrlCard* a = Outfield(popup, 1, 25);
  KVTCtrlCard* b = Outfield(popup, 1, 25, a);
  ASSERT_TRUE(a && b);
  const int sa = static_cast<int>(a->GetFormation()), sb = static_cast<int>(b->GetFormation());
  Click(popup, a);
  DropOn(popup, b);
  EXPECT_EQ(On(popup, sa), b);
  EXPECT_EQ(On(popup, sb), a);
  EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 3);

  const int empty = EmptyPitchSlot(popup);
  ASSERT_GE(empty, 1);
  Click(popup, a);
  DropOnSlot(popup, empty);
  EXPECT_EQ(On(popup, empty), a);
  EXPECT_EQ(static_cast<int>(a->GetFormation()), empty);

  // The card on the pitch's first slot made a goalkeeper.
  KVTCtrlCard* keeper = nullptr;
  for (int s = 0; s < 26 && !keeper; ++s)
    if (KVTCtrlCard* c = On(popup, s); c && c != a) keeper = c;
  ASSERT_NE(keeper, nullptr);
  club()->m_cMyPlayerList.cPlayer[static_cast<size_t>(keeper->GetIndex())]->SetInt(eKVTMSGPlayer::Position, 0);
  popup->UpdateRollPosition();
  ASSERT_EQ(keeper->GetPosition(), eKVTPosition::GK);
  const int keeperSlot = static_cast<int>(keeper->GetFormation());
  const int empty2 = EmptyPitchSlot(popup);
  Click(popup, keeper);
  DropOnSlot(popup, empty2);
  EXPECT_EQ(On(popup, keeperSlot), keeper);
  EXPECT_EQ(On(popup, empty2), nullptr);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Utf8(dm()->GetClientMessage(u"impossible")));
}

// The source card's focus: a goalkeeper in the goal may go to the bench or empty slots only
// where goalkeepers may stand; an outfield player anywhere but the goal.
TEST_F(LiveSquad, TheSelectedCardMarksWhereItMayGo) {
  KVTCtrlPopupLiveSquad* popup = Open();
  KVTCtrlCard* player = Outfield(popup, 1, 25);
  ASSERT_NE(player, nullptr);
  Click(popup, player);
  EXPECT_EQ(KVTPanelSquad::m_srcPlayer.Get(), player);
  const int f = static_cast<int>(player->GetFormation());
  const int empty = EmptyPitchSlot(popup);
  struct Case {
    int slot;
    bool marked;
  };
  for (const Case& c : {Case{0, false}, Case{f, true}, Case{empty, true}}) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(Enabled(popup, c.slot), c.marked);
  }
  popup->OnClickField();
  EXPECT_EQ(KVTPanelSquad::m_srcPlayer.Get(), nullptr);
  EXPECT_FALSE(Enabled(popup, f));
  EXPECT_FALSE(Enabled(popup, empty));
}

TEST_F(LiveSquad, TheDetailButtonShowsTheSelectedCardAndHidesApply) {
  KVTCtrlPopupLiveSquad* popup = Open();
  std::vector<int32_t> shown;
  KVTCtrlPopupLiveSquad::m_showDetail = [&](const KVTCtrlCard* card) { shown.push_back(card->GetID()); };
  popup->OnClickDetailView();  // no selection: nothing
  EXPECT_TRUE(shown.empty());
  KVTCtrlCard* player = Outfield(popup, 1, 25);
  Click(popup, player);
  popup->OnClickDetailView();
  EXPECT_EQ(shown, (std::vector<int32_t>{player->GetID()}));
  // With the detail popup shown, the Apply and Save buttons hide; another card refills it.
  cm()->SetShown(eCtrl::PopupDetail, true);
  tw.RunFrame();
  if (cm()->IsShown(eCtrl::PopupDetail)) {
    for (const auto& b : popup->m_btnApplys) EXPECT_FALSE(b->IsActive());
    KVTCtrlCard* other = Outfield(popup, 1, 25, player);
    Click(popup, other);
    EXPECT_EQ(shown.back(), other->GetID());
    cm()->SetShown(eCtrl::PopupDetail, false);
    tw.RunFrame();
  }
  for (const auto& b : popup->m_btnApplys) EXPECT_TRUE(b->IsActive());
}

// A private-tactics change from the detail popup re-sends both teams' tactics at once with
// message 81, the popup staying open; Apply without changes re-sends them with message 82.
TEST_F(LiveSquad, APrivateTacticsChangeAndABareApplyReSendTheTactics) {
  KVTCtrlPopupLiveSquad* popup = Open();
  auto& record = *live()->m_cLiveInfo.listMyPlayer[0];
  record.SetText(eKVTMSGPlayer::PrivateTactics, u"111111111111111111");
  popup->sceneObject()->Send("OnUpdatePersonalTactics");
  EXPECT_EQ(Changes(), 2);
  EXPECT_TRUE(popup->sceneObject()->IsActive());
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Utf8(dm()->GetClientMessage(81)));
  popup->OnClickApply();
  EXPECT_EQ(Changes(), 4);
  EXPECT_EQ(Toasts().back(), Utf8(dm()->GetClientMessage(82)));
  EXPECT_FALSE(popup->sceneObject()->IsActive());
}

TEST_F(LiveSquad, ClosingWithoutApplyDropsTheEdits) {
  KVTCtrlPopupLiveSquad* popup = Open();
  const auto before = KVTCardManager::m_listFMT;
  Click(popup, Outfield(popup, 26, 32));
  DropOn(popup, Outfield(popup, 1, 25));
  EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 2);
  popup->OnClickExit();
  EXPECT_EQ(KVTCardManager::m_listFMT, before);
  popup->SetPopup();
  EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 3);
  EXPECT_EQ(Changes(), 0);
}

// Save sends the 18 cards of the pitch in slot order; a card not named by a number refuses it.
TEST_F(LiveSquad, SaveSendsTheLineupAndRefusesACardNamedByNoNumber) {
  KVTCtrlPopupLiveSquad* popup = Open();
  popup->OnClickSave();
  ASSERT_TRUE(RunUntil([&] { return server.Count("SaveSquad") == 1; }));
  EXPECT_EQ(Changes(), 2);
  popup->SetPopup();
  KVTCtrlCard* first = Outfield(popup, 0, 32);
  ASSERT_NE(first, nullptr);
  first->sceneObject()->SetName("keeper");
  popup->OnClickSave();
  tw.RunFrames(5);
  EXPECT_EQ(server.Count("SaveSquad"), 1u);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "Error : Invalid Squad...");
  EXPECT_EQ(Changes(), 4);  // applied all the same
}

}  // namespace
}  // namespace kvt::test
