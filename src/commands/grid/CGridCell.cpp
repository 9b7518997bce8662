#include "commands/grid/CGridCell.h"

#include "commands/grid/CGridCtrl.h"

CGridCell::~CGridCell() {
  if (tally_) tally_->remove(text());
}

void CGridCell::SetValue(double value) {
  if (grid_.isNumeric()) value_ = value;
}

void CGridCell::setText(OdString text) {
  if (tally_) {
    tally_->remove(this->text());
    tally_->add(text);
  }
  value_ = 0;
  source_.reset();
  CKyUiGridCell::setText(std::move(text));
}

void CGridCell::countIn(std::shared_ptr<TextTally> tally) {
  tally_ = std::move(tally);
  tally_->add(text());
}

void CGridCell::Edit(int row, int column, Entry entry) {
  editor_ = std::make_unique<CInPlaceEditVari>(grid_, row, column, std::move(entry.text), value_);
}

// The owner, once told, may end the edit again or replace this cell, so the editor leaves the cell first.
void CGridCell::EndEdit() {
  if (const std::unique_ptr<InPlaceEditor> editor = std::move(editor_)) editor->EndEdit();
}

void CGridCellCombo::choose(int option) {
  setText(options_->at(option));
  choice_ = option;
}

void CGridCellCombo::setText(OdString text) {
  choice_.reset();
  CGridCell::setText(std::move(text));
}

void CGridCellCombo::Edit(int row, int column, Entry entry) {
  editor_ = std::make_unique<CInPlaceListVari>(grid_, row, column, *this, entry.option);
}
