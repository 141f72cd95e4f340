#include "live/KVTLiveScene.h"

#include <string>

#include "engine/World.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveState.h"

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

KVTLivePlayer* MakePlayer(engine::SceneObject* parent) {
  engine::World& world = *engine::World::Current();
  KVTLivePlayer* model = nullptr;
  world.Build([&] {
    engine::SceneObject* obj = world.CreateObject("Player", parent, false);
    model = obj->AddComponent<KVTLivePlayer>();
  });
  return model;
}

KVTLiveState* MakeLiveRoot(engine::World& world, engine::SceneObject* parent) {
  engine::SceneObject* root = world.CreateObject("LiveRoot", parent);
  auto* state = root->AddComponent<KVTLiveState>();
  engine::SceneObject* cameras = world.CreateObject("Cameras", root);
  const char* names[3] = {"Dynamic1", "Static1", "Top"};
  for (size_t i = 0; i < 3; ++i)
    state->m_Camera[i] = world.CreateObject(names[i], cameras, false)->AddComponent<KVTLiveCamera>();
  state->m_Ball = world.CreateObject("Ball", root)->AddComponent<KVTLiveBall>();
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
    KVTLiveManager::m_buildSeparateLiveRoot = &BuildLiveRoot;
  });
}

}  // namespace kvt::live
