// The result of some work for the last key that it was done for. Runs of equal keys are common in a graph,
// as actions hold the same objects and objects in a row have the same points held, and then the work is
// done once for each run.
#pragma once

#include <optional>
#include <utility>

template <class Key, class Value>
class LastResult {
 public:
  // `work()` gives the result for the key when it is not the last one.
  template <class Work>
  const Value& of(const Key& key, Work work) {
    if (!last_ || !(last_->first == key)) last_.emplace(key, work());
    return last_->second;
  }
  // For when what the work reads has changed.
  void forget() { last_.reset(); }

 private:
  std::optional<std::pair<Key, Value>> last_;
};
