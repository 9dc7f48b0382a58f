/*
 * Checks the decibel conversions and the mixer's group tree. Levels enter through authored JSON or
 * by exposed parameter name, are held to a range, become linear gains, and multiply from a group
 * up through its parents. Mixers come from Load, which gives the default groups, or from Parse
 * with text written in the test. Several tests change one mixer and then look at another, because
 * Load must not let them share state.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibels.h"
#include "platform/core/Log.h"

namespace tilvane::audio {
namespace {

TEST(DecibelsTest, ConvertBothWaysWithMinus80AsSilence) {
  struct Case {
    float decibels;
    float linear;
  };
  // The middle pairs follow 10^(dB/20): -6.0206 gives 0.5 and -20 gives 0.1. The last pair is the
  // floor: the formula alone would put -80 at 0.0001, and the logarithm of 0 is minus infinity, so
  // both directions need a special case there.
  const std::vector<Case> cases = {{0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {20.0f, 10.0f}, {-80.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.decibels);
    EXPECT_NEAR(DecibelToLinear(c.decibels), c.linear, 1e-4f);
    EXPECT_NEAR(LinearToDecibel(c.linear), c.decibels, 1e-3f);
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(DecibelToLinear(-200.0f), 0.0f);
  // NaN fails every comparison, so an ordinary clamp would pass it through. Both conversions must
  // turn it into silence instead.
  EXPECT_EQ(DecibelToLinear(nan), 0.0f);
  EXPECT_EQ(DecibelToLinear(-inf), 0.0f);
  EXPECT_NEAR(DecibelToLinear(90.0f), 10.0f, 1e-4f) << "held at +20 dB";
  // Without limits 1e-9 would be -180 dB and 1e9 would be +180 dB, so these land on the two ends
  // of the range. A negative gain has no logarithm and counts as silence.
  EXPECT_EQ(LinearToDecibel(1e-9f), kSilenceDecibels);
  EXPECT_EQ(LinearToDecibel(-1.0f), kSilenceDecibels);
  EXPECT_EQ(LinearToDecibel(nan), kSilenceDecibels);
  EXPECT_EQ(LinearToDecibel(1e9f), kMaxDecibels);
}

TEST(AudioMixerTest, ExposedParametersSetGroupVolumesAndGainsMultiplyDownTheChain) {
  auto mixer = AudioMixer::Load();
  for (const char* path : {"Master", "Master/Music", "Master/SFX"}) EXPECT_NE(mixer->FindGroup(path), nullptr) << path;
  auto master = mixer->Master();
  auto music = mixer->FindGroup("Master/Music");
  auto sfx = mixer->FindGroup("Master/SFX");
  EXPECT_EQ(music->Parent(), master.get());

  EXPECT_TRUE(mixer->SetFloat("MasterVolume", -6.0206f));
  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -6.0206f));
  // Master and music each give 0.5, and 0.5 * 0.5 = 0.25. The SFX group stays at 0 dB, so it gets
  // 0.5 * 1.
  EXPECT_NEAR(music->EffectiveVolume(), 0.25f, 1e-4f);
  EXPECT_NEAR(sfx->EffectiveVolume(), 0.5f, 1e-4f) << "a sibling feels only the master";
  float db = 0.0f;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", db));
  EXPECT_NEAR(db, -6.0206f, 1e-4f);

  // The settings' music switch: -80 silences the group and everything routed to it.
  EXPECT_TRUE(mixer->SetFloat("MusicVolume", kSilenceDecibels));
  // Exact equality is meant: a leftover gain of 0.0001 would not be silence.
  EXPECT_EQ(music->EffectiveVolume(), 0.0f);
  EXPECT_GT(sfx->EffectiveVolume(), 0.0f);
  // An out-of-range level is accepted and clamped, so a true result does not mean the value was
  // stored as given.
  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -500.0f));
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", db));
  EXPECT_EQ(db, kSilenceDecibels) << "held to the range";

  EXPECT_TRUE(mixer->ClearFloat("MasterVolume"));
  EXPECT_NEAR(sfx->EffectiveVolume(), 1.0f, 1e-4f);

  // The 3 is a marker: neither volume is at that level here, so finding it afterwards shows that a
  // failed read did not write to its output.
  db = 3.0f;
  EXPECT_FALSE(mixer->SetFloat("NoSuchVolume", 0.0f));
  EXPECT_FALSE(mixer->GetFloat("NoSuchVolume", db));
  EXPECT_EQ(db, 3.0f) << "left alone";
  // NaN is refused outright, not clamped as -500 was, and the 0 dB left by the clear stays in
  // place.
  EXPECT_FALSE(mixer->SetFloat("MasterVolume", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_TRUE(mixer->GetFloat("MasterVolume", db));
  EXPECT_EQ(db, 0.0f);
}

TEST(AudioMixerTest, AGroupsGainFollowsItsLevelHoweverTheLevelIsSet) {
  // The linear gain is kept with the level: it must be the very value the level gives, bit for bit.
  auto expectGainOfLevel = [](const AudioMixer& mixer, const char* when) {
    for (const auto& g : mixer.Groups()) {
      EXPECT_EQ(g->Volume(), DecibelToLinear(g->VolumeDecibels())) << g->Path() << " " << when;
    }
  };
  auto authored = AudioMixer::Parse(R"({"groups": [
      {"name": "Master", "volume": -3.5, "parameter": "MasterVolume"},
      {"name": "Music", "parent": "Master", "volume": -12.25, "parameter": "MusicVolume"}]})");
  // Guards the next check: if the authored volumes were ignored, every group would sit at 0 dB
  // with gain 1, and level and gain would still agree.
  EXPECT_NE(authored->Master()->Volume(), 1.0f);
  expectGainOfLevel(*authored, "as authored");
  // -79 lies just above the floor and still has a gain of about 0.0001, while -500 and 100 fall
  // outside the range, so the kept gain has to match the level after clamping.
  for (const float db : {-6.0206f, -79.0f, kSilenceDecibels, -500.0f, 7.5f, 100.0f}) {
    ASSERT_TRUE(authored->SetFloat("MusicVolume", db));
    expectGainOfLevel(*authored, "after a set");
  }
  ASSERT_TRUE(authored->ClearFloat("MusicVolume"));
  expectGainOfLevel(*authored, "after a clear");

  auto first = AudioMixer::Load();
  ASSERT_TRUE(first->SetFloat("MusicVolume", -20.0f));
  auto second = AudioMixer::Load();
  expectGainOfLevel(*second, "in a copy");
  EXPECT_EQ(first->FindGroup("Music")->Volume(), DecibelToLinear(-20.0f));
}

TEST(AudioMixerTest, EveryLoadGivesAMixerOfItsOwn) {
  // The second load copies the first one parsed; a game that turns its music down leaves the next alone.
  auto first = AudioMixer::Load();
  // The change comes before the second load on purpose: copying the mixer in use, not its initial
  // state, would carry the -80 over.
  EXPECT_TRUE(first->SetFloat("MusicVolume", kSilenceDecibels));
  auto second = AudioMixer::Load();
  ASSERT_NE(second, first);
  ASSERT_EQ(second->Groups().size(), first->Groups().size());
  for (std::size_t i = 0; i < first->Groups().size(); ++i) {
    const auto& mine = *second->Groups()[i];
    EXPECT_EQ(mine.Path(), first->Groups()[i]->Path());
    EXPECT_EQ(mine.VolumeParameter(), first->Groups()[i]->VolumeParameter());
    // The first group is the master and has no parent. For the rest, a copied pointer to the first
    // mixer's master would look right by path, yet make this mixer follow the other one's volume.
    if (i > 0) {
      EXPECT_EQ(mine.Parent(), second->Master().get()) << mine.Path() << ": its parent is its own mixer's";
    }
  }
  float db = -1.0f;
  EXPECT_TRUE(second->GetFloat("MusicVolume", db));
  EXPECT_EQ(db, 0.0f);
  EXPECT_NEAR(second->FindGroup("Music")->EffectiveVolume(), 1.0f, 1e-4f);
  EXPECT_EQ(first->FindGroup("Music")->EffectiveVolume(), 0.0f);
}

TEST(AudioMixerTest, GroupsAreFoundByPathOrByTheirTail) {
  auto mixer = AudioMixer::Parse(R"({"groups": [
      {"name": "Master", "parameter": "MasterVolume"},
      {"name": "SFX", "parent": "Master", "parameter": "SFXVolume"},
      {"name": "CoreSFX", "parent": "Master", "parameter": "CoreSFXVolume"},
      {"name": "Hits", "parent": "CoreSFX"}]})");
  auto paths = [](const std::vector<std::shared_ptr<AudioMixerGroup>>& groups) {
    std::vector<std::string> out;
    for (const auto& g : groups) out.push_back(g->Path());
    return out;
  };
  EXPECT_EQ(paths(mixer->FindMatchingGroups("Master/CoreSFX")),
            (std::vector<std::string>{"Master/CoreSFX", "Master/CoreSFX/Hits"}));
  EXPECT_EQ(paths(mixer->FindMatchingGroups("SFX")), (std::vector<std::string>{"Master/SFX"}))
      << "\"CoreSFX\" does not end in the whole name \"SFX\"";
  // A match brings in the groups beneath it: the master itself, SFX, CoreSFX and Hits make four.
  EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 4u);
  EXPECT_EQ(mixer->FindGroup("Hits")->Path(), "Master/CoreSFX/Hits");
  EXPECT_EQ(mixer->FindGroup("Voice"), nullptr);
  // The one group asked for is the first of those listed, however the path is written.
  for (const char* subPath : {"Master", "Master/", "SFX", "CoreSFX//", "Master/CoreSFX", "CoreSFX/Hits", "Hits", "",
                              "/", "Voice", "ter/SFX", "Master/SFX/Hits"}) {
    // Only agreement between the two lookups is checked here, so odd spellings such as a doubled
    // slash, a lone slash or a cut-off name may match or not, as long as both calls treat them
    // alike.
    const auto all = mixer->FindMatchingGroups(subPath);
    EXPECT_EQ(mixer->FindGroup(subPath), all.empty() ? nullptr : all.front()) << '"' << subPath << '"';
  }
}

TEST(AudioMixerTest, BadTextGivesTheDefaultMixerAndBadGroupsAreSkipped) {
  core::LogCapture log;
  for (const char* text : {"{oops", R"({"groups": []})", R"({"groups": {"Master": {}}})"}) {
    auto mixer = AudioMixer::Parse(text);
    EXPECT_EQ(mixer->Groups().size(), 3u) << text;
    EXPECT_NE(mixer->FindGroup("Master/Music"), nullptr);
    EXPECT_NE(mixer->FindGroup("Master/SFX"), nullptr);
  }
  // Each of the three texts logs one error: broken JSON, an empty list, and an object where a list
  // is expected. The count is read before the next Parse, whose own messages would otherwise mix
  // in.
  EXPECT_EQ(log.Count(core::LogLevel::Error), 3u);

  auto mixer = AudioMixer::Parse(R"({"groups": [
      {"name": "Master", "volume": "loud", "parameter": "MasterVolume"},
      {"name": "Music", "parent": "Nowhere", "volume": -300, "parameter": "MusicVolume"},
      {"name": "Music", "parameter": "Other"},
      {"name": "Voice", "parameter": "MusicVolume"},
      {"name": "a/b"}, {"volume": 1}]})");
  std::vector<std::string> paths;
  for (const auto& g : mixer->Groups()) paths.push_back(g->Path());
  // Of six entries three survive. The unknown parent puts Music under Master, the second Music is
  // dropped along with its parameter, and the name with a slash and the nameless entry are
  // skipped.
  EXPECT_EQ(paths, (std::vector<std::string>{"Master", "Master/Music", "Master/Voice"}));
  float db = 1.0f;
  EXPECT_TRUE(mixer->GetFloat("MasterVolume", db));
  // A volume that is not a number falls back to 0 dB, while the -300 of Music is a number and is
  // clamped to silence.
  EXPECT_EQ(db, 0.0f);
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", db));
  EXPECT_EQ(db, kSilenceDecibels);
  EXPECT_EQ(mixer->FindGroup("Voice")->VolumeParameter(), "") << "a parameter exposed twice keeps its first group";
  EXPECT_FALSE(mixer->GetFloat("Other", db));
}

}  // namespace
}  // namespace tilvane::audio
