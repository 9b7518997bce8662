// A drawing as DXF text in the release-12 layout, for other programs to read.
#pragma once

#include <string>

class OdDbDatabase;

// Layers, blocks, references and visible geometry. Entities of classes that the kit does not know are left
// out.
std::string toDxf(const OdDbDatabase& database);
