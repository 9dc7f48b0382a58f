// One stitch of a blanket. Its presentation arrives with its feature.
#pragma once
#include "board/model/data/MechanicRecords.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class StitchController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<StitchController*, board::BlanketStitchesData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

 private:
  board::BlanketStitchesData _data{};
};

}  // namespace tilvane::board_view
