// A drawing as DXF text in the release-12 layout, for other programs to read.
#pragma once

#include <string>

class OdDbDatabase;

// The name under which iconv knows the code page of the text.
inline constexpr const char* kDxfCodePageConverter = "GBK";

// Layers, blocks, references and visible geometry. Entities of classes that the kit does not know are left
// out. Text goes through the converter of that name; where the system has none, every character outside
// ASCII is written as its escape, `\U+XXXX`. One that the system has but that cannot be opened, for lack of
// memory or of a free file, fails the export.
std::string toDxf(const OdDbDatabase& database, const char* codePageConverter = kDxfCodePageConverter);

// Loads the converter for good, while there is memory for it: the system loads converters as libraries,
// and one that cannot be loaded for lack of memory is told as one that does not exist. So a converter that
// was opened once in this process and then cannot be opened lacks memory.
void keepCodePageConverterLoaded(const char* codePageConverter = kDxfCodePageConverter);
