// Binding, events and the server, and what the wrappers make of arguments that no console can give.
#include <limits>
#include <set>

#include "automation/AutomationServer.h"
#include "automation/BlockInterfaces.h"
#include "base/Scope.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/grips/KyDbBlockXYGripEntity.h"
#include "entities/parameters/KyDbBlockLinearParameterEntity.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/entities/OdDbLine.h"
#include "ole/ConnectionPoints.h"
#include "ole/ErrorInfo.h"
#include "palette/PropertySources.h"
#include "sdk/automation/KyAxAccess.h"
#include "src/automation/WrapperTest.h"

namespace {

using testing::ElementsAre;
using ILinear = IKyvoBlockLinearParameterEntity;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Notes each change of a wrapper, with the name that the wrapper answers at that moment.
class Sink final : public CComObject, public virtual IKyvoObjectEvents, public virtual IPropertyNotifySink {
 public:
  // Registers this sink at both connection points of the wrapper. The cookies are not kept, so a
  // test cannot disconnect it again. A failed ASSERT leaves only this function, not the calling
  // test.
  void connectTo(IUnknown& wrapper) {
    for (const IID& iid : {IKyvoObjectEvents::kIid, IPropertyNotifySink::kIid}) {
      ComPtr<IConnectionPoint> point;
      ULONG cookie = 0;
      ASSERT_EQ(queryInterface<IConnectionPointContainer>(&wrapper)->FindConnectionPoint(iid, &point), S_OK);
      ASSERT_EQ(point->Advise(this, &cookie), S_OK);
    }
  }

  // Asks the wrapper for its name during the call, which shows whether the new value is already in
  // place when sinks are told. An object that is no block element adds no entry.
  HRESULT Modified(IKyvoObject& object) override {
    const auto element = queryInterface<IKyvoBlockElementEntity>(&object);
    return element ? element->get_Name(&names.emplace_back()) : S_OK;
  }
  HRESULT OnChanged(DISPID id) override {
    ids.push_back(id);
    return S_OK;
  }

  OdArray<BSTR> names;
  OdArray<DISPID> ids;

 private:
  bool implements(const IID& iid) const override {
    return isOneOf<IKyvoObjectEvents, IPropertyNotifySink>(iid);
  }
};

// Adds the entity to the model space of the given drawing, which need not be the open one, and
// answers its new id.
OdDbObjectId appendTo(OdDbDatabase& drawing, const OdDbEntityPtr& entity) {
  return drawing.getModelSpaceId()
      .safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite)
      ->appendOdDbEntity(*entity);
}

using WrapperFramework = WrapperTest;

TEST_F(WrapperFramework, TheServerMakes33OfThe40ClassesAndStaysWhileOneLives) {
  // The property sources are objects of the module too.
  unregisterPropertySources();
  // Registers the sources again on leaving the test, also when an ASSERT returns early; other
  // tests share them.
  const ScopeExit restore(registerPropertySources);

  const TypeLibrary* library = LoadRegTypeLib(LIBID_KyvoVaripartlib, 1, 0);
  ASSERT_TRUE(library);
  std::set<GUID> ids;
  OdArray<ComPtr<IUnknown>> wrappers;
  for (const ClassInfo& info : library->classes) {
    // Class and interface ids go into one set, so 40 classes give 80 entries only if no id occurs
    // twice.
    ids.insert({info.id, info.defaultInterface->id});
    ComPtr<IUnknown> wrapper;
    // Classes that cannot be created are passed over here; the count of 33 below keeps this from
    // hiding a newly broken one.
    if (CoCreateInstance(info.id, nullptr, info.defaultInterface->id, &wrapper) != S_OK) continue;
    CLSID answered;
    wrapper.as<IKyvoBaseObject>()->GetClassID(&answered);
    EXPECT_EQ(answered, info.id);
    wrappers.push_back(wrapper);
  }
  EXPECT_EQ(ids.size(), 2 * 40U);
  EXPECT_EQ(wrappers.size(), 33U);
  // The module has to stay loaded while the wrappers live and may go as soon as the last one is
  // released.
  EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
  wrappers.clear();
  EXPECT_EQ(DllCanUnloadNow(), S_OK);

  EXPECT_TRUE(wrapperOf<IKyvoBlockTwoPointParameterEntity>("@Polar"));
  EXPECT_FALSE(wrapperOf<ILinear>("@Polar"));
}

TEST_F(WrapperFramework, AnIdIsBoundOnceAndItsClassIsTested) {
  const auto wrapper = create(L"KyvoBlockLinearParameterEntity");
  const auto linear = wrapper.as<ILinear>();
  double distance = -1;
  BSTR name;
  EXPECT_EQ(wrapper->SetObjectId({}), E_NOTIMPL);
  EXPECT_EQ(wrapper->SetObject(nullptr), E_POINTER);
  EXPECT_EQ(linear->get_Distance(&distance), E_POINTER);

  // Binding accepts any object, here a plain line and a grip, and the members refuse it
  // afterwards. A bound wrapper takes no second id until NullObjectId frees it, which is why each
  // round ends with that call.
  for (const char* other : {"LINE#1", "XYGRIPENTITY#1"}) {
    ASSERT_EQ(wrapper->SetObjectId(id(other)), S_OK);
    EXPECT_EQ(wrapper->SetObjectId(id("@Linear")), E_FAIL);
    EXPECT_EQ(linear->put_Distance(5), E_POINTER);
    EXPECT_EQ(linear->get_Name(&name), E_INVALID_STATE);
    EXPECT_EQ(linear->put_Name(L"Other"), E_INVALID_STATE);
    wrapper->NullObjectId();
  }
  // Its value set has the same form, but it is of another class.
  wrapper->SetObjectId(id("@Rotation"));
  EXPECT_EQ(linear->put_ValueSetType(kyList), E_POINTER);
  wrapper->NullObjectId();

  ASSERT_EQ(wrapper->SetObject(open("@Linear")), S_OK);
  EXPECT_EQ(linear->get_Distance(nullptr), E_POINTER);
  EXPECT_EQ(linear->get_Distance(&distance), S_OK);
  EXPECT_EQ(distance, 10);
  OdDbObjectPtr handedOut;
  // An object that belongs to the drawing is not handed out, and the caller's pointer stays null.
  EXPECT_EQ(wrapper->GetObject(&handedOut), E_FAIL);
  EXPECT_FALSE(handedOut);
}

TEST_F(WrapperFramework, AHeldEntityIsServedUntilItIsAddedToTheDrawing) {
  const auto wrapper = create(L"KyvoBlockLinearParameterEntity");
  const auto linear = wrapper.as<ILinear>();
  const auto sink = makeComObject<Sink>();
  sink->connectTo(*wrapper);
  OdDbObjectId added;
  EXPECT_EQ(wrapper->AddToDb(&added, database().getModelSpaceId()), E_FAIL);

  OdDbObjectPtr entity = makeObject<KyDbBlockLinearParameterEntity>();
  EXPECT_EQ(wrapper->SetObject(entity), S_OK);
  // Setting the object that is already held is no error, unlike binding a second id.
  EXPECT_EQ(wrapper->SetObject(entity), S_OK);
  // From here on only the wrapper keeps the entity alive.
  entity.reset();
  EXPECT_EQ(linear->put_Name(L"Held"), S_OK);
  EXPECT_THAT(sink->names, ElementsAre(L"Held"));
  EXPECT_THAT(sink->ids, ElementsAre(1));
  EXPECT_EQ(linear->put_Grips(kyOneGrip), E_FAIL);
  ComPtr<IDispatch> document;
  EXPECT_EQ(linear->get_Document(&document), RaiseArxException({}, eNoDatabase));

  // A line cannot own entities, so this fails, but the wrapper must still hold its entity
  // afterwards: the next call adds the same one.
  EXPECT_EQ(wrapper->AddToDb(&added, id("LINE#1")), E_FAIL);
  EXPECT_EQ(GetErrorInfo().value().description, L"Failed to add square to database");
  ASSERT_EQ(wrapper->AddToDb(&added, database().getModelSpaceId()), S_OK);
  EXPECT_EQ(added, id("@Held"));
  EXPECT_EQ(wrapper->AddToDb(&added, database().getModelSpaceId()), E_FAIL);
  EXPECT_EQ(linear->put_Name(L"Resident"), S_OK);
  // The id now resolves under the new name, so the put went to the entity in the drawing and not
  // to a copy.
  EXPECT_EQ(added, id("@Resident"));
  // Still the one entry from the time when the entity was held: the sink was not told of the
  // second name.
  EXPECT_EQ(sink->ids.size(), 1U);
}

TEST_F(WrapperFramework, SinksHearOfChangesToAHeldGripAndToAnElementOfTheDrawing) {
  const auto sink = makeComObject<Sink>();
  const auto grip = create(L"KyvoBlockGripEntity");
  grip->SetObject(makeObject<KyDbBlockXYGripEntity>());
  sink->connectTo(*grip);
  grip.as<IKyvoBlockGripEntity>()->put_OffsetY(2);
  // A refused value must not be announced, so the two puts leave a single entry.
  grip.as<IKyvoBlockGripEntity>()->put_OffsetY(kInfinity);

  const auto point = wrapperOf<IUnknown>("@Point");
  sink->connectTo(*point);
  // A command names no single member, so the sink is told DISPID_UNKNOWN.
  run(R"(MOVE @Point "" 0,0 1,1)");
  EXPECT_THAT(sink->ids, ElementsAre(1, DISPID_UNKNOWN));
}

TEST_F(WrapperFramework, ADrawingThatIsNoDocumentIsReadButNotWritten) {
  // Declared before the wrapper, so that it is destroyed after it.
  OdDbDatabase other;
  const auto linear =
      automationObjectOf(appendTo(other, makeObject<KyDbBlockLinearParameterEntity>())).as<ILinear>();
  double distance = 0;
  EXPECT_EQ(linear->put_Distance(5), E_ACCESSDENIED);
  // The value is tested before the access: 0 is refused as too small, although this drawing would
  // not take a good value either.
  EXPECT_EQ(linear->put_Distance(0), RaiseArxException({}, eValueTooSmall));
  EXPECT_EQ(linear->get_Distance(&distance), S_OK);
  EXPECT_EQ(distance, 10);
}

TEST_F(WrapperFramework, TheEntityNumbersValueSetsTheOtherWayAndTakesOnlyMinusOneForTrue) {
  wrapperOf<ILinear>("@Linear")->put_ValueSetType(kyList);
  // VARIANT_TRUE is -1, so a 1 forced into the type is read as false.
  wrapperOf<ILinear>("@Linear")->put_ShowProperties(static_cast<VARIANT_BOOL>(1));
  const auto linear = open<KyDbBlockLinearParameterEntity>("@Linear");
  EXPECT_EQ(linear->getVSDistanceType(), ValSetType::kList);
  EXPECT_FALSE(linear->isShowProperties());
}

TEST_F(WrapperFramework, ArraysAreReadByTheirOwnBoundsAndType) {
  const auto linear = wrapperOf<ILinear>("@Linear");
  const auto move = wrapperOf<IKyvoBlockMoveActionEntity>("MOVEACTIONENTITY#1");
  // A bound is a count and a first index: this array has 2 elements starting at -7, and the next
  // one 3 starting at 1. Code that assumed index 0 would fail on both. The second also mixes whole
  // and fractional numbers.
  EXPECT_EQ(linear->put_ValueSetList(SAFEARRAY(VT_I4, {5, 10}, {{2, -7}})), S_OK);
  EXPECT_EQ(linear->put_EndPoint(SAFEARRAY(VT_VARIANT, {20, 0.5, 0}, {{3, 1}})), S_OK);

  const VARIANT unfit[] = {
      {},
      4.0,
      L"1,2",
      SAFEARRAY(VT_BSTR, {L"1", L"2"}),
      SAFEARRAY(VT_R8, {1.0, 2.0}, {{1, 0}, {2, 0}}),
      SAFEARRAY::ofDoubles({1, std::nan("")}),
      SAFEARRAY(VT_VARIANT, {1.0, automationObjectOf(id("LINE#2"))}),
  };
  // Each value is unfit for all three setters alike: nothing, a lone number, text, an array of
  // texts, one of two dimensions, one with a NaN, and numbers mixed with an object.
  for (const VARIANT& value : unfit) {
    SCOPED_TRACE(&value - unfit);
    EXPECT_EQ(linear->put_ValueSetList(value), E_INVALIDARG);
    EXPECT_EQ(linear->put_EndPoint(value), E_INVALIDARG);
    EXPECT_EQ(move->SetSelectionSet(value), E_INVALIDARG);
  }
  // One number would do for a value list, but a point takes neither one nor four.
  EXPECT_EQ(linear->put_EndPoint(SAFEARRAY::ofDoubles({1})), E_INVALIDARG);
  EXPECT_EQ(linear->put_EndPoint(SAFEARRAY::ofDoubles({1, 2, 3, 4})), E_INVALIDARG);
  for (const double number : {kInfinity, -kInfinity, std::nan("")}) {
    EXPECT_EQ(linear->put_Distance(number), E_INVALIDARG);
    EXPECT_EQ(linear->put_ValueSetMax(number), E_INVALIDARG);
    EXPECT_EQ(move->put_AngleOffset(number), E_INVALIDARG);
  }
  // The values put at the start are still there, so no refused call wrote part of its array.
  EXPECT_EQ(get("@Linear", "ValueSetList"), "5,10");
  EXPECT_EQ(get("@Linear", "EndPoint"), "20,0.5,0");
  EXPECT_EQ(get("MOVEACTIONENTITY#1", "SelectionSet"), "LINE#1");
  // SetSelectionSet is the one that takes them.
  EXPECT_THAT(
      runFailing("SET MOVEACTIONENTITY#1 SelectionSet LINE#1"),
      testing::HasSubstr(
          "SelectionSet failed with 0x8002000E (a member that takes no arguments and answers a value, "
          "which GET gives)"));
}

TEST_F(WrapperFramework, ASelectionSetTakesOnlyLiveEntitiesOfItsDrawing) {
  OdDbDatabase other;
  // Only the last entry qualifies. The others are null, a line that is erased below, a line of
  // another drawing, a layer and the application's own object. They are left out without an error.
  const OdArray<ComPtr<IUnknown>> objects = {
      nullptr,
      wrapperOf<IUnknown>("LINE#3"),
      automationObjectOf(appendTo(other, makeObject<OdDbLine>())),
      automationObjectOf(database().getLayerZeroId()),
      kyedGetIDispatch(),
      wrapperOf<IUnknown>("LINE#2"),
  };
  // Erased only now, because its wrapper had to be made while the line was still there.
  run(R"(ERASE LINE#3 "")");
  const auto move = wrapperOf<IKyvoBlockMoveActionEntity>("MOVEACTIONENTITY#1");
  EXPECT_EQ(move->SetSelectionSet(SAFEARRAY::ofObjects(objects)), S_OK);
  EXPECT_EQ(objectsOf("MOVEACTIONENTITY#1"), ids({"LINE#2"}));

  // Starts with a value, so that finding it empty proves that the call wrote to it.
  VARIANT set = 1;
  run(R"(SET MOVEACTIONENTITY#1 SetSelectionSet "")");
  EXPECT_EQ(move->SelectionSet(&set), S_OK);
  EXPECT_EQ(set.type(), VT_EMPTY);
  run(R"(ERASE MOVEACTIONENTITY#1 "")");
  EXPECT_EQ(move->SelectionSet(&set), E_ACCESSDENIED);
}

TEST_F(WrapperFramework, ARefusedSelectionSetLeavesNothingStagedAndErasedObjectsStayOut) {
  const std::string action = "POLARSTRETCHACTIONENTITY#1";
  // An action that selects itself would form a cycle. The whole list is refused, so LINE#3 does
  // not get in either.
  run("SET " + action + " SetSelectionSet LINE#3," + action);
  EXPECT_EQ(get(action, "SelectionSet"), "LINE#1");
  // A cycle that was still staged would keep the parameter from chaining.
  run("SET @Polar ChainActions true");
  EXPECT_EQ(get("@Polar", "ChainActions"), "true");

  run("ERASE LINE#2 \"\"\nSET " + action + " SetSelectionSet LINE#2");
  // LINE#2 was the action's rotated object. The entity is opened directly to see the stored ids
  // rather than what a wrapper makes of them.
  EXPECT_TRUE(open<KyDbBlockPolarStretchActionEntity>(action)->getRotateObjectIds().empty());
}

}  // namespace
