// Observers that may be added and removed while they are being notified. The list does not own them. Most
// lists stay empty, and then take the room of a pointer.
#pragma once

#include <memory>

#include "base/Types.h"

template <class Observer>
class ObserverList {
 public:
  void add(Observer* observer) {
    if (!observer) return;
    if (!observers_) observers_ = std::make_unique<std::vector<Observer*>>();
    if (!contains(*observers_, observer)) observers_->push_back(observer);
  }
  void remove(Observer* observer) {
    if (observers_) std::erase(*observers_, observer);
  }

  // Calls `tell(observer)` for each observer that is listed now and still is when its turn comes.
  template <class Tell>
  void notify(Tell&& tell) const {
    if (!observers_) return;
    if (observers_->size() == 1) {
      tell(*observers_->front());
      return;
    }
    for (Observer* observer : std::vector(*observers_)) {
      if (contains(*observers_, observer)) tell(*observer);
    }
  }

 private:
  std::unique_ptr<std::vector<Observer*>> observers_;
};
