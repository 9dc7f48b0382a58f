// Lays every child of its object (active or not) out in a centred grid that fills the object's fixed-size box:
// it picks the columns and rows for the box's shape and the number of children, scales every child by one
// factor so the grid fits (never above maxScale), and can centre a last row that is not full. It lays out
// again whenever the box's size or the number of children changes, and every frame for
// initialContinuousUpdateTime seconds after it is enabled (while the screen around it settles).
//
// A stretched box (anchor-min not equal to anchor-max), an empty box or item size, and a zero maxScale or
// maxColumns lay nothing out.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::ui {

class DynamicGridLayoutGroup final : public engine::Component {
 public:
  // Set by the template.
  engine::Vector2 itemSize{100.0f, 100.0f};
  float maxScale = 1.0f;
  int maxColumns = 100;  // bounds the columns of a tall box, the rows of a wide one
  bool centerLastRow = true;
  float initialContinuousUpdateTime = 1.0f;

  // The shape and scale the last layout chose; zero before the first.
  int Columns() const { return _columns; }
  int Rows() const { return _rows; }
  float Scale() const { return _scale; }

  void UpdateLayout();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void Update() override;

  gui::RectTransform* _rect = nullptr;
  engine::Vector2 _lastContainerSize;
  int _lastChildrenCount = 0;
  double _enableTime = 0.0;
  int _columns = 0;
  int _rows = 0;
  float _scale = 0.0f;
};

}  // namespace tilvane::ui
