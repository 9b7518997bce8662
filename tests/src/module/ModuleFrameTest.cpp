/*
 * Checks what the module registers with the host, and that unloading takes it away in a fixed
 * order: commands first, then element classes, then hooks. Loading and unloading go through
 * kyrxEntryPoint, as messages from the host would. They change the state of the whole process, so
 * a test that unloads the module also loads it again before it ends.
 */
#include "base/Scope.h"
#include "common/ElementClasses.h"
#include "entities/parameters/KyDbBlockPolarParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/entities/OdDbLine.h"
#include "module/EntryPoint.h"
#include "sdk/Editor.h"
#include "sdk/VisibilityHooks.h"
#include "support/ConsoleTest.h"

namespace {

using ModuleFrame = ConsoleTest;

// Gives eOk when nothing is thrown. An exception of another type passes through and fails the
// test.
OdResult codeThrownBy(const std::function<void()>& action) {
  try {
    action();
    return eOk;
  } catch (const OdError& error) {
    return error.code();
  }
}

TEST_F(ModuleFrame, RegistersItsCommandsInOrder) {
  OdString names, withoutPickFirst;
  for (const OdEdCommand& command : odedRegCmds().commands()) {
    if (command.groupName != L"KYVO") continue;
    names += command.localName + L" ";
    // The whole value is compared, not single bits: BGRIPSET, with 0x410012, has these bits too
    // and is still not listed.
    if (command.flags == 0x410000) withoutPickFirst += command.globalName + L" ";
  }
  EXPECT_EQ(
      names,
      L"BACTION BACTIONSET BACTIONTOOL BASSOCIATE BATTORDER BAUTHORPALETTE BAUTHORPALETTECLOSE BCLOSE BEDIT "
      L"-BEDIT BGRIPSET BLOOKUPTABLE BPARAMETER BSAVE BSAVEAS BVSHOW BVHIDE BVSTATE -BVSTATE RESETBLOCK ");
  EXPECT_EQ(
      withoutPickFirst,
      L"BATTORDER BAUTHORPALETTE BAUTHORPALETTECLOSE BCLOSE BPARAMETER BSAVE BSAVEAS BVSTATE -BVSTATE ");
  EXPECT_EQ(odedRegCmds().lookupCmd(L"BGRIPSET")->flags, 0x410012U);
}

TEST_F(ModuleFrame, HasOneModuleObjectAndIgnoresUnknownMessages) {
  const HMODULE self = GetModuleHandleW(L"varipart");
  HMODULE argument = self;
  OdRxModule* const module = odrxCreateModuleObject(argument);
  EXPECT_EQ(argument, self) << "the host has made the object already";
  EXPECT_EQ(module->sysData(), self);
  // A message the module does not know is answered with eOk and changes nothing, so BEDIT is still
  // there.
  EXPECT_EQ(kyrxEntryPoint(AppMessage{3}, module), eOk);
  EXPECT_NE(odedRegCmds().lookupCmd(L"BEDIT"), nullptr);
}

TEST_F(ModuleFrame, KindTestsFollowTheRuntimeParents) {
  const auto polar = KyDbBlockPolarParameterEntity::createObject();
  const auto visibility = KyDbBlockVisibilityParameterEntity::createObject();
  // A polar parameter is a kind of linear one, but not the other way round, so code that tests for
  // both must ask for polar first.
  EXPECT_TRUE(KyDbBlockLinearParameterEntity::cast(polar));
  EXPECT_FALSE(KyDbBlockPolarParameterEntity::cast(KyDbBlockLinearParameterEntity::createObject()));
  EXPECT_TRUE(visibility->isKindOf(KyDbBlockLookupParameterEntity::desc()));
  EXPECT_TRUE(isParameterEntity(visibility.get()));
  EXPECT_FALSE(isGripEntity(polar.get()) || isActionEntity(polar.get()) || isParameterEntity(nullptr));
  EXPECT_FALSE(isElementClass(OdDbLine::desc()));

  CLSID classId;
  ASSERT_EQ(polar->getClassID(classId), eOk);
  EXPECT_EQ(toText(classId), L"{1AFD145C-2C1A-46E5-AB36-454B2679350E}");
}

TEST_F(ModuleFrame, UnloadingTakesItsClassesAndCommandsAway) {
  // The classes are registered already, and a second registration throws instead of being ignored.
  EXPECT_EQ(codeThrownBy(registerElementClasses), 312);
  kyrxEntryPoint(kUnloadAppMsg, nullptr);
  // Runs however the test is left, since the tests after it need the module loaded.
  const ScopeExit reload([] { kyrxEntryPoint(kInitAppMsg, nullptr); });
  for (const ElementClass& elementClass : elementClasses()) EXPECT_EQ(elementClass.desc(), nullptr);
  EXPECT_EQ(odedRegCmds().lookupCmd(L"BEDIT"), nullptr);
  EXPECT_EQ(codeThrownBy(KyDbBlockPolarParameterEntity::createObject), 254);
  EXPECT_EQ(codeThrownBy(unregisterElementClasses), 254);
}

TEST_F(ModuleFrame, AClassMissingAtUnloadStopsItBeforeTheReactorsAndHooks) {
  const ElementClass& scale = elementClasses().back();
  // With the last class gone, the unload throws 254 after it has removed the commands, but before
  // it reaches the first class or the hooks.
  scale.rxUninit();
  EXPECT_EQ(codeThrownBy([] { kyrxEntryPoint(kUnloadAppMsg, nullptr); }), 254);
  EXPECT_EQ(odedRegCmds().lookupCmd(L"BEDIT"), nullptr);
  EXPECT_NE(elementClasses().front().desc(), nullptr);
  EXPECT_NE(visibilityHooks().acquire, nullptr);

  // Once the class is back, a second unload completes, although the commands went with the first.
  scale.rxInit();
  kyrxEntryPoint(kUnloadAppMsg, nullptr);
  EXPECT_EQ(elementClasses().front().desc(), nullptr);
  EXPECT_EQ(visibilityHooks().acquire, nullptr);
  kyrxEntryPoint(kInitAppMsg, nullptr);
  EXPECT_NE(visibilityHooks().set, nullptr);
}

TEST_F(ModuleFrame, NamesAndLabelsAreUniqueInAnyCase) {
  run(R"(-BEDIT B
         BPARAMETER _Point 0,0 1,1 0
         BPARAMETER _Point 5,0 6,1 0
         BPARAMETER _Point _Name Tip 9,0 9,1 0)");
  const auto second = open<KyDbBlockPropParameterEntity>("POINTPARAMETERENTITY#2", OdDb::kForWrite);
  EXPECT_EQ(open<KyDbBlockElementEntity>("POINTPARAMETERENTITY#1")->getName(), L"点");
  EXPECT_EQ(second->getLabel(), L"位置2");
  // Each of these is refused without an error and leaves the old name: an empty one, one that
  // differs from Tip only in case, and the first parameter's own.
  for (const wchar_t* refused : {L"", L"TIP", L"点"}) second->setName(refused);
  EXPECT_EQ(second->getName(), L"点1");
  second->setName(L"Free");
  EXPECT_EQ(second->getName(), L"Free");
}

}  // namespace
