// How often each text occurs in some cells, so that nobody has to read a whole column after every edit.
#pragma once

#include <unordered_map>

#include "base/Types.h"

class TextTally {
 public:
  int count(const OdString& text) const {
    const auto found = counts_.find(text);
    return found == counts_.end() ? 0 : found->second;
  }
  bool hasRepeats() const { return total_ > counts_.size(); }

  void add(const OdString& text) {
    ++counts_[text];
    ++total_;
  }
  // Of a text that was added.
  void remove(const OdString& text) {
    if (--counts_[text] == 0) counts_.erase(text);
    --total_;
  }

 private:
  std::unordered_map<OdString, int> counts_;
  std::size_t total_ = 0;
};
