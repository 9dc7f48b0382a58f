// What the fashion game's activation popup asks of the map once it has closed: the short tutorial that points
// at the map's fashion game button. The map scene binds one; without it the popup just closes. Main thread only.
#pragma once

namespace tilvane::side_games {

class IFashionMiniTutorial {
 public:
  virtual ~IFashionMiniTutorial() = default;
  virtual void StartFashionGameMetaMiniTutorial() = 0;
};

}  // namespace tilvane::side_games
