// The dialog that asks for a file to create, and for its type.
#pragma once

#include "ui/CKyUiDialog.h"
#include "ui/Lists.h"

struct CNavFilter {
  OdString pattern;  // "*" and an extension
  OdString description;
};
using CNavFilterArray = OdArray<CNavFilter>;

// Keeps the library of the platform's own templates loaded. It is a base so as to come before the dialog.
struct PlatformResources {
  LibraryHandle library{LoadLibraryW(L"kyuires")};
};

// A name that ends like one of the filters chooses that filter; any other gets the extension of the selected
// one. An existing file is accepted only once the user has agreed to replace it.
class CKyUiNavDialog : private PlatformResources, public CKyUiDialog {
 public:
  // There must be a filter.
  CKyUiNavDialog(OdString caption, CNavFilterArray filters, OdString initialName);

  // After IDOK.
  const OdString& path() const { return path_; }
  int filterIndex() const { return filterIndex_; }

 private:
  void OnInitDialog() override;
  void OnOK() override;

  OdString extensionOf(int filterIndex) const { return filters_.at(filterIndex).pattern.substr(1); }

  OdString title_;
  CNavFilterArray filters_;
  OdString path_;
  int filterIndex_ = 0;
  CKyUiEdit nameEdit_;
  CVnUiListBox typeList_;
};
