#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/json/JsonFields.h"

namespace tilvane::json {
namespace {

struct Tutorial {
  std::string step1Text;
  float step1Delay = 0;
  std::vector<int> unlockedTasks;
};
TILVANE_JSON_FIELDS(Tutorial, step1Text, step1Delay, unlockedTasks)

// Two records of one name in two namespaces, each with its own body: the reader finds each record's own.
namespace runtime {
struct Wall {
  int id = 0;
};
TILVANE_JSON_RECORD(Wall) { f("id", r.id); }
}  // namespace runtime
namespace editor {
struct Wall {
  int ID = 0;
};
TILVANE_JSON_RECORD(Wall) { f("ID", r.ID); }
}  // namespace editor

struct Layout {
  runtime::Wall wall;
  editor::Wall editorWall;
};
TILVANE_JSON_FIELDS(Layout, wall, editorWall)

// The reader's error names the file, the field and the problem.
struct ReadError : std::runtime_error {
  ReadError(const std::string& source, const std::string& field, const std::string& problem)
      : std::runtime_error(source + ": " + field + ": " + problem) {}
};
using Reader = FieldReader<ReadError>;

TEST(JsonRecordTest, AFieldListReadsAndWritesEveryNamedMemberInItsOrder) {
  Reader reader("tutorial.json");
  Tutorial tutorial;
  reader.ReadRoot(reader.Parse(R"({"unlockedTasks": [3, 5], "step1Text": "Tap", "step1Delay": 0.5})"), tutorial);
  EXPECT_EQ(tutorial.step1Text, "Tap");
  EXPECT_FLOAT_EQ(tutorial.step1Delay, 0.5f);
  EXPECT_EQ(tutorial.unlockedTasks, (std::vector<int>{3, 5}));
  EXPECT_EQ(FieldWriter<>().WriteRoot(tutorial).dump(),
            R"({"step1Text":"Tap","step1Delay":0.5,"unlockedTasks":[3,5]})");
}

TEST(JsonRecordTest, RecordsOfOneNameInTwoNamespacesKeepTheirOwnFields) {
  Reader reader("layout.json");
  Layout layout;
  reader.ReadRoot(reader.Parse(R"({"wall": {"id": 4, "ID": 9}, "editorWall": {"id": 7, "ID": 2}})"), layout);
  EXPECT_EQ(layout.wall.id, 4);
  EXPECT_EQ(layout.editorWall.ID, 2);
  EXPECT_EQ(FieldWriter<>().WriteRoot(layout).dump(), R"({"wall":{"id":4},"editorWall":{"ID":2}})");
}

}  // namespace
}  // namespace tilvane::json
