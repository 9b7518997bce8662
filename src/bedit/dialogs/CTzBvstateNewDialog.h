// Asks for the name of a new visibility state and for what it shows.
#pragma once

#include <array>

#include "bedit/visibility/VisibilityStateList.h"
#include "ui/CKyUiDialog.h"

class CTzBvstateNewDialog : public CKyUiDialog {
 public:
  explicit CTzBvstateNewDialog(const VisibilityStateList& states);

  // After OK, the name is neither empty nor used.
  OdString name() const;
  NewStateChoice choice() const;

 private:
  void OnInitDialog() override;
  void OnOK() override;

  const VisibilityStateList& states_;
  CKyUiEdit name_;
  std::array<CKyUiRadioButton, 3> choices_;  // by NewStateChoice
};
