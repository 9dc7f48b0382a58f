// Animation clips of views by name, from assets/anim/clips.json:
//
//   {"clips": {"HintRight": {"duration": 0.6, "loop": false, "events": [{"name": "peak", "time": 0.3}]},
//              "Idle": {"duration": 1.0, "loop": true}}}
//
// A number alone is a non-looping clip of that length. Bad text is logged and gives an empty catalogue.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"

namespace tilvane::anim {

struct ClipData {
  std::string name;
  float duration = 0.0f;
  bool loop = false;
  std::vector<EventData> events;  // by time
};

class ClipCatalogue {
 public:
  static constexpr std::string_view kPath = "anim/clips";

  static std::shared_ptr<const ClipCatalogue> Shared();
  static void SetShared(std::shared_ptr<const ClipCatalogue> catalogue);
  static void Reset();
  static std::shared_ptr<const ClipCatalogue> Parse(std::string_view text, std::string_view source = "clips");

  // Null for a name the catalogue lacks.
  const ClipData* Find(std::string_view name) const;
  std::size_t Size() const { return _clips.size(); }
  bool FirstReport(std::string_view missingName) const { return _reported.emplace(missingName).second; }

 private:
  std::map<std::string, ClipData, std::less<>> _clips;
  mutable std::set<std::string, std::less<>> _reported;
};

}  // namespace tilvane::anim
