// Observers that may be added and removed while they are being notified. The list does not own them. Most
// lists stay empty, and then take the room of a pointer.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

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
    // A list of a few is copied to the stack, since many objects notify each time a command opens them.
    if (observers_->size() <= kFewObservers) {
      std::array<Observer*, kFewObservers> listed{};
      std::ranges::copy(*observers_, listed.begin());
      tellListed(std::span(listed.data(), observers_->size()), tell);
    } else {
      const std::vector<Observer*> listed = *observers_;
      tellListed(listed, tell);
    }
  }

 private:
  static constexpr std::size_t kFewObservers = 8;

  template <class Tell>
  void tellListed(std::span<Observer* const> listed, Tell& tell) const {
    for (Observer* observer : listed) {
      if (contains(*observers_, observer)) tell(*observer);
    }
  }

  std::unique_ptr<std::vector<Observer*>> observers_;
};
