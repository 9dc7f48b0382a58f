// Every skeleton the game can show, by name, from assets/anim/skeletons.json:
//
//   {"skeletons": {"bomb": {"sprite": "bomb", "color": "#E04040", "size": [1, 1],
//                           "skins": ["default"], "slots": ["body"],
//                           "bones": [{"name": "root"}, {"name": "target", "parent": "root", "x": 0, "y": 1}],
//                           "animations": {"idle": 1.0, "explosion": {"duration": 0.6,
//                                          "events": [{"name": "hit", "time": 0.3}]}}}}}
//
// Bad text or fields are logged and skipped; a name the catalogue lacks gives an empty skeleton (logged once),
// whose animations all have length 0, so callers still get their callbacks.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/SkeletonData.h"

namespace tilvane::anim {

class SkeletonCatalogue {
 public:
  static constexpr std::string_view kPath = "anim/skeletons";

  // The catalogue of the assets folder, loaded on first use.
  static std::shared_ptr<const SkeletonCatalogue> Shared();
  // Replaces the shared catalogue (tests, tools); `Reset` makes the next use load the assets again.
  static void SetShared(std::shared_ptr<const SkeletonCatalogue> catalogue);
  static void Reset();

  // `source` names the text in logs.
  static std::shared_ptr<const SkeletonCatalogue> Parse(std::string_view text, std::string_view source = "skeletons");

  // Never null: an unknown name gives an empty stand-in (logged once per name).
  std::shared_ptr<const SkeletonData> Find(std::string_view name) const;
  bool Contains(std::string_view name) const;
  std::size_t Size() const { return _skeletons.size(); }

 private:
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> _skeletons;
  mutable std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> _unknown;
};

}  // namespace tilvane::anim
