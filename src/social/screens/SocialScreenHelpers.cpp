/*
 * Binds presses, looks up message texts, and adds, clears and shrinks away list rows.
 */
#include "social/screens/SocialScreenHelpers.h"

#include <vector>

#include "app/config/UIMessageContent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/WidgetTweens.h"
#include "social/ConfigTexts.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::social {

void BindPress(ui::UIEventManager* events, gui::Button* button, std::function<void()> action) {
  if (button == nullptr) return;
  if (events != nullptr) events->SetButtonListener(button, std::move(action), true, 0.5f);
  else button->onClick.Add(std::move(action));
}

std::string MessageText(const ConfigTexts* texts, const app::UIMessageContent& content) {
  return TextOf(texts, content.localizedMessage);
}

void ClearRows(engine::GameObject* parent) {
  if (parent == nullptr) return;
  // A copy of the child list, so that destroying rows cannot disturb the loop.
  const std::vector<engine::Transform*> rows = parent->transform().Children();
  for (engine::Transform* row : rows) engine::Destroy(&row->gameObject());
}

void AdoptRow(engine::Component& row, engine::GameObject& parent) {
  row.transform().SetParent(&parent.transform(), false);
  // Set after the parenting, so the row ends at scale one whatever scale it came with.
  row.transform().SetLocalScale({1, 1, 1});
}

void ShrinkAndDestroy(engine::GameObject& row) {
  // The row may be destroyed during the half second, for example by ClearRows; the Ref then gives
  // null and the row is not destroyed again.
  const engine::Ref<engine::GameObject> alive(&row);
  gui::DOScale(row.transform(), 0.0f, 0.5f).OnComplete([alive] {
    if (engine::GameObject* go = alive.Get()) engine::Destroy(go);
  });
}

}  // namespace tilvane::social
