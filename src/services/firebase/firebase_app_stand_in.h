#pragma once

#include "services/answering_thread.h"
#include "services/firebase/firebase_app.h"
#include "services/journal.h"

namespace kesto {

// Journals to "firebase_app".
class FirebaseAppStandIn : public IFirebaseApp {
 public:
  // The asset "services/firebase_app".
  struct Settings {
    DependencyStatus status = DependencyStatus::Available;

    void Describe(Fields& fields) { fields("status", status); }
  };

  explicit FirebaseAppStandIn(Settings settings) : _settings(settings) {}

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) override;
  void CreateDefaultInstance() override { _journal.Record("CreateDefaultInstance"); }

 private:
  const Settings _settings;
  Journal _journal{"firebase_app"};
  AnsweringThread _thread;
};

}  // namespace kesto
