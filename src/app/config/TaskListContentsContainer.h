// The news tab's feeds and posts. Served by type.
#pragma once
#include <string>
#include <vector>

#include "app/config/PostConfig.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Pairs each struct with a visitor that ties JSON keys to members. The container's visitor passes
// whole lists, and the description of a single feed stays in NewsFeed's own visitor; both lists
// start empty.
struct NewsFeed {
  std::string title;
  std::string subtitle;
  std::string description;
  std::string link;
};

TILVANE_JSON_RECORD(NewsFeed) {
  f("title", r.title);
  f("subtitle", r.subtitle);
  f("description", r.description);
  f("link", r.link);
}

struct TaskListContentsContainer {
  std::vector<NewsFeed> newsFeeds;
  std::vector<PostConfig> posts;
};

TILVANE_JSON_RECORD(TaskListContentsContainer) {
  f("newsFeeds", r.newsFeeds);
  f("posts", r.posts);
}

}  // namespace tilvane::app
