#include "commands/grid/InPlaceEditors.h"

#include "base/Text.h"
#include "commands/QuantityText.h"
#include "commands/grid/CGridCtrl.h"

namespace {

// Only the start is examined; the rest may be in any unit format.
bool isNumericText(std::wstring_view text) {
  if (text.starts_with(L'-') || text.starts_with(L'+')) text.remove_prefix(1);
  return !text.empty() && isDigit(text.front());
}

}  // namespace

void CInPlaceEditVari::EndEdit() {
  const CGridCtrl::ColumnKind kind = grid_.columnKind(column_);
  const bool isAngle = kind == CGridCtrl::ColumnKind::kAngle;
  const bool isDistance = kind == CGridCtrl::ColumnKind::kPlain && grid_.isNumeric();
  const bool isNumber = (isAngle || isDistance) && !text_.empty();
  if (isNumber) readNumber(isAngle);
  CGridCell& cell = grid_.cellAt(row_, column_);
  cell.setText(text_);
  if (isNumber) cell.SetValue(value_);
  grid_.SendMessageToParent(row_, column_, CGridCtrl::kEndEdit);
}

// A text that does not even begin like a number is zero. One that only begins like it leaves the value.
void CInPlaceEditVari::readNumber(bool isAngle) {
  const Quantity quantity = isAngle ? Quantity::kAngle : Quantity::kDistance;
  const OdString typed = trimmed(text_);
  if (isNumericText(typed)) {
    value_ = readQuantity(typed, quantity).value_or(value_);
    text_ = formatTyped(value_, quantity);
  } else {
    value_ = 0;
    text_ = isAngle ? formatQuantity(0, quantity) : L"0";
  }
}

void CInPlaceListVari::EndEdit() {
  option_ ? cell_.choose(*option_) : cell_.setText({});
  grid_.SendMessageToParent(row_, column_, CGridCtrl::kEndEdit);
}
