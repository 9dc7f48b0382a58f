// Plain records shaped like the backend's team (group) listing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/BackendTypes.h"

namespace tilvane::social {

// A team's own metadata.
struct NakamaGroupsMetaData {
  std::int32_t minLevelToJoin = 0;
  std::int32_t reportCount = 0;

  // {"minLevelToJoin":n,"reportCount":n}
  std::string ToJson() const {
    return "{\"minLevelToJoin\":" + std::to_string(minLevelToJoin) + ",\"reportCount\":" + std::to_string(reportCount) +
           "}";
  }
};

// One team as the backend lists it.
struct NakamaGroupModel {
  std::string AvatarUrl;
  std::string CreateTime;
  std::string CreatorId;
  std::string Description;
  std::int32_t EdgeCount = 0;  // members
  std::string Id;
  std::string LangTag;
  std::int32_t MaxCount = 0;  // member limit
  std::string Name;
  bool Open = false;
  std::string UpdateTime;
  NakamaGroupsMetaData metadata;

  // The JSON text of `metadata`; setting it changes nothing.
  std::string Metadata() const { return metadata.ToJson(); }
  void SetMetadata(const std::string&) {}
};

struct NakamaGroups {
  std::vector<NakamaGroupModel> groups;
};

struct NakamaGroupModelList {
  std::string Cursor;
  std::vector<NakamaGroupModel> groups;
  std::vector<backend::Group> Groups;
};

}  // namespace tilvane::social
