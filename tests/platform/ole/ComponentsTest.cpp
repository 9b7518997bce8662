/*
 * Exercises variant conversion, COM aggregation and connection points on small objects of its own.
 * The conversions run from one table of source, wanted type, expected value and code. Listener is
 * the component under test: it serves as the inner part of Aggregate, which lends it identity and
 * reference count, and as a sink whose onChange the test fills in. The last test depends on order,
 * since a sink is disconnected in the middle of a round of calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ole/ComServer.h"
#include "ole/ConnectionPoints.h"
#include "ole/Variant.h"

namespace {

TEST(Variants, ChangeTheirTypeOrSayWhyNot) {
  // 2^53 + 1, that is 9007199254740993, is the first positive whole number a double cannot hold. A
  // conversion that went through double would give 9007199254740992.
  constexpr std::int64_t kBeyondADouble = (std::int64_t{1} << 53) + 1;
  const struct {
    VARIANT source;
    VARTYPE type;
    VARIANT expected;
    HRESULT result = S_OK;
  } cases[] = {
      {L"1", VT_BOOL, VARIANT_TRUE},
      {L"FALSE", VT_BOOL, VARIANT_FALSE},
      {VARIANT_TRUE, VT_I4, -1},
      {L" 2.5e1 ", VT_R8, 25.0},
      {2.5, VT_I4, 2},
      {L"3.5", VT_I2, std::int16_t{4}},
      {-128, VT_I1, std::int8_t{-128}},
      {L"9007199254740993", VT_I8, kBeyondADouble},
      {kBeyondADouble, VT_BSTR, L"9007199254740993"},
      {0.1, VT_BSTR, L"0.1"},
      {{}, VT_BSTR, L""},
      {128, VT_I1, {}, DISP_E_OVERFLOW},
      {0x1p63, VT_I8, {}, DISP_E_OVERFLOW},
      {std::nan(""), VT_I4, {}, DISP_E_OVERFLOW},
      {L"12abc", VT_R8, {}, DISP_E_TYPEMISMATCH},
      {L"", VT_BOOL, {}, DISP_E_TYPEMISMATCH},
      {SAFEARRAY::ofDoubles({1}), VT_R8, {}, DISP_E_TYPEMISMATCH},
      {1, VT_DISPATCH, {}, DISP_E_TYPEMISMATCH},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    VARIANT target;
    EXPECT_EQ(VariantChangeType(target, each.source, each.type), each.result);
    // Compared after failures too: a refused conversion must leave the target equal to an empty
    // variant, as the rows with {} expect.
    EXPECT_TRUE(target == each.expected);
  }
}

class Listener final : public CComObject, public virtual IPropertyNotifySink {
 public:
  explicit Listener(CComModule* server = nullptr) : CComObject(server) {}

  HRESULT OnChanged(DISPID) override {
    onChange();
    return S_OK;
  }

  // Must be set before the sink is told, as calling an empty std::function throws.
  std::function<void()> onChange;

 private:
  bool implements(const IID& iid) const override { return isOneOf<IPropertyNotifySink>(iid); }
};

// Has the interface of its part as its own.
class Aggregate final : public IUnknown {
 public:
  HRESULT QueryInterface(const IID& iid, ComPtr<IUnknown>* found) override {
    return iid == kIid ? answer(found, ComPtr<IUnknown>(this)) : part->QueryInterface(iid, found);
  }
  // Only counts and never deletes, because the aggregate lives on the stack of its test.
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }

  ULONG references = 0;
  ComPtr<IUnknown> part;
};

TEST(ComponentObjects, AnAggregatedOneSharesIdentityAndCountWithItsOuterObject) {
  CComModule server;
  auto factory = server.makeClassFactory([&] { return std::make_unique<Listener>(&server); });
  Aggregate outer;
  // With an outer object the first request has to be for IUnknown; a request for the sink
  // interface is refused.
  EXPECT_EQ(factory->CreateInstance(&outer, IPropertyNotifySink::kIid, &outer.part), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(factory->CreateInstance(nullptr, IDispatch::kIid, &outer.part), E_NOINTERFACE);
  ASSERT_EQ(factory->CreateInstance(&outer, IUnknown::kIid, &outer.part), S_OK);
  factory.reset();

  auto sink = queryInterface<IPropertyNotifySink>(&outer);
  ASSERT_TRUE(sink);
  // The one reference held by sink is counted by the outer object, not by the part.
  EXPECT_EQ(outer.references, 1U);
  EXPECT_EQ(sink.as<IUnknown>().get(), &outer);
  sink.reset();

  EXPECT_FALSE(server.canUnload());
  outer.part.reset();
  EXPECT_TRUE(server.canUnload());
}

TEST(ComponentObjects, ASinkMayDisconnectOthersWhileItIsTold) {
  ConnectedSinks sinks(IPropertyNotifySink::kIid);
  const auto first = makeComObject<Listener>();
  const auto second = makeComObject<Listener>();
  const auto point = sinks.connectionPoint(*first);
  ULONG firstCookie = 0, secondCookie = 0;
  EXPECT_EQ(point->Advise(point.get(), &firstCookie), CONNECT_E_CANNOTCONNECT);
  point->Advise(first.get(), &firstCookie);
  point->Advise(second.get(), &secondCookie);

  // The second sink is removed while the round is under way, so fire must not call it from a list
  // taken beforehand.
  first->onChange = [&] { EXPECT_EQ(point->Unadvise(secondCookie), S_OK); };
  second->onChange = [] { ADD_FAILURE() << "told after it was disconnected"; };
  sinks.fire<IPropertyNotifySink>([](IPropertyNotifySink& sink) { sink.OnChanged(1); });
  EXPECT_EQ(point->Unadvise(secondCookie), CONNECT_E_NOCONNECTION);
}

}  // namespace
