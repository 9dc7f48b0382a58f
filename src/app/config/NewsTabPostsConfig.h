// News-tab posts in an asset of their own; no code reads it.
#pragma once
#include <vector>

#include "app/config/PostConfig.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct NewsTabPostsConfig {
  std::vector<PostConfig> posts;
};

TILVANE_JSON_RECORD(NewsTabPostsConfig) {
  f("posts", r.posts);
}

}  // namespace tilvane::app
