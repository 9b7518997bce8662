/*
 * Works the lookup table dialog through scripted gestures and checks what the lookup action
 * stores. edit() runs BLOOKUPTABLE on the action that the fixture creates; cells(), columns() and
 * names() then read the entity back, so a test can compare stored text with what the grids show.
 * The cells form one flat array, row after row, and a table saved by the dialog has its lookup
 * column last. Tests that loop over cases either undo each one or let the next build on it.
 */
#include "base/Text.h"
#include "commands/QuantityText.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "kit/db/SymbolTables.h"
#include "kit/dynblock/OdDbVariPartReference.h"
#include "support/ConsoleTest.h"
#include "ui/CKyUiDialog.h"
#include "ui/CKyUiGrid.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Action = KyDbBlockLookupActionEntity;

// A block with a free distance, a free angle, a flip and a lookup parameter, whose action has no table yet.
class LookupTableTest : public ConsoleTest {
 protected:
  // Scripts reach a parameter by its name, as in @Picker, but the table lists its property by the
  // label, as in Width or Size. BACTION opens the table at once, and cancelling it leaves the
  // action in place with nothing filled in.
  LookupTableTest() {
    run("-BEDIT Plate\n"
        "LINE 0,0 10,0 \"\"\n"
        "BPARAMETER _Linear _Name Span _Label Width 0,0 10,0 5,3 1\n"
        "BPARAMETER _Rotation _Name Turn _Label Tilt 0,0 5 45 6,2 1\n"
        "BPARAMETER _Flip _Name Mirror _Label Hand Left Right 5,-5 5,5 5,6 1\n"
        "BPARAMETER _looKup _Name Picker _Label Size 20,0 1\n"
        "BACTION @Picker 20,5\n"
        "press Cancel");
  }

  static constexpr const char* kAction = "LOOKUPACTIONENTITY#1";

  std::string edit(const std::string& gestures) { return run(command(gestures)); }
  // Separate from edit() because runFailing() needs the same text for gestures that must be
  // refused.
  static std::string command(const std::string& gestures) {
    return std::string("BLOOKUPTABLE ") + kAction + "\n" + gestures;
  }
  // The double-click both takes the property and closes the list, so no press on OK follows.
  // Repeated calls append their columns from left to right.
  static std::string addInput(const std::string& property) {
    return "press 4078\npress 4061\ndblclick 4080 \"" + property + "\"\n";
  }

  // Widths 1 to `rows`, named A, B and so on.
  void fillWidths(int rows) {
    // Each row becomes a width and a letter, so two rows store 1.000000000000000, A,
    // 2.000000000000000, B. The letter is 'A' + row - 1, which leaves the alphabet after 26 rows.
    std::string gestures = addInput("Width");
    for (int row = 1; row <= rows; ++row) {
      const std::string number = std::to_string(row);
      gestures += "cell 4063 " + number + " 1 " + number + "\ncell 4064 " + number + " 1 " +
                  char('A' + row - 1) + "\n";
    }
    edit(gestures + "press OK");
  }

  OdArray<OdString> cells() { return open<Action>(kAction)->getValue(); }
  OdArray<Action::ColumnInfo> columns() { return open<Action>(kAction)->getColumnInfo(); }
  // The last column's cells, run together.
  std::string names() {
    const OdArray<OdString> all = cells();
    OdString text;
    // With 2 columns and 5 rows this visits the indexes 1, 3, 5, 7 and 9.
    for (std::size_t i = columns().size() - 1; i < all.size(); i += columns().size()) text += all[i];
    return toUtf8(text);
  }
};

TEST_F(LookupTableTest, ChoosingARowOnAReferenceSetsDistanceFlipAndVisibility) {
  run("BPARAMETER _Visibility _Label Detail 20,10 1\n-BVSTATE _New Full _Show");
  // Properties chosen together enter in reverse: Width, Hand and Detail make Detail column 1 and
  // Width column 3.
  edit(
      "press 4078\nchoose 4080 Width Hand Detail\npress OK\n"
      "cell 4063 1 1 可见性状态0\ncell 4063 1 2 Left\ncell 4063 1 3 10\ncell 4064 1 1 Small\n"
      "cell 4063 2 1 Full\ncell 4063 2 2 Right\ncell 4063 2 3 25.50\ncell 4064 2 1 Large\n"
      "press OK");
  // Values are stored, not the typed text: Left and Right become 0 and 1, and 25.50 is written out
  // as a full number. State names stay as they are.
  EXPECT_THAT(cells(), ElementsAre(L"可见性状态0", L"0", L"10.00000000000000", L"Small",  //
                                   L"Full", L"1", L"25.50000000000000", L"Large"));

  run("BCLOSE _Save\nINSERT Plate 0,0 1 0");
  // Reads the reference's properties anew on each call, so the checks after setValue() see the new
  // values. The result is a copy, as the list lives only as long as the loop.
  const auto property = [&](std::wstring_view name) {
    for (const auto& found : OdDbVariPartReference(id("INSERT#1")).getBlockProperties()) {
      if (found.propertyName() == name) return found;
    }
    throw std::out_of_range("no such property");
  };
  // Large is row 2, so choosing it has to write that row's 25.5, 1 and Full to the other three
  // parameters.
  runAsCommand([&] { EXPECT_EQ(property(L"Size").setValue({L"Large"}), eOk); });
  EXPECT_EQ(property(L"Width").value(), OdDbEvalVariant{25.5});
  EXPECT_EQ(property(L"Hand").value(), OdDbEvalVariant{std::int16_t{1}});
  EXPECT_EQ(property(L"Detail").value(), OdDbEvalVariant{L"Full"});
}

TEST_F(LookupTableTest, EachKindOfParameterOffersItsProperties) {
  run("BPARAMETER _pOint _Label Spot 1,1 2,2 1\n"
      "BPARAMETER _Polar _Label Reach Swing 0,0 3,4 2,5 1\n"
      "BPARAMETER _Xy _Label Across Up 0,0 4,4 1\n"
      "BPARAMETER _Alignment 0,0 1,0\nBPARAMETER _Base 0,0");
  // The alignment and base parameters add nothing to choose. The fixture's three properties and
  // two each from the point, polar and XY parameters make the nine.
  edit("press 4078\nchoose 4080 #1 #2 #3 #4 #5 #6 #7 #8 #9\npress OK\npress OK");
  OdArray<std::string> found;
  for (const auto& column : columns()) {
    EXPECT_EQ(column.nodeId, 1u);
    found.push_back(toUtf8(column.connection) + " " + std::to_string(column.valueType) + " " +
                    std::to_string(column.unitsType) + " " + toUtf8(column.unmatchedText));
  }
  EXPECT_THAT(found,
              ElementsAre("UpdatedDistanceY 40 2 Custom", "UpdatedDistanceX 40 2 Custom",
                          "UpdatedAngle 40 1 Custom", "UpdatedDistance 40 2 Custom", "UpdatedY 40 2 Custom",
                          "UpdatedX 40 2 Custom", "UpdatedFlip 70 0 Custom", "UpdatedAngle 40 1 Custom",
                          "UpdatedDistance 40 2 Custom", "lookupString 1 0 自定义"));
  EXPECT_THAT(edit("press Cancel"), HasSubstr("| Across | Swing | Reach | Spot Y | Spot X | Hand | Tilt"));
  // Nothing is left to add on either side.
  EXPECT_THAT(runFailing(command("press 4078\npress OK")), HasSubstr("disabled"));
  // The only lookup property is already in the table, so the list is empty on that side too and OK
  // stays disabled.
  EXPECT_THAT(runFailing(command("press 4078\npress 4062\npress OK")), HasSubstr("disabled"));
}

TEST_F(LookupTableTest, RoundedDisplayNeverReachesTheTable) {
  run("BPARAMETER _Linear _Label Depth _Value _List 1.23456,10 0,0 0,10 3,5 1");
  // Depth has a list of values, and 1.2346 is 1.23456 as rounded for display, so the exact list
  // value has to be stored. Width has no list and keeps all the decimals typed. Angles are typed
  // in degrees and stored in radians: 22.5 becomes 0.3927.
  edit(addInput("Tilt") + addInput("Depth") + addInput("Width") +
       "cell 4063 1 1 22.5\ncell 4063 1 2 1.2346\ncell 4063 1 3 0.123456789\ncell 4064 1 1 A\n"
       "cell 4063 2 1 90\ncell 4063 2 2 10\ncell 4063 2 3 1.5e10\ncell 4064 2 1 B\npress OK");
  const OdArray<OdString> stored = cells();
  EXPECT_THAT(stored, ElementsAre(L"0.392699081698724", L"1.234560000000000", L"0.123456789000000", L"A",
                                  L"1.570796326794897", L"10.00000000000000", L"15000000000.00000", L"B"));
  const auto before = columns();
  // Pressing OK on an untouched table, here and under other display units below, must not read the
  // shown text back into the cells, or 0.123456789 would lose its last digits.
  edit("press OK");
  run("SETVAR LUNITS 1");
  EXPECT_THAT(edit("press OK"), HasSubstr("1.5000E+10"));
  EXPECT_EQ(cells(), stored);
  EXPECT_EQ(columns(), before);
}

TEST_F(LookupTableTest, TypedNumbersAreReadLeniently) {
  fillWidths(1);
  const struct {
    const char* typed;
    const char* shown;
    const wchar_t* stored;
  } cases[] = {
      {"\" +2.500 \"", "| 2.5 ", L"2.500000000000000"},
      {"7x", "| 2.5 ", L"2.500000000000000"},
      {".5", "| 0 ", L"0.000000000000000"},
      {"-2.5", "| -2.5 ", L"-2.50000000000000"},
      {"1e300", "| 10000000000", L"1.000000000000000e+300"},
  };
  // The cases build on each other: 7x is refused, so the 2.5 of the case before has to remain. The
  // minus sign of -2.5 counts towards the stored length and costs one decimal.
  for (const auto& [typed, shown, stored] : cases) {
    EXPECT_THAT(edit(std::string("cell 4063 1 1 ") + typed + "\nshow\npress OK"), HasSubstr(shown));
    EXPECT_EQ(cells().front(), stored);
  }
}

TEST(LookupNumberTest, StoredTextIsCutToSeventeenCharacters) {
  EXPECT_EQ(formatNumber(1e-11), L"0.000000000010000");
  EXPECT_EQ(formatNumber(-1e-11), L"-0.00000000001000");
  // 2e14 takes 15 digits, a point and one decimal, exactly 17 characters. A further digit, as in
  // 2e15, or a minus sign, as in -2e14, leaves no room for a decimal and the exponent form is
  // used. There the cut applies to the part before the e.
  EXPECT_EQ(formatNumber(2e14), L"200000000000000.0");
  EXPECT_EQ(formatNumber(2e15), L"2.000000000000000e+15");
  EXPECT_EQ(formatNumber(-2e14), L"-2.00000000000000e+14");
}

TEST_F(LookupTableTest, ForeignTableKeepsItsCellsWithTheirColumns) {
  edit(addInput("Width") + addInput("Hand") + "press OK");
  const auto [width, hand, size] = std::tuple(columns()[0], columns()[1], columns()[2]);
  Action::ColumnInfo lost = width;
  // A column whose parameter id leads to a line has no property to show, so the dialog drops it
  // along with its cells x and y.
  lost.parameterId = id("LINE#1");
  Action::ColumnInfo text = size;
  text.isLookup = false;
  runAsCommand([&] {
    const auto action = open<Action>(kAction, OdDb::kForWrite);
    // The lookup column comes first here, unlike in a table that the dialog wrote, so saving also
    // has to move its cells to the end of each row.
    action->setColumnInfo({size, lost, hand, text, width});
    action->setValue(2, {L"A", L"x", L"7", L"007", L"1.5", L"B", L"y", L"-1", L"two", L"junk"});
  });
  EXPECT_THAT(edit("cell 4063 1 2 008\npress OK"), HasSubstr("007"));
  // Cells that were not edited keep their text even where it is no proper value, as with junk
  // under Width. The text column takes 008 as typed and does not turn it into a number.
  EXPECT_THAT(cells(), ElementsAre(L"7", L"008", L"1.5", L"A", L"-1", L"two", L"junk", L"B"));
}

TEST_F(LookupTableTest, RowCommands) {
  fillWidths(5);
  // The menu acts on the selected rows if there are any, otherwise on the row it was opened on:
  // with rows 2 and 4 selected, a menu on row 1 still gives ACE. Naming a row twice deselects it,
  // a click on a cell drops the selection, and a row past the end selects nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"menu 4064 2 1 4067", "ACDE"},
      {"rows 4063 2 4\nmenu 4063 1 1 4067", "ACE"},
      {"rows 4063 2 4 2\nmenu 4063 1 1 4067", "ABCE"},
      {"drag 4063 2 8\nmenu 4063 2 0 4067", "A"},
      {"drag 4063 2 0\nmenu 4063 2 0 4067", "CDE"},
      {"rows 4063 2\nclick 4064 4 1\nmenu 4064 4 1 4067", "ABCE"},
      {"rows 4063 2\nclick 4063 4 1\nmenu 4064 4 1 4067", "ABCE"},
      {"rows 4063 7\nmenu 4063 1 1 4067", "BCDE"},
      {"rows 4063 3\nmenu 4063 1 1 4066\nmenu 4063 1 1 4067", "ABDE"},
      {"menu 4063 2 1 4066\ncell 4063 2 1 9\ncell 4064 2 1 x", "AxBCDE"},
      {"rows 4063 1 3\nmenu 4063 1 1 4068", "BDE"},
      {"drag 4063 3 2\nmenu 4063 1 1 4068", "ADE"},
      {"menu 4064 2 1 4068\nclick 4063 2 1\nkey 4063 Delete", "ACDE"},
  };
  for (const auto& [gestures, expected] : cases) {
    edit(std::string(gestures) + "\npress OK");
    EXPECT_EQ(names(), expected) << gestures;
    run("U");
  }
  // Row 6 is the empty one below the five filled rows, and it cannot be deleted.
  EXPECT_THAT(runFailing(command("menu 4063 6 1 4067")), HasSubstr("no menu offers"));
  // Only 4063 is given a height, yet it must be reported twice, once for each grid, or their rows
  // would no longer line up.
  EXPECT_THAT(edit("height 4063 3 40\nshow\npress Cancel"),
              testing::ContainsRegex("(row 3 is 40 pixels.*){2}"));
}

TEST_F(LookupTableTest, ColumnsKeepTheirKindsWhenAnotherIsDeleted) {
  // Deleting Width moves Tilt to column 1, and the new Width becomes column 2. The same 90 must
  // then be read as degrees in the first and as a distance in the second, so the kind has to move
  // with its column.
  edit(addInput("Width") + addInput("Tilt") + "menu 4063 0 1 4072\n" + addInput("Width") +
       "cell 4063 1 1 90\ncell 4063 1 2 90\ncell 4064 1 1 A\npress OK");
  EXPECT_THAT(cells(), ElementsAre(L"1.570796326794897", L"90.00000000000000", L"A"));
}

TEST_F(LookupTableTest, DeletedColumnIsOfferedAgain) {
  fillWidths(1);
  // Width returns as a new column at the end, and its old cell 1 does not come back: the row holds
  // Right, stored as 1, then the 3 typed now, then A.
  const std::string output = edit(addInput("Hand") + "cell 4063 1 2 Right\nmenu 4063 0 1 4072\n" +
                                  addInput("Width") + "cell 4063 1 2 3\nshow\npress OK");
  EXPECT_THAT(output, HasSubstr("| Hand       | Width |"));
  EXPECT_THAT(output, HasSubstr("3 | (<不匹配>) | ()"));
  EXPECT_THAT(cells(), ElementsAre(L"1", L"3.000000000000000", L"A"));
  EXPECT_THAT(runFailing(command("menu 4064 0 1 4072")), HasSubstr("no menu offers"));
}

TEST_F(LookupTableTest, ReverseLookupNeedsAColumnThatCanBeReadBackwards) {
  fillWidths(3);
  // The rows are named A, B and C at first. A second A rules reverse lookup out, but a lower-case
  // a is a different name, and deleting the row or column that stands in the way allows it again.
  // An empty width also rules it out, and OK then asks first, hence the Yes.
  const std::pair<const char*, bool> cases[] = {
      {"cell 4064 3 1 D\npress OK", true},
      {"cell 4064 3 1 A\npress OK", false},
      {"cell 4064 3 1 A\ncell 4064 3 1 a\npress OK", true},
      {"cell 4064 3 1 A\nmenu 4064 1 1 4067\npress OK", true},
      {"cell 4063 2 1 \"\"\nmenu 4063 0 1 4072\npress OK", true},
      {"cell 4064 5 1 \"\"\npress OK", false},
      {"cell 4063 2 1 \"\"\npress OK\nYes", false},
      {"menu 4064 0 1 4071\npress OK\nYes", false},
      {"cell 4064 6 1 只读\ncell 4063 1 1 8\npress OK", false},
  };
  for (const auto& [gestures, allowed] : cases) {
    edit(gestures);
    EXPECT_EQ(columns().back().allowsReverseLookup, allowed) << gestures;
    run("U");
  }
  // While two rows share a name the choice is locked, so it cannot be switched back by hand.
  EXPECT_THAT(runFailing(command("cell 4064 3 1 A\ncell 4064 6 1 允许反向查寻")), HasSubstr("read-only"));
  // The user's own choice outlasts the next editing.
  edit("cell 4064 6 1 只读\npress OK");
  // Nothing is edited here, and the names A, B and C would allow reverse lookup, so the flag has
  // to come from the stored column and not be worked out anew.
  edit("press OK");
  EXPECT_FALSE(columns().back().allowsReverseLookup);
}

TEST_F(LookupTableTest, EmptyCellsAreQuestioned) {
  fillWidths(1);
  EXPECT_THAT(edit("press 4079\nOK\npress Cancel"), HasSubstr("未发现错误"));
  // Row 2 has a name but no width. The audit only reports this; the question whether to go on
  // belongs to OK.
  const std::string audit = edit("cell 4064 2 1 B\npress 4079\nOK\npress Cancel");
  EXPECT_THAT(audit, HasSubstr("找到空单元。"));
  EXPECT_THAT(audit, Not(HasSubstr("仍要")));
  // No returns to the open dialog, which is why a Cancel still has to follow, and nothing has been
  // written by then.
  edit("cell 4064 2 1 B\npress OK\nNo\npress Cancel");
  EXPECT_EQ(names(), "A");
  edit("cell 4064 2 1 B\npress OK\nYes");
  EXPECT_THAT(cells(), ElementsAre(L"1.000000000000000", L"A", L"", L"B"));
}

TEST_F(LookupTableTest, TableWithoutALookupPropertyIsRefusedUntilOneIsAdded) {
  run("ERASE @Picker \"\"\nBPARAMETER _looKup _Label Other 30,0 1");
  EXPECT_THAT(edit("press OK\nOK\npress 4078\npress 4062\npress OK\npress OK"),
              HasSubstr("未定义查寻参数。"));
  // No input property was added, so the lookup column is the only one and stands at index 0.
  EXPECT_TRUE(columns().at(0).isLookup);
  EXPECT_THAT(edit("press 4078\npress Cancel\npress Cancel"), HasSubstr("\"添加查寻特性\" (checked"));
}

TEST_F(LookupTableTest, EditUnderBassociateIsKept) {
  fillWidths(1);
  run("ERASE @Picker \"\"\nBPARAMETER _looKup _Name Second 30,0 1");
  // BASSOCIATE opens the table once the action is tied to @Second, so the gestures after it go to
  // that dialog. The width column survives the change of parameter, and the lookup column is bound
  // to the new one.
  run(std::string("BASSOCIATE ") + kAction + " @Second\ncell 4064 1 1 New\npress OK");
  EXPECT_THAT(cells(), ElementsAre(L"1.000000000000000", L"New"));
  EXPECT_EQ(columns().back().parameterId, id("@Second"));
}

TEST_F(LookupTableTest, AWriteThatFailsIsReported) {
  // Locks the action's layer behind the dialog's back, and presses OK.
  struct Saboteur : UserInterface {
    void runModal(CKyUiDialog& dialog) override {
      layer.safeOpenObject<OdDbLayerTableRecord>(OdDb::kForWrite)->setIsLocked(true);
      // The edit gives OK something to write, and names() can tell later whether it got through.
      dynamic_cast<CKyUiGrid&>(*dialog.findControl(4064)).edit(1, 1, {L"Changed"});
      dialog.findButton(ButtonRole::kOk)->click();
    }
    std::optional<int> ask(const Message&) override { return {}; }
    std::optional<int> chooseFromMenu(const OdArray<CKyUiMenuItem>&) override { return {}; }
    void showHelp() override {}
    void reportFailure(const OdString&) override {}

    OdDbObjectId layer;
  };

  fillWidths(1);
  // The object is never handed to edit(), so constructing it is what puts it in charge of dialogs.
  // It has to come after fillWidths(), whose gestures need the scripted interface.
  Saboteur user;
  user.layer = open(kAction)->layerId();
  EXPECT_THAT(edit(""), HasSubstr("无法写入查寻表"));
  EXPECT_EQ(names(), "A");
}

TEST_F(LookupTableTest, CommandFindsAnActionThatItMayChange) {
  const std::string select = std::string("SELECT ") + kAction + " \"\"\nBLOOKUPTABLE\n";
  EXPECT_THAT(run(select + "press Cancel"), Not(HasSubstr("选择查寻动作")));
  // Clears the selection, as the command would otherwise take the selected action and not ask for
  // one.
  run("SELECT \"\"");
  EXPECT_THAT(run("BLOOKUPTABLE LINE#1 ^C"), HasSubstr("所选对象不是查寻动作。"));

  run("LAYER 0 _Lock");
  // The lock has to be noticed both when the action is picked at the prompt and when it was
  // selected beforehand. No dialog opens, so the second script has no gestures.
  for (const std::string& script : {command("^C"), select}) {
    const std::string output = run(script);
    EXPECT_THAT(output, HasSubstr("The object is on a locked layer."));
    EXPECT_THAT(output, Not(HasSubstr("特性查寻表")));
  }
}

}  // namespace
