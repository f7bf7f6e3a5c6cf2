/*
 * Follows a clip's name from the request to play it to the sound it stands for. A headless scene
 * records the names asked for, ToneSynth is called directly for the family and samples a name
 * gives, and MixerAudio looks for files in a temporary folder and plays on SDL's dummy driver.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderScene.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/ToneSynth.h"
#include "platform/engine/Audio.h"

namespace pv::test {
namespace {

TEST(Sound, HeadlessPlaysAreRecordedInOrderAndTheSoundSettingSilencesThem) {
  RenderScene scene;
  ASSERT_TRUE(scene.open("sounds", R"({"objects":[
   {"name":"as_wow","sound":{"clip":"wav/s_wow_02","play_on_start":true}},
   {"name":"as_hit","sound":{"clip":"wav/s_hit"}}
  ]})"));
  RecordingAudio* audio = scene.app().app().recorded_audio();
  ASSERT_NE(audio, nullptr);
  scene.engine().play_sound(*scene.engine().screen().find("as_hit"));
  scene.engine().play_clip("wav/s_ok");
  // The clip with play_on_start comes first, having been recorded when the scene opened. Draining
  // also empties the record, which the check after switching sound off relies on.
  EXPECT_EQ(audio->drain(), (std::vector<std::string>{"wav/s_wow_02", "wav/s_hit", "wav/s_ok"}));
  scene.engine().services().settings.sound = false;
  scene.engine().play_clip("wav/s_ok");
  EXPECT_TRUE(audio->drain().empty());
}

TEST(Sound, SynthesisedClipsAreRepeatableAndDifferByNameFamily) {
  struct Case {
    const char* clip;
    ToneSynth::Family family;
  } cases[] = {{"wav/as_heart_plus", ToneSynth::Family::chime}, {"wav/s_exp3", ToneSynth::Family::blast},
               {"wav/bomb", ToneSynth::Family::blast},          {"wav/click", ToneSynth::Family::blip},
               {"wav/as_fire0", ToneSynth::Family::sweep},      {"wav/as_fail", ToneSynth::Family::sink},
               {"wav/s_music_unmyung", ToneSynth::Family::tone}};
  for (const auto& c : cases) EXPECT_EQ(ToneSynth::family_of(c.clip), c.family) << c.clip;
  auto a = ToneSynth::make("wav/as_heart_plus", 44100);
  // Two separate calls must give equal samples, so nothing random from outside the name and rate
  // may enter them.
  EXPECT_EQ(a, ToneSynth::make("wav/as_heart_plus", 44100));
  EXPECT_FALSE(a.empty());
  EXPECT_NE(a, ToneSynth::make("wav/as_gain_heart", 44100)) << "the same family, another name: another sound";
  EXPECT_GT(ToneSynth::make("wav/s_exp3", 44100).size(), ToneSynth::make("wav/click", 44100).size() * 3)
      << "blasts ring on, clicks are short";
}

TEST(Sound, ShippedClipFilesAreFoundInsideTheAssetFolderOnly) {
  TempFolder folder;
  folder.write("wav/s_ok.wav", "RIFF");
  folder.write("wav/theme.ogg", "OggS");
  EXPECT_EQ(MixerAudio::clip_file(folder.path(), "wav/s_ok"), folder.path() + "/wav/s_ok.wav");
  EXPECT_EQ(MixerAudio::clip_file(folder.path(), "wav/theme"), folder.path() + "/wav/theme.ogg");
  EXPECT_EQ(MixerAudio::clip_file(folder.path(), "wav/none"), "");
  // The name climbs out of the root and back to a file that exists, so the empty answer means a
  // refused path, not a missing file.
  EXPECT_EQ(MixerAudio::clip_file(folder.path() + "/wav", "../wav/s_ok"), "") << "no path leaves the asset folder";
}

TEST(Sound, TheMixerPlaysFilesAndSynthesisedClipsOnADummyDevice) {
  TempFolder folder;
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // Copied before setenv, which may invalidate the pointer getenv gave.
  std::string saved = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    MixerAudio audio(folder.path());
    if (!audio.ready()) GTEST_SKIP() << "no dummy audio driver in this SDL";
    folder.write("wav/broken.wav", "not a wave file");
    audio.play("wav/broken", 1);  // logged, then synthesised
    audio.play("wav/as_wow", 0.5f);
    // No file has this name, so both plays are synthesised, this one at a volume above 1.
    audio.play("wav/as_wow", 2.0f);
    audio.stop_all();
  }
  if (previous) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace pv::test
