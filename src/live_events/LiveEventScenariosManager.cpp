/*
 * Holds pending scenarios keyed by the address of their event and hands them to the screens one at
 * a time. Queueing and removal only edit the list; ShowNextScenario takes the entry picked by Next
 * out of it and starts it. The playing flag it sets blocks further starts until the screens call
 * the completion callback.
 */
#include "live_events/LiveEventScenariosManager.h"

#include <algorithm>

#include "live_events/ILiveEventScreens.h"
#include "platform/di/Injector.h"

namespace tilvane::live_events {

void LiveEventScenariosManager::Inject(di::Injector& in) { in.Optional(_screens); }

void LiveEventScenariosManager::QueueScenario(LiveEvent& liveEvent, LiveEventScenarioData scenario,
                                              std::function<void()> onStart, std::function<void()> onDone) {
  // An event that queues again overwrites its entry in place, so it keeps its old position when
  // priorities tie.
  auto found = std::find_if(_queue.begin(), _queue.end(), [&](const Entry& e) { return e.liveEvent == &liveEvent; });
  Entry entry{&liveEvent, scenario, std::move(onStart), std::move(onDone)};
  if (found == _queue.end())
    _queue.push_back(std::move(entry));
  else
    *found = std::move(entry);
}

void LiveEventScenariosManager::RemoveScenario(LiveEvent& liveEvent) {
  std::erase_if(_queue, [&](const Entry& e) { return e.liveEvent == &liveEvent; });
}

const LiveEventScenariosManager::Entry* LiveEventScenariosManager::Next() const {
  const Entry* best = nullptr;
  // The strict comparison keeps the earlier entry on a tie: priorities 2, 5, 5 give the first 5.
  for (const Entry& entry : _queue)
    if (!best || entry.scenario.actionPriority > best->scenario.actionPriority) best = &entry;
  return best;
}

int LiveEventScenariosManager::GetNextScenarioPriority() const {
  const Entry* next = Next();
  return next ? next->scenario.actionPriority : 0;
}

bool LiveEventScenariosManager::ShowNextScenario() {
  const Entry* next = Next();
  if (!next || _playing || !_screens || !_screens->IsInMapState()) return false;
  // Copied because `next` points into the queue and the removal below invalidates it.
  Entry entry = *next;
  RemoveScenario(*entry.liveEvent);
  // Set before onStart, so a call back into ShowNextScenario from there returns false.
  _playing = true;
  if (entry.onStart) entry.onStart();
  _screens->PlayScenarioTask(entry.scenario.taskNumber, [this, onDone = std::move(entry.onDone)] {
    _playing = false;
    if (onDone) onDone();
    if (_screens) _screens->SetMapDefaultState();
  });
  return true;
}

}  // namespace tilvane::live_events
