// The audio manager of the game scene, with its music sources (one child per music id that
// has a track) and its interface sounds, their clips from the audio manifest.
#include <iterator>

#include "shell/KVTAudioManager.h"
#include "shell/KVTShellScene.h"

namespace kvt::shell {
namespace {

using Kavetor::eKVTAudioClip;
using Kavetor::eKVTBGM;

struct Track {
  eKVTBGM id;
  const char* clip;
  bool loop;
};

// RANDOM is never played and NONE is silence: neither has a track.
constexpr Track kTracks[] = {
    {eKVTBGM::LOGIN, "BGM_Login", true},      {eKVTBGM::MATCHPREV, "BGM_MatchPrev", true},
    {eKVTBGM::REWARD, "BGM_Reward", true},    {eKVTBGM::Victory, "BGM_Victory", false},
    {eKVTBGM::Defeat, "BGM_Defeat", false},   {eKVTBGM::START, "BGM_Start", false},
    {eKVTBGM::BGM1, "BGM_01", false},         {eKVTBGM::BGM2, "BGM_02", false},
    {eKVTBGM::BGM3, "BGM_03", false},         {eKVTBGM::BGM4, "BGM_04", false},
    {eKVTBGM::BGM5, "BGM_05", false},         {eKVTBGM::BGM6, "BGM_06", false},
    {eKVTBGM::BGM7, "BGM_07", false},         {eKVTBGM::BGM8, "BGM_08", true},
    {eKVTBGM::END, "BGM_End", true},
};

// Clip names by sound, in the order of eKVTAudioClip (None has none).
constexpr const char* kSounds[Kavetor::kAudioClipCount] = {
    nullptr,       "SE_GetStart", "SE_GetEnd", "SE_Success", "SE_Fail",  "SE_Progress", "SE_Grade1",
    "SE_Grade2",   "SE_Grade3",   "SE_Grade4", "SE_Grade5",  "SE_Base",  "SE_Open",     "SE_Pang",
    "SE_Appear",   "SE_Inter",    "SE_Outer",  "SE_Button1", "SE_Button2",
};

}  // namespace

Kavetor::KVTAudioManager* BuildAudioManager(engine::World& world) {
  engine::SceneObject* obj = world.CreateObject(Kavetor::KVTAudioManager::kTypeName);
  auto* audio = obj->AddComponent<Kavetor::KVTAudioManager>();
  for (const Track& t : kTracks) {
    auto* source = world.CreateObject(t.clip, obj)->AddComponent<engine::AudioSource>();
    source->clip = world.audio().Clip(t.clip);
    source->loop = t.loop;
    source->volume = 0;
    audio->m_audioBGM[static_cast<size_t>(t.id)] = source;
  }
  for (size_t i = 0; i < std::size(kSounds); ++i)
    if (kSounds[i]) audio->m_audioClip[i] = world.audio().Clip(kSounds[i]);
  return audio;
}

}  // namespace kvt::shell
