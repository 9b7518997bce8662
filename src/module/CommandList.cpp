#include "module/CommandList.h"

#include "bedit/AuthoringPalettes.h"
#include "bedit/BattorderCommand.h"
#include "bedit/EditorCommands.h"
#include "bedit/ResetBlockCommand.h"
#include "bedit/visibility/BvshowCommand.h"
#include "bedit/visibility/BvstateCommand.h"
#include "commands/AuthoringCommands.h"
#include "commands/lookup/LookupTableEditor.h"
#include "common/CTzResString.h"
#include "sdk/Editor.h"

namespace {

constexpr const wchar_t* kGroup = L"KYVO";
constexpr std::uint32_t kPlain = OdEdCommand::kInterruptible | OdEdCommand::kNoNewStack;
constexpr std::uint32_t kPickFirst = kPlain | OdEdCommand::kUsePickset;
constexpr std::uint32_t kNoLocalName = 0;

struct CommandRecord {
  const wchar_t* globalName;
  std::uint32_t localNameId;
  std::uint32_t flags;
  void (*handler)();
};

// clang-format off
constexpr CommandRecord commandList[] = {
    {L"BACTION",             64280,        kPickFirst,                            cmdBaction},
    {L"BACTIONSET",          64281,        kPickFirst,                            cmdBactionset},
    {L"BACTIONTOOL",         64282,        kPickFirst,                            cmdBactiontool},
    {L"BASSOCIATE",          64283,        kPickFirst,                            cmdBassociate},
    {L"BATTORDER",           64284,        kPlain,                                cmdBattorder},
    {L"BAUTHORPALETTE",      64285,        kPlain,                                cmdBauthorpalette},
    {L"BAUTHORPALETTECLOSE", 64299,        kPlain,                                cmdBauthorpaletteclose},
    {L"BCLOSE",              64286,        kPlain,                                cmdBclose},
    {L"BEDIT",               64287,        kPickFirst,                            cmdBedit},
    {L"-BEDIT",              64288,        kPickFirst,                            cmdDashBedit},
    {L"BGRIPSET",            64289,        kPickFirst | OdEdCommand::kNoMultiple, cmdBgripset},
    {L"BLOOKUPTABLE",        64290,        kPickFirst,                            cmdBlookuptable},
    {L"BPARAMETER",          64291,        kPlain,                                cmdBparameter},
    {L"BSAVE",               64292,        kPlain,                                cmdBsave},
    {L"BSAVEAS",             64293,        kPlain,                                cmdBsaveas},
    {L"BVSHOW",              64294,        kPickFirst,                            cmdBvshow},
    {L"BVHIDE",              64295,        kPickFirst,                            cmdBvhide},
    {L"BVSTATE",             64296,        kPlain,                                cmdBvstate},
    {L"-BVSTATE",            64297,        kPlain,                                cmdDashBvstate},
    {L"RESETBLOCK",          kNoLocalName, kPickFirst,                            cmdResetblock},
};
// clang-format on

}  // namespace

void registerCommands() {
  for (const CommandRecord& record : commandList) {
    odedRegCmds().addCommand({
        .groupName = kGroup,
        .globalName = record.globalName,
        .localName = CTzResString{record.localNameId, record.globalName}.loadKeyword(),
        .flags = record.flags,
        .handler = record.handler,
        .resources = GetModuleHandleW(L"varipartres"),
    });
  }
}

void unregisterCommands() {
  for (const CommandRecord& record : commandList) odedRegCmds().removeCmd(kGroup, record.globalName);
}
