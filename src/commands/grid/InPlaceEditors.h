// The editors that open on a cell of a CGridCtrl, and hold what the user enters until the edit ends.
#pragma once

#include <optional>

#include "base/Types.h"

class CGridCellCombo;
class CGridCtrl;

class InPlaceEditor {
 public:
  virtual ~InPlaceEditor() = default;

  // Puts the entry into the cell, and then tells the grid's owner.
  virtual void EndEdit() = 0;

 protected:
  InPlaceEditor(CGridCtrl& grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

  CGridCtrl& grid_;
  const int row_;
  const int column_;
};

// Where the cell stands for a distance or an angle, it reads the text in the drawing's units and shows it
// anew.
class CInPlaceEditVari : public InPlaceEditor {
 public:
  CInPlaceEditVari(CGridCtrl& grid, int row, int column, OdString text, double value)
      : InPlaceEditor(grid, row, column), text_(std::move(text)), value_(value) {}

  void EndEdit() override;

 private:
  void readNumber(bool isAngle);

  OdString text_;
  double value_;
};

// Without a chosen option it empties the cell.
class CInPlaceListVari : public InPlaceEditor {
 public:
  CInPlaceListVari(CGridCtrl& grid, int row, int column, CGridCellCombo& cell, std::optional<int> option)
      : InPlaceEditor(grid, row, column), cell_(cell), option_(option) {}

  void EndEdit() override;

 private:
  CGridCellCombo& cell_;
  const std::optional<int> option_;
};
