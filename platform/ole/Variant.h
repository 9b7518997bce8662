// The values of automation: texts, truth values, arrays, and the variant that holds any of them.
// All are plain values that own what they hold.
#pragma once

#include <optional>
#include <variant>

#include "ole/IDispatch.h"

// There is no null text besides the empty one.
using BSTR = OdString;

enum VARIANT_BOOL : std::int16_t { VARIANT_FALSE = 0, VARIANT_TRUE = -1 };

constexpr VARIANT_BOOL toVariantBool(bool truth) { return truth ? VARIANT_TRUE : VARIANT_FALSE; }

using VARTYPE = std::uint16_t;
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I2 = 2;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_R8 = 5;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_DISPATCH = 9;
constexpr VARTYPE VT_BOOL = 11;
constexpr VARTYPE VT_VARIANT = 12;  // of a parameter or of an array's elements: any type
constexpr VARTYPE VT_UNKNOWN = 13;
constexpr VARTYPE VT_I1 = 16;
constexpr VARTYPE VT_I8 = 20;
constexpr VARTYPE VT_USERDEFINED = 29;  // only in descriptions
constexpr VARTYPE VT_ARRAY = 0x2000;    // added to the type of the elements

struct SAFEARRAYBOUND {
  ULONG count = 0;
  LONG lowerBound = 0;

  bool operator==(const SAFEARRAYBOUND&) const = default;
};

class SAFEARRAY {
 public:
  // Without bounds it has one dimension, counted from 0. Throws std::invalid_argument when the elements are
  // not all of the type or do not fill the bounds.
  SAFEARRAY(VARTYPE elementType, OdArray<VARIANT> elements, OdArray<SAFEARRAYBOUND> bounds = {});
  static SAFEARRAY ofDoubles(const OdArray<double>& numbers);
  static SAFEARRAY ofObjects(const OdArray<ComPtr<IUnknown>>& objects);

  VARTYPE elementType() const { return elementType_; }
  // One for each dimension.
  const OdArray<SAFEARRAYBOUND>& bounds() const { return bounds_; }
  // From the lower bounds on, the last dimension running fastest.
  const OdArray<VARIANT>& elements() const { return elements_; }

  bool operator==(const SAFEARRAY&) const;

 private:
  VARTYPE elementType_;
  OdArray<SAFEARRAYBOUND> bounds_;
  OdArray<VARIANT> elements_;
};

class VARIANT {
 public:
  using Value = std::variant<std::monostate, std::int8_t, std::int16_t, std::int32_t, std::int64_t, double,
                             VARIANT_BOOL, BSTR, ComPtr<IUnknown>, ComPtr<IDispatch>, SAFEARRAY>;

  VARIANT();
  VARIANT(std::int8_t number);
  VARIANT(std::int16_t number);
  VARIANT(std::int32_t number);
  VARIANT(std::int64_t number);
  VARIANT(double number);
  VARIANT(VARIANT_BOOL truth);
  VARIANT(bool) = delete;
  VARIANT(BSTR text);
  VARIANT(const wchar_t* text);
  VARIANT(ComPtr<IUnknown> object);
  VARIANT(ComPtr<IDispatch> object);
  VARIANT(SAFEARRAY array);
  VARIANT(const VARIANT&);
  VARIANT(VARIANT&&) noexcept;
  VARIANT& operator=(const VARIANT&);
  VARIANT& operator=(VARIANT&&) noexcept;
  ~VARIANT();

  VARTYPE type() const;
  // Null when it holds another type.
  template <class T>
  const T* getIf() const {
    return std::get_if<T>(&value_);
  }

  // None of these converts from text, and each gives nothing for another kind of value.
  std::optional<double> number() const;
  std::optional<ComPtr<IUnknown>> object() const;
  // An array of one dimension, whatever its lower bound, whose elements are all finite numbers, or all
  // objects; an empty variant among objects counts as a null one.
  std::optional<OdArray<double>> numbers() const;
  std::optional<OdArray<ComPtr<IUnknown>>> objects() const;

  bool operator==(const VARIANT&) const;

 private:
  Value value_;
};

// Converts among numbers, truth values and texts, and between the two kinds of object. Fractions round to the
// nearest even integer; "true", "false" and any number make a truth value. On DISP_E_TYPEMISMATCH and
// DISP_E_OVERFLOW the target stays as it was. It may be the source itself.
HRESULT VariantChangeType(VARIANT& target, const VARIANT& source, VARTYPE type);
