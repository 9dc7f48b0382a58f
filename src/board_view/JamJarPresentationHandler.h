// Shows a jam jar taking the colour of its first match, and an opened jar flying to its goal icon in that
// colour. Keeps no state; every call acts at once.
#pragma once
#include <functional>
#include <string>

#include "board/model/data/BeadColor.h"
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
class Item;
class ItemModel;
class TargetTracker;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class TargetObjectPresentationHandler;

class JamJarPresentationHandler : public board::IJamJarPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IJamJarPresentationHandler>;

  virtual ~JamJarPresentationHandler() = default;
  void Inject(di::Injector& in);

  // The jar skin of a bead colour; "Empty" for no colour.
  static std::string GetSkinName(board::BeadColor color);
  // The jar's view takes the colour's skin and plays "not_matched".
  void PlayFirstMatchAnimation(const board::Item& jamJar, board::BeadColor color) override;
  // The flying jar wears the colour's skin; `onComplete` runs when it reaches the goal icon.
  void PlayTargetAnimation(const board::Item& jamJar, const board::TargetTracker* targetTracker,
                           const board::ItemModel* itemModel, board::BeadColor color,
                           std::function<void()> onComplete) override;

 private:
  TargetObjectPresentationHandler* _targetObjectPresentationHandler = nullptr;
};

}  // namespace tilvane::board_view
