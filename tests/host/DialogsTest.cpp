// Message boxes and dialog templates. The gestures are tested on the module's dialogs.
#include "sdk/Input.h"
#include "support/ConsoleTest.h"
#include "ui/CKyUiDialog.h"
#include "ui/CKyUiNavDialog.h"
#include "ui/DialogTemplate.h"

namespace {

using testing::HasSubstr;

using DialogsTest = ConsoleTest;

TEST_F(DialogsTest, MessageBoxTakesOnlyItsOwnButtons) {
  const struct {
    unsigned style;
    const char* answers;
    int result;
    bool fails;
  } cases[] = {
      {MB_OK, "OK", IDOK, false},
      {MB_YESNO, "yes", IDYES, false},
      {MB_YESNOCANCEL, "_No", IDNO, false},
      {MB_YESNOCANCEL, "press Cancel", IDCANCEL, false},
      {MB_YESNO, "\"\"", IDYES, false},
      {MB_YESNO | MB_DEFBUTTON2, "\"\"", IDNO, false},
      {MB_YESNOCANCEL, "^C", IDCANCEL, false},
      {MB_YESNO, "OK", IDNO, true},
      {MB_YESNO, "", IDNO, true},
  };
  // An Enter presses the default button, which MB_DEFBUTTON2 moves from Yes to No. A button that
  // the box does not have, or no answer at all, is an error, and a box without Cancel then returns
  // IDNO.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.answers);
    int result = 0;
    const std::string output =
        runAsCommand([&] { result = KyUiMessageBox(L"100%s sure?", test.style); }, test.answers);
    EXPECT_EQ(result, test.result);
    EXPECT_THAT(output, HasSubstr("100%s sure?"));
    EXPECT_EQ(output.find("error:") != output.npos, test.fails);
  }
}

TEST_F(DialogsTest, WithDialogsOffAScriptMayGoOnPastOneThatOpensRegardless) {
  // With dialogs off, the dialog of BATTORDER is cancelled and CIRCLE runs as a command. With them
  // on, in the last case below, the dialog stays open and reads the CIRCLE line as a gesture.
  EXPECT_THAT(run("-BEDIT B\nBATTORDER\n\nCIRCLE 0,0 1"), HasSubstr("Cancelled"));
  EXPECT_EQ(count("CIRCLE"), 1);
  EXPECT_THAT(runAsCommand([] { KyUiMessageBox(L"Note"); }), testing::Not(HasSubstr("error:")));
  EXPECT_THAT(runFailing("DIALOGS _On\nBATTORDER\nCIRCLE 0,0 1"), HasSubstr("unknown gesture"));
}

TEST_F(DialogsTest, MissingTemplateIsAnErrorAndCancels) {
  // Starts at a value other than IDCANCEL, so the check below shows that DoModal() returned it.
  int result = 0;
  EXPECT_THAT(runAsCommand([&] { result = CKyUiDialog(77).DoModal(); }), HasSubstr("template 77 is missing"));
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(DialogsTest, TheFileDialogKeepsTheBytesOfANameThatOtherAnswersShowAsReplaced) {
  run("DIALOGS _On");
  CKyUiNavDialog dialog(L"Save", {{L"*.kyd", L"Drawing"}}, L"");
  OdString text;
  runAsCommand(
      [&] {
        // The dialog takes the first two answers and the prompt after it the third. The same byte
        // E9 survives in the path but becomes U+FFFD in the text.
        dialog.DoModal();
        kyedGetString(L"Text: ", text);
      },
      "type 102 " + path("caf\xE9.kyd") + "\npress OK\ncaf\xE9");
  EXPECT_EQ(toSystemText(dialog.path()), path("caf\xE9.kyd"));
  EXPECT_EQ(text, L"caf\uFFFD");
}

TEST(DialogTemplateTest, ReadsTextsAndOptions) {
  // The outermost quotes of the caption are removed and the inner ones kept. The note, the blank
  // line and the caption are no controls, which leaves two.
  const auto parsed = DialogTemplate::parse(
      L"# note\r\ncaption \"A \"B\"\"\n\nbutton 9 \"not ok\" cancel disabled\n"
      L"picture 5 100x80\n");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->caption, L"A \"B\"");
  ASSERT_EQ(parsed->controls.size(), 2u);
  EXPECT_EQ(parsed->controls[0].text, L"not ok");
  EXPECT_EQ(parsed->controls[0].style.role, ButtonRole::kCancel);
  EXPECT_FALSE(parsed->controls[0].enabled);
  EXPECT_EQ(parsed->controls[1].style.height, 80);
}

TEST(DialogTemplateTest, RefusesDamagedLines) {
  // One bad line refuses the whole template: here an unknown kind, a missing or unreadable number,
  // a number used twice, a width of zero, and a number too large for 32 bits.
  for (const wchar_t* text : {L"slider 1", L"edit", L"edit x", L"edit 1 bold", L"edit 1 \"open",
                              L"edit 1\nstatic 1", L"picture 1 0x5", L"edit 99999999999"}) {
    EXPECT_FALSE(DialogTemplate::parse(text)) << text;
  }
}

}  // namespace
