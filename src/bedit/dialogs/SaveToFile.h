// Writing the whole drawing to a file, which BSAVEAS offers in place of saving a block.
#pragma once

#include "kit/db/OdDbDatabase.h"

class CTzBeditData;

// Drops the entry at index 7, if there is one.
void removeSaveFormatAt(OdArray<std::int32_t>& formatIds);

// Asks for a file and its format, and writes the whole drawing to it with the editor's content as its model
// space; the user's own model space is not in it, and the editor goes on as it was. A failed write throws,
// and so ends the command with the reason.
void saveDrawingToFile(CTzBeditData& data, const OdString& proposedName);
