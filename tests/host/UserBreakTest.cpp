// The user's break, as Ctrl-C asks for it while a command works: the command meets it at a safe point of its
// work and is taken back whole.
#include <filesystem>

#include "base/UserBreak.h"
#include "kit/db/SymbolTables.h"
#include "support/ConsoleTest.h"

namespace {

using namespace testing;

class UserBreak : public ConsoleTest {
 protected:
  ~UserBreak() override { odClearUserBreak(); }

  // Runs a line as if Ctrl-C came as soon as its command began.
  std::string runBroken(const std::string& line) { return run("", odRequestUserBreak, line + "\n"); }
};

TEST_F(UserBreak, EachKindOfLongWorkMeetsItAndIsTakenBackWhole) {
  const std::string drawing = path("a.kyd"), other = path("b.dxf");
  run("-BEDIT Row\nCIRCLE 0,0 1\nCIRCLE 0,3 1\nBPARAMETER _Linear _Name Span _Label W 0,0 1,0 0.5,-2 1\n"
      "BACTION @Span _Array CIRCLE#1 CIRCLE#2 \"\" 0.2 3,3\nBCLOSE _Save\nINSERT Row 0,0 1 0\n"
      "PROPERTY INSERT#1 W 2\nSAVE " +
      drawing + "\nLINE 5,5 6,6 \"\"");
  const std::string saved = fileContents(drawing);
  const auto blocks = [&] {
    return database().getBlockTableId().safeOpenObject<OdDbSymbolTable>()->recordIds();
  };
  const OdDbObjectIdArray blocksBefore = blocks();
  const std::string palette = run("PROPERTIES INSERT#1");
  ASSERT_THAT(palette, HasSubstr("W = 2.0000"));

  // Evaluation and its array copies, saves of both kinds, reading a file, and the editor's load and save.
  for (const std::string& line :
       std::initializer_list<std::string>{"PROPERTY INSERT#1 W 50", "SAVE " + drawing, "SAVE " + other,
                                          "OPEN " + drawing, "-BEDIT Row", "COPY _All \"\" 0,0 0,10"}) {
    SCOPED_TRACE(line);
    EXPECT_THAT(runBroken(line), HasSubstr("*Cancel*"));
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(count("LINE"), 1);
    EXPECT_EQ(blocks(), blocksBefore);
    EXPECT_FALSE(database().getBLOCKEDITOR());
    EXPECT_EQ(fileContents(drawing), saved);
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_EQ(run("PROPERTIES INSERT#1"), palette);
  }
  run("-BEDIT Row\nCIRCLE 0,6 1");
  EXPECT_THAT(runBroken("BSAVE"), HasSubstr("*Cancel*"));
  EXPECT_THAT(run("BCLOSE _Discard\nPROPERTIES INSERT#1"), HasSubstr("W = 2.0000"));
  EXPECT_EQ(blocks(), blocksBefore);
  // Only a break that has been asked for stops work.
  run("PROPERTY INSERT#1 W 4\nSAVE " + drawing);
  EXPECT_NE(fileContents(drawing), saved);
}

}  // namespace
