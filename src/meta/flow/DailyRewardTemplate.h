// The daily reward calendar's template, registered under `path` unless something is registered there already.
#pragma once
#include <string>

namespace tilvane::meta {

void RegisterDailyRewardTemplate(const std::string& path);

}  // namespace tilvane::meta
