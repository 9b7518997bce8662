#include "kit/rx/OdRxModule.h"

OdResult Arx2DrxModule::callModuleEntry(AppMessage message) {
  for (const char* name : {"kyrxEntryPoint", "acrxEntryPoint"}) {
    if (!entry_) entry_ = reinterpret_cast<EntryFunction>(GetProcAddress(sysData(), name));
  }
  return entry_ ? entry_(message, this) : eNotApplicable;
}
