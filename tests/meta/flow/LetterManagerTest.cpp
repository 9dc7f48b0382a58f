// The inbox over a scripted remote source: which letters are on offer, in which order, and what claims and
// bad remote documents do.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/config/LettersConfig.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/flow/IRemoteLetterSource.h"
#include "meta/flow/LetterManager.h"
#include "platform/di/Context.h"
#include "storage/CoreGameData.h"
#include "storage/GameData.h"
#include "storage/TasksData.h"

namespace tilvane::meta {
namespace {

// Test windows are written as offsets from this moment, which is also the server time the source
// reports, so the machine's own clock does not decide a result.
constexpr std::int64_t T = 1'800'000'000;

// Answers at once with what the test set; counts the reads.
class ScriptedLetterSource final : public IRemoteLetterSource {
 public:
  // onRead runs before ReadDocument returns. A test can therefore check the inbox straight after
  // CheckForInboxUpdates, with no frame or wait in between.
  void ReadDocument(const std::string& collection, const std::string& key, std::function<void(std::string)> onRead) override {
    ++reads;
    readFrom = collection + "/" + key;
    onRead(document);
  }
  // Calls exactly one of the two callbacks, also before returning; timeFails chooses which.
  void GetServerTime(std::function<void(std::int64_t)> onTime, std::function<void()> onFail) override {
    if (timeFails) onFail();
    else onTime(serverTime);
  }
  std::string document;
  std::int64_t serverTime = T;
  bool timeFails = false;
  int reads = 0;
  std::string readFrom;
};

// Writes one letter as the remote JSON spells it. The defaults make a letter that passes: the
// fixture's build, 150, lies within 100 to 200, and image index 0 is the first of the indexed
// images. A test then changes only the value it is about.
std::string RemoteLetter(int id, std::int64_t start, std::int64_t expire, int minVersion = 100, int maxVersion = 200,
                         int imageIndex = 0) {
  return R"({"id": )" + std::to_string(id) + R"(, "startTime": )" + std::to_string(start) + R"(, "expireTime": )" +
         std::to_string(expire) + R"(, "minVersionCode": )" + std::to_string(minVersion) + R"(, "maxVersionCode": )" +
         std::to_string(maxVersion) + R"(, "imageIndex": )" + std::to_string(imageIndex) +
         R"(, "title": "Remote )" + std::to_string(id) + R"(", "reward": {"ResourceType": -1, "Count": 0}})";
}

// Keeps the order of the given letters, so the position in the vector is the index the log names,
// as in "letters[1]". With no letters it gives a readable document whose list is empty, which is
// not the same as a bad document.
std::string Document(const std::vector<std::string>& letters) {
  std::string text = R"({"letters": [)";
  for (std::size_t i = 0; i < letters.size(); ++i) text += (i ? ", " : "") + letters[i];
  return text + "]}";
}

class LetterManagerTest : public level::testing::PlayerDataTest {
 protected:
  // Sets up one local letter that is held back, since it needs task 4 and the last done task is 3,
  // at level 5. Nothing is bound yet, so a test can still reshape the config before it calls
  // Start.
  LetterManagerTest() {
    config.collection = "letters";
    config.key = "remote_letters";
    config.defaultImage = "Letters/Default";
    config.indexedImages = {"Letters/Event", "Letters/Gift"};
    app::LocalLetterConfig local;
    local.id = 20;
    local.minTaskNumber = 4;
    local.title.defaultValue = "Local";
    config.localLetters.push_back(local);
    build.versionCode = 150;
    // At time T letter 5 is open, from T - 10 to T + 10, and letter 6 ended one second earlier.
    source.document = Document({RemoteLetter(5, T - 10, T + 10), RemoteLetter(6, T - 100, T - 1)});
    prefs->CoreGameData->SetCurrentLevel(5);
    prefs->TasksData->SetLastDoneTaskNumber(3);
  }

  // Binds the fixture's objects, starts the context and returns the manager. Call it once per
  // test, after changing config or build; the source's document and flags can go on changing
  // afterwards, as they are read again at each check.
  LetterManager& Start() {
    di::DiContainer& container = context.Container();
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    container.Bind<app::LettersConfig>().FromInstance(config);
    container.Bind<app::BuildConfigs>().FromInstance(build);
    container.Bind<IRemoteLetterSource>().FromInstance(source);
    container.BindInterfacesAndSelfTo<LetterManager>().AsSingle();
    context.Start();
    LetterManager& letters = container.Resolve<LetterManager>();
    // Added after the context has started, so updates raised during the start are not counted.
    // That is why a single claim leaves the count at exactly 1.
    letters.LetterCountUpdated.Add([this] { ++countUpdates; });
    return letters;
  }

  app::LettersConfig config;
  app::BuildConfigs build;
  ScriptedLetterSource source;
  // Declared after the config, build and source bound into it, so it is destroyed before them.
  di::Context context;
  int countUpdates = 0;
};

TEST_F(LetterManagerTest, OffersTheRemoteLetterInsideItsWindowAndVersionsAndClaimsItOnce) {
  LetterManager& letters = Start();
  EXPECT_EQ(source.readFrom, "letters/remote_letters");
  // Letter 6 has expired and the local letter needs task 4 while the last done is 3.
  EXPECT_EQ(letters.GetLettersCount(), 1);
  ASSERT_TRUE(letters.GetLetter().has_value());
  EXPECT_EQ(letters.GetLetter()->id, 5);
  EXPECT_EQ(letters.GetLetter()->image, "Letters/Event");

  EXPECT_TRUE(letters.Claim(5));
  EXPECT_EQ(letters.GetLettersCount(), 0);
  EXPECT_EQ(countUpdates, 1);
  // The claim is written to the player's data and not just held by the manager. The refused second
  // claim below must add neither another id nor another count update.
  EXPECT_EQ(prefs->GameData->LetterClaimedIds(), std::vector<int>{5});
  EXPECT_FALSE(letters.Claim(5)) << "a claimed letter is claimed once";
  EXPECT_EQ(countUpdates, 1);
  EXPECT_EQ(prefs->GameData->LetterClaimedIds(), std::vector<int>{5});

  letters.ClearClaims();
  EXPECT_EQ(letters.GetLetter()->id, 5) << "cleared claims offer the letter again";
}

TEST_F(LetterManagerTest, FiltersRemoteLettersByTheServerTimeStrictlyAndByTheBuildsVersion) {
  // The server time is T and the build is 150. Both ends of the window are exclusive, so a start
  // or an expiry equal to T hides the letter. Both ends of the version range are inclusive: 150 to
  // 150 shows it, while 151 to 200 and 100 to 149 do not.
  const struct {
    const char* name;
    std::int64_t start, expire;
    int minVersion, maxVersion;
    bool shown;
  } cases[] = {
      {"starts now", T, T + 10, 100, 200, false},
      {"started a second ago", T - 1, T + 10, 100, 200, true},
      {"expires now", T - 10, T, 100, 200, false},
      {"build below the range", T - 10, T + 10, 151, 200, false},
      {"build above the range", T - 10, T + 10, 100, 149, false},
      {"build at both ends", T - 10, T + 10, 150, 150, true},
  };
  LetterManager& letters = Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    source.document = Document({RemoteLetter(7, c.start, c.expire, c.minVersion, c.maxVersion)});
    // One manager goes through all the cases, so each check must replace the result of the one
    // before, including going from one letter back to none.
    letters.CheckForInboxUpdates();
    EXPECT_EQ(letters.FilteredRemoteLetters().size(), c.shown ? 1u : 0u);
  }
}

TEST_F(LetterManagerTest, RemoteFirstThenLocalWithinTheirLevelAndTaskBounds) {
  // Opens the local letter to the player: task 3 is past the minimum of 0, and level 5 is within
  // the maximum of 10. Claiming the remote letter then uncovers it.
  config.localLetters.front().minTaskNumber = 0;
  config.localLetters.front().maxLevel = 10;
  LetterManager& letters = Start();
  EXPECT_EQ(letters.GetLettersCount(), 2);
  EXPECT_EQ(letters.GetLetter()->id, 5);
  ASSERT_TRUE(letters.Claim(5));
  EXPECT_EQ(letters.GetLetter()->id, 20);
  EXPECT_EQ(letters.GetLetter()->title, "Local");
  // No inbox check follows the level change, yet the answer must already reflect level 11 against
  // the bound of 10.
  prefs->CoreGameData->SetCurrentLevel(11);
  EXPECT_FALSE(letters.HasLetter()) << "past the local letter's last level";
}

TEST_F(LetterManagerTest, AnImageIndexOutsideTheImagesGivesNoPicture) {
  LetterManager& letters = Start();
  // There are two indexed images, so 0 and 1 are valid and 2 is the first index past the end. The
  // letter is still offered; it only loses its picture, and the default image is not filled in
  // here.
  for (int index : {-1, 2, 99}) {
    SCOPED_TRACE(index);
    source.document = Document({RemoteLetter(5, T - 10, T + 10, 100, 200, index)});
    letters.CheckForInboxUpdates();
    ASSERT_TRUE(letters.GetLetter().has_value());
    EXPECT_EQ(letters.GetLetter()->image, "");
  }
}

TEST_F(LetterManagerTest, ABadRemoteDocumentKeepsTheLastLettersAndABadLetterIsSkippedAlone) {
  LetterManager& letters = Start();
  ASSERT_EQ(letters.GetLettersCount(), 1);
  const int updates = countUpdates;
  // Among these are broken syntax, a root that is not an object and a "letters" that is not a
  // list. Each must leave letter 5 on offer from the last good read.
  for (const char* bad : {"not json {", "[1, 2]", R"({"letters": 7})", ""}) {
    SCOPED_TRACE(bad);
    source.document = bad;
    letters.CheckForInboxUpdates();
    EXPECT_EQ(letters.GetLettersCount(), 1);
    ASSERT_TRUE(letters.GetLetter().has_value());
    EXPECT_EQ(letters.GetLetter()->id, 5);
  }
  EXPECT_EQ(countUpdates, updates) << "nothing raised for a document that could not be read";

  // Capturing starts before the check, and the reference is read after it, so it holds the lines
  // the check wrote.
  std::vector<std::string>& lines = CaptureLog();
  // The first letter has text where the id should be a number, and the second would start at T + 5
  // but end at T - 5, so it could never be open. Only letter 10 can remain.
  source.document = Document({R"({"id": "eight", "startTime": 1, "expireTime": 2})", RemoteLetter(9, T + 5, T - 5),
                              RemoteLetter(10, T - 5, T + 5)});
  letters.CheckForInboxUpdates();
  ASSERT_EQ(letters.FilteredRemoteLetters().size(), 1u);
  EXPECT_EQ(letters.FilteredRemoteLetters().front().id, 10);
  bool namedId = false, namedWindow = false;
  for (const std::string& line : lines) {
    // The index and the field must stand in the same line, so each line is tested for both, and |=
    // keeps a match when later lines do not have one.
    namedId |= line.find("letters[0]") != std::string::npos && line.find("id") != std::string::npos;
    namedWindow |= line.find("letters[1]") != std::string::npos && line.find("startTime") != std::string::npos;
  }
  EXPECT_TRUE(namedId) << "the letter of the wrong kind is logged by its field";
  EXPECT_TRUE(namedWindow) << "the letter with an empty window is logged by its field";

  // A failing server time keeps the last filter.
  source.timeFails = true;
  // This document is readable and empty, so with a working server time letter 10 would be dropped.
  // The count staying at 1 shows that the failed time left the filter alone.
  source.document = Document({});
  letters.CheckForInboxUpdates();
  EXPECT_EQ(letters.FilteredRemoteLetters().size(), 1u);
}

}  // namespace
}  // namespace tilvane::meta
