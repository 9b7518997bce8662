// The commands that read, write and leave a drawing.
#include <filesystem>

#include "Host.h"
#include "commands/Questions.h"
#include "kit/gi/Traversal.h"
#include "kit/io/FileAccess.h"
#include "kit/io/SvgWriter.h"
#include "sdk/Input.h"

namespace host {
namespace {

OdString askPath(Host& host) {
  const auto kept = host.console().keepingBytes();
  return askName(L"File name");
}

void confirmLosingChanges(Host& host) {
  if (!host.console().isTerminal() || !host.hasUnsavedChanges()) return;
  if (askKeyword(L"Discard the changes to this drawing?", L"Yes No") != L"Yes") throw Cancelled();
}

void newDrawing(Host& host) {
  confirmLosingChanges(host);
  host.replaceDrawing(std::make_unique<OdDbDatabase>());
}

void open(Host& host) {
  const OdString askedPath = askPath(host);
  std::unique_ptr<OdDbDatabase> database = OdDbDatabase::readFile(askedPath);
  confirmLosingChanges(host);
  host.replaceDrawing(std::move(database));
  host.addDrawingFile(askedPath);
}

bool holdsThisDrawing(const Host& host, const OdString& path) {
  return std::ranges::any_of(host.drawingFiles(), [&](const OdString& own) {
    std::error_code unknown;
    return std::filesystem::equivalent(toSystemText(path), toSystemText(own), unknown);
  });
}

// A user who types the name of another drawing may have meant this one. A script, and a user who has turned
// dialogs off, mean what they say.
void confirmReplacing(Host& host, const OdString& path) {
  std::error_code unknown;
  if (!host.console().isTerminal() || !host.allowsDialogs() ||
      !std::filesystem::exists(toSystemText(path), unknown) || holdsThisDrawing(host, path)) {
    return;
  }
  OdString answer;
  kyedInitGet(0, L"Yes No");
  const int result = kyedGetKword(formatText(L"\n%s exists. Replace it? [Yes/No] <No>: ", path), answer);
  if (result != RTNORM || answer != L"Yes") throw Cancelled();
}

void save(Host& host) {
  const OdString path = askPath(host);
  const bool dxf = endsWithIgnoreCase(path, L".dxf");
  if (!dxf && !endsWithIgnoreCase(path, L".kyd")) {
    fail(formatText(L"cannot save %s: the name must end in .kyd or .dxf", path));
  }
  confirmReplacing(host, path);
  // The editor has the user's model space set aside, and either file must have it in its place.
  if (!host.withEditorClosed([&] { host.database().writeFile(path, dxf ? OdDb::kDxf : OdDb::kKyd); })) {
    fail(formatText(L"cannot save %s: the block editor has unsaved changes; BSAVE or BCLOSE first", path));
  }
  host.addDrawingFile(path);
  // Only the drawing file keeps all of it.
  if (!dxf) host.markSaved();
}

void svg(Host& host) {
  const OdString path = askPath(host);
  writeFileSafely(path, toSvg(host.database(), host.document().documentView().transientDrawables()));
  OdArray<OdString> leftOut;
  for (const auto& [id, reason] : referencesLeftOut(host.database().getModelSpaceId())) {
    leftOut.push_back(formatText(L"%s (%s)", host.names().nameOf(id), reason));
  }
  if (!leftOut.empty()) {
    host.console().printLine(formatText(L"Warning: %s leaves out %s.", path, join(leftOut, L", ")));
  }
}

// At the end of the input QUIT ends the program without an answer, as a second Ctrl-D does, and the program
// then says what is lost.
void quit(Host& host) {
  try {
    const auto quietly = host.console().endingQuietly();
    confirmLosingChanges(host);
  } catch (const Cancelled&) {
    if (!host.console().inputHasEnded()) throw;
  }
  host.quit();
}

constexpr HostCommand kCommands[] = {
    {L"NEW", L"", L"starts an empty drawing", newDrawing, CommandKind::kSession},
    {L"OPEN", L"file", L"opens a .kyd drawing", open, CommandKind::kSession},
    {L"SAVE", L"file", L"writes the drawing as .kyd or .dxf", save, CommandKind::kKeepsSelection,
     UndoStep::kNone},
    {L"SVG", L"file", L"writes a picture of model space", svg, CommandKind::kKeepsSelection, UndoStep::kNone},
    {L"QUIT", L"", L"ends the program", quit, CommandKind::kSession},
};

}  // namespace

CommandTable fileCommands() { return kCommands; }

}  // namespace host
