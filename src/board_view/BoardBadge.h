// A number drawn over a board piece, with an optional icon beside it: a small widget on the board's badge
// canvas (a screen-space overlay under the heads-up canvas) that sits over its piece's screen position every
// LateUpdate, at a size that keeps `height` world units whatever the camera. The widget shows while the piece's
// view is active, hides while it is pooled and goes with it. Owners set the text, icon and fade; pulses scale
// Group().
#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace tilvane::gui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace tilvane::gui

namespace tilvane::board_view {

class BoardBadge final : public engine::Component {
 public:
  // The overlay every badge draws on, made by the first badge of a scene.
  static constexpr const char* CanvasName = "BoardBadgeCanvas";
  // Under the heads-up canvas (0) and every popup.
  static constexpr int CanvasSortingOrder = -1;

  // Template data: where the number sits from the piece's centre and how tall it is, in world units.
  engine::Vector3 offset{};
  float height = 0.42f;

  gui::Text& Label();
  // The widget's root: what a pulse scales and what follows the piece.
  engine::Transform& Group();
  void SetText(std::string_view text);
  // Shows `sprite` as an icon to the number's left; an empty one leaves the badge without an icon.
  void SetIcon(std::string sprite);
  void SetAlpha(float alpha);
  float Alpha() const;
  // The icon's sprite, empty without an icon.
  const std::string& Icon() const;
  // The widget's centre on screen, in pixels, as of the last LateUpdate.
  engine::Vector2 ScreenPosition() const { return _screen; }
  bool HasIcon() const;
  bool IsShown() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Build();
  void Follow();

  engine::Ref<engine::GameObject> _widget;
  gui::RectTransform* _rect = nullptr;
  gui::Text* _text = nullptr;
  gui::Image* _icon = nullptr;
  gui::CanvasGroup* _group = nullptr;
  engine::Vector2 _screen{};
  int _fontSize = 0;
};

}  // namespace tilvane::board_view
