#include "dialogs/ConsoleDialogs.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "base/Text.h"
#include "dialogs/Gestures.h"
#include "dialogs/TextForm.h"
#include "sdk/KeywordList.h"
#include "ui/CKyUiNavDialog.h"

namespace host {
namespace {

OdString buttonName(int button) {
  return button == IDOK ? L"OK" : button == IDYES ? L"Yes" : button == IDNO ? L"No" : L"Cancel";
}

// A button by its name, or by a keyword of the question that the box stands for.
std::optional<int> buttonNamed(const UserInterface::Message& message, std::wstring_view word) {
  const int keyword = KeywordList(message.keywords).find(word);
  if (keyword >= 0 && keyword < countOf(message.buttons)) return message.buttons[keyword];
  if (word.starts_with(L'_')) word.remove_prefix(1);
  for (const int button : message.buttons) {
    const OdString name = buttonName(button);
    if (equalsIgnoreCase(word, name) || equalsIgnoreCase(word, name.substr(0, 1))) return button;
  }
  return std::nullopt;
}

}  // namespace

bool ConsoleDialogs::isPassedOver(const std::function<bool(std::wstring_view)>& takesAnswer) {
  if (user_.allowsDialogs() || console_.isTerminal() || openDialogs_ > 0) return false;
  const std::optional<OdString> next = console_.peek();
  return !next || !takesAnswer(*next);
}

void ConsoleDialogs::runModal(CKyUiDialog& dialog) {
  console_.printLine(textForm(dialog));
  if (isPassedOver(isGesture)) {
    return console_.printLine(L"Cancelled: dialogs are off and no gesture follows.");
  }
  const ScopedValue opened(openDialogs_, openDialogs_ + 1);
  // What is typed into the file dialog names a file.
  const auto kept = console_.keepingBytes(dynamic_cast<const CKyUiNavDialog*>(&dialog) != nullptr);
  while (!dialog.hasEnded()) {
    const auto words = console_.askLine(formatText(L"\n%s> ", dialog.caption()));
    if (!words) return;
    try {
      performGesture({dialog, console_, menuCommand_}, *words);
    } catch (const GestureRefused& refusal) {
      console_.reportError(refusal.reason);
      continue;
    }
    // A person wants to see the effect; a script says when it does.
    if (console_.isTerminal() && !dialog.hasEnded() && changesForm(words->front())) {
      console_.printLine(textForm(dialog));
    }
  }
}

std::optional<int> ConsoleDialogs::ask(const Message& message) {
  OdArray<OdString> names;
  for (const int button : message.buttons) names.push_back(buttonName(button));
  const OdString choices = join(names, L"/");
  console_.printLine((message.isWarning ? L"Warning: " : L"") + trimmed(message.text));
  const auto takesAnswer = [&](std::wstring_view word) {
    return word.empty() || equalsIgnoreCase(word, L"press") || buttonNamed(message, word);
  };
  if (message.buttons.size() == 1 && isPassedOver(takesAnswer)) return std::nullopt;

  while (auto answer =
             console_.ask(formatText(L"\n[%s] <%s>: ", choices, buttonName(message.defaultButton)))) {
    if (answer->empty()) return message.defaultButton;
    if (equalsIgnoreCase(*answer, L"press")) continue;
    if (const auto button = buttonNamed(message, *answer)) return button;
    console_.reportError(formatText(L"the message box takes %s, not \"%s\"", choices, *answer));
  }
  return std::nullopt;
}

std::optional<int> ConsoleDialogs::chooseFromMenu(const OdArray<CKyUiMenuItem>& menu) {
  console_.printLine(textForm(menu));
  const auto offers = [&](const CKyUiMenuItem& item) { return item.enabled && item.command == menuCommand_; };
  return std::ranges::any_of(menu, offers) ? std::exchange(menuCommand_, std::nullopt) : std::nullopt;
}

void ConsoleDialogs::showHelp() { console_.printLine(gestureHelp()); }

}  // namespace host
