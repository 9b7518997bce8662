// The input language, errors, and what surrounds every command.
#include <deque>
#include <sstream>

#include "Host.h"
#include "kit/db/entities/OdDbLine.h"
#include "kit/db/entities/OdDbText.h"
#include "sdk/CTzSystem.h"
#include "sdk/Editor.h"
#include "sdk/SystemVariables.h"
#include "support/ConsoleTest.h"

namespace {

using namespace testing;

using ConsoleLanguage = ConsoleTest;

// The circle's answers come once from the command's own line and once from the next line, and both
// print alike. GETVAR is echoed as typed, while the result names the variable in capitals.
TEST_F(ConsoleLanguage, EchoesEachAnswerAfterItsPrompt) {
  EXPECT_EQ(run("circle 1,2\n3\nGETVAR fillmode"),
            "Command: circle\nCentre: 1,2\nRadius: 3\n"
            "Command: GETVAR\nVariable name: fillmode\nFILLMODE = 1\n");
}

TEST_F(ConsoleLanguage, AnEmptyLineIsEnterOnlyWhileAPromptWaits) {
  // The byte order mark, the blank line and the "" before LINE find no prompt and do nothing.
  // Inside LINE the remark after 0,0 is dropped and the comment line is passed over; were it an
  // Enter, LINE would end with a single point. The line of two blanks is the Enter that ends it,
  // and the next blank line is idle again.
  run("\xEF\xBB\xBF\n\"\"\nLINE 0,0 ; not 9,9\r\n; a comment is no Enter\n\t1,0,2\r\n  \r\n\n_.LINE 5,5 6,6 \"\"");
  EXPECT_EQ(count(), 2);
  EXPECT_THAT(open<OdDbLine>("LINE#1")->endPoint(), IsPoint(1, 0, 2));
}

TEST_F(ConsoleLanguage, QuotesKeepATextAsItStands) {
  // A semicolon inside a word starts no comment, and the quote in 5"pipe does not close the text
  // because more of the word follows it. For broken UTF-8, E4 B8 cut off by "c" makes one mark for
  // two bytes, whereas E9 E9 makes two, as the second byte cannot continue the first.
  const std::pair<std::string, OdString> cases[] = {
      {R"("two  words")", L"two  words"},
      {R"("^C")", L"^C"},
      {R"("; x")", L"; x"},
      {"a;b", L"a;b"},
      {R"("a 5"pipe")", L"a 5\"pipe"},
      {"门%s", L"门%s"},
      {"\xFF", L"\uFFFD"},
      // One U+FFFD for each sequence that is broken off, or cannot begin one.
      {"ab\xE4\xB8"
       "cd",
       L"ab\uFFFDcd"},
      {"\xF0\x9F\x98", L"\uFFFD"},
      {"\xE9\xE9", L"\uFFFD\uFFFD"},
      {"\x80\x80", L"\uFFFD\uFFFD"},
  };
  for (const auto& [typed, text] : cases) {
    // NEW empties the drawing, so that TEXT#1 is the text of this round. In a script it asks
    // nothing about the changes of the round before; otherwise the TEXT line would be taken as the
    // answer.
    run("NEW\nTEXT 0,0 1 " + typed);
    EXPECT_EQ(open<OdDbText>("TEXT#1")->textStringConst(), text) << typed;
  }
  // The literal is split because a hex escape takes in all hex digits that follow, and "c" and "d"
  // are such digits.
  EXPECT_THAT(run("TEXT 0,0 1 ab\xE4\xB8"
                  "cd"),
              HasSubstr("Text: ab\uFFFDcd\n"));
}

TEST_F(ConsoleLanguage, WhatIsLeftOnALineIsNamedAsItWasTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(CIRCLE 0,0 1 "")", R"(an Enter ("") is left)"},
      {"CIRCLE 0,0 1 x", R"("x" is left)"},
      {R"(CIRCLE 0,0 1 "a b")", R"("a b" is left)"},
  };
  // CIRCLE has all it needs after the radius, so the fourth word has no prompt to answer. It is
  // quoted back with its own quotation marks, and the empty "" is explained as an Enter.
  for (const auto& [line, left] : cases) {
    EXPECT_EQ(runFailing(line),
              std::string("error: script:1: the command has ended, and ") + left + " on its line\n");
  }
}

TEST_F(ConsoleLanguage, ACancelIsNoErrorAndKeepsOnlyWhatWasFinished) {
  // The first ^C drops the circle at its radius and the second meets no command. The third ends
  // LINE after one finished segment, which stays. The last cancels MOVE at its second point, so
  // the line still starts at 0,0.
  run("CIRCLE 0,0 ^C\n^C\nLINE 0,0 1,1 ^C\nMOVE LINE#1 \"\" 0,0 ^C");
  EXPECT_EQ(count(), 1);
  EXPECT_THAT(open<OdDbLine>("LINE#1")->startPoint(), IsPoint(0, 0));
}

TEST_F(ConsoleLanguage, EachMistakeGivesOneErrorLineAndSkipsTheRestOfItsLine) {
  const std::string mistakes[] = {
      "FROB",
      "_",
      "\"CIRCLE",
      "CIRCLE here",
      "CIRCLE 1,2,3,4",
      "CIRCLE 1,",
      "CIRCLE nan,0",
      "CIRCLE 1e308,0",
      "CIRCLE \"\"",
      "CIRCLE 0,0 0",
      "CIRCLE 0,0 -1",
      "CIRCLE 0,0 1e999",
      "TEXT 0,0 1 \"open",
      "ERASE LINE#1",
      "ERASE LINE#-9223372036854775808",
      "ERASE @Nobody",
      "ERASE 5,5",
      "LAYER A _Paint",
      "LAYER A*B _On",
      "INSERT Missing",
      "INSERT *Model_Space",
      "GETVAR NOSUCH",
      "OPEN /no/such.kyd",
      "SVG /no/such.svg",
      std::string(1'000'000, 'x'),
      std::string("\0\x01\x1B", 3),
  };
  for (const std::string& mistake : mistakes) {
    const std::string errors = runFailing("NEW\n" + mistake + " CIRCLE 0,0 1\nARC 0,0 1 0 90");
    // Shortened because one of the mistakes is a million characters long.
    SCOPED_TRACE(mistake.substr(0, 40));
    EXPECT_THAT(errors, StartsWith("error: script:2: "));
    EXPECT_EQ(occurrences(errors, "\n"), 1);
    // The limit holds for the million-character word too, so the error cannot quote it in full.
    EXPECT_LT(errors.size(), 2000u);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(count("ARC"), 1);
  }
}

TEST_F(ConsoleLanguage, ALineTooLongToHoldIsRefusedWholeAndTheNextOneRead) {
  // This is 16 * 1,048,576 = 16,777,216 bytes. The first run pads a line to exactly this length,
  // which is still accepted.
  constexpr std::size_t kLongest = 16 << 20;
  std::string longest = "CIRCLE 0,0 1";
  longest.resize(kLongest, ' ');
  run(longest);
  EXPECT_EQ(count(), 1);

  // The twelve characters of the command come on top of the full length, so the line is over the
  // limit. The circle of radius 2 is appended to the same line: if the reader refused the first 16
  // MiB and went on from there, it would be drawn.
  const std::string tooLong = "CIRCLE 5,5 1" + std::string(kLongest, ' ');
  EXPECT_EQ(runFailing(tooLong + "CIRCLE 0,0 2\nARC 0,0 1 0 90"),
            "error: script:1: the line is longer than 16 MiB\n");
  // One circle from the first run and the arc from the line after the refused one.
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(count("ARC"), 1);
}

TEST_F(ConsoleLanguage, InputMayNotEndInsideACommand) {
  // The blank first line counts towards the number in the error. The line break after 0,0 ends
  // that line and is not taken as an Enter for the radius.
  EXPECT_EQ(runFailing("\nCIRCLE 0,0\n"), "error: script:2: the input ended inside a command\n");
}

TEST_F(ConsoleLanguage, AnExceptionRollsItsCommandBack) {
  run("LINE 0,0 1,0 \"\"");
  const std::string printed = runAsCommand([&] {
    // The erase has already happened when the exception leaves the command, so the line can be
    // counted below only if the change was taken back. The break in the message is printed as a
    // blank, which keeps the error on one line.
    open("LINE#1", OdDb::kForWrite)->erase();
    throw OdError(eInvalidInput, L"two\nlines");
  });
  EXPECT_THAT(printed, HasSubstr("error: script:0: two lines\n"));
  EXPECT_EQ(count("LINE"), 1);
}

TEST_F(ConsoleLanguage, ACommandThatIgnoresCancelsIsStopped) {
  const auto askForEver = [] {
    // The loop leaves only on RTNORM, and with no answers to read that never comes. The host has
    // to break out of the command by itself, or the test would hang here.
    for (int number = 0; kyedGetInt(L"?", number) != RTNORM;) continue;
  };
  EXPECT_THAT(runAsCommand(askForEver), HasSubstr("error: "));
}

// Commands that print what they find, in the place of a module's.
class CommandStack : public ConsoleTest {
 protected:
  CommandStack() {
    // TAKE has a local name that differs from its global one. It is therefore found as "nimm" or,
    // with the underscore, as "_take", but not as plain TAKE. It is also the one command here with
    // kUsePickset.
    odedRegCmds().addCommand({L"TEST", L"TAKE", L"NIMM", OdEdCommand::kUsePickset, report});
    odedRegCmds().addCommand({L"TEST", L"IGNORE", L"IGNORE", 0, report});
    odedRegCmds().addCommand({L"TEST", L"POST", L"POST", 0, post});
  }
  // The commands are taken out by their global names, so TAKE is removed as TAKE and not as NIMM.
  // Left in, they would still be registered, with functions of this fixture, for a test that runs
  // later.
  ~CommandStack() override {
    for (const wchar_t* name : {L"TAKE", L"IGNORE", L"POST"}) odedRegCmds().removeCmd(L"TEST", name);
  }

  // Prints the size of the selection made before the command, then that of the current selection
  // set. The two can differ: IGNORE after a SELECT of one object prints 0 and 1.
  static void report() {
    SelectionSet pickfirst;
    kyedSSGet(L"I", pickfirst);
    kyutPrintf(L"\n%s %d %d.", *readSysVar<OdString>(L"CMDNAMES"), pickfirst.size(),
               kyedGetCurrentSelectionSet().size());
  }

  // Everything posted here waits until the command has returned, so "first." is printed although
  // it is the last statement. The macro leaves out the circle's radius on purpose, and IGNORE is
  // given words that it has no prompt for.
  static void post() {
    kyedMenuMacro(L"^C^C_.CIRCLE 1,1");
    kyedPostCommand(L"_IGNORE left over ");
    CTzSystem::instance().userInterface().postCall([] { kyedPrompt(L"\nlater."); });
    kyedPrompt(L"\nfirst.");
  }
};

TEST_F(CommandStack, ThePickfirstSelectionServesOneCommand) {
  run("CIRCLE 0,0 1");
  // GETVAR and TOOL stand between SELECT and the command and do not use up the selection. The next
  // command, _take, finds it gone.
  EXPECT_THAT(run("SELECT _All \"\"\nGETVAR BVMODE\nTOOL MMU_BE_PTPARAM\nnimm"), HasSubstr("TAKE 1 1."));
  EXPECT_THAT(run("_take"), HasSubstr("TAKE 0 0."));
  EXPECT_THAT(run("SELECT _All \"\"\nIGNORE"), HasSubstr("IGNORE 0 1."));
  // A ^C at the command prompt drops the selection.
  EXPECT_THAT(run("SELECT _All \"\"\n^C\n_TAKE"), HasSubstr("TAKE 0 0."));
  EXPECT_THAT(runFailing("TAKE"), HasSubstr("unknown command"));
}

TEST_F(CommandStack, PostedCommandsRunNextAndTakeMissingAnswersFromTheScript) {
  // The 5 left on the line of POST becomes the radius of the posted circle. Both posted commands
  // run before the ARC on the script's second line, and "left over" does not stop the script.
  EXPECT_THAT(run("POST 5\nARC 0,0 1 0 90"), ContainsRegex("first.*later.*Radius: 5.*IGNORE 0 0.*ARC"));
  EXPECT_EQ(count(), 2);
}

// What is typed at a terminal, where each Ctrl-D (\x04) ends the input once and reading then goes on. After
// the last text the input stays at its end, as that of a terminal that has gone away.
class Keyboard : public std::streambuf {
 public:
  // Cuts the text at each \x04 and drops the mark itself. n marks give n + 1 parts, and a part is
  // empty where a mark stands at the start or the end or next to another.
  explicit Keyboard(std::string_view typed) {
    for (std::size_t end = typed.find('\x04'); end != typed.npos; end = typed.find('\x04')) {
      parts_.emplace_back(typed.substr(0, end));
      typed.remove_prefix(end + 1);
    }
    parts_.emplace_back(typed);
  }

 private:
  // Gives a part, then one end of input, then the next part: "a\x04b" reads as a, end, b, end, and
  // from then on end without limit. An empty part is an end by itself and leaves partGiven_ false,
  // so it does not count twice.
  int_type underflow() override {
    if (std::exchange(partGiven_, false) || parts_.empty()) return traits_type::eof();
    // The buffer set below points into part_, so the text has to stay in the member until the next
    // part replaces it.
    part_ = std::move(parts_.front());
    parts_.pop_front();
    if (part_.empty()) return traits_type::eof();
    partGiven_ = true;
    setg(part_.data(), part_.data(), part_.data() + part_.size());
    // The conversion keeps a byte 0xFF apart from eof, which a plain char of that value could
    // equal.
    return traits_type::to_int_type(part_.front());
  }

  std::deque<std::string> parts_;
  std::string part_;
  bool partGiven_ = false;
};

struct TerminalSession {
  // The whole session runs inside the constructor. The keyboard and the stream are needed just for
  // that time; what the tests examine afterwards is in the members.
  explicit TerminalSession(std::string_view typed) {
    Keyboard keyboard(typed);
    std::istream input(&keyboard);
    succeeded = host.run({input, L"stdin", true});
  }

  // Declared before host because members are initialised in this order and host is built from both
  // streams.
  std::ostringstream output, errors;
  host::Host host{output, errors};
  bool succeeded;
};

TEST(Terminal, AsksAgainAfterAMistake) {
  // "here" is refused and the 9,9 behind it is thrown away with the rest of the line. Unlike in a
  // script, the command stays alive and asks for its centre again, which 1,2 then answers.
  TerminalSession session("CIRCLE here 9,9\n1,2\n3\n\x04Yes\n");
  EXPECT_TRUE(session.succeeded);
  EXPECT_EQ(session.errors.str(), "error: stdin:1: expected a point, not \"here\"\n");
  EXPECT_EQ(session.output.str(),
            "Command: Centre: here\nCentre: Radius: Command: QUIT\n"
            "Discard the changes to this drawing? [Yes/No]: ");
  EXPECT_TRUE(session.host.names().find(L"CIRCLE#1").isLive());
}

TEST(Terminal, CtrlDAsksBeforeLosingChangesAndGoesOnAfterNo) {
  // The first Ctrl-D acts as QUIT; No returns to the prompt and GETVAR runs. The second is
  // confirmed with Yes, so the last line is never read and CIRCLE#2 does not exist.
  TerminalSession session("CIRCLE 0,0 1\n\x04No\nGETVAR BVMODE\n\x04Yes\nCIRCLE 5,5 1\n");
  EXPECT_TRUE(session.succeeded);
  EXPECT_EQ(session.errors.str(), "");
  EXPECT_THAT(session.output.str(),
              HasSubstr("Command: QUIT\nDiscard the changes to this drawing? [Yes/No]: "));
  EXPECT_EQ(occurrences(session.output.str(), "Discard"), 2);
  EXPECT_THAT(session.output.str(), HasSubstr("BVMODE = 0"));
  EXPECT_TRUE(session.host.names().find(L"CIRCLE#2").isNull());
}

TEST(Terminal, CtrlDWithoutChangesEndsAtOnce) {
  // Nothing was changed, so the end of input needs no question and the second GETVAR stays unread.
  TerminalSession session("GETVAR BVMODE\n\x04GETVAR BVMODE\n");
  EXPECT_THAT(session.output.str(), Not(HasSubstr("Discard")));
  EXPECT_EQ(occurrences(session.output.str(), "BVMODE = 0"), 1);
}

// The number is that of the last line read before the input ended: 1 after a lone CIRCLE, 2 when a
// typed QUIT follows it.
std::string changesLostAt(int line) {
  return "error: stdin:" + std::to_string(line) +
         ": the input has ended, and the changes to this drawing were not saved\n";
}

TEST(Terminal, ATerminalThatHasGoneAwayEndsTheProgramAtTheQuestionAndSaysWhatIsLost) {
  // The text ends without a mark, so the question that follows the first end of input meets a
  // second one. Asking again would go on for ever.
  TerminalSession session("CIRCLE 0,0 1\n");
  EXPECT_EQ(occurrences(session.output.str(), "Discard"), 1);
  EXPECT_EQ(session.errors.str(), changesLostAt(1));
  EXPECT_FALSE(session.succeeded);
}

TEST(Terminal, CtrlDAtTheQuestionOfATypedQuitEndsTheProgram) {
  TerminalSession session("CIRCLE 0,0 1\nQUIT\n\x04GETVAR BVMODE\n");
  EXPECT_EQ(occurrences(session.output.str(), "Discard"), 1);
  EXPECT_THAT(session.output.str(), Not(HasSubstr("BVMODE")));
  EXPECT_EQ(session.errors.str(), changesLostAt(2));
  EXPECT_FALSE(session.succeeded);
}

TEST(Terminal, AsksBeforeLosingChanges) {
  // The first NEW finds an untouched drawing and asks nothing. The second NEW and the first QUIT
  // ask and are told No. U then takes back the circle, so the last QUIT has nothing to lose and
  // ends before FROB is read.
  TerminalSession session("NEW\nCIRCLE 0,0 1\nNEW\nNo\nQUIT\nNo\nU\nQUIT\nFROB\n");
  EXPECT_EQ(session.errors.str(), "");
  EXPECT_EQ(occurrences(session.output.str(), "Discard"), 2);
}

}  // namespace
