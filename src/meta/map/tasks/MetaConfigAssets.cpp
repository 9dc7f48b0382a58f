#include "meta/map/tasks/MetaConfigAssets.h"

#include "app/config/ConfigLoadError.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskContainer.h"
#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"

namespace tilvane::meta {

template <class T>
T MetaConfigAssets::Parse(std::string_view text, std::string_view sourceName) {
  json::FieldReader<app::ConfigLoadError> reader{std::string(sourceName)};
  const json::Json root = reader.Parse(text);
  if (!root.is_object()) reader.Fail("not a JSON object");
  T record{};
  reader.ReadRoot(root, record);
  if constexpr (std::is_same_v<T, TaskContainer>) ValidateTaskContainer(record, std::string(sourceName));
  return record;
}

template <class T>
T MetaConfigAssets::Load(std::string_view resourcePath) {
  const auto text = engine::Resources::LoadText(resourcePath);
  if (!text) throw app::ConfigLoadError(std::string(resourcePath), "", "the file is missing");
  return Parse<T>(*text, resourcePath);
}

#define TILVANE_INSTANTIATE_META_RECORD(T)             \
  template T MetaConfigAssets::Load<T>(std::string_view); \
  template T MetaConfigAssets::Parse<T>(std::string_view, std::string_view);
TILVANE_INSTANTIATE_META_RECORD(TaskContainer)
TILVANE_INSTANTIATE_META_RECORD(TaskConfigs)
TILVANE_INSTANTIATE_META_RECORD(MetaGameConfigs)
TILVANE_INSTANTIATE_META_RECORD(TutorialConfigs)
TILVANE_INSTANTIATE_META_RECORD(SupportQuestionsContainer)
#undef TILVANE_INSTANTIATE_META_RECORD

}  // namespace tilvane::meta
