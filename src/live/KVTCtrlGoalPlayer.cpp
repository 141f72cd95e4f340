/*
 * Fills a scorer or assist display with name, minute, portrait, emblem and, in two match types,
 * the season total. SetGoalPlayer sets everything and shows the object; Tick counts m_displayTime
 * down and hides it again. Rows marked m_isStataic get no display time and so stay visible. Build
 * creates the labels, emblem and pictures that SetGoalPlayer later fills.
 */
#include "live/KVTCtrlGoalPlayer.h"

#include "club/KVTCardManager.h"
#include "club/KVTCardTemplates.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "live/KVTCtrlScore.h"
#include "live/KVTLivePlayer.h"
#include "live/KVTLiveTeam.h"

// A null player leaves the display exactly as it was. Most parts are checked before use, so an
// object with only some of them can be filled too.
void KVTCtrlGoalPlayer::SetGoalPlayer(bool isGoaler, KVTLivePlayer* player, int min) {
  if (!player) return;
  if (m_lblName) m_lblName->text = player->m_szName;
  if (m_lblTime) m_lblTime->text = engine::text::Format(u"'{0}", min);
  // Hidden first, because the object is reused and would otherwise keep the total of the previous
  // player.
  if (m_lblDesc1) m_lblDesc1->sceneObject()->SetActive(false);
  if (engine::ui::SheetImage* picture = m_sprPicture.Get()) {
    // Portraits are named by the costume id written as a number. If that sprite is not valid, the
    // whole picture group is hidden, uniform included.
    picture->spriteName = engine::text::ToUtf8(engine::text::Format(u"{0}", player->m_custumeId));
    const bool held = picture->isValid();
    if (m_objPictureRoot) m_objPictureRoot->SetActive(held);
    if (held && KVTCardManager::HasInstance()) {
      const engine::Color color = KVTCardManager::ColorAt(KVTCardManager::inst()->m_PositionColor, static_cast<int>(player->m_ePosition));
      for (engine::ui::SheetImage* uniform : {m_sprUniform.Get(), m_sprUniformCover.Get()})
        if (uniform) uniform->color = color;
    }
  }
  // Team 0 is the user's own club, whose emblem comes from the club manager; any other team gets
  // the opponent's emblem.
  if (player->m_iTeam != 0) {
    if (m_ctrlEmblem) KVTCtrlScore::SetOpponentEmblem(*m_ctrlEmblem);
  } else if (KVTClubManager* club = KVTClubManager::inst(); club && m_ctrlEmblem) {
    m_ctrlEmblem->SetEmblem(club->GetTeamEmblem());
  }
  if (player->m_iTeam == 0 && m_lblDesc1) {
    const eKVTMatchType type = KVTLiveTeam::Opponent().eMatchType;
    const bool ranking = type == eKVTMatchType::WorldRanking, league = type == eKVTMatchType::TalvoLeague;
    KVTClubManager* club = KVTClubManager::inst();
    auto card = club ? club->GetPlayerbyPlayerID(player->m_iPlayerID) : nullptr;
    // A season total needs a world ranking or league match and a player card found in the club.
    if ((ranking || league) && card) {
      using P = eKVTMSGPlayer;
      // Adds what the player did in this match to the season figure on the card: 12 season goals
      // on the card and 2 in the match show 14.
      const int total = isGoaler ? card->GetInt(ranking ? P::WorldRankingSeasonGoal : P::TalvoLeagueSeasonGoal) + player->m_iGoals
                                 : card->GetInt(ranking ? P::WorldRankingSeasonAssist : P::TalvoLeagueSeasonAssist) + player->m_iAssists;
      std::u16string fmt;
      if (KVTDataManager* dm = KVTDataManager::inst()) fmt = dm->GetString(isGoaler ? u"goalInfo" : u"assistInfo", u"season");
      m_lblDesc1->text = engine::text::Format(fmt, total);
      m_lblDesc1->sceneObject()->SetActive(true);
    }
  }
  sceneObject()->SetActive(true);
  // Each call starts the full time again, so a second goal during the banner extends it.
  m_displayTime = m_isStataic ? 0.0f : kBannerSeconds;
}

void KVTCtrlGoalPlayer::Tick() {
  // A time of 0 means no countdown, which is what keeps fixed rows on screen.
  if (m_displayTime <= 0) return;
  m_displayTime -= world().time().deltaTime;
  if (m_displayTime < 0) sceneObject()->SetActive(false);
}

KVTCtrlGoalPlayer* KVTCtrlGoalPlayer::Build(engine::World& world, engine::SceneObject* parent, const char* name) {
  engine::SceneObject* obj = world.CreateObject(name, parent, false);
  auto* banner = obj->AddComponent<KVTCtrlGoalPlayer>();
  auto label = [&](const char* n) { return world.CreateObject(n, obj)->AddComponent<engine::ui::TextLabel>(); };
  banner->m_lblName = label("lblName");
  banner->m_lblTime = label("lblTime");
  banner->m_lblDesc1 = label("lblDesc1");
  banner->m_ctrlEmblem = KVTCtrlEmblem::Build(obj, "ctrlEmblem", 64);
  engine::SceneObject* root = world.CreateObject("Picture", obj);
  // The three sprites hang under this node so that they can be hidden together; the emblem lies
  // outside it and stays.
  banner->m_objPictureRoot = root;
  auto sprite = [&](const char* n, engine::ui::SpriteSheet* atlas, const char* spriteName) {
    auto* image = world.CreateObject(n, root)->AddComponent<engine::ui::SheetImage>();
    image->atlas = atlas;
    image->spriteName = spriteName;
    return image;
  };
  banner->m_sprUniform = sprite("sprUniform", kvt::club::CardAtlas(), "uniform");
  banner->m_sprUniformCover = sprite("sprUniformCover", kvt::club::CardAtlas(), "uniform_cover");
  // The sprite name is only a start value; SetGoalPlayer replaces it with the player's own.
  banner->m_sprPicture = sprite("sprPicture", kvt::club::PortraitAtlas(), "10000");
  return banner;
}
