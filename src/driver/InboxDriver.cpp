/*
 * Adds a state section whose callback looks up the scene and its letter manager again on each
 * query, so no pointer is kept from a map that has gone.
 */
#include "driver/InboxDriver.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

#include "driver/ScriptDriver.h"
#include "meta/flow/LetterManager.h"
#include "platform/di/Context.h"

namespace tilvane::driver {

void AddInboxState(ScriptDriver& driver, std::function<di::Context*()> mapScene) {
  driver.AddStateSection("letters", [mapScene = std::move(mapScene)]() -> nlohmann::json {
    di::Context* scene = mapScene();
    if (scene == nullptr) return nullptr;
    auto* letters = scene->Container().TryResolve<meta::LetterManager>();
    if (letters == nullptr) return nullptr;
    const std::optional<meta::LetterInfo> next = letters->GetLetter();
    // Both arms are json values because the conditional needs one common type.
    return {{"count", letters->GetLettersCount()}, {"nextId", next ? nlohmann::json(next->id) : nlohmann::json(nullptr)}};
  });
}

}  // namespace tilvane::driver
