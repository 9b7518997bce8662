// Drives the console host through large drawings and prints what each step costs, then the goals for large
// blocks as ratios of figures of the same run. Run it with bench/run; BENCH_RUNS sets how many times each
// scenario runs (3 by default), and the least time of those counts. With the argument "block", it runs only
// the block of the goals' size once, in this process, and gives each step's span on the monotonic clock, for
// a profiler (perf record -k CLOCK_MONOTONIC).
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
#include <cstdlib>
#include <ctime>
#include <filesystem>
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
  static constexpr int kMaxSteps = 16;
  struct Step {
    wchar_t name[16];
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
      if (count == kMaxSteps || step.size() >= std::size(found->name)) return;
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
    std::cout << format(L"  %-14s%9.1f ms", step, time);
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
    std::cout << format(L"  %-14s%9.1f MB kept\n", L"", kept);
  }

  void notePeak() {
    figures_.peakKilobytes = std::max(figures_.peakKilobytes, peakKilobytes());
    std::cout << format(L"  %-14s%9d MB\n", L"peak so far", peakKilobytes() / 1024);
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
  // After the peak of the session is taken: saves of small changes and of a change to every line, and what
  // undo keeps of a further save, which changes nothing.
  session.run("-BEDIT Large\nBSAVE\n");
  session.measureKept(L"BSAVE again", "BSAVE");
  const std::string middleLine = format(L"LINE#%d \"\" ", lines / 2);
  session.run("MOVE " + middleLine + "0,0 0.5,0\n");
  session.measureKept(L"BSAVE 1 moved", "BSAVE");
  session.measureKept(L"again, 1 moved", "BSAVE");
  session.run("ERASE " + middleLine + "\n");
  session.measureKept(L"BSAVE 1 erased", "BSAVE");
  session.measureKept(L"again, 1 erased", "BSAVE");
  session.run("MOVE " + band(0, rows) + "0,0 0.5,0\n");
  session.measureKept(L"BSAVE all moved", "BSAVE");
}

// Each parameter has an action that holds one line.
void manyParameters(Session& session, int parameters) {
  std::string script = "-BEDIT Many\n" + drawLines(parameters);
  for (int i = 0; i < parameters; ++i) {
    script += format(L"BPARAMETER _Linear _Name P%d 0,%d 10,%d 5,%d.5 2\n", i, i, i, i);
    script += format(L"BACTION @P%d _Move _Second LINE#%d \"\" 20,%d\n", i, i + 1, i);
  }
  session.measure(L"author", script + "BCLOSE _Save");
  session.measure(L"-BEDIT", "-BEDIT Many");
  session.measure(L"BSAVE", "BSAVE");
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
      std::cout << format(L"  %-14s%9.1f ms, peak memory %d MB\n", L"together", session.total(),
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
  double saveMovedOne() const { return block->of(L"BSAVE 1 moved"); }
  double saveErasedOne() const { return block->of(L"BSAVE 1 erased"); }
  double saveMovedAll() const { return block->of(L"BSAVE all moved"); }
  double close() const { return block->of(L"BCLOSE") + block->of(L"PROPERTY"); }
};

void printGoal(std::wstring_view name, double value, double goal, std::wstring_view unit = L"") {
  const OdString figure = formatText(L"%.2f%s", value, unit), target = formatText(L"<= %g%s", goal, unit);
  std::cout << format(L"  %-26s%14s   goal %-14s %s\n", name, figure, target,
                      value <= goal ? L"met" : L"MISSED");
}

void printGoals(const std::map<int, SizeFigures>& sizes) {
  struct Goal {
    const wchar_t* name;
    double (SizeFigures::*step)() const;
    double most;
  };
  const Goal goals[] = {{L"-BEDIT", &SizeFigures::edit, 0.75},
                        {L"BSAVE", &SizeFigures::save, 0.75},
                        {L"BSAVE, one line moved", &SizeFigures::saveMovedOne, 0.75},
                        {L"BSAVE, one line erased", &SizeFigures::saveErasedOne, 0.75},
                        {L"BSAVE, every line moved", &SizeFigures::saveMovedAll, 1.25},
                        {L"BCLOSE + PROPERTY", &SizeFigures::close, 0.75}};
  std::cout << format(L"\nGoals for a block of lines, least of %d runs\n", runCount());
  for (const auto& [lines, figures] : sizes) {
    std::cout << format(L" %d lines, in units of SAVE + OPEN of as many plain lines (%.1f ms):\n", lines,
                        figures.unit());
    for (const Goal& goal : goals) {
      const double ratio = (figures.*goal.step)() / figures.unit();
      if (lines == kSizes[1]) {
        printGoal(goal.name, ratio, goal.most);
      } else {
        std::cout << format(L"  %-26s%14.2f\n", goal.name, ratio);
      }
    }
  }
  const SizeFigures &small = sizes.at(kSizes[0]), &large = sizes.at(kSizes[1]);
  std::cout << format(L" Growth from %d to %d lines:\n", kSizes[0], kSizes[1]);
  for (const Goal& goal : {goals[0], goals[1], goals[5]}) {
    printGoal(goal.name, (large.*goal.step)() / (small.*goal.step)(), 11);
  }
  std::cout << format(L" Memory at %d lines:\n", kSizes[1]);
  const std::pair<const wchar_t*, const wchar_t*> furtherSaves[] = {
      {L"kept by a further BSAVE", L"BSAVE again"},
      {L"  after one line moved", L"again, 1 moved"},
      {L"  after one line erased", L"again, 1 erased"}};
  for (const auto& [name, step] : furtherSaves) printGoal(name, large.block->keptBy(step), 2, L" MB");
  printGoal(L"peak of the session", static_cast<double>(large.block->peakKilobytes) / kSizes[1], 1.5,
            L" KB/line");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "block") {
    Session session(*sharedFigures());
    session.showClock();
    dynamicBlock(session, kSizes[1]);
    return 0;
  }
  if (argc != 1) {
    std::cerr << "usage: varipart-bench [block]\n";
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
  succeeded &= report(L"A block of %d parameters and actions", manyParameters, 1000, *sharedFigures());
  succeeded &= reportStartUp();
  if (succeeded) printGoals(sizes);
  return succeeded ? 0 : 1;
}
