// What the kit, and code that knows only the kit, may ask of the application around it.
#pragma once

#include <functional>

#include "base/Types.h"

class OdDbDatabase;

class OdDbHostAppServices {
 public:
  // The drawing that commands work on; null when there is none.
  OdDbDatabase* workingDatabase() const { return workingDatabase_; }
  void setWorkingDatabase(OdDbDatabase* database) { workingDatabase_ = database; }

  // Whether parameters draw the marks of their value sets (BTMARKDISPLAY).
  std::int16_t valueSetMarkDisplay = 1;
  // Whether selecting an action highlights its objects (BDEPENDENCYHIGHLIGHT).
  std::int16_t dependencyHighlight = 1;

  // Shows a text at the command line, as it stands. Without a printer the text is dropped.
  void print(std::wstring_view text) const {
    if (printer_) printer_(text);
  }
  void setPrinter(std::function<void(std::wstring_view)> printer) { printer_ = std::move(printer); }

 private:
  OdDbDatabase* workingDatabase_ = nullptr;
  std::function<void(std::wstring_view)> printer_;
};

OdDbHostAppServices& oddbHostApplicationServices();

inline OdDbDatabase* workingDatabase() { return oddbHostApplicationServices().workingDatabase(); }
