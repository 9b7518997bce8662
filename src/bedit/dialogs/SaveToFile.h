// Writing the editor's content to a drawing file, which BSAVEAS offers in place of saving a block.
#pragma once

#include "kit/db/OdDbDatabase.h"

// Drops the entry at index 7, if there is one.
void removeSaveFormatAt(OdArray<std::int32_t>& formatIds);

// Asks for a file and its format, and writes the whole drawing to it. A failed write throws, and so ends the
// command with the reason.
void saveDrawingToFile(const OdDbDatabase& database, const OdString& proposedName);
