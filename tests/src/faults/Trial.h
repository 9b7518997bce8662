// What the random tests share: trials that run in processes of their own, and a drawing to start from.
//
// A trial is decided by its seed and its length. Each test has its own few, which these variables replace:
//
//   FAULT_SEED     the first seed
//   FAULT_TRIALS   how many seeds to try
//   FAULT_LENGTH   how many steps a trial takes
//
// One that fails, crashes, hangs or leaks prints its script, for `./run --keep-going`, and keeps its files.
// A minute for one command counts as a hang, which a huge array can also take in an unoptimised build.
#pragma once

#include <functional>
#include <random>
#include <sstream>

#include "Host.h"

// The same choices for a seed with every standard library.
class Dice {
 public:
  explicit Dice(int seed) : engine_(seed) {}

  int below(int limit) { return limit > 0 ? static_cast<int>(engine_() % limit) : 0; }
  bool percent(int chance) { return below(100) < chance; }
  // An empty item when there are none.
  template <class Item>
  Item among(const OdArray<Item>& items) {
    return items.empty() ? Item() : items[below(countOf(items))];
  }
  std::string among(std::initializer_list<const char*> texts) { return texts.begin()[below(countOf(texts))]; }

 private:
  std::mt19937 engine_;
};

// A host in an empty current folder, and the script of all that it has been given.
class Trial {
 public:
  Trial(int trialSeed, int stepCount) : seed(trialSeed), length(stepCount), dice(trialSeed) {}

  // Records whole commands, runs them as with --keep-going, and gives the error lines.
  std::string run(const std::string& commands);
  // Must be called before what it adds to the script is run.
  void setScript(std::string script);
  const std::string& script() const { return script_; }
  // What has been printed since the last call.
  std::string takeOutput() { return std::exchange(output_, {}).str(); }
  std::string takeErrors() { return std::exchange(errors_, {}).str(); }

  // Block Panel has every kind of element, and Frame holds a reference to it. Both are inserted, with values.
  void drawSample();

 private:
  std::ostringstream output_;
  std::ostringstream errors_;
  std::string script_;

 public:
  const int seed;
  const int length;
  Dice dice;
  host::Host host{output_, errors_};
};

struct TrialPlan {
  int trials;
  int length;
};

void runTrials(TrialPlan plan, const std::function<void(Trial&)>& body);
