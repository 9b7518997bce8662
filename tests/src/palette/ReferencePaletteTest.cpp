/*
 * Checks the palette rows of a block reference and the sources that supply them. The first fixture
 * draws the block Door by console script and inserts it as INSERT#1; its tests either change rows
 * with PROPERTY and read the palette text back, or call the COM properties behind the rows. The
 * second fixture works on the shared registry of sources and compares what registering adds with
 * what unregistering removes. Integer conversion to and from evaluation variants is tested without
 * a fixture.
 */
#include "automation/AutomationServer.h"
#include "common/ElementClasses.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "ole/ComError.h"
#include "palette/COPMAuthEntityPropSrc.h"
#include "palette/DbBlockParameterSource.h"
#include "palette/EvalVariantConversion.h"
#include "palette/PropertySources.h"
#include "sdk/Units.h"
#include "sdk/automation/AutomationObjects.h"
#include "sdk/palette/PaletteRegistries.h"
#include "src/palette/PaletteText.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ReferencePaletteTest : public ConsoleTest {
 protected:
  ReferencePaletteTest() {
    // The line runs from 0,0 to 10,0 and the stretch window 8,-2 to 12,2 takes in its right end
    // alone, so Width moves that end. Inserting at 0,0 keeps block and drawing coordinates equal,
    // on which the extents check relies.
    run(R"(-BEDIT Door
           LINE 0,0 10,0 ""
           BPARAMETER _Linear _Name Span _Label Width _Value _List 10,25,40 0,0 10,0 5,3 1
           BACTION @Span _sTretch _Second 8,-2 12,2 LINE#1 "" 12,-4
           BPARAMETER _Linear _Label Depth 0,0 0,5 -3,2 1
           BPARAMETER _Rotation _Label Swing 0,0 5 0 "" 1
           BPARAMETER _Rotation _Label Stop _Value _List 0,45,90 0,0 6 0 "" 1
           BPARAMETER _Flip _Label Hand Left Right 0,-2 0,6 0,7 1
           BPARAMETER _Visibility _Label Color 14,6 1
           -BVSTATE _New Oak _Show
           BPARAMETER _pOint _Name Secret _Label Secret 1,1 2,2 1
           SET @Secret ShowProperties false
           BCLOSE _Save
           INSERT Door 0,0 1 0)");
  }

  std::string row(const std::string& name) { return paletteRow(*this, "INSERT#1", name); }

  // Each call makes a new source and asks it again, so the caller's pointer is the only holder of
  // the result. Index 0 is Width and 1 is Depth, as in the custom rows.
  ComPtr<IDynamicProperty> property(int index) {
    VARIANT properties;
    makeComObject<DbBlockParameterSource>()->GetProperties(automationObjectOf(id("INSERT#1")).get(),
                                                           &properties);
    return properties.objects().value().at(index).as<IDynamicProperty>();
  }
};

TEST_F(ReferencePaletteTest, ShowsEachPropertyOnceInTheDrawingsUnits) {
  EXPECT_THAT(paletteLines(*this, "INSERT#1"),
              ElementsAre("INSERT#1", "General", "  Layer = 0", "  Linetype = ByLayer", "  Color = 256",
                          "自定义", "  Width = 10.0000  [10.0000 | 25.0000 | 40.0000]", "  Depth = 5.0000",
                          "  Swing = 0", "  Stop = 0  [0 | 45 | 90]", "  Hand = Left  [Left | Right]",
                          "  Color = 可见性状态0  [可见性状态0 | Oak]"));

  // AUNITS 3 means radians: the list 0, 45, 90 reads 0, 0.79, 1.57. The typed 1.5 is nearest to
  // 1.57, which Stop takes, while Swing has no list and keeps 1.50.
  run("SETVAR AUNITS 3\nSETVAR AUPREC 2\nSETVAR LUPREC 1\nPROPERTY INSERT#1 Swing 1.5\nPROPERTY INSERT#1 Stop 1.5");
  EXPECT_EQ(row("Swing"), "1.50");
  EXPECT_EQ(row("Stop"), "1.57  [0.00 | 0.79 | 1.57]");
  EXPECT_THAT(run("SELECT INSERT#1 \"\"\nPROPERTIES\nPROPERTY INSERT#1 Depth 7\nPROPERTIES"),
              HasSubstr("Depth = 7.0\n"));
}

TEST_F(ReferencePaletteTest, TakesChoicesAndNumbers) {
  // The cases run in order on one reference, so each starts from what the last one left. A number
  // goes to the nearest listed one: 27 is 2 from 25 and 13 from 40. The space ending an expected
  // text makes the match cover the whole value.
  const struct {
    std::string row, typed, shown;
  } cases[] = {
      {"Width", "25.0000", "25.0000 "},
      {"Width", "4e1", "40.0000 "},
      {"Width", "27", "25.0000 "},
      {"Depth", "7.5", "7.5000"},
      {"Swing", "30", "30"},
      {"Stop", "45", "45 "},
      {"Stop", "80", "90 "},
      {"Hand", "Right", "Right "},
      {"Hand", "0", "Left "},
      {"Hand", "1", "Right "},
      {"Color", "oak", "Oak "},
  };
  for (const auto& [name, typed, shown] : cases) {
    run("PROPERTY INSERT#1 " + name + " " + typed);
    EXPECT_THAT(row(name), StartsWith(shown)) << name << " " << typed;
  }

  run("PROPERTY INSERT#1 Width 40");
  OdGeExtents3d extents;
  open("INSERT#1")->getGeomExtents(extents);
  EXPECT_THAT(extents.maxPoint(), IsPoint(40, 0));
  // Takes back the last PROPERTY alone, so Width returns to the 25 that typing 27 gave.
  run("U");
  EXPECT_THAT(row("Width"), StartsWith("25.0000"));
}

TEST_F(ReferencePaletteTest, AValueThatTheValueSetSnapsIsToldOf) {
  // 33 is 8 from 25 and 7 from 40, hence 40.
  EXPECT_THAT(run("PROPERTY INSERT#1 Width 33"),
              HasSubstr("Width is now 40.0000, the nearest value that it allows\n"));
  EXPECT_THAT(run("PROPERTY INSERT#1 Stop 80"),
              HasSubstr("Stop is now 90, the nearest value that it allows\n"));
  for (const char* exact : {"Width 25", "Width 1e1", "Depth 7.25", "Stop 45", "Hand 1"}) {
    EXPECT_THAT(run(std::string("PROPERTY INSERT#1 ") + exact), Not(HasSubstr("is now"))) << exact;
  }
}

TEST_F(ReferencePaletteTest, ARefusalIsAnErrorThatChangesNothing) {
  const OdArray<std::string> before = paletteLines(*this, "INSERT#1");
  // Zero and negative lengths are refused rather than snapped to a choice. Hand takes the index 0
  // or 1, but a visibility state goes by its name, so Color 1 fails. 1e999 is beyond the range of
  // a double.
  const std::pair<std::string, const char*> cases[] = {
      {"Depth -1", "0x80004005"},
      {"Width 0", "0x80004005"},
      {"Depth wide", "a number"},
      {"Depth 1e999", "a number"},
      {"Hand 2", "one of Left | Right"},
      {"Hand 0.5", "one of"},
      {"Color 1", "one of"},
      {"Height 3", "no row"},
      {"\"Secret X\" 3", "no row"},
      {"Depth ...", "no button"},
  };
  for (const auto& [answers, error] : cases) {
    EXPECT_THAT(runFailing("PROPERTY INSERT#1 " + answers), HasSubstr(error)) << answers;
  }
  EXPECT_THAT(
      runFailing("LAYER 0 _Lock\nPROPERTY INSERT#1 Depth 3"),
      HasSubstr("cannot change INSERT#1: Depth failed with 0x80070005 (access denied: the object is on a "
                "locked layer"));
  EXPECT_EQ(paletteLines(*this, "INSERT#1"), before);
}

TEST_F(ReferencePaletteTest, APropertyWithChoicesHasNoUnitsOfItsOwn) {
  const auto width = property(0), depth = property(1);
  BSTR name;
  // Begins as VT_EMPTY, so a call that wrote nothing could not pass the check on it.
  VARTYPE type = VT_EMPTY;
  EXPECT_EQ(width->GetCurrentValueName(&name), E_NOTIMPL);
  width->GetCurrentValueType(&type);
  EXPECT_EQ(type, VT_USERDEFINED);
  EXPECT_EQ(width.as<IDynamicEnumProperty>()->GetPropValueData(-1, nullptr), E_INVALIDARG);
  depth->GetCurrentValueName(&name);
  EXPECT_EQ(name, L"ACAD_DISTANCE");

  const std::int64_t reference = id("INSERT#1").asOldId();
  EXPECT_EQ(width->SetCurrentValueData(reference, L"wide"), E_FAIL);
  EXPECT_EQ(width->SetCurrentValueData(0, 25.0), E_ACCESSDENIED);
  EXPECT_EQ(width->SetCurrentValueData(reference, L"25"), S_OK);
  EXPECT_THAT(row("Width"), StartsWith("25.0000"));
}

TEST_F(ReferencePaletteTest, APlainReferenceHasNoPropertiesAndAnUnboundObjectNoAnswer) {
  run("-BEDIT Plain\nLINE 0,0 1,1 \"\"\nBCLOSE _Save\nINSERT Plain 5,5 1 0");
  const auto source = makeComObject<DbBlockParameterSource>();
  // Begins non-empty, so finding VT_EMPTY proves that the call cleared it.
  VARIANT properties = 1;
  EXPECT_EQ(source->GetProperties(automationObjectOf(id("INSERT#2")).get(), &properties), S_OK);
  EXPECT_EQ(properties.type(), VT_EMPTY);

  const ComPtr<IUnknown> reference = automationObjectOf(id("INSERT#1"));
  EXPECT_EQ(source->GetProperties(nullptr, &properties), E_POINTER);
  EXPECT_EQ(source->GetProperties(reference.get(), nullptr), E_POINTER);
  EXPECT_EQ(source->GetProperties(source.get(), &properties), E_NOINTERFACE);
  // Unbinds the automation object from INSERT#1, so this check has to come last.
  reference.as<IKyvoBaseObject>()->NullObjectId();
  EXPECT_EQ(source->GetProperties(reference.get(), &properties), E_FAIL);
}

TEST_F(ReferencePaletteTest, AChoiceIsNamedInFullHoweverLongItsNumber) {
  run("-BEDIT Door\nSET @Span ValueSetList 10,1e80\nBCLOSE _Save");
  BSTR name;
  ASSERT_EQ(property(0).as<IDynamicEnumProperty>()->GetPropValueName(1, &name), S_OK);
  EXPECT_EQ(name, kydbRToS(1e80));
  // 1e80 has 81 digits before the point, and the decimals make it 86 characters.
  EXPECT_EQ(name.size(), 81 + std::string_view(".0000").size());
}

TEST_F(ReferencePaletteTest, ASecondConnectReleasesTheFirstSink) {
  // AddRef followed by Release leaves the count unchanged and returns it: 1 for the test's own
  // pointer, 2 while the object is also connected as a sink.
  const auto references = [](IUnknown& object) { return object.AddRef(), object.Release(); };
  const auto width = property(0), first = property(1), second = property(2);
  width->Connect(first.get());
  EXPECT_EQ(references(*first), 2U);
  width->Connect(second.get());
  EXPECT_EQ(references(*first), 1U);
  EXPECT_EQ(width->Connect(nullptr), E_POINTER);
  width->Disconnect();
  EXPECT_EQ(references(*second), 1U);
}

TEST(EvalVariantConversion, KeepsWideAndNegativeIntegers) {
  // This needs 61 significant bits and a double has 53, so a detour through floating point would
  // lose the final 1.
  constexpr std::int64_t kWide = (std::int64_t{1} << 60) + 1;
  EXPECT_EQ(toEvalVariant(kWide, OdDb::kDwgInt64), OdDbEvalVariant{kWide});
  EXPECT_EQ(toEvalVariant(-5, OdDb::kDwgInt8), OdDbEvalVariant{std::int8_t{-5}});
  EXPECT_EQ(toVariant({std::int8_t{-5}}), VARIANT(-5));
  // 300 exceeds the 127 that an int8 holds, and an integer is not accepted for a handle or for
  // three reals.
  EXPECT_FALSE(toEvalVariant(300, OdDb::kDwgInt8) || toEvalVariant(1, OdDb::kDwgHandle) ||
               toEvalVariant(1, OdDb::kDwg3Real));
}

// Starts with the sources taken out.
class PropertySourcesTest : public ConsoleTest {
 protected:
  static constexpr const wchar_t* kReferenceSource = L"OPMBlockReferanceParameterPropsSrc";
  static constexpr const wchar_t* kAuthoringSource = L"OPMAuthEntityPropSrc";

  // The base fixture has already started a host with the module loaded, so its registrations must
  // go before a test can count its own.
  PropertySourcesTest() { unregisterPropertySources(); }

  static int classesWithNames() {
    // A class adds one however many source names it has.
    int count = !perInstanceExtensionOf(OdDbBlockReference::desc()).GetObjectPropertySourceNames().empty();
    for (const ElementClass& element : elementClasses()) {
      count += !perInstanceExtensionOf(element.desc()).GetObjectPropertySourceNames().empty();
    }
    return count;
  }

  OPMPerInstancePropertySources& sources_ = perInstancePropertySources();
};

TEST_F(PropertySourcesTest, NothingIsLeftBehindThoughSomebodyHoldsASource) {
  registerPropertySources();
  EXPECT_EQ(classesWithNames(), 13);
  {
    // These pointers are still held while the sources are unregistered, and the closing brace
    // releases them before the module is asked whether it can unload.
    const ComPtr<IPropertySource> held[] = {sources_.GetPropertySourceAt(kReferenceSource),
                                            sources_.GetPropertySourceAt(kAuthoringSource)};
    EXPECT_TRUE(held[0] && held[1]);
    unregisterPropertySources();
  }
  EXPECT_EQ(classesWithNames(), 0);
  EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

TEST_F(PropertySourcesTest, AnotherOwnersSourceStays) {
  const ComPtr<IPropertySource> other = makeComObject<COPMAuthEntityPropSrc>();
  sources_.SetPropertySourceAt(kAuthoringSource, other);
  registerPropertySources();
  EXPECT_EQ(classesWithNames(), 13);
  unregisterPropertySources();
  EXPECT_EQ(sources_.GetPropertySourceAt(kAuthoringSource), other);
  // The registry is shared, so the test takes out what it put in.
  sources_.RemovePropertySourceAt(kAuthoringSource);
}

TEST_F(PropertySourcesTest, ARefusedRegistrationThrowsAndIsStillTakenOut) {
  const auto xy = perInstanceExtensionOf(KyDbBlockXYParameterEntity::desc());
  xy.AddObjectPropertySourceName(kAuthoringSource);
  EXPECT_THROW(registerPropertySources(), _com_error);
  unregisterPropertySources();
  EXPECT_EQ(DllCanUnloadNow(), S_OK);
  // The test's own name must have survived the unregistering. It is removed before the count,
  // where it would make one class.
  EXPECT_TRUE(xy.RemoveObjectPropertySourceName(kAuthoringSource));
  EXPECT_EQ(classesWithNames(), 0);
}

}  // namespace
