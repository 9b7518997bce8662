// The cells of a CGridCtrl: plain ones, which may hold a number, and drop-down lists.
#pragma once

#include "commands/grid/InPlaceEditors.h"
#include "commands/grid/TextTally.h"
#include "ui/CKyUiGrid.h"

class CGridCell : public CKyUiGridCell {
 public:
  explicit CGridCell(CGridCtrl& grid) : grid_(grid) {}
  ~CGridCell() override;

  // The number behind the text, unrounded. Only the cells of a numeric grid keep one.
  double value() const { return value_; }
  void SetValue(double value);

  // The owner's own form of the text.
  const std::optional<OdString>& source() const { return source_; }
  void setSource(OdString source) { source_ = std::move(source); }

  // Drops the number and the source, which belonged to the old text.
  void setText(OdString text) override;
  // From now on the tally holds this cell's text, until the cell goes. A cell joins one tally at most.
  void countIn(std::shared_ptr<TextTally> tally);

  void Edit(int row, int column, Entry entry) override;
  void EndEdit() override;

 protected:
  CGridCtrl& grid_;
  std::unique_ptr<InPlaceEditor> editor_;

 private:
  double value_ = 0;
  std::optional<OdString> source_;
  std::shared_ptr<TextTally> tally_;
};

class CGridCellCombo : public CGridCell {
 public:
  // The cells of a column share theirs.
  using Options = std::shared_ptr<const OdArray<OdString>>;

  using CGridCell::CGridCell;

  const OdArray<OdString>* options() const override { return options_.get(); }
  void SetOptions(Options options) { options_ = std::move(options); }

  // Which option the text is, since two may read alike. None for a text that was set otherwise.
  std::optional<int> choice() const { return choice_; }
  void choose(int option);
  void setText(OdString text) override;

  void Edit(int row, int column, Entry entry) override;

 private:
  Options options_;
  std::optional<int> choice_;
};
