/*
 * Implements the variant, its arrays and the conversions between their types. VariantChangeType
 * picks a helper by the target type, and those for numbers, truth values and texts first bring the
 * source to a common numeric form. Each helper computes the new value completely before it writes
 * through answer, which keeps the target intact on failure and lets source and target be the same
 * object.
 */
#include "ole/Variant.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Format.h"
#include "base/Text.h"

namespace {

// Widens any of the four integer types. Truth values and doubles give nothing, so callers treat
// those separately.
std::optional<std::int64_t> integerIn(const VARIANT& value) {
  if (const auto* number = value.getIf<std::int8_t>()) return *number;
  if (const auto* number = value.getIf<std::int16_t>()) return *number;
  if (const auto* number = value.getIf<std::int32_t>()) return *number;
  if (const auto* number = value.getIf<std::int64_t>()) return *number;
  return std::nullopt;
}

// The elements of a one-dimensional array, each through `read`, unless that refuses one.
template <class Element, class Read>
std::optional<OdArray<Element>> readList(const VARIANT& value, Read read) {
  const auto* array = value.getIf<SAFEARRAY>();
  // An array of no elements passes and gives an empty list, which differs from the nullopt of a
  // refusal.
  if (!array || array->bounds().size() != 1) return std::nullopt;
  OdArray<Element> list;
  list.reserve(array->elements().size());
  for (const VARIANT& element : array->elements()) {
    std::optional<Element> item = read(element);
    // One refused element refuses the whole list; none is skipped.
    if (!item) return std::nullopt;
    list.push_back(std::move(*item));
  }
  return list;
}

// The number that a value stands for, as an integer where it is one; an empty variant when it is none.
VARIANT numericForm(const VARIANT& value) {
  // Empty counts as zero, held as an int32.
  if (value.type() == VT_EMPTY) return 0;
  // True becomes -1, not 1, and this value carries on into numbers and texts.
  if (const auto* truth = value.getIf<VARIANT_BOOL>()) return static_cast<std::int16_t>(*truth);
  if (const auto* text = value.getIf<BSTR>()) {
    // Tried before the real form, so that whole numbers stay on the integer path and avoid
    // rounding through double.
    if (const auto integer = parseInteger(*text)) return *integer;
    if (const auto real = parseDouble(*text)) return *real;
  }
  // Objects, arrays and texts that do not parse end up as the empty variant, whose number() is
  // nullopt; callers read that as a type mismatch.
  return value.number() ? value : VARIANT();
}

template <class Integer>
HRESULT changeToInteger(VARIANT& target, const VARIANT& source) {
  const VARIANT number = numericForm(source);
  if (const auto integer = integerIn(number)) {
    // Checks the range before narrowing: 300 for an int8 overflows instead of wrapping to 44.
    return std::in_range<Integer>(*integer) ? answer(&target, static_cast<Integer>(*integer))
                                            : DISP_E_OVERFLOW;
  }
  if (!number.number()) return DISP_E_TYPEMISMATCH;
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(*number.number());
  // Unlike the maximum, the minimum and its negation are exact as doubles.
  const auto minimum = static_cast<double>(std::numeric_limits<Integer>::min());
  // The upper bound is exclusive. For int8 the test is -128 <= rounded < 128, so 127.4 fits as
  // 127, while 127.5 rounds to 128 and overflows. A NaN fails both comparisons and is reported as
  // overflow.
  const bool fits = rounded >= minimum && rounded < -minimum;
  return fits ? answer(&target, static_cast<Integer>(rounded)) : DISP_E_OVERFLOW;
}

HRESULT changeToReal(VARIANT& target, const VARIANT& source) {
  const auto number = numericForm(source).number();
  return number ? answer(&target, *number) : DISP_E_TYPEMISMATCH;
}

HRESULT changeToTruth(VARIANT& target, const VARIANT& source) {
  // The two words are no numbers, so they are matched first; other texts must parse, and "0" gives
  // false.
  if (const auto* text = source.getIf<BSTR>()) {
    if (equalsIgnoreCase(*text, L"true")) return answer(&target, VARIANT_TRUE);
    if (equalsIgnoreCase(*text, L"false")) return answer(&target, VARIANT_FALSE);
  }
  const auto number = numericForm(source).number();
  return number ? answer(&target, toVariantBool(*number != 0)) : DISP_E_TYPEMISMATCH;
}

HRESULT changeToText(VARIANT& target, const VARIANT& source) {
  // Must come before numericForm, which would turn empty into "0".
  if (source.type() == VT_EMPTY) return answer(&target, BSTR());
  const VARIANT number = numericForm(source);
  // A truth value arrives here as an integer, so true becomes "-1".
  if (const auto integer = integerIn(number)) return answer(&target, formatText(L"%d", *integer));
  // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3".
  if (const auto real = number.number()) return answer(&target, formatText(L"%.15g", *real));
  return DISP_E_TYPEMISMATCH;
}

template <class Interface>
HRESULT changeToObject(VARIANT& target, const VARIANT& source) {
  const auto object = source.object();
  if (!object) return DISP_E_TYPEMISMATCH;
  const ComPtr<Interface> changed = object->as<Interface>();
  // `changed` is null both for a refused interface and for a null source. The second test tells
  // them apart, so a null object converts to a null one.
  return changed || !*object ? answer(&target, changed) : DISP_E_TYPEMISMATCH;
}

}  // namespace

SAFEARRAY::SAFEARRAY(VARTYPE elementType, OdArray<VARIANT> elements, OdArray<SAFEARRAYBOUND> bounds)
    : elementType_(elementType), bounds_(std::move(bounds)), elements_(std::move(elements)) {
  // Counts `elements_`, since the parameter `elements` has already been moved from.
  if (bounds_.empty()) bounds_.push_back({static_cast<ULONG>(elements_.size())});
  // A double does not wrap as a ULONG would: bounds of 65536 by 65536 would multiply to 0 in 32
  // bits and match an empty array.
  double capacity = 1;
  for (const SAFEARRAYBOUND& bound : bounds_) capacity *= bound.count;
  const bool ofTheType = std::ranges::all_of(elements_, [&](const VARIANT& element) {
    return elementType == VT_VARIANT || element.type() == elementType;
  });
  if (!ofTheType || capacity != static_cast<double>(elements_.size())) {
    throw std::invalid_argument("the elements do not fit the array");
  }
}

SAFEARRAY SAFEARRAY::ofDoubles(const OdArray<double>& numbers) {
  return {VT_R8, OdArray<VARIANT>(numbers.begin(), numbers.end())};
}

// A null pointer becomes an element of type VT_UNKNOWN, not an empty variant, so it passes the
// constructor's type check.
SAFEARRAY SAFEARRAY::ofObjects(const OdArray<ComPtr<IUnknown>>& objects) {
  return {VT_UNKNOWN, OdArray<VARIANT>(objects.begin(), objects.end())};
}

// Compares the bounds as well, so equal elements under different lower bounds are unequal.
// Defaulted here because VARIANT is still incomplete where the header declares SAFEARRAY.
bool SAFEARRAY::operator==(const SAFEARRAY&) const = default;

VARIANT::VARIANT() = default;
VARIANT::VARIANT(std::int8_t number) : value_(number) {}
VARIANT::VARIANT(std::int16_t number) : value_(number) {}
VARIANT::VARIANT(std::int32_t number) : value_(number) {}
VARIANT::VARIANT(std::int64_t number) : value_(number) {}
VARIANT::VARIANT(double number) : value_(number) {}
VARIANT::VARIANT(VARIANT_BOOL truth) : value_(truth) {}
VARIANT::VARIANT(BSTR text) : value_(std::move(text)) {}
// A null pointer gives the empty text.
VARIANT::VARIANT(const wchar_t* text) : value_(BSTR(text ? text : L"")) {}
VARIANT::VARIANT(ComPtr<IUnknown> object) : value_(std::move(object)) {}
VARIANT::VARIANT(ComPtr<IDispatch> object) : value_(std::move(object)) {}
VARIANT::VARIANT(SAFEARRAY array) : value_(std::move(array)) {}
VARIANT::VARIANT(const VARIANT&) = default;
VARIANT::VARIANT(VARIANT&&) noexcept = default;
VARIANT::~VARIANT() = default;
// The held types must match too: an int32 of 1 is not equal to a double of 1.0.
bool VARIANT::operator==(const VARIANT&) const = default;

// The other value may be an element of this one, so it is taken before this one is given up.
VARIANT& VARIANT::operator=(const VARIANT& other) { return *this = VARIANT(other); }

VARIANT& VARIANT::operator=(VARIANT&& other) noexcept {
  // The temporary holds the value while the old content is destroyed, so moving a variant onto
  // itself keeps its value.
  value_ = Value(std::move(other.value_));
  return *this;
}

VARTYPE VARIANT::type() const {
  // An array's type depends on its elements, so the table below cannot supply it: an array of
  // doubles is 0x2000 | 5, or 0x2005.
  if (const auto* array = getIf<SAFEARRAY>()) return VT_ARRAY | array->elementType();
  // Indexed by the position in VARIANT::Value, so both lists must keep the same order. SAFEARRAY,
  // the last alternative, has no entry because it has returned above.
  constexpr VARTYPE kTypeOfAlternative[] = {VT_EMPTY, VT_I1,   VT_I2,   VT_I4,      VT_I8,
                                            VT_R8,    VT_BOOL, VT_BSTR, VT_UNKNOWN, VT_DISPATCH};
  return kTypeOfAlternative[value_.index()];
}

std::optional<double> VARIANT::number() const {
  if (const auto* real = getIf<double>()) return *real;
  // An int64 beyond 2^53 in magnitude may lose its lowest digits here.
  if (const auto integer = integerIn(*this)) return static_cast<double>(*integer);
  return std::nullopt;
}

// A held null object gives an optional that contains a null pointer; nullopt means that no object
// type is held.
std::optional<ComPtr<IUnknown>> VARIANT::object() const {
  if (const auto* object = getIf<ComPtr<IUnknown>>()) return *object;
  if (const auto* object = getIf<ComPtr<IDispatch>>()) return *object;
  return std::nullopt;
}

std::optional<OdArray<double>> VARIANT::numbers() const {
  return readList<double>(*this, [](const VARIANT& element) {
    const auto number = element.number();
    // An infinity or NaN refuses the entire array.
    return number && std::isfinite(*number) ? number : std::nullopt;
  });
}

std::optional<OdArray<ComPtr<IUnknown>>> VARIANT::objects() const {
  // An empty element yields a null pointer inside the optional, so readList keeps its place in the
  // list and does not stop.
  return readList<ComPtr<IUnknown>>(*this, [](const VARIANT& element) {
    return element.type() == VT_EMPTY ? ComPtr<IUnknown>() : element.object();
  });
}

HRESULT VariantChangeType(VARIANT& target, const VARIANT& source, VARTYPE type) {
  // Arrays get through only here, when the type is equal or any type is accepted; the switch has
  // no conversion for them.
  if (type == VT_VARIANT || type == source.type()) return answer(&target, source);
  switch (type) {
    case VT_I1:
      return changeToInteger<std::int8_t>(target, source);
    case VT_I2:
      return changeToInteger<std::int16_t>(target, source);
    case VT_I4:
      return changeToInteger<std::int32_t>(target, source);
    case VT_I8:
      return changeToInteger<std::int64_t>(target, source);
    case VT_R8:
      return changeToReal(target, source);
    case VT_BOOL:
      return changeToTruth(target, source);
    case VT_BSTR:
      return changeToText(target, source);
    case VT_UNKNOWN:
      return changeToObject<IUnknown>(target, source);
    case VT_DISPATCH:
      return changeToObject<IDispatch>(target, source);
    default:
      return DISP_E_TYPEMISMATCH;
  }
}
