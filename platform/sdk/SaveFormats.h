// How the kit writes each of the save formats that the document manager lists.
#pragma once

#include "kit/db/OdDb.h"

class CTzSaveFormatMgr {
 public:
  // Like the document manager's queries, it throws eKeyNotFound for an id that is not listed.
  OdDb::SaveType fileTypeOf(std::int32_t formatId) const;
};

const CTzSaveFormatMgr& kyapGetSaveFormatMgr();
