// The authored description of one skeleton: its animations (length and named event times), skins, bones and
// slots, and how the world draws it (sprite, colour, size). Read from assets/anim/skeletons.json.
#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace tilvane::anim {

// A named moment of an animation (a user event), in seconds from its start.
struct EventData {
  std::string name;
  float time = 0.0f;
};

struct AnimationData {
  std::string name;
  float duration = 0.0f;
  std::vector<EventData> events;  // by time
};

struct BoneData {
  std::string name;
  int parent = -1;  // index into the skeleton's bones; -1 for a root
  engine::Vector2 position;  // relative to the parent
};

class SkeletonData {
 public:
  std::string name;
  std::string sprite;  // what the world draws; the skeleton's name when not authored
  engine::Color color = engine::Color::White();
  engine::Vector2 size = engine::Vector2::One();
  std::vector<AnimationData> animations;
  std::vector<std::string> skins;
  std::vector<BoneData> bones;  // parents come before their children
  std::vector<std::string> slots;
  // False for the stand-in made for a name the catalogue lacks.
  bool known = true;

  const AnimationData* FindAnimation(std::string_view animationName) const;
  bool HasSkin(std::string_view skinName) const;
  int FindBoneIndex(std::string_view boneName) const;
  int FindSlotIndex(std::string_view slotName) const;

  // True the first time a missing name of this kind ("animation", "skin"...) is reported, so each is logged once.
  bool FirstReport(std::string_view kind, std::string_view missingName) const;

 private:
  mutable std::set<std::string, std::less<>> _reported;
};

}  // namespace tilvane::anim
