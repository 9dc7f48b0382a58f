/*
 * Exercises the SDL output without needing a sound card: one test names a driver that does not
 * exist, the other has SDL's disk driver write the mix to a file and reads the samples back. The
 * driver is picked through environment variables, so they are set before EnableSdl. Sources are
 * played through game objects and harness frames, but mixing goes on outside those frames, so its
 * progress is polled with a deadline.
 */
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "support/HarnessTest.h"
#include "support/TempDir.h"

namespace tilvane::audio {
namespace {

// A mono 16-bit tone, as the sound files of the game are.
void WriteTone(const std::filesystem::path& file, float seconds, int rate = 22050) {
  const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
  // WAV fields are little-endian and these helpers write the bytes in the host's order, so the
  // file is well formed on a little-endian machine.
  auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, plus 2 bytes
  // per frame. Two seconds at 22050 Hz make 44100 frames, so 36 + 88200 = 88236.
  u32(out, 36 + frames * 2);
  out.write("WAVEfmt ", 8);
  // A 16-byte format block follows: PCM, one channel, the rate, bytes per second, 2 bytes per
  // frame and 16 bits per sample.
  u32(out, 16);
  u16(out, 1);
  u16(out, 1);
  u32(out, static_cast<std::uint32_t>(rate));
  u32(out, static_cast<std::uint32_t>(rate) * 2);
  u16(out, 2);
  u16(out, 16);
  out.write("data", 4);
  u32(out, frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The cast goes through the signed type first, because converting a negative double straight
    // to an unsigned integer is undefined. An amplitude of 12000 out of 32768 is about 0.37 of
    // full scale.
    u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(12000 * std::sin(2 * 3.14159265 * 440 * t))));
  }
}

// Sets environment variables for one test and puts them back.
class ScopedEnv {
 public:
  void Set(const char* name, const std::string& value) {
    const char* old = getenv(name);
    // The old value is copied before setenv, which may invalidate the pointer from getenv. An
    // empty optional records that the variable was not set, which differs from being set to
    // nothing.
    _saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // Undone newest first, so that a name set twice ends with the value it had before the first
    // Set.
    for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

bool WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // One last look, in case the condition came true during the final sleep.
  return condition();
}

class SdlOutputTest : public testing::HarnessTest {
 protected:
  void SetUp() override {
    AudioOutput::Reset();
    _previousRoot = engine::Resources::AssetsRoot();
    engine::Resources::SetAssetsRoot(_assets.Path());
  }
  void TearDown() override {
    // TearDown runs before the members are destroyed, so the output is reset while the temporary
    // folder and the changed environment are still in place. It also runs after a skip or a failed
    // ASSERT.
    AudioOutput::Reset();
    engine::Resources::SetAssetsRoot(_previousRoot);
  }

  testing::TempDir _assets{"tilvane-audio"};
  std::filesystem::path _previousRoot;
  ScopedEnv _env;
};

TEST_F(SdlOutputTest, WithoutADeviceTheOutputStaysHeadlessAndSourcesStillWork) {
  _env.Set("SDL_AUDIODRIVER", "no_such_driver");
  core::LogCapture log;
  EXPECT_FALSE(AudioOutput::EnableSdl());
  EXPECT_FALSE(AudioOutput::IsSdlEnabled());
  EXPECT_TRUE(log.Contains("no sound device"));
  EXPECT_EQ(log.Entries().size(), 1u) << "a missing device is reported in one line";

  auto& s = engine::GameObject::Create("speaker").AddComponent<AudioSource>();
  // No such file is written in this test. The End event comes from the 0.2 seconds given here,
  // which the 0.3 seconds of frames pass.
  s.clip = std::make_shared<AudioClip>("beep", 0.2f, "audio/beep.wav");
  s.Play();
  harness.RunFor(0.3);
  EXPECT_EQ(AudioOutput::Recorder().Count(AudioEventType::End, "beep"), 1u);
}

TEST_F(SdlOutputTest, ClipsWithSoundFilesAreMixedOnTheDevice) {
  const auto raw = _assets.Path() / "out.raw";
  _env.Set("SDL_AUDIODRIVER", "disk");
  _env.Set("SDL_DISKAUDIOFILE", raw.string());
  WriteTone(_assets.Path() / "audio" / "beep.wav", 2.0f);
  if (!AudioOutput::EnableSdl()) GTEST_SKIP() << "this SDL has no disk audio driver";
  EXPECT_TRUE(AudioOutput::EnableSdl()) << "a second call keeps the open device";

  auto& s = engine::GameObject::Create("speaker").AddComponent<AudioSource>();
  s.clip = std::make_shared<AudioClip>("beep", 2.0f, "audio/beep.wav");
  // Looping keeps the voice alive however long the waits below take, so only Stop can end it.
  s.loop = true;
  s.Play();
  harness.RunFrames(1);
  ASSERT_TRUE(WaitFor([] { return AudioOutput::ActiveVoices() == 1; }));
  // Progress is measured from a starting count, since frames may have been mixed before the voice
  // began.
  const std::uint64_t before = AudioOutput::MixedFrames();
  ASSERT_TRUE(WaitFor([&] { return AudioOutput::MixedFrames() > before + 4096; }));

  // A clip whose file is missing is timed as usual but silent.
  core::LogCapture log;
  auto& ghost = engine::GameObject::Create("ghost").AddComponent<AudioSource>();
  ghost.clip = std::make_shared<AudioClip>("ghost", 0.1f, "audio/ghost.wav");
  ghost.Play();
  EXPECT_TRUE(log.Contains("ghost.wav"));

  s.Stop();
  // Only the looping source was stopped, so reaching zero also shows that the clip without a file
  // holds no voice.
  ASSERT_TRUE(WaitFor([] { return AudioOutput::ActiveVoices() == 0; }));
  // The output is disabled before the file is measured and read, so it does not grow in between.
  AudioOutput::DisableSdl();
  EXPECT_FALSE(AudioOutput::IsSdlEnabled());

  // The tone reached the device: the written samples are not all silence.
  std::ifstream in(raw, std::ios::binary);
  std::vector<float> samples(std::filesystem::file_size(raw) / sizeof(float));
  in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
  float peak = 0.0f;
  for (float v : samples) peak = std::max(peak, std::fabs(v));
  // The tone peaks near 0.37, comfortably over 0.2, and a mix within range never passes 1.
  EXPECT_GT(peak, 0.2f);
  EXPECT_LE(peak, 1.0f);
}

}  // namespace
}  // namespace tilvane::audio
