// A saved drawing that is damaged at random, and given a good checksum so that the readers are reached.
// Trial.h tells how to try more of them; a step is one file.
#include <gmock/gmock.h>

#include <cfloat>

#include "kit/io/DrawingFile.h"
#include "src/faults/RandomUser.h"
#include "support/Matchers.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace testing;

// Any of these may be refused. A command that finds nothing to ask leaves unknown commands behind it.
constexpr const char* kUses = R"(DIALOGS _Off
LIST _All ""
SVG damaged.svg
SAVE damaged.dxf
PROPERTIES INSERT#1
PROPERTY INSERT#1 Reach 30
PROPERTY INSERT#2 Gap 20
PROPERTY INSERT#3 Size Large
-BEDIT Panel
LIST _All ""
SVG damaged.svg
BLOOKUPTABLE LOOKUPACTIONENTITY#1
press OK
^C
MOVE _All "" 0,0 1,1
BSAVE
BCLOSE
-BEDIT Frame
BSAVE
BCLOSE
RESETBLOCK _All ""
U U U U U REDO REDO REDO REDO REDO
-BEDIT Panel)";
constexpr int kRandomCommands = 8;

template <class Number>
void overwrite(std::string& bytes, std::size_t at, Number number) {
  bytes.replace(at, sizeof number, reinterpret_cast<const char*>(&number), sizeof number);
}

// Most bytes are zeros. A count, an id or a kind begins where they end, and a real number ends there.
std::size_t fieldEdge(const std::string& bytes, Dice& dice) {
  std::size_t at = dice.below(countOf(bytes));
  while (at + 1 < bytes.size() && (bytes[at] != 0 || bytes[at + 1] == 0)) ++at;
  return std::min(at + 1, bytes.size() - 1);
}

void damage(std::string& bytes, Dice& dice) {
  constexpr std::size_t kBeforeExponent = 6;
  const std::size_t at = dice.percent(70) ? fieldEdge(bytes, dice) : dice.below(countOf(bytes));
  switch (dice.below(10)) {
    case 0:
      bytes.erase(at + 1, dice.percent(50) ? bytes.npos : 1 + dice.below(16));
      break;
    case 1:
      overwrite(bytes, at, dice.among<std::int32_t>({0, -1, 1000, 1'000'000, INT32_MAX, INT32_MIN}));
      break;
    case 2:
    case 3:
      overwrite(bytes, at - std::min(at, kBeforeExponent),
                dice.among<double>({0, -1, 1e-300, 1e18, DBL_MAX}));
      break;
    case 4:
    case 5:
      bytes[at] = static_cast<char>(bytes[at] + dice.below(7) - 3);
      break;
    default:
      bytes[at] = static_cast<char>(dice.below(dice.percent(50) ? 8 : 256));
  }
}

void openDamagedFiles(Trial& trial) {
  trial.drawSample();
  std::string sound = toDrawingFile(trial.host.database());
  sound.resize(sound.size() - withChecksum({}).size());

  for (int step = 0; step < trial.length && !Test::HasFailure(); ++step) {
    std::string bytes = sound;
    for (int left = 1 + trial.dice.below(2); left > 0; --left) damage(bytes, trial.dice);
    setFileContents("damaged.kyd", withChecksum(bytes));
    trial.setScript({});

    const OdDbObjectId modelSpace = trial.host.database().getModelSpaceId();
    if (const std::string error = trial.run("OPEN damaged.kyd"); !error.empty()) {
      EXPECT_THAT(error, HasSubstr("drawing file"));
      EXPECT_EQ(occurrences(error, "\n"), 1);
      EXPECT_EQ(trial.host.database().getModelSpaceId(), modelSpace);
      continue;
    }
    std::string errors = trial.run(kUses);
    RandomUser user(trial, true);
    for (int left = kRandomCommands; left > 0; --left) errors += user.giveCommand();
    EXPECT_THAT(errors, Not(ContainsRegex("::|bad[ _]"))) << "the standard library has thrown";
    if (trial.run("SAVE again.kyd").empty()) {
      EXPECT_EQ(trial.run("OPEN again.kyd"), "");
    }
  }
}

TEST(DamagedFile, IsRefusedOrSurvived) { runTrials({.trials = 1, .length = 20}, openDamagedFiles); }

}  // namespace
