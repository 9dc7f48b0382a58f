/*
 * Checks how a model is turned into record JSON and back, and how DatabaseModel loads, saves and
 * mirrors it. Construction reads the stored text, falling back to the defaults; a save stores the
 * text locally and, for a syncing object, queues a server write unless told to ignore the server.
 * A server read replaces the whole model and stores it locally without writing back. The fixture's
 * objects share one local store and one recording server, so a second object made in a test sees
 * what the first one stored.
 */
#include "storage/DatabaseModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "RecordingServerStorage.h"
#include "StorageTest.h"
#include "platform/json/Json.h"
#include "storage/AdNetwork.h"
#include "storage/DatabaseModelImpl.h"
#include "storage/SecurePlayerPrefs.h"
#include "storage/SerializableDictionary.h"
#include "storage/UnreadableDataError.h"

namespace tilvane::storage {

// Enum fields are stored as their numbers, Second as 1. The jump to 7 makes the round trip cover a
// value that differs from its position in the list.
enum class ProbeKind { First = 0, Second = 1, Third = 7 };

struct ProbeEntry {
  std::string name = "entry";
  int weight = 1;

  // Self is deduced as const or non-const, so one listing can serve both writing and reading. The
  // names given here are the JSON names, and their order is the order in the text.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("name", self.name);
    field("weight", self.weight);
  }
};

// A model with every kind of field a data object stores.
struct ProbeModel {
  // The scalar defaults here differ from zero, false and empty, so a test can tell a field that
  // kept its default from one that was blanked.
  int level = 1;
  std::int64_t stamp = -1;
  float ratio = 0.1f;
  bool enabled = true;
  std::string title = "0";
  ProbeKind kind = ProbeKind::Second;
  std::vector<int> ids;
  std::vector<ProbeEntry> entries;
  ProbeEntry main;
  SerializableDictionary<AdNetwork, int> capacities;
  std::map<int, int> runOnly;  // not stored

  // A field is stored only if it is listed here; runOnly is left out and therefore starts empty
  // after each load.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("level", self.level);
    field("stamp", self.stamp);
    field("ratio", self.ratio);
    field("enabled", self.enabled);
    field("title", self.title);
    field("kind", self.kind);
    field("ids", self.ids);
    field("entries", self.entries);
    field("main", self.main);
    field("capacities", self.capacities);
  }
};

// Compiles every member of the template for this model, so an error in one that no test calls
// still stops the build.
template class DatabaseModel<ProbeModel>;

class ProbeData final : public DatabaseModel<ProbeModel> {
 public:
  using DatabaseModel::DatabaseModel;
  // Changes made through this reference stay in memory until something saves the model.
  ProbeModel& Model() { return DataModel; }
  // Set also saves the whole model, so earlier changes made through Model() are stored with the
  // level.
  void SetLevel(int value) { Set(DataModel.level, value); }
};

namespace {

class DatabaseModelTest : public StorageTest {
 protected:
  DatabaseModelTest() { prefs.Initialize(Security()); }

  // Reads whatever the shared store already has under "Probe". The guest flag does not stop mirror
  // writes; it is passed on in them as syncInGuestMode.
  ProbeData Make(bool sync = true, bool guest = false) { return ProbeData("Probe", prefs, &server, sync, guest); }

  std::string Stored() { return prefs.GetString("Probe", {}); }

  SecurePlayerPrefs prefs;
  RecordingServerStorage server;
};

TEST_F(DatabaseModelTest, FirstRunStoresTheDefaultModelAsRecordJson) {
  ProbeData data = Make();
  // The ratio appears as 0.1, not as the longer digits that the float gives when widened to
  // double.
  EXPECT_EQ(Stored(),
            R"({"level":1,"stamp":-1,"ratio":0.1,"enabled":true,"title":"0","kind":1,"ids":[],"entries":[],)"
            R"("main":{"name":"entry","weight":1},"capacities":{"pairs":[]}})");
  // Storing the defaults on a first run is local only; nothing is mirrored until a later save.
  EXPECT_TRUE(server.writes.empty());
  EXPECT_TRUE(server.reads.empty());
}

// A store thrown away with its game does not write the defaults of records nothing has saved; a record
// that changes is still stored, and one that is there but unreadable is still replaced.
TEST_F(DatabaseModelTest, AbsentDefaultsCanBeLeftUnstoredUntilTheRecordChanges) {
  // The switch is static and so shared by every store in the process. The destructor puts it back
  // even if the test leaves early, which keeps later tests from running with it off.
  struct Restore {
    ~Restore() { SecurePlayerPrefs::SetAbsentDefaultsStored(true); }
  } restore;
  SecurePlayerPrefs::SetAbsentDefaultsStored(false);
  {
    ProbeData data = Make();
    EXPECT_EQ(data.GetDataModel().level, 1);
    EXPECT_FALSE(prefs.HasKey("Probe")) << "the default was written";
    data.SetLevel(7);
    EXPECT_NE(Stored().find(R"("level":7)"), std::string::npos) << Stored();
  }
  EXPECT_EQ(Make().GetDataModel().level, 7) << "a saved record reads back as before";

  // The switch is still off here, yet this entry exists, so it counts as unreadable and not as
  // absent, and the defaults are written over it.
  prefs.SetString("Probe", "not a record");
  EXPECT_EQ(Make().GetDataModel().level, 1);
  EXPECT_NE(Stored().find(R"("level":1)"), std::string::npos) << "an unreadable record is replaced: " << Stored();
}

TEST_F(DatabaseModelTest, ModelSurvivesARestart) {
  {
    ProbeData data = Make();
    data.Model().ids = {3, 1, 2};
    data.Model().entries = {{"a", 5}, {"b", -2}};
    data.Model().kind = ProbeKind::Third;
    data.Model().capacities.FromDictionary(std::map<AdNetwork, int>{{AdNetwork::AdMob, 4}, {AdNetwork::Edge, 1}});
    data.Model().runOnly[1] = 9;
    data.Model().ratio = 2.75f;
    // The only save in this block. It comes last because the fields set above are just in memory
    // until it stores them all.
    data.SetLevel(42);
  }
  Restart();
  // A new store object has to read the entry back from the device, so nothing can come from the
  // first one's memory.
  SecurePlayerPrefs restarted;
  restarted.Initialize(Security());
  ProbeData data("Probe", restarted, &server, true, false);
  const ProbeModel& m = data.GetDataModel();
  EXPECT_EQ(m.level, 42);
  EXPECT_EQ(m.ids, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(m.entries.size(), 2u);
  EXPECT_EQ(m.entries[1].name, "b");
  EXPECT_EQ(m.entries[1].weight, -2);
  EXPECT_EQ(m.kind, ProbeKind::Third);
  EXPECT_EQ(m.ratio, 2.75f);
  EXPECT_EQ(m.capacities.ToDictionary(), (std::map<AdNetwork, int>{{AdNetwork::AdMob, 4}, {AdNetwork::Edge, 1}}));
  EXPECT_TRUE(m.runOnly.empty()) << "a plain map lives for the run only";
}

// Saved text from the device or the server is outside input: what cannot be read keeps its default.
TEST(RecordJsonTest, TextThatCannotBeReadKeepsTheDefaults) {
  struct Case {
    const char* what;
    const char* text;
    std::function<void(const ProbeModel&)> check;
  };
  // Each field falls back on its own: an unreadable value leaves the default in that field while
  // its neighbours are still read. No conversion is tried, so the string "7" does not become level
  // 7.
  const std::vector<Case> cases = {
      {"fields missing", R"({"level":7})",
       [](const ProbeModel& m) {
         EXPECT_EQ(m.level, 7);
         EXPECT_EQ(m.title, "0");
         EXPECT_EQ(m.main.name, "entry");
       }},
      {"unknown names", R"({"levell":7,"other":{"x":1}})", [](const ProbeModel& m) { EXPECT_EQ(m.level, 1); }},
      {"wrong types", R"({"level":"7","stamp":true,"ratio":"x","enabled":1,"title":5,"ids":{},"main":[],"kind":"a"})",
       [](const ProbeModel& m) {
         EXPECT_EQ(m.level, 1);
         EXPECT_EQ(m.stamp, -1);
         EXPECT_EQ(m.ratio, 0.1f);
         EXPECT_TRUE(m.enabled);
         EXPECT_EQ(m.title, "0");
         EXPECT_TRUE(m.ids.empty());
         EXPECT_EQ(m.main.weight, 1);
         EXPECT_EQ(m.kind, ProbeKind::Second);
       }},
      {"nulls", R"({"level":null,"title":null,"entries":null})",
       [](const ProbeModel& m) {
         EXPECT_EQ(m.level, 1);
         EXPECT_EQ(m.title, "0");
       }},
      {"numbers out of range", R"({"level":2147483648,"stamp":1e300,"ratio":1e300})",
       [](const ProbeModel& m) {
         // 2147483648 is one more than the largest 32-bit int, and 1e300 is beyond both a 64-bit
         // integer and a float. The fields keep their defaults instead of wrapping round or
         // turning into infinity.
         EXPECT_EQ(m.level, 1);
         EXPECT_EQ(m.stamp, -1);
         EXPECT_EQ(m.ratio, 0.1f);
       }},
      {"whole numbers with a fraction part", R"({"level":3.0,"stamp":-5.0})",
       [](const ProbeModel& m) {
         // 3.0 loses nothing as an integer and is accepted; 3.5 in the next case would, so it is
         // refused and not cut to 3.
         EXPECT_EQ(m.level, 3);
         EXPECT_EQ(m.stamp, -5);
       }},
      {"a fraction for an integer", R"({"level":3.5})", [](const ProbeModel& m) { EXPECT_EQ(m.level, 1); }},
      {"list elements that cannot be read are skipped", R"({"ids":[1,"2",3.5,4,null],"entries":[{"weight":3},5,[]]})",
       [](const ProbeModel& m) {
         // The string, the fraction and the null drop out, and the elements left close up in
         // order. Among the entries, 5 and [] are not objects and vanish, while {"weight":3} stays
         // and takes the default name.
         EXPECT_EQ(m.ids, (std::vector<int>{1, 4}));
         ASSERT_EQ(m.entries.size(), 1u);
         EXPECT_EQ(m.entries[0].name, "entry");
         EXPECT_EQ(m.entries[0].weight, 3);
       }},
      {"nested record partly given", R"({"main":{"weight":9}})",
       [](const ProbeModel& m) {
         EXPECT_EQ(m.main.name, "entry");
         EXPECT_EQ(m.main.weight, 9);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto model = FromJsonText<ProbeModel>(c.text);
    ASSERT_TRUE(model);
    c.check(*model);
  }
  // Here no model comes back at all, unlike a bad field inside a readable object. "[1,2]" and "42"
  // are valid JSON, but the top level has to be an object.
  for (const char* text : {"", "not json", "[1,2]", "\"text\"", "{\"level\":", "42"}) {
    EXPECT_FALSE(FromJsonText<ProbeModel>(text)) << text;
  }
  // A parser that recursed for each of the 100000 levels could run out of stack. The whole text
  // must be refused, not just the ids field.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(FromJsonText<ProbeModel>("{\"ids\":" + deep + "}"));
}

TEST_F(DatabaseModelTest, UnreadableStoredTextIsReplacedByTheDefaultModel) {
  for (const char* text : {"not json", "[1,2,3]", ""}) {
    prefs.SetString("Probe", text);
    ProbeData data = Make();
    EXPECT_EQ(data.GetDataModel().level, 1) << text;
    // Making the object also rewrites the entry, so the bad text is gone from the store and not
    // merely ignored.
    EXPECT_EQ(Stored(), data.ModelText()) << text;
  }
  // An entry that fails its check is treated the same way.
  prefs.SetString("Probe", R"({"level":9})");
  // Writes to the device store directly, past the enciphered one, so the record itself stays
  // intact and only its check value no longer matches. Level 9 is then discarded for the default
  // 1.
  device::PlayerPrefs::SetString("Probe_encryption_check", "edited");
  EXPECT_EQ(Make().GetDataModel().level, 1);
}

TEST_F(DatabaseModelTest, FieldAddedAfterDataWasStoredReadsItsDefault) {
  // A shorter record stands for one saved before the other fields existed; the values it does have
  // must survive.
  prefs.SetString("Probe", R"({"level":12,"ids":[5]})");
  ProbeData data = Make();
  EXPECT_EQ(data.GetDataModel().level, 12);
  EXPECT_EQ(data.GetDataModel().main.name, "entry");
  EXPECT_EQ(data.GetDataModel().capacities.pairs.size(), 0u);
}

TEST_F(DatabaseModelTest, SettersSaveLocallyThenQueueAMirrorWrite) {
  struct Case {
    bool sync;
    bool guest;
    bool ignoreServer;
    std::size_t writes;
  };
  // The columns are sync, guest, ignoreServer and the writes expected. Guest mode alone does not
  // hold a write back, while ignoreServer does so even for a syncing object.
  const std::vector<Case> cases = {
      {true, true, false, 1}, {true, false, false, 1}, {true, true, true, 0}, {false, false, false, 0}};
  for (const auto& c : cases) {
    server.writes.clear();
    ProbeData data = Make(c.sync, c.guest);
    data.Model().level = 5;
    data.SaveJsonObject(c.ignoreServer);
    EXPECT_EQ(FromJsonText<ProbeModel>(Stored())->level, 5);
    ASSERT_EQ(server.writes.size(), c.writes);
    if (c.writes == 0) continue;
    const auto& write = server.writes[0];
    EXPECT_EQ(write.item.Collection, "Client");
    EXPECT_EQ(write.item.Key, "Probe");
    // The mirror gets exactly the text that was stored locally, not a separate rendering.
    EXPECT_EQ(write.item.JsonValue, Stored());
    EXPECT_EQ(write.item.ReadPermission, PermissionType::Private);
    EXPECT_FALSE(write.bypassAuthentication);
    EXPECT_TRUE(write.repeatIfUnsuccessful);
    EXPECT_FALSE(write.writeNow);
    EXPECT_FALSE(write.waitForFinalResult);
    EXPECT_EQ(write.syncInGuestMode, c.guest);
  }
}

TEST_F(DatabaseModelTest, ObjectThatDoesNotSyncNeverReachesTheServer) {
  ProbeData data = Make(false);
  bool completed = false;
  // Both tasks finish successfully, but neither callback runs, so a caller that waits for the
  // callback and not the task would never go on.
  auto save = data.SaveDataToServer([&] { completed = true; });
  auto read = data.ReadDataFromServer([&] { completed = true; });
  EXPECT_TRUE(save.IsCompletedSuccessfully());
  EXPECT_TRUE(read.IsCompletedSuccessfully());
  EXPECT_FALSE(completed);
  EXPECT_TRUE(server.writes.empty());
  EXPECT_TRUE(server.reads.empty());
}

TEST_F(DatabaseModelTest, ServerCopyWinsWholeAndIsStoredLocallyOnly) {
  struct Case {
    const char* what;
    std::optional<std::string> serverText;
    int expectedLevel;
    std::vector<int> expectedIds;
  };
  // A missing or empty server object resets the model to its defaults, taking level 77 back to 1.
  // The last case reads the server text field by field: "x" leaves level at 1, and ids keeps the 8
  // but drops "y".
  const std::vector<Case> cases = {
      {"server copy", std::string(R"({"level":30,"ids":[8]})"), 30, {8}},
      {"no server object", std::nullopt, 1, {}},
      {"empty server object", std::string(), 1, {}},
      {"server copy with wrong types", std::string(R"({"level":"x","ids":[8,"y"]})"), 1, {8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.documents.clear();
    server.writes.clear();
    if (c.serverText) server.documents["Probe"] = *c.serverText;
    ProbeData data = Make();
    data.Model().level = 77;
    data.Model().title = "local";
    // Passing true keeps this save off the server, so the check for no writes further down
    // concerns the read alone.
    data.SaveJsonObject(true);

    bool completed = false;
    auto read = data.ReadDataFromServer([&] { completed = true; });
    ASSERT_TRUE(read.IsCompletedSuccessfully());
    EXPECT_TRUE(completed);
    EXPECT_EQ(data.GetDataModel().level, c.expectedLevel);
    EXPECT_EQ(data.GetDataModel().ids, c.expectedIds);
    EXPECT_EQ(data.GetDataModel().title, "0") << "no field-by-field merge";
    EXPECT_EQ(Stored(), data.ModelText());
    EXPECT_TRUE(server.writes.empty());
    ASSERT_EQ(server.reads.size(), 1u);
    EXPECT_EQ(server.reads[0].collection, "Client");
    EXPECT_EQ(server.reads[0].userID, "");
    EXPECT_FALSE(server.reads[0].adminUserId);
    EXPECT_FALSE(server.reads[0].returnNull);
    server.reads.clear();
  }
}

TEST_F(DatabaseModelTest, UnparsableServerCopyFaultsTheReadAndKeepsTheModel) {
  // Text that is present but not JSON faults the read, whereas an empty server object counts as no
  // data and gives the defaults.
  server.documents["Probe"] = "{ broken";
  ProbeData data = Make();
  data.SetLevel(8);
  bool completed = false;
  auto read = data.ReadDataFromServer([&] { completed = true; });
  ASSERT_TRUE(read.IsFaulted());
  // Asking the faulted task for its result throws the stored error, which is how a caller learns
  // the cause.
  EXPECT_THROW(read.Result(), UnreadableDataError);
  EXPECT_FALSE(completed);
  EXPECT_EQ(data.GetDataModel().level, 8);
}

TEST_F(DatabaseModelTest, MirrorWriteTakesTheTextAtTheTimeOfTheCall) {
  // Each save queues its own write with its own text. If a write referred to the live model
  // instead, both would show level 3 by the time they are looked at.
  ProbeData data = Make();
  data.SetLevel(2);
  data.SetLevel(3);
  ASSERT_EQ(server.writes.size(), 2u);
  EXPECT_EQ(FromJsonText<ProbeModel>(server.writes[0].item.JsonValue)->level, 2);
  EXPECT_EQ(FromJsonText<ProbeModel>(server.writes[1].item.JsonValue)->level, 3);
}

TEST(SerializableDictionaryTest, PairsAndMapsConvertBothWays) {
  SerializableDictionary<std::string, int> dictionary;
  // The pairs are applied in order, so "a" is first 1 and then overwritten with 3, leaving two
  // keys from three pairs.
  dictionary.pairs = {{"a", 1}, {"b", 2}, {"a", 3}};
  EXPECT_EQ(dictionary.ToDictionary(), (std::map<std::string, int>{{"a", 3}, {"b", 2}})) << "the later pair wins";

  // This replaces the three earlier pairs instead of adding to them. A std::map is walked in key
  // order, which puts "x" before "y" in the pairs and in the text.
  dictionary.FromDictionary(std::map<std::string, int>{{"x", 9}, {"y", 8}});
  ASSERT_EQ(dictionary.pairs.size(), 2u);
  EXPECT_EQ(dictionary.pairs[0].key, "x");
  EXPECT_EQ(dictionary.pairs[1].value, 8);
  EXPECT_EQ(ToJsonText(dictionary), R"({"pairs":[{"key":"x","value":9},{"key":"y","value":8}]})");
}

}  // namespace
}  // namespace tilvane::storage
