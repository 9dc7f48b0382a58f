// The map's popup queue: at most one map popup on screen, the others shown one after another, each once the
// previous one has finished closing. Features ask for a handler type to be shown now, next, last or for a
// while (an information popup over another); the generic forms are the ones to call.
//
// Entries are manual (the player asked) or automatic (the map chose); an automatic entry at the front waits,
// with everything behind it, while a map tutorial runs. Showing the first popup moves the map into its Popup
// state and running dry moves it back to Default, unless the map has meanwhile gone elsewhere (a popup's
// play button entered LevelStatus): then the remaining entries wait for the next Default entry.
//
// The queue lives as long as the map scene; the types shown in this run are kept in CoreMetaData.
// A type that names no bound handler: the operations return false and show nothing. Two bound handlers of
// one concrete type are a binding error (std::logic_error naming it), raised on first use.
#pragma once
#include <deque>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "meta/flow/PopupHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::app {
class CoreMetaData;
}

namespace tilvane::meta {

class MetaGameStateManager;
class MetaSceneData;
class PopupManager {
 public:
  void Inject(di::Injector& in);

  // The type forms take none as nullptr.
  bool QueuePopup(const std::type_info* type, bool isAutomatic);
  bool QueuePopupNext(const std::type_info* type, bool isAutomatic);
  // At the front, closing the popup on screen (which does not come back).
  void ShowPopup(const std::type_info* type, bool isAutomatic);
  // At the front, after the popup on screen.
  void ShowPopupNext(const std::type_info* type, bool isAutomatic);
  // At the back.
  void ShowPopupLast(const std::type_info* type, bool isAutomatic);
  // Now, over the popup on screen, which comes back after everything else queued.
  void ShowTemporaryPopup(const std::type_info* type);
  bool IsPopupShownInSession(const std::type_info* type) const;
  void ReportPopupShowInSession(const std::type_info* type);
  void ClearPopupShownInSessionRecord(const std::type_info* type);

  template <class T>
  bool QueuePopup(bool isAutomatic = false) { return QueuePopup(&typeid(T), isAutomatic); }
  template <class T>
  bool QueuePopupNext(bool isAutomatic = false) { return QueuePopupNext(&typeid(T), isAutomatic); }
  template <class T>
  void ShowPopup(bool isAutomatic = false) { ShowPopup(&typeid(T), isAutomatic); }
  template <class T>
  void ShowPopupNext(bool isAutomatic = false) { ShowPopupNext(&typeid(T), isAutomatic); }
  template <class T>
  void ShowPopupLast(bool isAutomatic = false) { ShowPopupLast(&typeid(T), isAutomatic); }
  template <class T>
  void ShowTemporaryPopup() { ShowTemporaryPopup(&typeid(T)); }
  template <class T>
  bool IsPopupShownInSession() const { return IsPopupShownInSession(&typeid(T)); }
  template <class T>
  void ReportPopupShowInSession() { ReportPopupShowInSession(&typeid(T)); }
  template <class T>
  void ClearPopupShownInSessionRecord() { ClearPopupShownInSessionRecord(&typeid(T)); }
  // Closes the popup on screen when it is a T's.
  template <class T>
  void ClosePopup() {
    if (_currentPopup != nullptr && typeid(*_currentPopup) == typeid(T)) CloseCurrentPopup();
  }

  // Continues the queue when nothing is on screen.
  void ShowRemainingPopups();
  void CloseCurrentPopup();
  // Closes the popup on screen without showing what follows; with `clearQueue` forgets every entry too.
  void ClosePopups(bool clearQueue);

  PopupHandler* GetCurrentPopup() const { return _currentPopup; }
  int GetQueuedPopupsCount() const { return static_cast<int>(_queuedPopups.size()); }
  bool CanShowPopups() const;

  struct Entry {
    PopupHandler* handler;
    bool isAutomatic;
  };
  const std::deque<Entry>& QueuedPopups() const { return _queuedPopups; }

 private:
  PopupHandler* Find(const std::type_info* type) const;
  void Next();
  void OnPopupClose() { Next(); }
  void EnterPopupState();
  void LeavePopupState();

  MetaGameStateManager* _metaGameStateManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  std::vector<PopupHandler*> _popupHandlers;

  std::deque<Entry> _queuedPopups;
  PopupHandler* _currentPopup = nullptr;
  bool _skipQueue = false;
  mutable std::unordered_map<std::type_index, PopupHandler*> _typeToPopup;
  mutable bool _typeToPopupBuilt = false;
};

}  // namespace tilvane::meta
