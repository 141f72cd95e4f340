/*
 * Builds the object tree of the live match in code and wires the parts to each other through
 * component fields. BuildLive makes the manager with its sounds and listeners and hangs a live
 * root under it, while BuildLiveRoot makes the same root with no parent. Both go through
 * MakeLiveRoot, which makes the ball before the cameras because each camera is given the ball's
 * object. Players are not made here; the state component gets MakePlayer and can call it later.
 */
#include "live/KVTLiveScene.h"

#include <string>

#include "engine/World.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveState.h"
#include "engine/ui/MotionPath.h"
#include "live/KVTTweenCamera.h"

namespace kvt::live {
namespace {

struct SoundClip {
  const char* object;
  const char* clip;
  bool loop;
};
// By eKVTLiveAudioSource.
constexpr SoundClip kSounds[KVTLiveManager::kAudioSources] = {
    {"WhistleShot", "Live_WhistleShot", false},       {"WhistleLong", "Live_WhistleLong", false},
    {"WhistleTwo", "Live_WhistleTwo", false},         {"CrowdBG1_Shot", "Live_CrowdShot", false},
    {"CrowdBG2_Long", "Live_CrowdLong", true},        {"CrowdGoal", "Live_CrowdGoal", false},
    {"CrowdJeer", "Live_CrowdJeer", false},           {"CrowdBG2_Long_Clone", "Live_CrowdLong", true},
};

// Builds a new player object from nothing instead of cloning m_templatePlayer. It takes the world
// from World::Current(), so a world must be current whenever the state calls it.
KVTLivePlayer* MakePlayer(engine::SceneObject* parent) {
  engine::World& world = *engine::World::Current();
  KVTLivePlayer* model = nullptr;
  world.Build([&] {
    model = KVTLivePlayer::Build(world, world.CreateObject("Player", parent, false));
  });
  return model;
}

// A follow camera with its own camera, the point it steers by and its camera works (an actor
// with a camera and one path per work).
KVTLiveCamera* BuildFollowCamera(engine::World& world, engine::SceneObject* parent, eLiveCamMode mode,
                                 engine::SceneObject* ball) {
  static const char* const kNames[3] = {"Dynamic1", "Static1", "Top"};
  static const engine::Vector3 kPlaces[3] = {{0, 12, 10}, {0, 20, -40}, {0, 80, 0}};
  // The mode is the index into both tables, so its values must stay within 0 to 2 and in the order
  // of the names.
  const auto i = static_cast<size_t>(mode);
  engine::SceneObject* obj = world.CreateObject(kNames[i], parent, false);
  obj->transform().localPosition = kPlaces[i];
  obj->AddComponent<engine::Camera>()->orthographic = mode == eLiveCamMode::Top;
  auto* cam = obj->AddComponent<KVTLiveCamera>();
  cam->m_eMode = mode;
  cam->m_trmBallPos = ball;
  // The steering point is a sibling of the camera, not its child, so moving the camera does not
  // drag the point along. Both start at the same place.
  cam->m_trmCamPos = world.CreateObject(std::string(kNames[i]) + "_CamPos", parent);
  cam->m_trmCamPos->transform().localPosition = kPlaces[i];
  engine::SceneObject* works = world.CreateObject("Cameraworks", obj);
  engine::SceneObject* actor = world.CreateObject("Actor", works);
  actor->AddComponent<engine::Camera>();
  auto* tween = works->AddComponent<KVTTweenCamera>();
  tween->actor = actor;
  tween->nextPathMethod = KVTTweenCamera::NextPathMethod::StartSelected;
  for (const char* path : {"Init", "Intro", "Home_GoalKick", "Away_GoalKick", "Around"})
    tween->actorPaths.emplace_back(engine::ui::MotionPath::Create(works, path, {{-30, 15, -30}, {30, 15, -30}}));
  cam->m_tweenCam = tween;
  return cam;
}

KVTLiveState* MakeLiveRoot(engine::World& world, engine::SceneObject* parent) {
  engine::SceneObject* root = world.CreateObject("LiveRoot", parent);
  auto* state = root->AddComponent<KVTLiveState>();
  state->m_Ball = KVTLiveBall::Build(world, world.CreateObject("Ball", root));
  engine::SceneObject* cameras = world.CreateObject("Cameras", root);
  // The loop index becomes the camera's mode, so m_Camera[i] holds the camera of mode i.
  // KVTLiveState::GetCurCamera relies on this when it indexes the array by mode.
  for (size_t i = 0; i < 3; ++i)
    state->m_Camera[i] = BuildFollowCamera(world, cameras, static_cast<eLiveCamMode>(i), state->m_Ball->sceneObject());
  state->m_templatePlayer = world.CreateObject("PlayerTemplate", root)->AddComponent<KVTLivePlayer>();
  state->m_trmPlayerAttachRoot = world.CreateObject("Players", root);
  state->m_makePlayer = &MakePlayer;
  return state;
}

}  // namespace

void BuildLiveRoot(engine::World& world) {
  world.Build([&] { MakeLiveRoot(world, nullptr); });
}

void BuildLive(engine::World& world) {
  world.Build([&] {
    engine::SceneObject* obj = world.CreateObject(KVTLiveManager::kTypeName);
    auto* live = obj->AddComponent<KVTLiveManager>();
    // The index ties three things together: the row of kSounds, the eKVTLiveAudioSource value and
    // the slot in m_audioSrc. A new source needs its row at the same position, since a row left
    // out at the end would have null names.
    for (int i = 0; i < KVTLiveManager::kAudioSources; ++i) {
      engine::SceneObject* s = world.CreateObject(kSounds[i].object, obj);
      s->AddComponent<KVTLiveSound>();
      auto* src = s->AddComponent<engine::AudioSource>();
      src->clip = world.audio().Clip(kSounds[i].clip);
      src->loop = kSounds[i].loop;
      live->m_audioSrc[static_cast<size_t>(i)] = src;
    }
    live->m_audioListener = world.CreateObject("AudioListener3D", obj)->AddComponent<KVTLiveListener>();
    live->m_audioListener->SetEnabled(false);
    live->m_audioListener2D = world.CreateObject("AudioListener2D", obj)->AddComponent<KVTLiveListener>();
    live->m_LiveRoot = MakeLiveRoot(world, obj);
    // Gives the manager the builder of a root that stands alone, as a plain function pointer.
    KVTLiveManager::m_buildSeparateLiveRoot = &BuildLiveRoot;
  });
}

}  // namespace kvt::live
