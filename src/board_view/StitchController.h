// One stitch of a blanket: a small skeletal view on one side of a blanket piece, showing the stitch's remaining
// layers. Stitches on the left and right sides are drawn upright, those on top and bottom lying down, each moved
// off the piece's centre towards its side. Thinning plays the layer transition and then loops the new layer's
// idle; the last layer plays the stitch's removal, and the callback stored with it runs when the next animation
// of the stitch completes (at once without a skeleton), exactly once.
#pragma once
#include <functional>
#include <string>

#include "board/model/data/MechanicRecords.h"
#include "board/presentation/BoardViews.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::anim {
class SkeletonAnimation;
}

namespace tilvane::board_view {

class StitchController : public engine::Component, public board::IStitchView {
 public:
  class Factory : public di::PlaceholderFactory<StitchController*, board::BlanketStitchesData> {};

  static constexpr const char* HorizontalSkin = "Horizontal";
  static constexpr const char* VerticalSkin = "Vertical";
  // The idle queued after a thinning transition waits this long, in seconds.
  static constexpr float TransitionDuration = 0.2f;

  // Set by the template; found on the view when missing.
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  // World units from the piece's centre, sideways and upwards.
  float horizontalOffset = 0.2f;
  float verticalOffset = 0.2f;

  void Inject(di::Injector& in) { in.Arg(_data); }

  const board::BlanketStitchesData& Data() const { return _data; }
  const std::string& Skin() const { return _skin; }

  // Places the stitch on its piece at position (the piece's slot), towards its side.
  void Setup(engine::Vector3 position) override;
  void SetSkin(const std::string& skin);
  // stitch: the record with its layer already lowered by the blanket.
  void HitStitch(const board::BlanketStitchesData& stitch, std::function<void()> onComplete) override;
  void DecreaseLayer(std::int32_t currentLayer);
  void RemoveStitch(std::function<void()> onComplete) override;
  void Destroy() override;

 protected:
  void Awake() override;

 private:
  void HandleVisual();
  void ListenForCompletion();
  void OnAnimationComplete();

  board::BlanketStitchesData _data{};
  std::string _skin;
  std::function<void()> _onHitComplete;
  bool _listening = false;
  bool _subscribed = false;
};

}  // namespace tilvane::board_view
