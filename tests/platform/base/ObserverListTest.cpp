#include <gtest/gtest.h>

#include <vector>

#include "base/ObserverList.h"

namespace {

struct Observer {
  int number = 0;
};

// At each size, the first observer told removes the last one and adds a new one: the last is not told, the
// new one waits for the next notice, and the rest are told in order.
TEST(ObserverList, ObserversRemovedOrAddedWhileBeingToldAreLeftOutWhateverTheirNumber) {
  for (const int count : {2, 3, 8, 9, 20}) {
    SCOPED_TRACE(count);
    std::vector<Observer> observers(count + 1);
    for (int i = 0; i <= count; ++i) observers[i].number = i;
    ObserverList<Observer> list;
    for (int i = 0; i < count; ++i) list.add(&observers[i]);

    std::vector<int> told;
    list.notify([&](Observer& observer) {
      if (told.empty()) {
        list.remove(&observers[count - 1]);
        list.add(&observers[count]);
      }
      told.push_back(observer.number);
    });
    std::vector<int> expected;
    for (int i = 0; i < count - 1; ++i) expected.push_back(i);
    EXPECT_EQ(told, expected);

    told.clear();
    list.notify([&](Observer& observer) { told.push_back(observer.number); });
    expected.push_back(count);
    EXPECT_EQ(told, expected);
  }
}

}  // namespace
