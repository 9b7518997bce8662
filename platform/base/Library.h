// Libraries loaded by name at run time: code (shared objects) and resources (folders of text files).
//
// Both lie in the application folder: "varipart" is libvaripart.so, "varipartres" is resources/varipartres/.
// In a resource library every *.strings file holds lines `ID text`, with \n and \\ as escapes and
// '#' opening a comment line; any other resource is the file ID.TYPE.
#pragma once

#include <memory>
#include <optional>

#include "base/Types.h"

struct LoadedLibrary;
using HMODULE = LoadedLibrary*;
using HINSTANCE = HMODULE;

// Loads are counted; the ending ".dll" is optional. Null when there is no such library.
HMODULE LoadLibraryW(std::wstring_view name);
void FreeLibrary(HMODULE library);

// A library that is loaded already, without counting another load.
HMODULE GetModuleHandleW(std::wstring_view name);
OdString GetModuleFileNameW(HMODULE library);
void* GetProcAddress(HMODULE library, const char* name);

// Empty when the library is null or has no such string.
OdString LoadStringW(HMODULE library, std::uint32_t id);
std::optional<OdString> loadResource(HMODULE library, std::uint32_t id, std::wstring_view type);

// The folder of the running application's binaries.
OdString applicationFolder();

// A code library may export this function as "DllMain". It is told of its first load, which fails when it
// answers false, and of its last release.
enum class LibraryEvent { kProcessDetach = 0, kProcessAttach = 1 };
using LibraryEntryPoint = bool (*)(HINSTANCE library, LibraryEvent event);

struct LibraryRelease {
  void operator()(HMODULE library) const { FreeLibrary(library); }
};
// One counted load, released with its holder.
using LibraryHandle = std::unique_ptr<LoadedLibrary, LibraryRelease>;
