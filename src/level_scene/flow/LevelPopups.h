// Opens the level scene's popups by kind and variant ("Normal", "Hard", "NLHard", "CatEvent"...). Until the
// popups have their own views each one is a minimal record that closes on a press: closing runs the close
// callback the opener gave, so the popup state machine moves on as the real popup would. Scene-scoped.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tilvane::level {

enum class LevelPopup {
  LevelTarget,
  Settings,
  Win,
  Lose,
  Exit,
  CatEventLevel,
  RainbowAd,
  ExtraMoveAd,
  ExtraGemAd,
  PiggyBankReward,
  RocketCannonHelp,
  Lives,
  HintUsePowerUp,
};

class LevelPopups {
 public:
  struct Popup {
    std::int32_t id = 0;
    LevelPopup kind = LevelPopup::LevelTarget;
    std::string variant;
    std::function<void()> onClose;
    bool isOpen = true;
  };

  virtual ~LevelPopups() = default;

  // Opens a popup; the id it returns names it to Close and IsOpen.
  virtual std::int32_t Open(LevelPopup kind, std::string variant = {}, std::function<void()> onClose = {});
  // Closes an open popup and then runs its close callback; a closed or unknown one is left alone.
  virtual void Close(std::int32_t id);
  bool IsOpen(std::int32_t id) const;

  // Every popup opened in this scene, oldest first; the last open one is on top.
  const std::vector<Popup>& Popups() const { return _popups; }
  const Popup* Top() const;

 private:
  Popup* Find(std::int32_t id);

  std::vector<Popup> _popups;
};

}  // namespace tilvane::level
