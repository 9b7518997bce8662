// A drawing as DXF text in the release-12 layout, for other programs to read.
#pragma once

#include <string>

class OdDbDatabase;

// Layers, blocks, references and visible geometry. Entities of classes that the kit does not know are left
// out.
std::string toDxf(const OdDbDatabase& database);

// The name under which iconv knows the code page of the text, GBK. For tests: where the system has no
// converter of that name, every character outside ASCII is written as its escape, `\U+XXXX`.
extern const char* dxfCodePageConverter;
