#include "platform/anim/SkeletonCatalogue.h"

#include <algorithm>

#include "platform/anim/CatalogueFile.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::anim {
namespace {

detail::CatalogueCache<SkeletonCatalogue>& Cache() {
  // Built on the first call, so nothing depends on the order in which static objects are
  // initialised.
  static detail::CatalogueCache<SkeletonCatalogue> cache([] {
    return SkeletonCatalogue::Parse(detail::LoadCatalogueText(SkeletonCatalogue::kPath), "assets/anim/skeletons.json");
  });
  return cache;
}

void Warn(const std::string& message) { core::Log::Warning("[Anim]: " + message); }

AnimationData ReadAnimation(const std::string& where, const std::string& name, const json::Json& value) {
  AnimationData animation;
  animation.name = name;
  if (value.is_number()) {
    // The short form is wrapped so that both forms go through the same ReadSeconds checks: "idle":
    // 1.0 reads like {"duration": 1.0}.
    json::Json wrapped = json::Json::object();
    wrapped["duration"] = value;
    animation.duration = detail::ReadSeconds(wrapped, "duration", 0.0f, where);
    return animation;
  }
  if (!value.is_object()) {
    Warn(where + " is neither a length nor an object; its length is 0");
    return animation;
  }
  animation.duration = detail::ReadSeconds(value, "duration", 0.0f, where);
  if (const json::Json* events = json::Find(value, "events"); events && events->is_array()) {
    for (const auto& e : *events) {
      const std::string eventName = json::GetString(e, "name");
      if (eventName.empty()) {
        Warn(where + " has an event without a name; it is skipped");
        continue;
      }
      const float time = detail::ReadSeconds(e, "time", 0.0f, where + "." + eventName);
      // Needs the duration read above. An event at 0.9 in an animation of 0.6 is moved to 0.6, so
      // it still lies within the animation.
      animation.events.push_back({eventName, std::min(time, animation.duration)});
    }
    // Stable, so events at the same time keep their authored order: hit 0.3, step 0.1, flash 0.3
    // become step, hit, flash.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const EventData& a, const EventData& b) { return a.time < b.time; });
  }
  return animation;
}

std::shared_ptr<const SkeletonData> ReadSkeleton(const std::string& name, const json::Json& value) {
  auto data = std::make_shared<SkeletonData>();
  data->name = name;
  data->sprite = name;
  // The skeleton still exists under its name and counts as known; it just has the default values.
  if (!value.is_object()) {
    Warn("skeleton \"" + name + "\" is not an object; it has no animations");
    return data;
  }
  const std::string where = "skeleton \"" + name + "\"";
  data->sprite = json::GetString(value, "sprite", name);
  data->color = detail::ReadColor(value, "color", engine::Color::White());
  data->size = detail::ReadSize(value, "size", engine::Vector2::One());

  // Repeated names and entries that are not strings are dropped without a warning, here and for
  // the slots.
  if (const json::Json* skins = json::Find(value, "skins"); skins && skins->is_array())
    for (const auto& s : *skins)
      if (s.is_string() && !data->HasSkin(s.get<std::string>())) data->skins.push_back(s.get<std::string>());
  if (const json::Json* slots = json::Find(value, "slots"); slots && slots->is_array())
    for (const auto& s : *slots)
      if (s.is_string() && data->FindSlotIndex(s.get<std::string>()) < 0) data->slots.push_back(s.get<std::string>());

  if (const json::Json* bones = json::Find(value, "bones"); bones && bones->is_array()) {
    for (const auto& b : *bones) {
      BoneData bone;
      bone.name = json::GetString(b, "name");
      if (bone.name.empty() || data->FindBoneIndex(bone.name) >= 0) {
        Warn(where + " has a bone without a name or a repeated one; it is skipped");
        continue;
      }
      const std::string parent = json::GetString(b, "parent");
      if (!parent.empty()) {
        // The bone is not in the list yet, so only earlier bones can be found, and its own name or
        // a later one gives -1. A parent's index is therefore lower than its child's, which the
        // Skeleton constructor relies on and which rules out cycles in the parent chain.
        bone.parent = data->FindBoneIndex(parent);
        if (bone.parent < 0) Warn(where + " bone \"" + bone.name + "\" names an unknown or later parent; it is a root");
      }
      bone.position = {json::GetFloat(b, "x"), json::GetFloat(b, "y")};
      // One bad coordinate resets both, leaving the bone on its parent.
      if (!std::isfinite(bone.position.x) || !std::isfinite(bone.position.y)) bone.position = {};
      data->bones.push_back(std::move(bone));
    }
  }

  if (const json::Json* animations = json::Find(value, "animations"); animations && animations->is_object()) {
    for (const auto& [animationName, animationValue] : animations->items()) {
      if (data->FindAnimation(animationName)) continue;
      data->animations.push_back(ReadAnimation(where + " animation \"" + animationName + "\"", animationName,
                                               animationValue));
    }
  }
  return data;
}

}  // namespace

std::shared_ptr<const SkeletonCatalogue> SkeletonCatalogue::Shared() {
  return Cache().Get(engine::Resources::AssetsRoot());
}

void SkeletonCatalogue::SetShared(std::shared_ptr<const SkeletonCatalogue> catalogue) {
  Cache().Set(std::move(catalogue), engine::Resources::AssetsRoot());
}

void SkeletonCatalogue::Reset() { Cache().Reset(); }

std::shared_ptr<const SkeletonCatalogue> SkeletonCatalogue::Parse(std::string_view text, std::string_view source) {
  auto catalogue = std::make_shared<SkeletonCatalogue>();
  const json::Json section = detail::ParseCatalogueSection(text, source, "skeletons");
  for (const auto& [name, value] : section.items()) catalogue->_skeletons[name] = ReadSkeleton(name, value);
  return catalogue;
}

std::shared_ptr<const SkeletonData> SkeletonCatalogue::Find(std::string_view name) const {
  if (auto it = _skeletons.find(name); it != _skeletons.end()) return it->second;
  if (auto it = _unknown.find(name); it != _unknown.end()) return it->second;
  core::Log::Error("[Anim]: unknown skeleton \"" + std::string(name) + "\"; its animations have no length");
  auto standIn = std::make_shared<SkeletonData>();
  standIn->name = std::string(name);
  standIn->sprite = std::string(name);
  // Marks the data so that missing skins and animations on it are not logged as well.
  standIn->known = false;
  // Kept so that later calls return the same object without logging again. The map is mutable
  // because Find is const.
  _unknown.emplace(std::string(name), standIn);
  return standIn;
}

bool SkeletonCatalogue::Contains(std::string_view name) const { return _skeletons.count(name) > 0; }

}  // namespace tilvane::anim
