// An object's own material instance: named colour and float properties that its shader reads. The main
// colour is the property "_Color". Views whose art is tinted through a material carry one. The fill toward
// white, "_FillPhase", is drawn by the renderer as the fill of the object's sprite.
#pragma once
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Math.h"

namespace tilvane::ui::GameActions {

class MaterialProperties : public engine::Component {
 public:
  static constexpr const char* kMainColor = "_Color";
  static constexpr const char* kFillPhase = "_FillPhase";

  // An unset property reads as white (colours) or 0 (floats), as a fresh material does.
  engine::Color GetColor(const std::string& name) const {
    auto found = _colors.find(name);
    return found == _colors.end() ? engine::Color::White() : found->second;
  }
  void SetColor(const std::string& name, engine::Color color) { _colors[name] = color; }
  float GetFloat(const std::string& name) const {
    auto found = _floats.find(name);
    return found == _floats.end() ? 0.0f : found->second;
  }
  void SetFloat(const std::string& name, float value) {
    _floats[name] = value;
    if (name == kFillPhase)
      if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->fill = value;
  }
  // Whether the material has the float property at all (a shader without it ignores it).
  bool HasFloat(const std::string& name) const { return _floats.count(name) != 0; }

 private:
  std::map<std::string, engine::Color, std::less<>> _colors;
  std::map<std::string, float, std::less<>> _floats;
};

}  // namespace tilvane::ui::GameActions
