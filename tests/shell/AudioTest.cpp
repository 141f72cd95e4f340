// Music and sound in the game scene's shell: the track follows the screen, changes cross-fade
// at 0.5 volume per second, RANDOM takes the nine rotation tracks in turn, a finished fixed
// track is heard again, the mute keeps the volume it held, and interface sounds are scaled by
// the effect volume.
#include <gtest/gtest.h>

#include "data/KVTFile.h"
#include "engine/text/Text.h"
#include "shell/KVTPlaySound.h"
#include "ShellFixture.h"

namespace kvt::test {
namespace {

using Kavetor::eKVTAudioClip;
using Kavetor::eKVTBGM;
using Kavetor::KVTAudioManager;
using Kavetor::KVTPlaySound;
using P = eKVTPanel;

// Checks the audio manager from outside: a test gives a screen its music, enters it, runs frames
// in fixed steps and then reads volumes, play counts and flags of the sources. Music reaches the
// manager by two ways, the m_BGM of the entered screen and direct calls of OnShuffleBGM, and both
// end in m_curBGM, with the track being faded out in m_prevBGM. Fades and time limits advance only
// with the frames run, so each test must run enough of them before it reads a result. Interface
// sounds are read from the list that the test world's audio keeps.
class Audio : public ShellFixture {
 protected:
  Audio() { tw.RunFrame(); }  // the login screen is shown (its music: NONE)

  KVTAudioManager* audio() { return KVTAudioManager::inst(); }
  engine::AudioSource* track(eKVTBGM id) { return audio()->m_audioBGM[static_cast<size_t>(id)].Get(); }
  engine::AudioSource* playing() { return audio()->m_curBGM.Get(); }
  // Shows `panel` with the music `id`.
  void EnterWithMusic(P panel, eKVTBGM id) {
    // Set before Enter, so that the screen already carries its music when it is shown.
    screen(panel)->m_BGM = id;
    Enter(panel);
  }
};

TEST_F(Audio, TheTrackFollowsTheScreenAndFadesInOverTwoSeconds) {
  EXPECT_EQ(playing(), nullptr);
  EnterWithMusic(P::Home, eKVTBGM::LOGIN);
  engine::AudioSource* login = track(eKVTBGM::LOGIN);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(playing(), login);
  EXPECT_TRUE(login->isPlaying());
  tw.RunSeconds(1.0f, 0.125f);
  EXPECT_NEAR(login->volume, 0.5f, 0.07f);
  EXPECT_TRUE(audio()->m_bChangeBGM);
  tw.RunSeconds(1.0f, 0.125f);
  EXPECT_FLOAT_EQ(login->volume, 1.0f);
  EXPECT_FALSE(audio()->m_bChangeBGM);
}

TEST_F(Audio, ACrossFadeTakesTwoSecondsAndStopsTheOldTrack) {
  EnterWithMusic(P::Home, eKVTBGM::LOGIN);
  // Longer than the 2 s fade-in, so the cross-fade starts from exactly 1.0 and the sums below
  // hold.
  tw.RunSeconds(2.5f, 0.125f);
  engine::AudioSource* login = track(eKVTBGM::LOGIN);
  engine::AudioSource* reward = track(eKVTBGM::REWARD);
  EnterWithMusic(P::Shop, eKVTBGM::REWARD);
  EXPECT_EQ(playing(), reward);
  EXPECT_EQ(audio()->m_prevBGM.Get(), login);
  // Steps of 0.125 s: each moves both volumes by 0.0625, so 16 steps make the full fade.
  for (int step = 1; step <= 16; ++step) {
    tw.RunFrame(0.125f);
    SCOPED_TRACE(step);
    EXPECT_NEAR(reward->volume, 0.0625f * step, 1e-4);
    EXPECT_NEAR(login->volume, 1.0f - 0.0625f * step, 1e-4);
  }
  // Only the end of the fade stops the old source: after step 16 its volume is 1 - 16 * 0.0625 =
  // 0.
  EXPECT_FALSE(login->isPlaying());
  EXPECT_TRUE(reward->isPlaying());
  EXPECT_FALSE(audio()->m_bChangeBGM);
}

// Each call moves on by one track although the fade of the call before has run for a single frame,
// so a running fade does not hold up the rotation. The tenth call, i = 9, wraps to START.
TEST_F(Audio, TenRandomsPlayStartAndTheEightTracksThenStartAgain) {
  const eKVTBGM expected[] = {eKVTBGM::START, eKVTBGM::BGM1, eKVTBGM::BGM2, eKVTBGM::BGM3, eKVTBGM::BGM4,
                              eKVTBGM::BGM5,  eKVTBGM::BGM6, eKVTBGM::BGM7, eKVTBGM::BGM8, eKVTBGM::START};
  for (size_t i = 0; i < std::size(expected); ++i) {
    audio()->OnShuffleBGM(eKVTBGM::RANDOM);
    tw.RunFrame();
    SCOPED_TRACE(i);
    ASSERT_NE(track(expected[i]), nullptr);
    EXPECT_EQ(playing(), track(expected[i]));
  }
}

TEST_F(Audio, ScreensThatBothUseRandomKeepThePlayingTrack) {
  EnterWithMusic(P::Home, eKVTBGM::RANDOM);  // the wanted id starts as RANDOM: nothing changes
  EXPECT_EQ(playing(), nullptr);
  // Entering the screen started nothing, so the rotation is started by hand to have a track that
  // the next two screens could disturb.
  audio()->OnShuffleBGM(eKVTBGM::RANDOM);
  tw.RunSeconds(3.0f, 0.125f);
  engine::AudioSource* first = playing();
  EnterWithMusic(P::Shop, eKVTBGM::RANDOM);
  EnterWithMusic(P::Mail, eKVTBGM::RANDOM);
  EXPECT_EQ(playing(), first);
  // The same source alone would not prove it: a restart would keep the pointer but raise the play
  // count to 2.
  EXPECT_EQ(first->playCount(), 1);
}

TEST_F(Audio, NoneFadesOutAndTheFixedTrackStartsAgainFromTheStart) {
  EnterWithMusic(P::Home, eKVTBGM::LOGIN);
  // Plays well past the 0.2 s checked at the end, so a track that resumed where it stopped would
  // be told from one that starts over.
  tw.RunSeconds(5.0f, 0.125f);
  engine::AudioSource* login = track(eKVTBGM::LOGIN);
  EnterWithMusic(P::Shop, eKVTBGM::NONE);
  // The current track is given up at once, while its source still sounds and fades for another 2
  // s.
  EXPECT_EQ(playing(), nullptr);
  tw.RunSeconds(2.5f, 0.125f);
  EXPECT_FALSE(login->isPlaying());
  EXPECT_FLOAT_EQ(login->volume, 0.0f);
  EnterWithMusic(P::Home, eKVTBGM::LOGIN);
  EXPECT_EQ(playing(), login);
  EXPECT_EQ(login->playCount(), 2);
  EXPECT_LT(login->time(), 0.2f);
}

// A fixed track that ends is the very source the per-frame rule selects again: it is heard
// again from the start instead of being faded out and stopped every frame.
TEST_F(Audio, AFinishedFixedTrackPlaysAgain) {
  EnterWithMusic(P::Home, eKVTBGM::Victory);
  engine::AudioSource* victory = track(eKVTBGM::Victory);
  ASSERT_FALSE(victory->loop);
  const float length = victory->clip->length;
  // The half second past the end gives the per-frame rule time to see the finished track and start
  // it again.
  tw.RunSeconds(length + 0.5f, 0.125f);
  EXPECT_EQ(playing(), victory);
  EXPECT_TRUE(victory->isPlaying());
  EXPECT_EQ(victory->playCount(), 2);
  // The second play is now about 2.5 s old. The clip must be longer than that, or a third play
  // would begin and the count of 2 below would fail.
  tw.RunSeconds(2.0f, 0.125f);
  EXPECT_TRUE(victory->isPlaying());
  EXPECT_FLOAT_EQ(victory->volume, 1.0f);
  EXPECT_EQ(victory->playCount(), 2);
  // The restarted source must not also be the one fading out, or the two roles would pull its
  // volume both ways.
  EXPECT_EQ(audio()->m_prevBGM.Get(), nullptr);
}

// The rotation is at its beginning here, so the first call gives START and the end of that clip
// alone, without another call, brings BGM1.
TEST_F(Audio, ARotationTrackThatEndsMovesOnToTheNext) {
  EnterWithMusic(P::Home, eKVTBGM::RANDOM);
  audio()->OnShuffleBGM(eKVTBGM::RANDOM);  // START, not looping
  engine::AudioSource* start = track(eKVTBGM::START);
  ASSERT_EQ(playing(), start);
  ASSERT_FALSE(start->loop);
  tw.RunSeconds(start->clip->length + 0.5f, 0.25f);
  EXPECT_EQ(playing(), track(eKVTBGM::BGM1));
}

TEST_F(Audio, ALoopingRotationTrackMovesOnAfter240Seconds) {
  EnterWithMusic(P::Home, eKVTBGM::RANDOM);
  // The count is the position in the rotation: 0 is START and 1 to 8 are BGM1 to BGM8.
  audio()->iSuffleCount = 8;  // BGM8 is next: it loops
  audio()->OnShuffleBGM(eKVTBGM::RANDOM);
  engine::AudioSource* last = track(eKVTBGM::BGM8);
  ASSERT_EQ(playing(), last);
  ASSERT_TRUE(last->loop);
  // The 240 s count from the end of the fade, so the change is due at 2 + 240 = 242 s. At 241 s
  // the track still plays, and at 243 s the rotation has wrapped to START.
  tw.RunSeconds(2.0f + 239.0f, 0.25f);  // the fade, then 239 s of play
  EXPECT_EQ(playing(), last);
  tw.RunSeconds(2.0f, 0.25f);
  EXPECT_EQ(playing(), track(eKVTBGM::START));
}

// With a volume of 0 the fade-in has nothing to climb to and is not taken as finished, even after
// 5 s. While the flag stands, m_fBGMTimeOut does not advance.
TEST_F(Audio, AtMusicVolumeZeroTheFadeStaysMarkedAsRunning) {
  audio()->SetVolumeBGM(0);
  EnterWithMusic(P::Home, eKVTBGM::LOGIN);
  tw.RunSeconds(5.0f, 0.125f);
  EXPECT_FLOAT_EQ(playing()->volume, 0.0f);
  EXPECT_TRUE(audio()->m_bChangeBGM);
  EXPECT_FLOAT_EQ(audio()->m_fBGMTimeOut, 0.0f);
}

TEST_F(Audio, AVolumeSetDuringAFadeInAppliesAtOnce) {
  EnterWithMusic(P::Home, eKVTBGM::LOGIN);
  // Two steps of 0.125 s bring the fade to 0.125, so the 0.3 read next can only come from the call
  // itself.
  tw.RunSeconds(0.25f, 0.125f);
  audio()->SetVolumeBGM(0.3f);
  EXPECT_FLOAT_EQ(playing()->volume, 0.3f);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeBGM, 0.3f);
  // Another second of fading would add 0.5 if the new volume were not the ceiling.
  tw.RunSeconds(1.0f, 0.125f);
  EXPECT_FLOAT_EQ(playing()->volume, 0.3f);
  EXPECT_TRUE(audio()->m_bChangeBGM);
}

// Two mutes and one restore give the music back its volume; an option file written while
// muted keeps the volume, not 0.
TEST_F(Audio, AMuteKeepsTheVolumeItHoldsAndTheOptionFileKeepsItToo) {
  // At 0.5 per second the fade to 0.8 takes 1.6 s, so the 2 s below complete it.
  audio()->SetVolumeBGM(0.8f);
  EnterWithMusic(P::Home, eKVTBGM::LOGIN);
  tw.RunSeconds(2.0f, 0.125f);
  audio()->SetBGMEnable(false);
  // The second mute finds a volume of 0 and must not store that as the volume to give back.
  audio()->SetBGMEnable(false);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeBGM, 0.0f);
  EXPECT_FLOAT_EQ(playing()->volume, 0.0f);
  dm()->WriteOptionFile();
  const std::optional<std::u16string> line = KVTFile::Read(u"Option.inl");
  ASSERT_TRUE(line);
  // The second field of the line holds the music volume in percent: 0.8 is written as 80, though
  // the volume in force is 0.
  EXPECT_EQ(engine::text::Split(*line, u',').at(1), u"80");
  audio()->SetBGMEnable(true);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeBGM, 0.8f);
  EXPECT_FLOAT_EQ(playing()->volume, 0.8f);
  audio()->SetBGMEnable(true);  // a restore without a mute changes nothing
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeBGM, 0.8f);
}

TEST_F(Audio, InterfaceSoundsAreScaledByTheEffectVolume) {
  audio()->SetVolumeEffect(0.5f);
  EXPECT_EQ(audio()->PlayAudioClip(eKVTAudioClip::None, 1, 1), nullptr);
  engine::AudioSource* source = audio()->PlayAudioClip(eKVTAudioClip::Button2, 1, 1);
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  const auto& played = tw->audio().InterfaceSounds();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played.back().clip, "SE_Button2");
  EXPECT_FLOAT_EQ(played.back().volume, 0.5f);
  // A clip slot without a clip gives null like None does, and nothing is added to the list of
  // played sounds.
  audio()->m_audioClip[static_cast<size_t>(eKVTAudioClip::Pang)].reset();
  EXPECT_EQ(audio()->PlayAudioClip(eKVTAudioClip::Pang, 1, 1), nullptr);
  EXPECT_EQ(played.size(), 1u);
}

TEST_F(Audio, PlaySoundPlaysOnItsTriggerOnly) {
  using T = KVTPlaySound::Trigger;
  // A press and its release arrive as the same event, told apart by the bool in arg, and so do
  // entering and leaving. Hence OnRelease plays on OnPress with false.
  struct Case {
    T trigger;
    const char* event;
    engine::CallArg arg;
    bool plays;
  };
  const Case cases[] = {
      {T::OnClick, "OnClick", {}, true},         {T::OnClick, "OnPress", true, false},
      {T::OnPress, "OnPress", true, true},       {T::OnRelease, "OnPress", false, true},
      {T::OnRelease, "OnPress", true, false},    {T::OnMouseOver, "OnHover", true, true},
      {T::OnMouseOut, "OnHover", false, true},   {T::OnMouseOut, "OnHover", true, false},
  };
  // Refers to the live list, so its size grows as sounds play.
  const auto& played = tw->audio().InterfaceSounds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    engine::SceneObject* o = tw->CreateObject("Button");
    auto* sound = o->AddComponent<KVTPlaySound>();
    sound->trigger = c.trigger;
    sound->audioClip = eKVTAudioClip::Button1;
    const size_t before = played.size();
    o->Send(c.event, c.arg, false);
    EXPECT_EQ(played.size(), before + (c.plays ? 1 : 0));
    // A disabled component stays silent even for its own event, so the count must not move again.
    sound->SetEnabled(false);
    o->Send(c.event, c.arg, false);
    EXPECT_EQ(played.size(), before + (c.plays ? 1 : 0));
    tw->DestroyAtOnce(o);
  }
  // Created hidden, so that adding the component is not itself a show. Two shows with a hide
  // between them then give exactly two sounds.
  engine::SceneObject* shown = tw->CreateObject("Popup", nullptr, false);
  auto* onShow = shown->AddComponent<KVTPlaySound>();
  onShow->trigger = T::OnShow;
  const size_t before = played.size();
  shown->SetActive(true);
  shown->SetActive(false);
  shown->SetActive(true);
  EXPECT_EQ(played.size(), before + 2);
  // No clip was chosen for this component, so the sound heard is its default.
  EXPECT_EQ(played.back().clip, "SE_Base");
}

}  // namespace
}  // namespace kvt::test
