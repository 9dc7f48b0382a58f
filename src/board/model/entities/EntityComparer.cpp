/*
 * Compares entities by their models' drawing order and slots by summed paper-plane points, through
 * one three-way helper that gives -1, 0 or 1. The slot comparers pass y before x, which turns the
 * ascending helper into a best-first order.
 */
#include "board/model/entities/EntityComparer.h"

#include "board/model/entities/Entity.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

namespace {
template <class T>
int ThreeWay(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

const EntityComparer EntityHelper::EntityComparer{};
const SlotPaperPlanePointComparer EntityHelper::SlotPaperPlanePointComparer{};
const SlotPaperPlanePointComparerBasedOnCarpet EntityHelper::SlotPaperPlanePointComparerBasedOnCarpet{};

int EntityComparer::Compare(const Entity* x, const Entity* y) const {
  // An entity without a model is treated like an absent one and ties with whatever it is compared
  // to.
  if (!x || !y || !x->GetEntityModel() || !y->GetEntityModel()) return 0;
  return ThreeWay(x->GetEntityModel()->visualSortingOrder, y->GetEntityModel()->visualSortingOrder);
}

std::int64_t SlotPaperPlanePointComparer::Total(const Slot& slot) {
  // Summed in 64 bits: blocked entities score -99999999 and several of them must not wrap.
  return static_cast<std::int64_t>(slot.PaperPlanePoint) + slot.CustomPaperPlanePoint +
         (slot.CurrentItemStack ? slot.CurrentItemStack->PaperPlanePoint : 0);
}

int SlotPaperPlanePointComparer::Compare(const Slot* x, const Slot* y) const {
  if (!x || !y) return 0;
  // Totals of 30 for x and 10 for y give ThreeWay(10, 30) = -1, so x comes first.
  return ThreeWay(Total(*y), Total(*x));
}

int SlotPaperPlanePointComparerBasedOnCarpet::Compare(const Slot* x, const Slot* y) const {
  if (!x || !y) return 0;
  // The carpet point is added outside Total, so the plain comparer stays free of it.
  return ThreeWay(SlotPaperPlanePointComparer::Total(*y) + y->PaperPlaneCarpetPoint,
                  SlotPaperPlanePointComparer::Total(*x) + x->PaperPlaneCarpetPoint);
}

}  // namespace tilvane::board
