#include "dialogs/TextForm.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Text.h"
#include "ui/CKyUiGrid.h"
#include "ui/DialogTemplate.h"
#include "ui/Lists.h"
#include "ui/OwnerDrawn.h"

namespace host {
namespace {

using Lines = OdArray<OdString>;
using Table = OdArray<OdArray<OdString>>;

// East Asian characters take two places on a terminal.
std::size_t displayWidth(std::wstring_view text) {
  const auto isWide = [](wchar_t c) { return (c >= 0x2E80 && c <= 0xD7A3) || (c >= 0xFF00 && c <= 0xFF60); };
  return text.size() + std::ranges::count_if(text, isWide);
}

Lines layOut(const Table& table) {
  // One long text must not pad every other row to its length.
  constexpr std::size_t kWidestColumn = 40;
  OdArray<std::size_t> widths;
  for (const auto& row : table) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], std::min(displayWidth(row[i]), kWidestColumn));
    }
  }
  Lines lines;
  for (const auto& row : table) {
    OdString& line = lines.emplace_back();
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i] + OdString(widths[i] - std::min(widths[i], displayWidth(row[i])), L' ') + L" | ";
    }
    line.pop_back();
  }
  return lines;
}

OdString rowHeader(int row, bool selected) { return formatText(L"%s%3d", selected ? L">" : L" ", row); }

Lines listLines(const CKyUiList& list) {
  const auto* const control = dynamic_cast<const CVnUiListCtrl*>(&list);
  Table table;
  if (control && !control->headings().empty()) {
    table.push_back(control->headings());
    table.back().insert(table.back().begin(), OdString());
  }
  for (int index = 0; index < list.count(); ++index) {
    const CKyUiList::Item& item = list.items()[index];
    auto& row = table.emplace_back(item.texts);
    if (!item.icon.empty()) row.front() = item.icon + L" " + row.front();
    row.insert(row.begin(), rowHeader(index + 1, item.selected));
  }
  Lines lines = layOut(table);
  if (control && control->labelEdit()) {
    lines.push_back(
        formatText(L"editing row %d: \"%s\"", control->labelEdit()->index + 1, control->labelEdit()->text));
  }
  return lines;
}

OdString cellText(const CKyUiGridCell& cell) {
  if (cell.isReadOnly()) return L"(" + cell.text() + L")";
  return cell.options() ? L"[" + cell.text() + L"]" : cell.text();
}

// The choices of a column's drop-down cells are told once, below the table.
Lines gridLines(const CKyUiGrid& grid) {
  Table table;
  Lines notes;
  OdArray<const OdArray<OdString>*> choices(grid.columnCount());
  for (int row = 0; row < grid.rowCount(); ++row) {
    table.push_back({rowHeader(row, grid.selectedRows().contains(row))});
    for (int column = 1; column < grid.columnCount(); ++column) {
      const CKyUiGridCell& cell = *grid.cell(row, column);
      table.back().push_back(cellText(cell));
      if (cell.options()) choices[column] = cell.options();
    }
    if (grid.rowHeight(row) != CKyUiGrid::kDefaultRowHeight) {
      notes.push_back(formatText(L"row %d is %d pixels high", row, grid.rowHeight(row)));
    }
  }
  Lines lines = layOut(table);
  for (int column = 1; column < grid.columnCount(); ++column) {
    if (choices[column]) {
      lines.push_back(formatText(L"column %d offers: %s", column, join(*choices[column], L", ")));
    }
  }
  lines.insert(lines.end(), notes.begin(), notes.end());
  return lines;
}

// A picture in characters, each of which is about twice as high as wide.
class Raster {
 public:
  Raster(int width, int height)
      : scale_(static_cast<double>(kColumns) / std::max({width, height, 1})),
        lines_(static_cast<std::size_t>(std::ceil(height * scale_ / 2)),
               OdString(static_cast<std::size_t>(std::ceil(width * scale_)), L' ')) {}

  void draw(const CKyUiCanvas::Shape& shape) {
    for (std::size_t i = 0; i < shape.points.size(); ++i) {
      drawLine(shape.points[i > 0 ? i - 1 : 0], shape.points[i], shape.brush ? L'#' : L'*');
    }
  }

  Lines framed() const {
    Lines framed;
    for (const OdString& line : lines_) framed.push_back(L"|" + line + L"|");
    return framed;
  }

 private:
  static constexpr int kColumns = 48;

  void drawLine(Pixel from, Pixel to, wchar_t ink) {
    const double dx = (static_cast<double>(to.x) - from.x) * scale_;
    const double dy = (static_cast<double>(to.y) - from.y) * scale_ / 2;
    const int steps = static_cast<int>(std::min(std::max(std::abs(dx), std::abs(dy)), 4.0 * kColumns)) + 1;
    for (int step = 0; step <= steps; ++step) {
      const auto column = static_cast<std::int64_t>(std::floor(from.x * scale_ + dx * step / steps));
      const auto row = static_cast<std::int64_t>(std::floor(from.y * scale_ / 2 + dy * step / steps));
      if (isIndexOf(lines_, row) && isIndexOf(lines_[row], column)) lines_[row][column] = ink;
    }
  }

  double scale_;  // characters to a pixel
  Lines lines_;
};

Lines pictureLines(CKyUiOwnerDrawn& picture) {
  CKyUiCanvas canvas;
  picture.DrawItem(canvas);
  if (canvas.shapes().empty()) return {};
  Raster raster(picture.width(), picture.height());
  for (const CKyUiCanvas::Shape& shape : canvas.shapes()) raster.draw(shape);
  return raster.framed();
}

Lines contentLines(CKyUiControl& control) {
  if (const auto* list = dynamic_cast<const CKyUiList*>(&control)) return listLines(*list);
  if (const auto* grid = dynamic_cast<const CKyUiGrid*>(&control)) return gridLines(*grid);
  if (auto* picture = dynamic_cast<CKyUiOwnerDrawn*>(&control)) return pictureLines(*picture);
  return {};
}

OdString controlLine(const CKyUiControl& control) {
  OdString line = formatText(L"%6d %s", control.id(), nameOf(control.kind()));
  const auto* const edit = dynamic_cast<const CKyUiEdit*>(&control);
  const auto* const button = dynamic_cast<const CKyUiButton*>(&control);
  if (edit || !control.text().empty()) line += L" \"" + control.text() + L"\"";

  const ButtonRole role = control.style().role;
  const std::pair<bool, const wchar_t*> states[] = {
      {role == ButtonRole::kOk, L"OK"},
      {role == ButtonRole::kCancel, L"Cancel"},
      {role == ButtonRole::kHelp, L"Help"},
      {button && button->isChecked(), L"checked"},
      {button && button == control.dialog().defaultButton(), L"default"},
      {!control.isEnabled(), L"disabled"},
      {control.style().readOnly, L"read-only"},
      {control.hasFocus(), L"focus"},
      {edit && edit->isAllSelected(), L"selected"},
  };
  OdArray<OdString> held;
  for (const auto& [holds, name] : states) {
    if (holds) held.push_back(name);
  }
  return held.empty() ? line : line + L" (" + join(held, L", ") + L")";
}

}  // namespace

OdString textForm(const CKyUiDialog& dialog) {
  Lines lines{L"== " + dialog.caption() + L" =="};
  if (!dialog.dialogName().empty()) lines.back() += L" (" + dialog.dialogName() + L")";
  for (CKyUiControl* control : dialog.controls()) {
    lines.push_back(controlLine(*control));
    for (const OdString& line : contentLines(*control)) lines.push_back(L"       " + line);
  }
  return join(lines, L"\n");
}

OdString textForm(const OdArray<CKyUiMenuItem>& menu) {
  Lines lines{L"-- menu --"};
  for (const CKyUiMenuItem& item : menu) {
    const OdString entry =
        formatText(L"%6d %s%s", item.command, item.text, item.enabled ? L"" : L" (disabled)");
    lines.push_back(item.command == 0 ? L"       ----" : entry);
  }
  return join(lines, L"\n");
}

OdString aboutText(const CKyUiControl& control) {
  Lines lines{controlLine(control)};
  if (!control.toolTip().empty()) lines.push_back(control.toolTip());
  if (const LayoutRule& rule = control.layout(); rule.moveX || rule.moveY || rule.stretchX || rule.stretchY) {
    lines.push_back(formatText(L"As the dialog grows it moves by %d%%, %d%% and stretches by %d%%, %d%%.",
                               rule.moveX, rule.moveY, rule.stretchX, rule.stretchY));
  }
  return join(lines, L"\n");
}

}  // namespace host
