/*
 * Checks how the sound catalogue is loaded, parsed and shared between containers. The first test
 * walks the shipped catalogue entry by entry and asks that each one names a known clip and a valid
 * output kind. The second feeds faulty text to the parser and expects the bad entries to be empty
 * while good ones survive. The last swaps the asset on disk between two bindings and compares the
 * addresses of the resolved catalogues. The log sink, the clip catalogue and the assets root are
 * shared by the process, so the tests reset or restore them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/audio/AudioItems.h"
#include "app/audio/AudioItemsInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipCatalogue.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace tilvane::app {
namespace {

// Every entry of the shipped catalogue, with the record it belongs to.
template <class Visit>
void ForEachEntry(const AudioItems& items, Visit&& visit) {
  // Returns a visitor that prefixes names with the record. The inner lambda copies record because
  // that parameter is gone once the outer call returns; capturing it by reference would leave it
  // dangling.
  auto each = [&](const char* record) {
    return [&, record](const char* name, const auto& entry) {
      // A collision record wraps its sound together with limits, so the sound inside is visited.
      // It counts as one entry like the others.
      if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, MiniGameItemCollisionAudio>) {
        visit(std::string(record) + "." + name, entry.audioItem);
      } else {
        visit(std::string(record) + "." + name, entry);
      }
    };
  };
  Music::Fields(items.Music, each("Music"));
  UiSfx::Fields(items.uiSfx, each("uiSfx"));
  CoreSfx::Fields(items.CoreSFX, each("CoreSFX"));
  MetaSfx::Fields(items.MetaSFX, each("MetaSFX"));
  MiniGameSfx::Fields(items.MiniGameSFX, each("MiniGameSFX"));
}

TEST(AudioItemsTest, TheShippedCatalogueNamesAKnownClipForEverySound) {
  // Drops a clip catalogue that an earlier test may have installed, since the clips are looked up
  // while the items load.
  audio::AudioClipCatalogue::Reset();
  const AudioItems items = AudioItems::Load();
  int count = 0;
  ForEachEntry(items, [&](const std::string& where, const AudioEntry& entry) {
    ++count;
    // A failed ASSERT leaves just this lambda call, so the walk goes on to the next entry. It also
    // keeps the lines below from reading an empty entry.
    ASSERT_TRUE(entry.has_value()) << where;
    ASSERT_NE(entry->Clip, nullptr) << where;
    EXPECT_FALSE(entry->Clip->IsMissing()) << where << " plays " << entry->Clip->Name();
    // The valid output kinds run from 0 to 5.
    EXPECT_GE(static_cast<int>(entry->AudioOutputType), 0) << where;
    EXPECT_LE(static_cast<int>(entry->AudioOutputType), 5) << where;
  });
  // One number for each record, 146 in all. It guards against a field left out of a Fields list,
  // and has to be changed when a sound is added or removed.
  EXPECT_EQ(count, 5 + 42 + 48 + 42 + 9);
  EXPECT_TRUE(items.Music.MetaMusic->IsRepeat);
  EXPECT_EQ(items.CoreSFX.match->AudioOutputType, AudioOutputType::CoreSFX);
  EXPECT_FLOAT_EQ(items.MiniGameSFX.coinCollision.minImpact, 1.0f);
}

TEST(AudioItemsTest, BadEntriesAreLeftEmptyAndTheRestIsKept) {
  // Silences the log for the faulty text. The old sink is put back before the first assertion,
  // because a failed ASSERT returns at once and would leave the log silent for later tests.
  const auto previous = core::Log::SetSink([](core::LogLevel, std::string_view) {});
  // Each entry has a different fault: a volume out of range, a volume that is text, no clip, a
  // repeat flag that is text, and a number in place of an object. Only the first can be corrected,
  // so 3 becomes 1; the others end up empty. In iceCollision the maximum of 0.1 is raised to the
  // minimum of 0.3.
  const AudioItems items = AudioItems::Parse(R"({
    "uiSfx": {"click": {"Clip": "click", "Volume": 3, "AudioOutputType": 2},
              "coin": {"Clip": "coin", "Volume": "loud"},
              "chest": {"Volume": 1},
              "star": {"Clip": "star", "IsRepeat": "yes"},
              "cash": 12},
    "CoreSFX": [],
    "MiniGameSFX": {"iceCollision": {"audioItem": {"Clip": "iceCollision"}, "minInterval": 0.3, "maxInterval": 0.1}}
  })");
  core::Log::SetSink(previous);
  ASSERT_TRUE(items.uiSfx.click.has_value());
  EXPECT_FLOAT_EQ(items.uiSfx.click->Volume, 1.0f);  // held to 0..1
  EXPECT_FALSE(items.uiSfx.coin.has_value());
  EXPECT_FALSE(items.uiSfx.chest.has_value());
  EXPECT_FALSE(items.uiSfx.star.has_value());
  EXPECT_FALSE(items.uiSfx.cash.has_value());
  // A whole record of the wrong type, here a list, leaves its entries empty and does not stop the
  // records after it.
  EXPECT_FALSE(items.CoreSFX.match.has_value());
  ASSERT_TRUE(items.MiniGameSFX.iceCollision.audioItem.has_value());
  EXPECT_FLOAT_EQ(items.MiniGameSFX.iceCollision.maxInterval, 0.3f);  // never below the minimum

  // Text that is empty, malformed or not an object at the top gives an empty catalogue and does
  // not throw.
  for (const char* text : {"", "not json", "[1, 2]", "null"}) {
    const auto quiet = core::Log::SetSink([](core::LogLevel, std::string_view) {});
    const AudioItems empty = AudioItems::Parse(text);
    core::Log::SetSink(quiet);
    EXPECT_FALSE(empty.Music.MetaMusic.has_value()) << text;
  }
}

// Scopes bound from the same asset share one catalogue; a scope started after the asset changed reads the new
// one, and a scope started before keeps its own.
TEST(AudioItemsTest, ScopesShareTheCatalogueOfOneTextAndKeepTheirOwnWhenItChanges) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "config/app");
  auto write = [&](float volume) {
    // The stream is a temporary, so the file is closed and fully written when this statement ends,
    // before anything reads it. Opening it again replaces the old text.
    std::ofstream(dir.Path() / AudioItems::AssetPath)
        << R"({"uiSfx": {"click": {"Clip": "click", "Volume": )" << volume << "}}}";
  };
  const std::filesystem::path previous = engine::Resources::AssetsRoot();
  engine::Resources::SetAssetsRoot(dir.Path());
  // Puts the assets root back even when an ASSERT returns early. Being declared after dir, it runs
  // before the temporary folder goes away.
  struct Restore {
    std::filesystem::path root;
    ~Restore() { engine::Resources::SetAssetsRoot(root); }
  } restore{previous};
  // The return type is spelled out because a plain lambda would return a copy, and the address
  // comparisons below would then mean nothing.
  auto bound = [](di::DiContainer& container) -> const AudioItems& {
    container.Bind<AudioItems>().FromProvider<AudioItems>(AudioItemsInstaller::FromAsset());
    return container.Resolve<AudioItems>();
  };

  write(0.5f);
  di::DiContainer first, second;
  const AudioItems& a = bound(first);
  // Two containers and unchanged text: the same object, not merely equal contents.
  EXPECT_EQ(&bound(second), &a);
  write(0.25f);
  di::DiContainer third;
  const AudioItems& c = bound(third);
  EXPECT_NE(&c, &a);
  // Guards the two reads below. The first catalogue is read again after the third was loaded,
  // which shows that its 0.5 was not overwritten by 0.25.
  ASSERT_TRUE(a.uiSfx.click && c.uiSfx.click);
  EXPECT_FLOAT_EQ(a.uiSfx.click->Volume, 0.5f);
  EXPECT_FLOAT_EQ(c.uiSfx.click->Volume, 0.25f);
}

}  // namespace
}  // namespace tilvane::app
