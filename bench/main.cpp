// Drives the console host through large drawings and prints what each step costs. Run it with bench/run.
//
// Times are processor time, which other work on the machine disturbs less than it does the clock.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "Host.h"
#include "base/Format.h"

namespace {

constexpr int kLinesPerRow = 300;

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

long peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

class Session {
 public:
  void run(const std::string& script) {
    std::istringstream input(script);
    if (!host_.run({input, L"benchmark"})) throw std::runtime_error("a command of the benchmark failed");
  }

  void measure(std::wstring_view step, const std::string& script) {
    const double time = millisecondsOf([&] { run(script); });
    total_ += time;
    std::cout << format(L"  %-14s%9.1f ms\n", step, time);
  }

  double total() const { return total_; }

 private:
  std::ostream nowhere_{nullptr};
  host::Host host_{nowhere_, std::cerr};
  double total_ = 0;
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
// the undo history of building the block.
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

// In a process of its own, so that the peak of memory is this scenario's.
bool report(std::wstring_view title, void (*scenario)(Session&, int), int size) {
  std::cout << format(title, size) << std::endl;
  if (fork() == 0) {
    Session session;
    scenario(session, size);
    std::cout << format(L"  %-14s%9.1f ms, peak memory %d MB\n", L"together", session.total(),
                        peakMegabytes())
              << std::endl;
    _exit(0);
  }
  int status = 0;
  return wait(&status) > 0 && status == 0;
}

bool reportStartUp() {
  constexpr int kRuns = 20;
  std::string program = toUtf8(applicationFolder()) + "/varipart-host", script = "/dev/null";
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

}  // namespace

int main() {
  bool succeeded = true;
  for (const int lines : {10'000, 100'000}) {
    succeeded &= report(L"A drawing of %d lines", plainDrawing, lines);
  }
  for (const int lines : {10'000, 100'000}) {
    succeeded &= report(L"A block of %d lines, 20 parameters and actions, 5 states", dynamicBlock, lines);
  }
  succeeded &= report(L"A block of %d parameters and actions", manyParameters, 1000);
  return reportStartUp() && succeeded ? 0 : 1;
}
