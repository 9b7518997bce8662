/*
 * Runs CVariTableListDlg on a given set of values, feeds it scripted gestures and checks the set
 * that comes out. edit() does one such run and returns the values only if the dialog ended with
 * OK; the text of that run stays in output_ until the next one replaces it. expectResults()
 * repeats this for a table of cases, each with a new dialog on the same starting values, and adds
 * the final press on OK itself.
 */
#include "commands/lookup/CVariTableListDlg.h"
#include "support/ConsoleTest.h"

namespace {

using testing::DoubleNear;
using testing::HasSubstr;
using testing::Not;
using testing::Pointwise;

class ValueListDialogTest : public ConsoleTest {
 protected:
  // The values after the gestures; none when the dialog was cancelled.
  std::optional<std::set<double>> edit(const std::set<double>& values, const std::string& gestures,
                                       bool angles = false) {
    std::optional<std::set<double>> result;
    output_ = runAsCommand(
        [&] {
          CVariTableListDlg dialog(angles);
          dialog.setValues(values);
          if (dialog.DoModal() == IDOK) result = dialog.getValues();
        },
        gestures);
    return result;
  }

  // The expected values must be in ascending order, as they are compared with a std::set.
  struct Case {
    const char* gestures;
    OdArray<double> expected;
  };

  void expectResults(const std::set<double>& values, bool angles, std::initializer_list<Case> cases) {
    for (const auto& [gestures, expected] : cases) {
      SCOPED_TRACE(gestures);
      const auto result = edit(values, std::string(gestures) + "\npress OK", angles);
      // A failure here leaves only this function, so the remaining cases are skipped while the
      // calling test goes on.
      ASSERT_TRUE(result) << output_;
      // The tolerance is for angles, which pass through degrees and back; the number of values
      // must match exactly.
      EXPECT_THAT(*result, Pointwise(DoubleNear(1e-12), expected));
    }
  }

  std::string output_;
};

TEST_F(ValueListDialogTest, AddsDistances) {
  // An entry is added whole or not at all: an empty item in the middle, a repeated number, a
  // non-number or an overflow such as 1e999 refuses the rest too. Commas at either end are
  // ignored, and values very close to a present one are dropped quietly. Text still in the box
  // when OK is pressed is added as well, except a lone 0.
  expectResults({2.5}, false,
                {
                    {"type 4013 30, 10, 20\npress 4016", {2.5, 10, 20, 30}},
                    {"type 4013 \" , 5 ,\"\npress 4016", {2.5, 5}},
                    {"type 4013 10,,20\npress 4016", {2.5}},
                    {"type 4013 10, 20, 10\npress 4016", {2.5}},
                    {"type 4013 10, x\npress 4016", {2.5}},
                    {"type 4013 1e3\npress 4016\ntype 4013", {2.5, 1000}},
                    {"type 4013 1e300\npress 4016\ntype 4013", {2.5, 1e300}},
                    {"type 4013 1e999\npress 4016", {2.5}},
                    {"type 4013 2.50001, 7, 7.00001\npress 4016", {2.5, 7}},
                    {"type 4013 0\npress 4016", {0, 2.5}},
                    {"type 4013 7", {2.5, 7}},
                    {"type 4013 0", {2.5}},
                });
}

TEST_F(ValueListDialogTest, KeepsAnglesWithinOneTurn) {
  // The starting values are brought into one turn as well: a full turn becomes 0 and -90 degrees
  // becomes 270. Typing 450, -180 and -90 then gives 90, 180 and the 270 already there.
  expectResults({kTwoPi, -kHalfPi}, true,
                {
                    {"show", {0, 3 * kHalfPi}},
                    {"type 4013 450, -180, -90\npress 4016", {0, kHalfPi, kPi, 3 * kHalfPi}},
                    {"label 4014 270 4.5e2", {0, kHalfPi}},
                });
  // So many degrees have no radians; a text that cannot be converted adds nothing, not zero.
  expectResults({kHalfPi}, true, {{"type 4013 1e308\npress 4016\nshow", {kHalfPi}}});
  EXPECT_THAT(output_, HasSubstr("4013 edit \"1e308\""));
  EXPECT_THAT(output_, HasSubstr("添加角度值"));
  EXPECT_THAT(output_, HasSubstr("要添加的角度："));
}

TEST_F(ValueListDialogTest, AFullTurnIsKeptAsZeroAndIsNoNewValueBesideIt) {
  expectResults({kHalfPi}, true,
                {
                    {"type 4013 360", {0, kHalfPi}},
                    {"type 4013 -360", {0, kHalfPi}},
                    {"label 4014 90 360", {0}},
                });
  // So close to a full turn the angle counts as 0, which the list already has, so the edit is
  // refused and 90 stays.
  expectResults({0, kHalfPi}, true, {{"label 4014 90 359.99999999999", {0, kHalfPi}}});
  edit({0}, "type 4013 359.99999999999\npress 4016\nshow\npress Cancel", true);
  EXPECT_THAT(output_, HasSubstr("1 | 0 |"));
  EXPECT_THAT(output_, Not(HasSubstr("2 |")));
}

TEST_F(ValueListDialogTest, DeletesOnlyWhatTheListIsAskedTo) {
  // After a deletion the row before it is selected, or the first if there is none, so a second
  // Delete takes 2 after 3. Delete does nothing to the list while the text box or an open label
  // has the keyboard.
  expectResults({1, 2, 3, 4}, false,
                {
                    {"choose 4014 1 3\npress 4015", {2, 4}},
                    {"choose 4014 3\nkey 4014 Delete\nkey 4014 Delete", {1, 4}},
                    {"choose 4014 1\npress 4015\npress 4015", {3, 4}},
                    {"menu 4014 2 0 4082", {1, 3, 4}},
                    {"choose 4014 1 2\nmenu 4014 2 0 4082", {3, 4}},
                    {"choose 4014 2\nkey 4013 Delete", {1, 2, 3, 4}},
                    {"choose 4014 2\nkey 4014 F2\nkey 4014 Delete", {1, 2, 3, 4}},
                });
}

TEST_F(ValueListDialogTest, EditsValuesInPlace) {
  // The list is sorted again after an edit: once 1 has become 9, item #1 is the 2. An in-place
  // edit still open when OK is pressed is kept, and only Escape discards it.
  expectResults({1, 2}, false,
                {
                    {"label 4014 1 9\nlabel 4014 #1 3", {3, 9}},
                    {"label 4014 1 0\nlabel 4014 1 2.00001\nlabel 4014 1 x", {1, 2}},
                    {"menu 4014 1 0 4083\ntype 4014 5", {2, 5}},
                    {"choose 4014 2\nkey 4014 F2\ntype 4014 5\nkey 4014 Enter", {1, 5}},
                    {"choose 4014 2\nkey 4014 F2\ntype 4014 5\nkey 4014 Escape", {1, 2}},
                });
}

TEST_F(ValueListDialogTest, FormShowsStateAndToolTips) {
  edit({2.5}, "type 4013 10, 10\npress 4016\nshow\nabout 4015\npress Cancel");
  EXPECT_THAT(output_, HasSubstr("1 | 2.5 |"));
  EXPECT_THAT(output_, HasSubstr("4013 edit \"10, 10\""));
  EXPECT_THAT(output_, HasSubstr("Deletes the selected value."));
  EXPECT_THAT(output_, Not(HasSubstr("error:")));
}

TEST_F(ValueListDialogTest, RefusedGestureIsAnErrorAndCancelsTheScriptsDialog) {
  const std::pair<const char*, const char*> cases[] = {
      {"choose 4014 1\npress 4015\npress 4015", "control 4015 is disabled"},
      {"press 4999", "no control 4999"},
      {"press Bogus",
       "\"Bogus\" names no control: give its id, a whole number from 0 up, or OK, Cancel or Help"},
      {"type -3 x", "\"-3\" names no control: give its id, a whole number from 0 up, or OK, Cancel or Help"},
      {"press 4013", "does not take this gesture"},
      {"press", "usage: press ID"},
      {"choose 4014 7", "no item \"7\""},
      {"menu 4014 0 0 4082", "no menu offers command 4082"},
      {"menu 4014 2 0 4082", "no row 2"},
      {"show\nBSAVE", "unknown gesture"},
  };
  // The press on OK is never reached, because the refused gesture has already cancelled the
  // dialog; otherwise edit() would return a set.
  for (const auto& [gestures, error] : cases) {
    EXPECT_FALSE(edit({1}, std::string(gestures) + "\npress OK")) << gestures;
    EXPECT_THAT(output_, HasSubstr(error));
  }
  // Gestures that run out with the dialog still open count as an error, whereas ^C cancels it
  // without one.
  EXPECT_FALSE(edit({1}, "show"));
  EXPECT_THAT(output_, HasSubstr("error:"));
  EXPECT_FALSE(edit({1}, "^C"));
  EXPECT_THAT(output_, Not(HasSubstr("error:")));
}

}  // namespace
