// Drives the console host through large drawings and prints what each step costs, then the goals for large
// blocks as ratios of figures of the same run. Run it with bench/run; BENCH_RUNS sets how many times each
// scenario runs (3 by default), and the least time of those counts. With the argument "block", "authoring",
// "parameters" or "states", it runs only the block of 100,000 lines, the authoring of 2,000 parameters, the
// blocks of 1,000 and 10,000 parameters or the visibility states, once, in this process, and gives each
// step's span on the monotonic clock, for a profiler (perf record -k CLOCK_MONOTONIC).
//
// Times are processor time, which other work on the machine disturbs less than it does the clock. A block's
// steps are given in units of SAVE plus OPEN of a plain drawing of as many lines, which the same load slows
// alike.

#include <malloc.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include "Host.h"
#include "base/Format.h"
#include "base/Text.h"

namespace {

constexpr int kLinesPerRow = 300;
constexpr int kSizes[] = {10'000, 100'000};

template <class... Arguments>
std::string format(std::wstring_view pattern, const Arguments&... arguments) {
  return toUtf8(formatText(pattern, arguments...));
}

// Of this process and the children that it has waited for.
double processorMilliseconds() {
  double total = 0;
  for (const auto who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    getrusage(who, &usage);
    for (const timeval& time : {usage.ru_utime, usage.ru_stime}) {
      total += time.tv_sec * 1e3 + time.tv_usec / 1e3;
    }
  }
  return total;
}

template <class Work>
double millisecondsOf(Work work) {
  const double start = processorMilliseconds();
  work();
  return processorMilliseconds() - start;
}

double monotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

double heapMegabytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// What a scenario leaves for the goals: the least time of each step, and the most memory, over the runs. It
// lies in memory that the processes which run the scenarios share.
struct Figures {
  static constexpr int kMaxSteps = 32;
  struct Step {
    wchar_t name[48];
    double value;
  };

  Step steps[kMaxSteps];
  int stepCount;
  // The most heap that a step left in use, in megabytes, for the steps that measureKept measures.
  Step kept[kMaxSteps];
  int keptCount;
  long peakKilobytes;

  void record(std::wstring_view step, double milliseconds) {
    keep(steps, stepCount, step, milliseconds, true);
  }
  void recordKept(std::wstring_view step, double megabytes) { keep(kept, keptCount, step, megabytes, false); }

  double of(std::wstring_view step) const { return find(steps, stepCount, step); }
  double keptBy(std::wstring_view step) const { return find(kept, keptCount, step); }

 private:
  static void keep(Step* all, int& count, std::wstring_view step, double value, bool least) {
    Step* found = std::find_if(all, all + count, [&](const Step& s) { return s.name == step; });
    if (found == all + count) {
      if (count == kMaxSteps) throw std::runtime_error("the benchmark has too many steps");
      if (step.size() >= std::size(found->name)) throw std::runtime_error("a step's name is too long");
      ++count;
      *std::copy(step.begin(), step.end(), found->name) = 0;
      found->value = value;
    }
    found->value = least ? std::min(found->value, value) : std::max(found->value, value);
  }

  static double find(const Step* all, int count, std::wstring_view step) {
    const Step* found = std::find_if(all, all + count, [&](const Step& s) { return s.name == step; });
    if (found == all + count) throw std::runtime_error("a step of the benchmark is missing");
    return found->value;
  }
};

Figures* sharedFigures() {
  void* memory = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("no memory for the figures");
  return new (memory) Figures{};
}

class Session {
 public:
  explicit Session(Figures& figures) : figures_(figures) {}

  void run(const std::string& script) {
    std::istringstream input(script);
    if (!host_.run({input, L"benchmark"})) throw std::runtime_error("a command of the benchmark failed");
  }

  void measure(std::wstring_view step, const std::string& script) {
    const double start = monotonicSeconds();
    const double time = millisecondsOf([&] { run(script); });
    total_ += time;
    figures_.record(step, time);
    std::cout << format(L"  %-34s%9.1f ms", step, time);
    if (showsClock_) std::cout << format(L"   from %.6f to %.6f s", start, monotonicSeconds());
    std::cout << '\n';
  }

  // Each step's start and end on the monotonic clock, by which a profiler's samples can be told apart.
  void showClock() { showsClock_ = true; }

  // The heap that the script leaves in use.
  void measureKept(std::wstring_view step, const std::string& script) {
    const double before = heapMegabytesInUse();
    measure(step, script);
    const double kept = heapMegabytesInUse() - before;
    figures_.recordKept(step, kept);
    std::cout << format(L"  %-34s%9.1f MB kept\n", L"", kept);
  }

  void notePeak() {
    figures_.peakKilobytes = std::max(figures_.peakKilobytes, peakKilobytes());
    std::cout << format(L"  %-34s%9d MB\n", L"peak so far", peakKilobytes() / 1024);
  }

  double total() const { return total_; }
  Figures& figures() { return figures_; }

 private:
  Figures& figures_;
  std::ostream nowhere_{nullptr};
  host::Host host_{nowhere_, std::cerr};
  double total_ = 0;
  bool showsClock_ = false;
};

std::string drawLines(int count) {
  std::string script;
  for (int i = 0; i < count; ++i) {
    const int x = i % kLinesPerRow, y = i / kLinesPerRow;
    script += format(L"LINE %d,%d %d.5,%d.5 \"\"\n", x, y, x, y);
  }
  return script;
}

void plainDrawing(Session& session, int lines) {
  const auto file = std::filesystem::temp_directory_path() / format(L"varipart-bench-%d.kyd", getpid());
  session.measure(L"draw", drawLines(lines));
  session.measure(L"SAVE", "SAVE \"" + file.string() + '"');
  session.measure(L"OPEN", "OPEN \"" + file.string() + '"');
  session.measure(L"MOVE", "MOVE _All \"\" 0,0 1,1");
  session.measure(L"U", "U");
  std::filesystem::remove(file);
}

// Each of the 20 actions holds every line, and each further state hides a fifth of them. The memory includes
// the undo history of building the block; the peak is that of the session up to the PROPERTY.
void dynamicBlock(Session& session, int lines) {
  const int rows = lines / kLinesPerRow + 1;
  const auto band = [&](int from, int to) {
    return format(L"_Window -1,%g %d,%g \"\" ", from - 0.25, kLinesPerRow, to - 0.25);
  };
  std::string script = "-BEDIT Large\n" + drawLines(lines);
  for (int i = 0; i < 20; ++i) {
    script +=
        format(L"BPARAMETER _Linear _Name P%d _Label L%d 1000,%d 1010,%d 1005,%d 1\n", i, i, i, i, i + 1);
    const OdString kind = i % 2 ? L"_Move _Second" : formatText(L"_sTretch _Second 150.25,-1 400,%d", rows);
    script += format(L"BACTION @P%d %s ", i, kind) + band(0, rows) + "1020,0\n";
  }
  script += "BPARAMETER _Visibility 1000,-10 1\n";
  for (int state = 1; state < 5; ++state) {
    script += format(L"-BVSTATE _New S%d _Show\nBVHIDE ", state);
    script += band(rows * state / 5, rows * (state + 1) / 5) + "_Current\n";
  }
  session.run(script + "BCLOSE _Save\nINSERT Large 0,0 1 0\n");

  session.measure(L"-BEDIT", "-BEDIT Large");
  session.measure(L"BSAVE", "BSAVE");
  session.measure(L"BCLOSE", "BCLOSE");
  session.measure(L"PROPERTY", "PROPERTY INSERT#1 L0 15");
  session.notePeak();
  // After the peak of the session is taken: saves of small changes, each followed by one that changes
  // nothing, and of a change to every line.
  session.run("-BEDIT Large\nBSAVE\n");
  session.measureKept(L"idle BSAVE", "BSAVE");
  const auto line = [](int number) { return format(L"LINE#%d \"\" ", number); };
  const struct {
    const wchar_t* step;
    std::string change;
  } changes[] = {
      {L"BSAVE, first line moved", "MOVE " + line(1) + "0,0 0.5,0"},
      {L"BSAVE, middle line moved", "MOVE " + line(lines / 2) + "0,0 0.5,0"},
      {L"BSAVE, last line moved", "MOVE " + line(lines) + "0,0 0.5,0"},
      {L"BSAVE, first line's colour changed", "PROPERTY LINE#1 Color 3"},
      {L"BSAVE, line added", "LINE 0,-2 1,-2 \"\""},
      {L"BSAVE, first line erased", "ERASE " + line(1)},
      {L"BSAVE, middle line erased", "ERASE " + line(lines / 2)},
      {L"BSAVE, last line erased", "ERASE " + line(lines - 3)},
  };
  for (const auto& [step, change] : changes) {
    session.run(change + "\n");
    session.measureKept(step, "BSAVE");
    session.measureKept(L"idle BSAVE after it", "BSAVE");
  }
  session.run("MOVE " + band(0, rows) + "0,0 0.5,0\n");
  session.measureKept(L"BSAVE, every line moved", "BSAVE");
}

// Each parameter has an action that holds one line.
std::string parametersAndActions(int from, int to) {
  std::string script;
  for (int i = from; i < to; ++i) {
    script += format(L"LINE 0,%d 10,%d \"\"\n", i, i);
    script += format(L"BPARAMETER _Linear _Name P%d 0,%d 10,%d 5,%d.5 2\n", i, i, i, i);
    script += format(L"BACTION @P%d _Move _Second LINE#%d \"\" 20,%d\n", i, i + 1, i);
  }
  return script;
}

constexpr int kAuthoredPairs = 2'000;
constexpr int kMeasuredPairs = 50;
constexpr std::array kParameterCounts = {1'000, 2'000, 5'000, 10'000};

// Authoring goes on in steps of the same size, and the last should cost what the first does.
void authoring(Session& session, int pairs) {
  session.run("-BEDIT Authored");
  session.measure(L"first 50 parameters and actions", parametersAndActions(0, kMeasuredPairs));
  session.run(parametersAndActions(kMeasuredPairs, pairs - kMeasuredPairs));
  session.measure(L"last 50 parameters and actions", parametersAndActions(pairs - kMeasuredPairs, pairs));
}

void manyParameters(Session& session, int parameters) {
  session.run("-BEDIT Many\n" + parametersAndActions(0, parameters) + "BCLOSE _Save");
  session.measure(L"-BEDIT", "-BEDIT Many");
  session.measure(L"BSAVE", "BSAVE");
  session.measureKept(L"idle BSAVE", "BSAVE");
}

constexpr int kStates = 1'000;
constexpr int kMeasuredStates = 20;

std::string newStates(int from, int to) {
  std::string script;
  for (int state = from; state < to; ++state) script += format(L"-BVSTATE _New S%d _Show\n", state);
  return script;
}

// A visibility parameter of a block of 1,000 lines gains states.
void visibilityStates(Session& session, int states) {
  session.run("-BEDIT States\n" + drawLines(1'000) + "BPARAMETER _Visibility 1000,-10 1\n");
  session.measure(L"first 20 states", newStates(1, 1 + kMeasuredStates));
  session.run(newStates(1 + kMeasuredStates, states - kMeasuredStates));
  session.measure(L"last 20 states", newStates(states - kMeasuredStates, states));
}

int runCount() {
  const char* setting = std::getenv("BENCH_RUNS");
  return setting ? std::max(1, std::atoi(setting)) : 3;
}

// Each run in a process of its own, so that the peak of memory is that run's.
bool report(std::wstring_view title, void (*scenario)(Session&, int), int size, Figures& figures) {
  bool succeeded = true;
  for (int run = 1; run <= runCount(); ++run) {
    std::cout << format(title, size) << format(L", run %d", run) << std::endl;
    if (fork() == 0) {
      Session session(figures);
      scenario(session, size);
      std::cout << format(L"  %-34s%9.1f ms, peak memory %d MB\n", L"together", session.total(),
                          peakKilobytes() / 1024)
                << std::endl;
      _exit(0);
    }
    int status = 0;
    succeeded = succeeded && wait(&status) > 0 && status == 0;
  }
  return succeeded;
}

bool reportStartUp() {
  constexpr int kRuns = 20;
  std::string program = toSystemText(applicationFolder()) + "/varipart-host", script = "/dev/null";
  char* const arguments[] = {program.data(), script.data(), nullptr};
  bool succeeded = true;
  const double time = millisecondsOf([&] {
    for (int run = 0; run < kRuns; ++run) {
      int status = posix_spawn(nullptr, arguments[0], nullptr, nullptr, arguments, environ);
      succeeded = succeeded && status == 0 && wait(&status) > 0 && status == 0;
    }
  });
  std::cout << format(L"Starting, loading the module and quitting: %.1f ms\n", time / kRuns);
  return succeeded;
}

struct SizeFigures {
  Figures* plain;
  Figures* block;

  double unit() const { return plain->of(L"SAVE") + plain->of(L"OPEN"); }
  double edit() const { return block->of(L"-BEDIT"); }
  double save() const { return block->of(L"BSAVE"); }
  double close() const { return block->of(L"BCLOSE") + block->of(L"PROPERTY"); }
};

void printGoal(std::wstring_view name, double value, double goal, std::wstring_view unit = L"") {
  const OdString figure = formatText(L"%.2f%s", value, unit), target = formatText(L"<= %g%s", goal, unit);
  std::cout << format(L"  %-42s%14s   goal %-14s %s\n", name, figure, target,
                      value <= goal ? L"met" : L"MISSED");
}

void printFigure(std::wstring_view name, double value, std::wstring_view unit = L"") {
  std::cout << format(L"  %-42s%14s\n", name, formatText(L"%.2f%s", value, unit));
}

// The steps of the block of lines that are given as a ratio to SAVE plus OPEN, with their most.
struct SaveGoal {
  const wchar_t* name;
  const wchar_t* step;
  double most;
};

constexpr double kSmallSave = 0.6;
constexpr SaveGoal kSaveGoals[] = {
    {L"-BEDIT", L"-BEDIT", 0.75},
    {L"BSAVE after -BEDIT", L"BSAVE", kSmallSave},
    {L"idle BSAVE", L"idle BSAVE", kSmallSave},
    {L"BSAVE, first line moved", L"BSAVE, first line moved", kSmallSave},
    {L"BSAVE, middle line moved", L"BSAVE, middle line moved", kSmallSave},
    {L"BSAVE, last line moved", L"BSAVE, last line moved", kSmallSave},
    {L"BSAVE, first line's colour changed", L"BSAVE, first line's colour changed", kSmallSave},
    {L"BSAVE, line added", L"BSAVE, line added", kSmallSave},
    {L"BSAVE, first line erased", L"BSAVE, first line erased", kSmallSave},
    {L"BSAVE, middle line erased", L"BSAVE, middle line erased", kSmallSave},
    {L"BSAVE, last line erased", L"BSAVE, last line erased", kSmallSave},
    {L"BSAVE, every line moved", L"BSAVE, every line moved", 1.25},
};

// What undo keeps of a save, with its most.
struct KeptGoal {
  const wchar_t* name;
  const wchar_t* step;
  double most;
};

constexpr KeptGoal kKeptGoals[] = {
    {L"kept by an idle BSAVE", L"idle BSAVE", 1},
    {L"  by an idle BSAVE after a small change", L"idle BSAVE after it", 1},
    {L"kept by the save of one line moved", L"BSAVE, first line moved", 2},
    {L"  of the middle line moved", L"BSAVE, middle line moved", 2},
    {L"  of the last line moved", L"BSAVE, last line moved", 2},
    {L"  of one line's colour changed", L"BSAVE, first line's colour changed", 2},
    {L"  of one line added", L"BSAVE, line added", 2},
    {L"  of one line erased", L"BSAVE, first line erased", 2},
    {L"  of the middle line erased", L"BSAVE, middle line erased", 2},
    {L"  of the last line erased", L"BSAVE, last line erased", 2},
};

void printGoals(const std::map<int, SizeFigures>& sizes, const Figures& authored,
                const std::map<int, Figures*>& parameters, const Figures& states) {
  std::cout << format(L"\nGoals, least time and most memory of %d runs\n", runCount());
  for (const auto& [lines, figures] : sizes) {
    std::cout << format(L" A block of %d lines, in units of SAVE + OPEN of as many plain lines (%.1f ms):\n",
                        lines, figures.unit());
    for (const SaveGoal& goal : kSaveGoals) {
      const double ratio = figures.block->of(goal.step) / figures.unit();
      if (lines == kSizes[1]) {
        printGoal(goal.name, ratio, goal.most);
      } else {
        printFigure(goal.name, ratio);
      }
    }
    const double close = figures.close() / figures.unit();
    lines == kSizes[1] ? printGoal(L"BCLOSE + PROPERTY", close, 0.75)
                       : printFigure(L"BCLOSE + PROPERTY", close);
  }
  const SizeFigures &small = sizes.at(kSizes[0]), &large = sizes.at(kSizes[1]);
  std::cout << format(L" Growth of a block of lines from %d to %d lines:\n", kSizes[0], kSizes[1]);
  printGoal(L"-BEDIT", large.edit() / small.edit(), 11);
  printGoal(L"BSAVE after -BEDIT", large.save() / small.save(), 11);
  printGoal(L"BCLOSE + PROPERTY", large.close() / small.close(), 11);
  std::cout << format(L" Memory of the block of %d lines:\n", kSizes[1]);
  for (const KeptGoal& goal : kKeptGoals)
    printGoal(goal.name, large.block->keptBy(goal.step), goal.most, L" MB");
  printFigure(L"kept by the save of every line moved", large.block->keptBy(L"BSAVE, every line moved"),
              L" MB");
  printGoal(L"peak of the session", static_cast<double>(large.block->peakKilobytes) / kSizes[1], 1.5,
            L" KB/line");

  std::cout << format(L" Authoring %d parameters with an action each:\n", kAuthoredPairs);
  printGoal(L"last 50 to first 50",
            authored.of(L"last 50 parameters and actions") / authored.of(L"first 50 parameters and actions"),
            2);
  std::cout << format(L" A new visibility state, of %d:\n", kStates);
  printGoal(L"last 20 to first 20", states.of(L"last 20 states") / states.of(L"first 20 states"), 1.5);
  const Figures &fewest = *parameters.begin()->second, &most = *parameters.rbegin()->second;
  std::cout << format(L" Blocks of %d to %d parameters with an action each:\n", parameters.begin()->first,
                      parameters.rbegin()->first);
  printGoal(L"growth of -BEDIT", most.of(L"-BEDIT") / fewest.of(L"-BEDIT"), 11);
  printGoal(L"growth of BSAVE after -BEDIT", most.of(L"BSAVE") / fewest.of(L"BSAVE"), 11);
  for (const auto& [count, figures] : parameters) {
    const double kept = figures->keptBy(L"idle BSAVE");
    const OdString name = formatText(L"kept by an idle BSAVE at %d", count);
    count == 2'000 || count == 5'000 ? printGoal(name, kept, 1, L" MB") : printFigure(name, kept, L" MB");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string_view, std::function<void(Session&)>> alone = {
      {"block", [](Session& session) { dynamicBlock(session, kSizes[1]); }},
      {"authoring", [](Session& session) { authoring(session, kAuthoredPairs); }},
      {"parameters",
       [](Session& session) {
         for (const int count : {kParameterCounts.front(), kParameterCounts.back()}) {
           session.run("NEW");
           manyParameters(session, count);
         }
       }},
      {"states", [](Session& session) { visibilityStates(session, kStates); }},
  };
  if (argc == 2 && alone.contains(argv[1])) {
    Session session(*sharedFigures());
    session.showClock();
    alone.at(argv[1])(session);
    return 0;
  }
  if (argc != 1) {
    std::cerr << "usage: varipart-bench [block | authoring | parameters | states]\n";
    return 2;
  }
  bool succeeded = true;
  std::map<int, SizeFigures> sizes;
  for (const int lines : kSizes) {
    sizes[lines].plain = sharedFigures();
    succeeded &= report(L"A drawing of %d lines", plainDrawing, lines, *sizes[lines].plain);
  }
  for (const int lines : kSizes) {
    sizes[lines].block = sharedFigures();
    succeeded &= report(L"A block of %d lines, 20 parameters and actions, 5 states", dynamicBlock, lines,
                        *sizes[lines].block);
  }
  Figures& authored = *sharedFigures();
  succeeded &= report(L"Authoring %d parameters and actions", authoring, kAuthoredPairs, authored);
  Figures& states = *sharedFigures();
  succeeded &= report(L"A visibility parameter gaining %d states", visibilityStates, kStates, states);
  std::map<int, Figures*> parameters;
  for (const int count : kParameterCounts) {
    parameters[count] = sharedFigures();
    succeeded &= report(L"A block of %d parameters and actions", manyParameters, count, *parameters[count]);
  }
  succeeded &= reportStartUp();
  if (succeeded) printGoals(sizes, authored, parameters, states);
  return succeeded ? 0 : 1;
}
