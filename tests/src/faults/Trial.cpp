/*
 * Runs each seed's trial in a forked child whose current folder is a temporary one, so that a
 * crash or a hang ends the child and not the loop. The parent waits for one child at a time and
 * reads from its status how it ended. The script is on disk before its commands run, so the parent
 * can keep and print it however the child died.
 */
#include "src/faults/Trial.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kScriptFile = "trial.scr";
constexpr int kSecondsUntilHung = 60;

// The order matters: an action names its parameters and objects, so these come first, as Span does
// before the action of Hinge that selects it.
constexpr const char* kSample = R"(-BEDIT Panel
BPARAMETER _Base 5,-5
LINE 0,0 20,0 20,10 ""
CIRCLE 30,30 5
ARC 10,30 5 0 90
PLINE 0,20 5,20 5,25 _Close
TEXT 30,0 2 Note
ATTDEF Maker Us 30,10
ATTDEF Price 12 30,15
BPARAMETER _pOint _Name Knob _Label Knob 30,30 35,35 1
BACTION @Knob _Move CIRCLE#1 "" 35,25
BPARAMETER _Linear _Name Span _Label Width _Chain _Yes _Value _Increment 5 10 40 0,0 20,0 10,-5 2
BACTION @Span _sTretch _Second 15,-5 35,35 LINE#1 LINE#2 @Knob "" 25,-5
BACTION @Span _Scale ARC#1 "" 15,35
BPARAMETER _Polar _Name Arm _Label Reach Direction 0,0 20,10 10,10 1
BACTION @Arm _Polar _Second 15,5 25,15 LINE#2 "" TEXT#1 "" 25,15
BPARAMETER _Xy _Name Floor _Label Across Along 0,20 10,30 4
BACTION @Floor _Array LWPOLYLINE#1 "" 5 5 5,35
BPARAMETER _Rotation _Name Hand _Label Hour _Value _List 0,45,90 10,30 5 45 15,40 1
BACTION @Hand ARC#1 "" 5,40
BPARAMETER _Flip _Name Hinge _Label Side Right Left -5,0 -5,20 -5,25 1
BACTION @Hinge LINE#1 @Span "" -10,10
BPARAMETER _Alignment _Name Wall 0,-10 10,-10
BPARAMETER _Visibility _Name Views _Label View 40,40 1
-BVSTATE _New Bare _Current
BVHIDE CIRCLE#1 @Knob "" _Current
BPARAMETER _looKup _Name Sizes _Label Size 40,20 1
BVSHOW @Sizes "" _All
BACTION @Sizes 45,20
press 4078
choose 4080 View Width
press OK
cell 4063 1 1 Bare
cell 4063 1 2 30
cell 4064 1 1 Large
press OK
BCLOSE _Save
-BEDIT Frame
INSERT Panel 0,0 1 0
PROPERTY INSERT#1 Width 25
BPARAMETER _Linear _Name Gap _Label Gap 0,0 10,0 5,-5 1
BACTION @Gap _Move _Second INSERT#1 "" 10,-5
BCLOSE _Save
INSERT Panel 0,0 1 0
PROPERTY INSERT#1 Width 35
PROPERTY INSERT#1 Side Left
PROPERTY INSERT#1 Across 15
INSERT Frame 50,0 2 90
PROPERTY INSERT#2 Gap 15
INSERT Panel 0,50 1 0
)";

// A variable that is set but does not start with a number makes std::stoi throw.
int setting(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? std::stoi(text) : usual;
}

// The leak checker runs at the exit.
[[noreturn]] void runAndExit(int seed, int length, const std::function<void(Trial&)>& body) {
  EXPECT_NO_THROW({
    Trial trial(seed, length);
    body(trial);
  });
  // Returning instead would let the child go on with the parent's loop and fork trials of its own.
  std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

std::string Trial::run(const std::string& commands) {
  // Saved before the run, so that the command that crashes is the last in the file.
  setScript(script_ + commands + "\n");
  std::istringstream input(commands);
  takeOutput();
  host.run({.stream = input, .name = L"script", .keepGoing = true});
  return takeErrors();
}

void Trial::setScript(std::string script) {
  script_ = std::move(script);
  setFileContents(kScriptFile, script_);
  // Each call replaces the alarm before it, so the limit counts from the last change of the
  // script. Nothing here handles SIGALRM, which therefore kills the child.
  alarm(kSecondsUntilHung);
}

void Trial::drawSample() { EXPECT_EQ(run(kSample), ""); }

void runTrials(TrialPlan plan, const std::function<void(Trial&)>& body) {
  OdArray<int> failedSeeds;
  const int first = setting("FAULT_SEED", 1);
  // With FAULT_SEED=7 and FAULT_TRIALS=3 the seeds are 7, 8 and 9.
  for (int seed = first; seed < first + setting("FAULT_TRIALS", plan.trials); ++seed) {
    TemporaryFolder temporary;
    const fs::path folder = temporary.path();
    // Text still in the buffer would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      fs::current_path(folder);
      runAndExit(seed, setting("FAULT_LENGTH", plan.length), body);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (status == 0) continue;

    const fs::path kept = fs::temp_directory_path() / ("varipart-seed-" + std::to_string(seed));
    // The copy would fail on files left by an earlier run of the same seed.
    fs::remove_all(kept);
    fs::copy(folder, kept);
    // A child that exits with any code but 0 has failed; only one ended by a signal can have hung
    // or crashed.
    const char* ending = !WIFSIGNALED(status) ? "failed" : WTERMSIG(status) == SIGALRM ? "hung" : "crashed";
    failedSeeds.push_back(seed);
    std::cout << "Seed " << seed << ' ' << ending << " at the end of " << kept / kScriptFile << ":\n"
              << fileContents(kept / kScriptFile);
  }
  // Not before now, because a trial would inherit the failure.
  EXPECT_EQ(failedSeeds, OdArray<int>());
}
