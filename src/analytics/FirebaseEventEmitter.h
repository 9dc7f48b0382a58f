// The analytics service's emitters in one place, for code that reaches them by the service rather than by
// family. No behaviour of its own.
#pragma once

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class FirebaseBusinessEventEmitter;
class FirebaseCoreProgressionEventEmitter;
class FirebaseTechnicalEventEmitter;
class FirebaseTutorialEventEmitter;

class FirebaseEventEmitter {
 public:
  void Inject(di::Injector& in);

  FirebaseBusinessEventEmitter* Business = nullptr;
  FirebaseTechnicalEventEmitter* Technical = nullptr;
  FirebaseTutorialEventEmitter* Tutorial = nullptr;
  FirebaseCoreProgressionEventEmitter* CoreProgress = nullptr;
};

}  // namespace tilvane::analytics
