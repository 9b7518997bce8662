#include "automation/ValueSetBinding.h"

namespace {

using Parameter = KyDbBlockPropParameterEntity;

// Between the two numberings, in either direction. Any other number passes as it is.
template <class To, class From>
To renumbered(From kind) {
  const auto number = static_cast<LONG>(kind);
  return static_cast<To>(number == kyIncrement ? kyList : number == kyList ? kyIncrement : number);
}

}  // namespace

template <class Out, class Get>
HRESULT ValueSetBinding::read(Out* out, Get get) const {
  return parameter_.read(
      out, [&](const Parameter& parameter) { return std::invoke(get, parameter.valueSet(quantity_)); });
}

template <class Set, class Argument>
HRESULT ValueSetBinding::write(Set set, const Argument& argument) const {
  return parameter_.write([&](Parameter& parameter,
                              const auto& value) { std::invoke(set, parameter.valueSet(quantity_), value); },
                          argument);
}

HRESULT ValueSetBinding::getType(KyBlockParamValueSetType* type) const {
  return read(type,
              [](const ValueSetReader& set) { return renumbered<KyBlockParamValueSetType>(set.getType()); });
}

HRESULT ValueSetBinding::putType(KyBlockParamValueSetType type) const {
  return write(&ValueSetHandle::setType, renumbered<ValSetType>(type));
}

HRESULT ValueSetBinding::getList(VARIANT* list) const {
  return read(list, [](const ValueSetReader& set) {
    return set.getList().empty() ? OdArray<double>{set.currentValue()} : set.getList();
  });
}

HRESULT ValueSetBinding::putList(const VARIANT& list) const {
  const auto replace = [&](Parameter& parameter, OdArray<double> values) {
    const ValueSetHandle set = parameter.valueSet(quantity_);
    if (parameter.kind() == ParameterKind::kRotation && !contains(values, set.currentValue())) {
      values.push_back(set.currentValue());
    }
    set.setList(std::move(values));
  };
  return parameter_.write(replace, list.numbers());
}

HRESULT ValueSetBinding::getIncrement(double* value) const { return read(value, &ValueSetReader::getIncr); }

HRESULT ValueSetBinding::putIncrement(double value) const { return write(&ValueSetHandle::setIncr, value); }

HRESULT ValueSetBinding::getMin(double* value) const { return read(value, &ValueSetReader::getMin); }

HRESULT ValueSetBinding::putMin(double value) const { return write(&ValueSetHandle::setMin, value); }

HRESULT ValueSetBinding::getMax(double* value) const {
  return read(value, [](const ValueSetReader& set) {
    return set.hasMax() ? std::optional(set.getMax()) : std::nullopt;
  });
}

HRESULT ValueSetBinding::putMax(double value) const { return write(&ValueSetHandle::setMax, value); }
