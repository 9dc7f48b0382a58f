// The authored tutorial records the map's tutorials read, checked when the map's tutorials are made: every
// text names an entry of the tutorials' string table and has its domestic text, no delay is negative and the
// second maps tutorial's map is one of the cohort's maps. A fault is reported with the file and the field.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace tilvane::app {
struct KnightRaceTutorial;
struct LocalizationEntry;
struct TableEntryReference;
}

namespace tilvane::meta {

struct TutorialConfigs;

inline constexpr const char* TutorialConfigsFile = "assets/config/meta/TutorialConfigs.json";

// One line per fault, "<field>: <what is wrong>"; empty when the records hold.
std::vector<std::string> FindTutorialConfigsProblems(const TutorialConfigs& configs,
                                                     const std::function<bool(const app::TableEntryReference&)>& hasText,
                                                     int mapCount);
// Throws std::invalid_argument naming the file and every faulty field.
void CheckTutorialConfigs(const TutorialConfigs& configs,
                          const std::function<bool(const app::TableEntryReference&)>& hasText, int mapCount);
// The texts of an event's own tutorial record, read from `file`, each with the field it is read from.
void CheckTutorialTexts(const char* file,
                        std::initializer_list<std::pair<const char*, const app::LocalizationEntry*>> texts,
                        const std::function<bool(const app::TableEntryReference&)>& hasText);
// The same for a race's own tutorial record (the knight race's, the space race's), read from `file`.
void CheckRaceTutorialConfig(const char* file, const app::KnightRaceTutorial& config,
                             const std::function<bool(const app::TableEntryReference&)>& hasText);

}  // namespace tilvane::meta
