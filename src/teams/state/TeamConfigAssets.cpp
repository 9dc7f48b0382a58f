/*
 * Turns the text of an authored JSON file into a typed record, or throws an error that names the
 * source and field. Load fetches the text and passes it to Parse, which reads the fields and then
 * runs the Check overload for that record type. The overloads hold the rules that the reader's
 * checks on single values cannot express, so they must run on a completely filled record.
 */
#include "teams/state/TeamConfigAssets.h"

#include "app/config/ConfigLoadError.h"
#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamPrefabs.h"

namespace tilvane::teams {
namespace {

using RecordReader = json::FieldReader<app::ConfigLoadError>;

// A default page must be one the panel has: neither `None` (which asks for the default itself) nor `Inbox`.
void CheckDefaultTab(RecordReader& reader, const char* field, TeamTab tab) {
  // The fallback tabs go through this same test, so a fallback cannot be None or Inbox either.
  if (tab == TeamTab::None || tab == TeamTab::Inbox)
    reader.FailAt(field, std::string(tab == TeamTab::None ? "None" : "Inbox") + " is not a page of the panel");
}

// Covers rules between fields and limits stricter than those in the record. With a step of 50, a
// minimum level of 36 passes because it is not above the step, and 100 passes as a multiple, but
// 120 fails because it leaves a remainder of 20.
void Check(RecordReader& reader, const TeamConfig& config) {
  CheckDefaultTab(reader, "defaultPreJoinTeamTab", config.defaultPreJoinTeamTab);
  CheckDefaultTab(reader, "defaultPreJoinTeamTabFallBack", config.defaultPreJoinTeamTabFallBack);
  CheckDefaultTab(reader, "defaultPostJoinTeamTab", config.defaultPostJoinTeamTab);
  CheckDefaultTab(reader, "defaultPostJoinTeamTabFallBack", config.defaultPostJoinTeamTabFallBack);
  // The reader has already refused a step of 0 or less; the create page's minimum-level buttons move on it.
  if (config.minLevelTeamEntry > config.increaseLevelStep && config.minLevelTeamEntry % config.increaseLevelStep != 0)
    reader.FailAt("minLevelTeamEntry", "not a multiple of increaseLevelStep (" +
                                           std::to_string(config.increaseLevelStep) + ")");
  // The record's NonNegative check accepts 0 and an absent field keeps 0, so both cases are
  // stopped here.
  if (config.maxLifeDonationCount < 1) reader.FailAt("maxLifeDonationCount", "a life request needs at least 1");
  if (config.messageCount < 1) reader.FailAt("messageCount", "a page of chat history needs at least 1 message");
  // Absent fields keep the start values, which are not a usable build: the time-out must be written.
  if (!(config.teamNetworkTimeOut > 0)) reader.FailAt("teamNetworkTimeOut", "value is not above 0");
}

void Check(RecordReader& reader, const TeamPrefabs& prefabs) {
  // A visitor with the call shape the record expects, so a path added to the TeamPrefabs record is
  // tested without a change here.
  struct EmptyPath {
    RecordReader& reader;
    void operator()(const char* name, const std::string& path, json::Check = json::Check::None) {
      if (path.empty()) reader.FailAt(name, "no template path");
    }
  } check{reader};
  VisitFields(check, prefabs);
}

// Comparing each id with its index also rules out duplicates and gaps: ids 0, 1, 3 fail at index
// 2, where 2 is expected.
void Check(RecordReader& reader, const TeamAvatarsConfig& config) {
  for (std::size_t i = 0; i < config.teamAvatars.size(); ++i)
    if (config.teamAvatars[i].id != static_cast<int>(i))
      reader.FailAt("teamAvatars[" + std::to_string(i) + "].id",
                    "ids run 0, 1, 2, ... in list order; expected " + std::to_string(i));
  // Tested before the lookup so that an absent field is reported as missing and not as the unknown
  // id -1.
  if (config.defaultAvatarId == -1) reader.FailAt("defaultAvatarId", "missing");
  // An empty badge list fails here, since it contains no id at all.
  if (!config.Contains(config.defaultAvatarId))
    reader.FailAt("defaultAvatarId", std::to_string(config.defaultAvatarId) + " is not an id of teamAvatars");
}

}  // namespace

// The source name is used only to label errors, so text from anywhere can be parsed.
template <class T>
T TeamConfigAssets::Parse(std::string_view text, std::string_view sourceName) {
  RecordReader reader{std::string(sourceName)};
  const json::Json root = reader.Parse(text);
  if (!root.is_object()) reader.Fail("not a JSON object");
  // Starts from the type's own defaults, which remain wherever the file leaves a field out.
  T record{};
  reader.ReadRoot(root, record);
  // The overload is chosen by T, so a new record type needs a Check of its own.
  Check(reader, record);
  return record;
}

template <class T>
T TeamConfigAssets::Load(std::string_view resourcePath) {
  const auto text = engine::Resources::LoadText(resourcePath);
  // The field name is empty because the error concerns the whole file.
  if (!text) throw app::ConfigLoadError(std::string(resourcePath), "", "the file is missing");
  return Parse<T>(*text, resourcePath);
}

// The template bodies are in this source file, so other files can link only against the types
// instantiated here. A new record type needs both a Load and a Parse line.
template TeamConfig TeamConfigAssets::Load<TeamConfig>(std::string_view);
template TeamConfig TeamConfigAssets::Parse<TeamConfig>(std::string_view, std::string_view);
template TeamPrefabs TeamConfigAssets::Load<TeamPrefabs>(std::string_view);
template TeamPrefabs TeamConfigAssets::Parse<TeamPrefabs>(std::string_view, std::string_view);
template TeamAvatarsConfig TeamConfigAssets::Load<TeamAvatarsConfig>(std::string_view);
template TeamAvatarsConfig TeamConfigAssets::Parse<TeamAvatarsConfig>(std::string_view, std::string_view);

}  // namespace tilvane::teams
