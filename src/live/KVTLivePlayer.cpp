/*
 * Drives one player model. Build assembles its scene objects, SetBaseInfo binds it to an engine
 * index, and SetCustume dresses it for one card and redraws the name card. FixedTick then reads
 * the engine record into m_pData, smooths position and rotation through GetPosition and
 * GetRotation, and passes the same record to the animation. The match phase comes from
 * KVTLiveState's static fields. Parts are looked up by the object names that Build gives, so both
 * places must change together.
 */
#include "live/KVTLivePlayer.h"

#include <cmath>

#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTUniformManager.h"
#include "data/KVTColorManager.h"
#include "data/KVTDataManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/TextMesh.h"
#include "live/KVTLiveAnimCtrl.h"
#include "live/KVTLiveAnimation.h"
#include "live/KVTLiveCamera.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveState.h"
#include "live/KVTLiveTeam.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

Vector3 V(const float (&a)[3]) { return {a[0], a[1], a[2]}; }
Quaternion Q(const float (&a)[4]) { return {a[0], a[1], a[2], a[3]}; }

bool InOpenPlay() { return KVTLiveState::m_eCurPlayMode == ePlayState::PlayIng; }

engine::Color RoleColor(eKVTRollPos role, bool& shown) {
  shown = true;
  switch (role) {
    case eKVTRollPos::Captain: return {1, 0.65f, 0, 1};
    case eKVTRollPos::Striker: return {0.7f, 0.1f, 0, 1};
    case eKVTRollPos::PlayMaker: return {0.6f, 1, 0, 1};
    default: shown = false; return {};
  }
}

// A null material leaves the old one in place, so a uniform part that yields none keeps what it
// wore before.
void SetMaterial(engine::SceneObject* obj, std::shared_ptr<engine::Material> material) {
  if (!obj || !material) return;
  if (auto* r = obj->GetComponent<engine::Renderer>()) r->material = std::move(material);
}

// The colour is written into the material itself, so every renderer sharing that material changes
// with it.
void Tint(engine::SceneObject* obj, engine::Color color) {
  if (!obj) return;
  if (auto* r = obj->GetComponent<engine::Renderer>(); r && r->material) r->material->color = color;
}

}  // namespace

KVTLivePlayer::KVTLivePlayer() = default;
KVTLivePlayer::~KVTLivePlayer() = default;

// The search starts below Model_3D, so the children of the flat marker are not found here. The
// result is null while the model or the part is missing.
engine::SceneObject* KVTLivePlayer::Part3D(const char* name) const {
  if (!m_kModel) return nullptr;
  engine::SceneObject* body = m_kModel->FindChild("Model_3D");
  return body ? body->FindChild(name) : nullptr;
}

// Parked models stand 3 units apart and 100 below zero height: index 11 gets x = 33 - 70 = -37,
// index 35 gets x = 35.
Vector3 KVTLivePlayer::ParkedPosition(int32_t iIndex) { return {3.0f * static_cast<float>(iIndex) - 70.0f, -100.0f, 40.0f}; }

// Indices 0 to 17 are the home team and 18 upwards the away team; index 20 becomes team 1, index 2
// in the team. The object name set here lasts until SetNameCard writes level and name over it.
void KVTLivePlayer::SetBaseInfo(int iIndex, int iTeamIndex) {
  m_iIndex = iIndex;
  m_iTeam = iIndex > 17 ? 1 : 0;
  m_iIndexInTeam = iIndex % KVTLiveEngine::kTeamPlayers;
  sceneObject()->SetName(engine::text::ToUtf8(engine::text::Format(u"{0}{1}", std::u16string(m_iTeam == 0 ? u"Home" : u"Away"), iTeamIndex)));
}

// m_iTeam, m_iIndexInTeam and m_iPlayerID must be set before this call, because the name card, the
// role marker and the team colour are worked out from them. Goals, assists and the played flag
// start afresh for the new player.
void KVTLivePlayer::SetCustume(std::u16string szName, std::u16string szLevel, eKVTPosition ePos, int licenseID,
                               int height, int weight, int iUniformSet) {
  sceneObject()->SetActive(true);
  m_szName = std::move(szName);
  m_szLevel = std::move(szLevel);
  m_ePosition = ePos;
  m_bIsPlayed = false;
  m_iGoals = 0;
  m_iAssists = 0;
  SetNameCard();

  engine::SceneObject* body = m_kModel ? m_kModel->FindChild("Model_3D") : nullptr;
  if (KVTUniformManager* um = KVTUniformManager::inst()) {
    const std::pair<const char*, eUniformPart> parts[] = {
        {"upper", eUniformPart::Upper}, {"pants", eUniformPart::Lower}, {"shoe", eUniformPart::Shoes}};
    for (const auto& [name, part] : parts)
      if (engine::SceneObject* r = Part3D(name)) SetMaterial(r, um->GetUniformPartMaterial(part, iUniformSet));
  }

  if (engine::SceneObject* flat = m_kModel ? m_kModel->FindChild("Model_2D") : nullptr) {
    if (KVTColorManager* cm = KVTColorManager::inst()) Tint(flat, cm->Get2DTeamColor(m_iTeam));
    if (KVTCardManager* card = KVTCardManager::inst()) {
      // The position serves as an index into the colour list, so a value beyond its end leaves the
      // marker's colour unchanged.
      const auto p = static_cast<size_t>(m_ePosition);
      if (p < card->m_PositionColor.size()) Tint(flat->FindChild("Position"), card->m_PositionColor[p]);
    }
  }

  // Drops the grade from a licence of the form grade x 10000 + base player: 20123 gives 123, while
  // 123 stays 123. All grades of a player thus share one appearance row.
  m_custumeId = licenseID < 10000 ? licenseID : licenseID % 10000;
  sDataPlayerCustume row{};
  if (KVTDataManager* dm = KVTDataManager::inst()) row = dm->GetPlayerCustume(m_custumeId);
  KVTColorManager* colors = KVTColorManager::inst();

  engine::SceneObject* face = Part3D("face");
  if (face && face->ChildCount() > 0) {
    // All hair is hidden first, so the previous player's does not stay on. Type 0, or a type with
    // no matching child, leaves the head without hair.
    for (const auto& child : face->children()) child->SetActive(false);
    if (row.iHairType != 0) {
      if (engine::SceneObject* hair = face->FindChild(engine::text::ToUtf8(engine::text::Format(u"hair{0}", row.iHairType)))) {
        hair->SetActive(true);
        if (colors) Tint(hair, colors->GetCustumeColor(row.iHairColorCode));
      }
    }
  }
  engine::SceneObject* skin = Part3D("skin");
  if (face && skin) {
    const size_t which = m_ePosition == eKVTPosition::GK ? 1 : 0;
    // The model takes its own copy of the skin material; tinting the shared one below would
    // recolour every model that uses it.
    if (which < m_matSkins.size() && m_matSkins[which]) SetMaterial(skin, std::shared_ptr<engine::Material>(m_matSkins[which]->Copy()));
    if (colors) {
      const engine::Color c = colors->GetCustumeColor(row.iSkinColorCode);
      Tint(face, c);
      Tint(skin, c);
    }
  }

  // Width follows weight and height follows body height: weight 70 gives (70 + 30) x 0.01 = 1, and
  // height 175 gives (175 + 25) x 0.5 x 0.01 = 1.
  if (body) body->transform().localScale = {(weight + 30) * 0.01f, (height + 25) * 0.5f * 0.01f, 1};
  if (m_camFornt) m_camFornt->SetEnabled(false);
  if (m_camBack) m_camBack->SetEnabled(false);
}

void KVTLivePlayer::SetNameCard() {
  ++m_nameCardDraws;
  // The object is renamed even when there is no name card, for example to "12.Name" for level 12.
  sceneObject()->SetName(engine::text::ToUtf8(engine::text::Format(u"{0}.{1}", m_szLevel, m_szName)));
  if (!m_kRootNC) return;
  if (auto* text = m_kRootNC->GetComponent<engine::ui::TextMesh>()) {
    const int type = KVTLiveManager::m_curNameViewType;
    switch (type) {
      case 1: text->text = m_szName; break;
      case 2: text->text = m_szLevel; break;
      default: text->text = engine::text::Format(u"{0}.{1}", m_szLevel, m_szName); break;
    }
    // View type 3 hides the card, and substitutes (11 and up in the team) show none in any view.
    m_kRootNC->SetActive(type != 3 && m_iIndexInTeam <= 10);
  }
  // The role marker is taken as the card's first child. It is hidden before the role is looked up,
  // so a player without a marked role does not keep the last player's marker.
  engine::SceneObject* marker = m_kRootNC->ChildCount() > 0 ? m_kRootNC->Child(0) : nullptr;
  if (!marker) return;
  marker->SetActive(false);
  eKVTRollPos role = eKVTRollPos::None;
  if (m_iTeam == 0) {
    if (KVTClubManager* club = KVTClubManager::inst()) role = KVTClubManager::GetPlayerRollPos(club->m_cMyClubInfo, m_iPlayerID);
  } else if (m_iTeam == 1) {
    role = KVTClubManager::GetPlayerRollPos(KVTLiveTeam::Opponent().cClubInfo, m_iPlayerID);
  }
  bool shown = false;
  const engine::Color color = RoleColor(role, shown);
  if (shown) {
    Tint(marker, color);
    marker->SetActive(true);
  }
}

void KVTLivePlayer::SetView(eLiveCamMode mode) {
  if (!m_kModel) return;
  const bool top = mode == eLiveCamMode::Top;
  if (auto* flat = m_kModel->FindChild("Model_2D")) flat->SetActive(top);
  if (auto* body = m_kModel->FindChild("Model_3D")) body->SetActive(!top);
}

// Moves from the transform's present place towards the target by a share that grows with the step.
// At a step of 0.02 s the share is 1, or 0.2 for a goalkeeper in open play, who therefore glides.
// A locked position ignores the target.
Vector3 KVTLivePlayer::GetPosition(Vector3 target) {
  if (m_bIsForcePos) return m_kCalcPos;
  const float dt = world().time().fixedDeltaTime;
  const float f = (m_ePosition == eKVTPosition::GK && InOpenPlay()) ? dt * 10 : dt * 50;
  m_kCalcPos = engine::Slerp(transform().localPosition, target, f);
  return m_kCalcPos;
}

// Smooths from the last result in m_kCalcRot, not from the transform. At a step of 0.02 s the
// share is 0.2, or 0.04 for a goalkeeper in open play.
Quaternion KVTLivePlayer::GetRotation(Quaternion target) {
  if (m_bIsForceRot) return m_kCalcRot;
  const float dt = world().time().fixedDeltaTime;
  const float f = (m_ePosition == eKVTPosition::GK && InOpenPlay()) ? dt * 2 : dt * 10;
  m_kCalcRot = Quaternion::Slerp(m_kCalcRot, target, f);
  return m_kCalcRot;
}

void KVTLivePlayer::LockPosition() {
  // The present place is stored before the lock is set, since GetPosition returns m_kCalcPos
  // unchanged while locked.
  m_kCalcPos = transform().localPosition;
  m_bIsForcePos = true;
}

// The sign of (fwd x targetDir) . up gives the side: with up = y, turning from +z to +x gives 1
// and to -x gives -1. Parallel or opposite directions give 0. Each call writes a log line.
int KVTLivePlayer::AngleDir(Vector3 fwd, Vector3 targetDir, Vector3 up) {
  const float d = engine::Dot(engine::Cross(fwd, targetDir), up);
  engine::Log::Info(engine::text::ToUtf8(engine::text::Format(u"Angle {0}", d)));
  return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

float KVTLivePlayer::ContAngle(Vector3 fwd, Vector3 targetDir) {
  float angle = engine::Angle(fwd, targetDir);
  // The plain angle does not tell left from right, so the -1 side is counted from 360: from +z, +x
  // gives 90 and -x gives 270. A full 360 wraps to 0 below.
  if (AngleDir(fwd, targetDir, {0, 1, 0}) == -1) angle = 360 - angle;
  if (angle > 359.9999f) angle -= 360;
  return angle;
}

void KVTLivePlayer::Start() {
  m_pData = {};
  if (bUsingAnimator) {
    // An animator already assigned, as Build does, is kept; the model is searched only when there
    // is none.
    if (!animCtrl && m_kModel) animCtrl = m_kModel->GetComponent<engine::Animator>();
  } else {
    if (!animLegacyCtrl && m_kModel) animLegacyCtrl = m_kModel->GetComponent<engine::LegacyAnimation>();
    m_animLegacy = std::make_unique<KVTLiveAnimation>();
    m_animLegacy->InitialAnimation(animLegacyCtrl.Get(), this);
  }
  if (m_kRootNC)
    if (auto* r = m_kRootNC->GetComponent<engine::Renderer>()) nameCard = r->material;
}

void KVTLivePlayer::FixedTick() {
  if (!KVTLiveManager::m_bEnableMatch || m_iIndex < 0 || m_iIndex >= KVTLiveEngine::kMatchPlayers) return;
  auto moveRoots = [&](float x, float z) {
    // Only x and z follow the player; the name card and the cameras keep their own height.
    for (engine::SceneObject* root : {m_kRootNC.Get(), m_kRootCam.Get()})
      if (root) root->transform().localPosition = {x, root->transform().localPosition.y, z};
  };
  // Substitutes return before the engine read, the animation and m_bIsPlayed. The parking place is
  // also written into m_pData, so the record agrees with where the model stands.
  if (m_iIndex % KVTLiveEngine::kTeamPlayers >= 11) {
    const Vector3 park = ParkedPosition(m_iIndex);
    const float parkRot[4] = {0, -9.5f, 0, 0.35f};
    m_pData.kPos[0] = park.x;
    m_pData.kPos[1] = park.y;
    m_pData.kPos[2] = park.z;
    std::copy(std::begin(parkRot), std::end(parkRot), std::begin(m_pData.kQuternion));
    moveRoots(park.x, park.z);
    transform().localPosition = GetPosition(park);
    GetRotation(Q(m_pData.kQuternion));
    return;
  }
  // After the end nothing more is read: the last position stays in the record and only the
  // animation values are cleared.
  if (KVTLiveState::m_bEndMatch) {
    m_pData.eAnimMove = 0;
    m_pData.eAnimState = 0;
    if (bUsingAnimator && animDriver) animDriver->InitState();
    m_bIsForceRot = false;
  } else {
    KVTLiveMarshalling::Interface_GetPRData(m_iIndex, m_pData);
    // Before kick-off and at game over the position just read still counts, but the animation
    // values are zeroed and a rotation lock is lifted on each step.
    if (KVTLiveState::m_eCurPlayMode == ePlayState::BeforeKickOff || KVTLiveState::m_eCurPlayMode == ePlayState::GameOver) {
      m_pData.eAnimMove = 0;
      m_pData.eAnimState = 0;
      m_bIsForceRot = false;
    }
  }
  const Vector3 pos = V(m_pData.kPos);
  moveRoots(pos.x, pos.z);
  transform().localPosition = GetPosition(pos);
  GetRotation(Q(m_pData.kQuternion));

  KVTLiveManager* live = KVTLiveManager::inst();
  KVTLiveCamera* follow = live && live->m_LiveRoot ? live->m_LiveRoot->GetCurCamera() : nullptr;
  if (m_kRootNC && follow && follow->m_curCamera) {
    engine::Transform& nc = m_kRootNC->transform();
    if (follow->m_eMode == eLiveCamMode::Top) {
      // The shift does not add up over the steps, because moveRoots has just set z afresh: a
      // player at z = 10 has the card at 8.
      nc.localPosition.z -= 2;
      nc.localScale = {0.15f, 0.15f, 0.15f};
    } else {
      // The scale grows with the square root of the distance, 0.1 at 100 units and 0.2 at 400, so
      // distant cards stay readable without near ones becoming huge.
      const float s = std::sqrt(engine::Distance(follow->m_curCamera->sceneObject()->Position(), m_kRootNC->Position()) * 0.0001f);
      nc.localScale = {s, s, s};
    }
    if (auto* board = m_kRootNC->GetComponent<engine::Billboard>()) board->target = follow->m_curCamera->sceneObject()->Position();
  }

  if (bUsingAnimator) {
    if (animDriver) animDriver->UpdateAnimator(m_pData);
    if (animCtrl) animCtrl->speed = KVTLiveManager::m_fAnimSpeed;
  } else if (m_animLegacy) {
    m_animLegacy->UpdateAnimation(m_pData);
  }

  if (nameCard) {
    // The kicker colour goes to the model whose index is iBallPlayer, and to none once the match
    // has ended.
    const bool kicker = m_iIndex == KVTLiveState::m_State.iBallPlayer && !KVTLiveState::m_bEndMatch;
    nameCard->color = m_iTeam == 0 ? (kicker ? HomeNameKickerColor : HomeNameColor) : (kicker ? AwayNameKickerColor : AwayNameColor);
  }
  // Reached only by starters that have gone through a step with the match enabled; SetCustume
  // clears it again.
  m_bIsPlayed = true;
  if (IsDevelopBuild()) {
    const bool onBall = m_iIndex == KVTLiveState::m_State.iBallPlayer;
    world().debugLines().Line(sceneObject()->Position(), V(m_pData.kTargetPos),
                              onBall ? engine::Color{1, 1, 0, 1} : engine::Color{0, 1, 1, 1});
  }
}

// The driver is initialised only after the animator exists, as it is handed that animator. The
// flat marker, the hair and the role marker start inactive; SetView, SetCustume and SetNameCard
// switch them on.
KVTLivePlayer* KVTLivePlayer::Build(engine::World& world, engine::SceneObject* obj) {
  auto* model = obj->AddComponent<KVTLivePlayer>();
  auto renderer = [&](const char* name, engine::SceneObject* parent, bool active = true) {
    engine::SceneObject* o = world.CreateObject(name, parent, active);
    o->AddComponent<engine::Renderer>();
    return o;
  };
  engine::SceneObject* root = world.CreateObject("Model", obj);
  model->m_kModel = root;
  model->animCtrl = root->AddComponent<engine::Animator>();
  model->animDriver = root->AddComponent<KVTLiveAnimCtrl>();
  model->animDriver->InitAnimator(model->animCtrl.Get(), model);
  engine::SceneObject* body = world.CreateObject("Model_3D", root);
  for (const char* part : {"upper", "pants", "shoe"}) renderer(part, body);
  engine::SceneObject* face = renderer("face", body);
  for (const char* hair : {"hair1", "hair2", "hair3"}) renderer(hair, face, false);
  renderer("skin", body);
  model->m_kHandDummy = world.CreateObject("Hand", body);
  model->m_kHandDummy->transform().localPosition = {0.3f, 1.2f, 0.4f};
  engine::SceneObject* flat = renderer("Model_2D", root, false);
  renderer("Position", flat);
  engine::SceneObject* card = renderer("NameCard", obj);
  card->AddComponent<engine::ui::TextMesh>();
  card->AddComponent<engine::Billboard>();
  card->transform().localPosition = {0, 2.2f, 0};
  // This must stay the card's first child, since SetNameCard fetches it by position and not by
  // name.
  renderer("RoleMark", card, false);
  model->m_kRootNC = card;
  engine::SceneObject* cams = world.CreateObject("Cams", obj);
  model->m_kRootCam = cams;
  model->m_camFornt = world.CreateObject("Front", cams)->AddComponent<engine::Camera>();
  model->m_camBack = world.CreateObject("Back", cams)->AddComponent<engine::Camera>();
  // The order matters: SetCustume takes entry 1 for goalkeepers and entry 0 for everyone else.
  model->m_matSkins = {std::make_shared<engine::Material>("Skin"), std::make_shared<engine::Material>("SkinGK")};
  // The ball is linked only if obj already hangs below a KVTLiveState whose m_Ball is set, so the
  // ball has to be there before the players are built.
  if (KVTLiveState* state = obj->GetComponentAbove<KVTLiveState>(); state && state->m_Ball)
    model->m_trmBallPos = state->m_Ball->sceneObject();
  return model;
}
