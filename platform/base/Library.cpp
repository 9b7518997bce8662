/*
 * Keeps a process-wide table of loaded libraries, keyed by base name without regard to case, and
 * hands out pointers to its entries as handles. LoadLibraryW either counts another load or finds,
 * registers and announces a new library; FreeLibrary undoes this at the last release. Strings and
 * other resources are read from files below the library's path, the strings once and then from
 * memory.
 */
#include "base/Library.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "base/Format.h"
#include "base/Text.h"

namespace fs = std::filesystem;

// Handles point straight at these map values. A std::map never moves its nodes, so a handle stays
// valid while other libraries come and go, until unmap erases its own entry.
struct LoadedLibrary {
  OdString name;
  fs::path path;
  void* code = nullptr;
  int loads = 1;
  std::optional<std::unordered_map<std::uint32_t, OdString>> strings;  // read on first use
};

namespace {

std::map<OdString, LoadedLibrary, LessIgnoreCase>& loadedLibraries() {
  static std::map<OdString, LoadedLibrary, LessIgnoreCase> libraries;
  return libraries;
}

OdString baseName(std::wstring_view name) {
  constexpr std::wstring_view kEnding = L".dll";
  if (endsWithIgnoreCase(name, kEnding)) name.remove_suffix(kEnding.size());
  return OdString(name);
}

bool tell(HMODULE library, LibraryEvent event) {
  const auto entry = reinterpret_cast<LibraryEntryPoint>(GetProcAddress(library, "DllMain"));
  // A library without an entry point, as a resource folder is, counts as having agreed.
  return !entry || entry(library, event);
}

void unmap(HMODULE library) {
  if (library->code) dlclose(library->code);
  // The key is a copy, because the name itself lies in the entry that is being erased.
  loadedLibraries().erase(OdString(library->name));
}

std::optional<OdString> readText(const fs::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  // An empty file gives empty text; nullopt is kept for a file that does not open.
  bytes << file.rdbuf();
  return fromUtf8(bytes.view());
}

OdString unescaped(std::wstring_view text) {
  OdString plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool escape = text[i] == L'\\' && i + 1 < text.size();
    if (escape) ++i;
    // Only n has a meaning of its own; another escaped character stands for itself, and a lone
    // backslash at the end is kept.
    plain += escape && text[i] == L'n' ? L'\n' : text[i];
  }
  return plain;
}

std::unordered_map<std::uint32_t, OdString> readStringTables(const fs::path& folder) {
  std::unordered_map<std::uint32_t, OdString> strings;
  std::error_code error;
  for (const fs::directory_entry& file : fs::directory_iterator(folder, error)) {
    if (file.path().extension() != ".strings") continue;
    for (const std::wstring_view line : split(readText(file.path()).value_or(L""), L'\n')) {
      const std::size_t blank = line.find(L' ');
      const auto id = blank == std::wstring_view::npos ? std::nullopt : parseInteger(line.substr(0, blank));
      // Comment lines drop out because '#' does not parse as a number. When an ID occurs twice,
      // emplace keeps the first one met.
      if (id) strings.emplace(static_cast<std::uint32_t>(*id), unescaped(line.substr(blank + 1)));
    }
  }
  return strings;
}

}  // namespace

OdString applicationFolder() {
  static const OdString folder = [] {
    Dl_info self{};
    // The address of a function in this file leads to the binary that contains it, whichever
    // program has loaded that binary.
    dladdr(reinterpret_cast<const void*>(&loadedLibraries), &self);
    return fromSystemText(fs::absolute(self.dli_fname).parent_path().lexically_normal().string());
  }();
  return folder;
}

HMODULE LoadLibraryW(std::wstring_view name) {
  if (HMODULE loaded = GetModuleHandleW(name)) {
    ++loaded->loads;
    return loaded;
  }
  const OdString base = baseName(name);
  // An empty name would otherwise lead to the resources folder itself and load that as a library.
  if (base.empty()) return nullptr;
  const fs::path folder = toSystemText(applicationFolder());
  LoadedLibrary library{.name = base, .path = folder / "resources" / toUtf8(base)};
  if (std::error_code error; !fs::is_directory(library.path, error)) {
    library.path = folder / ("lib" + toUtf8(base) + ".so");
    library.code = dlopen(library.path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library.code) return nullptr;
  }
  // The entry is registered before the library is told, so its entry point can already find itself
  // by name; a refusal takes the entry out again.
  HMODULE loaded = &loadedLibraries().emplace(base, std::move(library)).first->second;
  if (tell(loaded, LibraryEvent::kProcessAttach)) return loaded;
  unmap(loaded);
  return nullptr;
}

void FreeLibrary(HMODULE library) {
  if (!library || --library->loads > 0) return;
  // The entry point must run before unmap, which closes the code it lies in.
  tell(library, LibraryEvent::kProcessDetach);
  unmap(library);
}

HMODULE GetModuleHandleW(std::wstring_view name) {
  const auto found = loadedLibraries().find(baseName(name));
  return found == loadedLibraries().end() ? nullptr : &found->second;
}

OdString GetModuleFileNameW(HMODULE library) {
  return library ? fromSystemText(library->path.string()) : L"";
}

void* GetProcAddress(HMODULE library, const char* name) {
  return library && library->code ? dlsym(library->code, name) : nullptr;
}

OdString LoadStringW(HMODULE library, std::uint32_t id) {
  if (!library) return {};
  if (!library->strings) library->strings = readStringTables(library->path);
  const auto found = library->strings->find(id);
  return found == library->strings->end() ? OdString() : found->second;
}

std::optional<OdString> loadResource(HMODULE library, std::uint32_t id, std::wstring_view type) {
  if (!library) return std::nullopt;
  return readText(library->path / toUtf8(formatText(L"%d.%s", id, type)));
}
