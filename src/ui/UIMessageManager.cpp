/*
 * Turns a message key into a popup: it records the key, looks up its texts in the JSON catalogue
 * and builds the widgets, with a button that destroys them.
 */
#include "ui/UIMessageManager.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "ui/PopupWidgets.h"

namespace tilvane::ui {

void UIMessageManager::ShowErrorPopup(const std::string& entry) {
  // Recorded before the lookup, so keys missing from the catalogue are listed too, and repeats
  // appear again.
  _shown.push_back(entry);
  std::string title = entry;
  std::string message;
  const auto text = engine::Resources::LoadText(CatalogueAsset);
  const auto catalogue = text ? json::Parse(*text) : std::nullopt;
  // An unreadable asset, a failed parse, an absent key and a non-object entry all end in the same
  // fallback.
  if (const json::Json* found = catalogue ? json::Find(*catalogue, entry) : nullptr; found && found->is_object()) {
    title = json::GetString(*found, "title", entry);
    message = json::GetString(*found, "message");
  } else {
    core::Log::Warning("[UIMessageManager]: No message \"" + entry + "\" in the catalogue.");
  }
  auto& root = engine::GameObject::Create("MessagePopup");
  auto& panel = PopupWidgets::Screen(root, 950);
  PopupWidgets::Label(panel, "Title", title, 56, {840, 120}, {0, 320});
  PopupWidgets::Label(panel, "Message", message, 40, {840, 400}, {0, 40});
  auto& close = PopupWidgets::Button(panel, "CloseButton", "OK", {0, -330});
  // The capture refers to the created object rather than to a local, so it outlasts this call.
  close.onClick.Add([&root] { engine::Destroy(root); });
}

}  // namespace tilvane::ui
