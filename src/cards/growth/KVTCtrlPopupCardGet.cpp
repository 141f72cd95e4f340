/*
 * Presents newly obtained or reinforced cards one at a time. The SetPopup variants store how many
 * cards to show and whether to shorten the effects, then SetPopupData starts BeginEffectScene, a
 * routine that plays the effects, reveals the card, fills in the texts, announces the card and at
 * last shows the skip hint. OnClickExit does nothing until that hint is active; it then either
 * closes the popup or restarts the routine with the next card of the list. m_nOpenCount links the
 * two: it counts the cards still to present, the current one included, and also feeds the
 * owned-card count.
 */
#include "cards/growth/KVTCtrlPopupCardGet.h"

#include <algorithm>

#include "cards/KVTBoastLine.h"
#include "cards/growth/KVTDetailCard.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/NamedTween.h"
#include "engine/ui/UI.h"
#include "platform/KVTGPGSManager.h"
#include "server/KVTWebServer.h"
#include "shell/KVTAudioManager.h"
#include "shell/KVTBuffNotice.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTTutorialManager.h"

namespace {

namespace text = engine::text;
using engine::SceneObject;

constexpr int kNewCardMission = 5008;
constexpr float kLastStep = 1.0f;
constexpr float kSkipStep = 0.2f;
constexpr float kHintDelay = 1.0f;

std::u16string String(std::u16string_view category, std::u16string_view key) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(category, key) : std::u16string{};
}
void SetShown(const engine::Ref<SceneObject>& o, bool shown) {
  if (SceneObject* obj = o.Get()) obj->SetActive(shown);
}
void Music(bool on) {
  if (Kavetor::KVTAudioManager::HasInstance()) Kavetor::KVTAudioManager::inst()->SetBGMEnable(on);
}
void Tween(SceneObject* obj, const char* name) {
  if (obj) engine::ui::NamedTween::PlayEvent(obj, name);
}

}  // namespace

KVTCtrlPopupCardGet::KVTCtrlPopupCardGet() { Handle("OnClickExit", &KVTCtrlPopupCardGet::OnClickExit); }

// Mode 1 is the reinforced card, where a grade below 4 is not announced. Otherwise Boast2 takes a
// hero of grade 4 or more, or another card of grade 5 or more with a club level other than 1: a
// plain grade 5 at club level 1 stays Local.
KVTCtrlPopupCardGet::eAnnounce KVTCtrlPopupCardGet::Announcement(int mode, int grade, bool hero, int clubLevel) {
  if (mode == 1) return grade >= 4 ? eAnnounce::Boast0 : eAnnounce::None;
  if ((hero && grade >= 4) || (!hero && grade >= 5 && clubLevel != 1)) return eAnnounce::Boast2;
  return eAnnounce::Local;
}

// Red from ten free places down: 90 of 100 is red, 89 of 100 white. A count over the capacity is
// red as well.
std::u16string KVTCtrlPopupCardGet::CountColor(int current, int capacity) {
  return capacity - current <= 10 ? u"ff0000" : u"ffffff";
}

void KVTCtrlPopupCardGet::OnShow() {
  KVTCtrl::OnShow();
  Music(false);
}

void KVTCtrlPopupCardGet::SetPopup(const CPlayer& player, bool IsSkipEnable) {
  // The open count and the skip flag are set before SetPopupData, because that call starts the
  // routine that reads them.
  m_nOpenCount = 1;
  bSkipEffect = IsSkipEnable;
  SetPopupData(player);
  m_eMode = 0;
}

void KVTCtrlPopupCardGet::SetPopup(const CPlayerList& plyaerlist) {
  // An empty list or a null first entry leaves the popup and its stored list untouched.
  if (plyaerlist.cPlayer.empty() || !plyaerlist.cPlayer.front()) return;
  m_plyerlist = plyaerlist;
  m_nOpenCount = static_cast<int>(plyaerlist.cPlayer.size());
  bSkipEffect = false;
  SetPopupData(*plyaerlist.cPlayer.front());
  m_eMode = 0;
}

void KVTCtrlPopupCardGet::SetPopupByReinforced(const CPlayer& player) {
  m_nOpenCount = 1;
  bSkipEffect = true;
  SetPopupData(player);
  m_eMode = 1;
}

void KVTCtrlPopupCardGet::SetPopupData(const CPlayer& player) {
  // A presentation still running gives way to the new one.
  StopRoutine("BeginEffectScene");
  sceneObject()->SetActive(true);
  if (KVTCtrlCard* card = EnsureDetailCard(m_detailPlayer, sceneObject(), "Card")) {
    if (auto* hit = card->sceneObject()->GetComponent<engine::ui::HitBox>()) hit->SetEnabled(false);
    card->sceneObject()->SetActive(false);
  }
  m_player = player;
  // Set here and not in OnClickExit, so the opening with the two card backs plays for the first
  // card of a list but not for the following ones.
  bIsStart = true;
  StartRoutine(BeginEffectScene(), "BeginEffectScene");
}

int KVTCtrlPopupCardGet::Steps() const { return std::clamp(cardGrade, 0, static_cast<int>(effectGrade.size())); }

engine::Routine KVTCtrlPopupCardGet::BeginEffectScene() {
  SetShown(m_trmContent, false);
  // Hiding the hint also blocks OnClickExit for as long as the presentation runs.
  SetShown(m_trmSkipText, false);
  SetShown(m_sprCardRotate, false);
  KVTCtrlCard* card = EnsureDetailCard(m_detailPlayer, sceneObject(), "Card");
  if (card)
    if (SceneObject* parent = card->sceneObject()->parent()) parent->transform().localAngles = {};
  if (card) card->SetPlayerData(eDisplayCardType::Detail, m_player);
  // A non-zero TestGrade replaces the card's grade for the effects, the grade name and the
  // announcement.
  cardGrade = TestGrade != 0 ? TestGrade : m_player.GetInt(eKVTMSGPlayer::Grade);
  const int steps = Steps();
  for (int i = 0; i < steps; ++i)
    if (KVTEffectUI* e = effectGrade[static_cast<size_t>(i)].Get()) e->ReadyEffect();

  if (!bSkipEffect && bIsStart) {
    bIsStart = false;
    KVTEffectUI* start = effectStart.Get();
    if (start) start->PlayEffect();
    for (const auto& back : {m_sprCardBack1, m_sprCardBack2})
      if (SceneObject* b = back.Get()) {
        b->transform().localPosition = {};
        b->SetActive(true);
      }
    Tween(m_sprCardBack1.Get(), "MoveLeft");
    Tween(m_sprCardBack2.Get(), "MoveRight");
    const float life = start ? start->lifeTime : 0.0f;
    co_await engine::WaitSeconds{life};
    // Looked up again after the wait, since the effect may be gone by now; the detail card is
    // looked up anew further down for the same reason.
    if (KVTEffectUI* s = effectStart.Get()) s->EndEffect();
    SetShown(m_sprCardBack1, false);
    SetShown(m_sprCardBack2, false);
  }
  if (SceneObject* rotate = m_sprCardRotate.Get()) {
    rotate->transform().localScale = engine::Vector3::One();
    rotate->SetActive(true);
    Tween(rotate, "ScaleFrom");
  }
  for (int i = 0; i < steps; ++i) {
    KVTEffectUI* e = effectGrade[static_cast<size_t>(i)].Get();
    if (e) e->PlayEffect();
    // With the 0.5 s set in Build, a grade 4 card takes 3 x 0.5 + 1 = 2.5 s; with the skip it
    // takes 4 x 0.2 = 0.8 s.
    float wait = bSkipEffect ? kSkipStep : i == steps - 1 ? kLastStep : (e ? e->lifeTime : 0.0f);
    co_await engine::WaitSeconds{wait};
  }
  SetShown(m_sprCardRotate, false);
  SetShown(m_trmContent, true);
  card = m_detailPlayer.Get();
  if (card) {
    card->sceneObject()->SetActive(true);
    Tween(card->sceneObject()->parent(), "CardScale");
  }
  if (Kavetor::KVTAudioManager::HasInstance()) Kavetor::KVTAudioManager::inst()->PlayAudioClip(Kavetor::eKVTAudioClip::GetEnd, 1.0f, 1.0f);

  const KVTClubManager* club = KVTClubManager::inst();
  const int listed = club ? static_cast<int>(club->m_cMyPlayerList.cPlayer.size()) : 0;
  // Reckoned as if the club list already holds the cards being opened: with 50 listed and 10
  // opened, the first shows 41 and the last 50.
  const int current = listed - m_nOpenCount + 1;
  const int capacity = club ? club->GetClubPlayerCardMaxCount() : 0;
  if (engine::ui::TextLabel* count = m_lblCount.Get())
    count->text = text::Format(String(u"getCard", u"count"), CountColor(current, capacity), current, capacity);

  const bool hero = m_player.GetInt(eKVTMSGPlayer::CardType) == static_cast<int>(eKVTCardType::Hero);
  std::u16string g = KVTGlobal::m_szGradeName[static_cast<size_t>(std::clamp(cardGrade, 0, 6))];
  if (hero) g += u"[3cff3c][Hero][-]";
  const std::u16string clubName = club ? club->GetClubName() : std::u16string{};
  const std::u16string license = text::FromUtf8(std::to_string(m_player.GetInt(eKVTMSGPlayer::License)));
  if (engine::ui::TextLabel* title = m_lblTitle.Get())
    title->text = String(u"label", m_eMode == 1 ? u"getCardReinforce" : u"getCard1");
  switch (Announcement(m_eMode, cardGrade, hero, club ? club->GetClubLevel() : 0)) {
    case eAnnounce::Boast0:
      kvt::cards::SendBoastLine(0, {clubName, g, license, text::FromUtf8(std::to_string(m_player.GetInt(eKVTMSGPlayer::Enhance)))});
      break;
    case eAnnounce::Boast2: kvt::cards::SendBoastLine(2, {clubName, g, license}); break;
    case eAnnounce::Local:
      if (KVTCtrlManager::HasInstance() && KVTDataManager::HasInstance())
        KVTCtrlManager::inst()->AddSystemChatList(text::Format(KVTDataManager::inst()->GetClientMessage(u"scout"),
                                                               text::Format(u"[ff3c00]{0}[-]", g),
                                                               text::Format(u"[e4ff00]{0}[-]", m_player.GetText(eKVTMSGPlayer::Name))));
      break;
    case eAnnounce::None: break;
  }
  // Reached once for each card presented to its end; reinforced cards skip it.
  if (m_eMode == 0) {
    if (KVTGPGSManager::HasInstance()) KVTGPGSManager::inst()->AchievementComplete(eKVTGPGSAchievement::Achievement17);
    KVTWebServer::inst()->RequestWebServerMissionTutorialClear(kNewCardMission);
  }
  const float hint = kHintDelay;
  co_await engine::WaitSeconds{hint};
  SetShown(m_trmSkipText, true);
}

void KVTCtrlPopupCardGet::OnClickExit() {
  if (!m_trmSkipText || !m_trmSkipText->IsActive()) return;
  // Steps still reflects the card on screen here; BeginEffectScene sets cardGrade anew for the
  // next one.
  const int steps = Steps();
  for (int i = 0; i < steps; ++i)
    if (KVTEffectUI* e = effectGrade[static_cast<size_t>(i)].Get()) e->EndEffect();
  if (m_nOpenCount <= 1) {
    // Turns back on the music that OnShow switched off.
    Music(true);
    sceneObject()->SetActive(false);
    kvt::shell::CheckNewPlayerBuff();
  } else {
    const int n = static_cast<int>(m_plyerlist.cPlayer.size());
    const int c = m_nOpenCount;
    m_nOpenCount = c - 1;
    // With n 3, the first click has c 3 and gives index 1, the second has c 2 and gives index 2;
    // the third finds the count at 1 and closes. A null entry leaves m_player as it was.
    const int next = n - c + 1;
    if (next >= 0 && next < n && m_plyerlist.cPlayer[static_cast<size_t>(next)]) m_player = *m_plyerlist.cPlayer[static_cast<size_t>(next)];
    StopRoutine("BeginEffectScene");
    StartRoutine(BeginEffectScene(), "BeginEffectScene");
  }
  // Each accepted click counts as a tutorial step, even one that just moves on to the next card.
  if (KVTTutorialManager::HasInstance()) KVTTutorialManager::inst()->AddStep();
}

KVTCtrl* KVTCtrlPopupCardGet::Build(SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupCardGet>();
  auto node = [root](SceneObject* parent, const std::string& name) { return root->world().CreateObject(name, parent); };
  root->AddComponent<engine::ui::HitBox>()->size = {720, 1280, 0};
  auto* relay = root->AddComponent<engine::ui::ClickRelay>();
  relay->target = root;
  // The relay calls by name, so this text must match the name registered in the constructor.
  relay->functionName = "OnClickExit";
  popup->m_sprCardBack1 = node(root, "sprCardBack1");
  popup->m_sprCardBack2 = node(root, "sprCardBack2");
  popup->m_sprCardRotate = node(root, "sprCardRotate");
  SceneObject* content = node(root, "Content");
  popup->m_trmContent = content;
  node(content, "Card");
  popup->m_lblTitle = node(content, "lblTitle")->AddComponent<engine::ui::TextLabel>();
  popup->m_lblCount = node(content, "lblCount")->AddComponent<engine::ui::TextLabel>();
  popup->m_trmSkipText = node(root, "SkipText");
  SceneObject* start = node(root, "effectStart");
  popup->effectStart = start->AddComponent<KVTEffectUI>();
  popup->effectStart->lifeTime = 1.5f;
  // One effect per grade step; Steps uses the length of this list as its upper limit.
  for (int i = 0; i < 6; ++i) {
    auto* e = node(root, "effectGrade" + std::to_string(i + 1))->AddComponent<KVTEffectUI>();
    e->lifeTime = 0.5f;
    popup->effectGrade.push_back(e);
  }
  // Stays hidden until SetPopupData activates it.
  root->SetActive(false);
  return popup;
}
