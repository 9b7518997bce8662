// The five automation properties of a value set, for whichever quantity of whichever parameter.
#pragma once

#include "automation/BlockInterfaces.h"
#include "entities/parameters/KyDbBlockPropParameterEntity.h"
#include "sdk/automation/KyAxAccess.h"

class ValueSetBinding {
 public:
  ValueSetBinding(const KyAxAccess<KyDbBlockPropParameterEntity>& parameter, Quantity quantity)
      : parameter_(parameter), quantity_(quantity) {}

  HRESULT getType(KyBlockParamValueSetType* type) const;
  HRESULT putType(KyBlockParamValueSetType type) const;
  // An empty list reads as the current value.
  HRESULT getList(VARIANT* list) const;
  // It is stored as given, except that a rotation parameter's always takes in the current angle.
  HRESULT putList(const VARIANT& list) const;
  HRESULT getIncrement(double* value) const;
  HRESULT putIncrement(double value) const;
  HRESULT getMin(double* value) const;
  HRESULT putMin(double value) const;
  // E_INVALID_STATE while there is none.
  HRESULT getMax(double* value) const;
  HRESULT putMax(double value) const;

 private:
  template <class Out, class Get>
  HRESULT read(Out* out, Get get) const;
  template <class Set, class Argument>
  HRESULT write(Set set, const Argument& argument) const;

  KyAxAccess<KyDbBlockPropParameterEntity> parameter_;
  Quantity quantity_;
};

// In a wrapper, answers from a binding the five properties whose names begin with the prefix.
#define KY_BIND_VALUE_SET(Prefix, binding)                                                                \
  HRESULT get_##Prefix##ValueSetType(KyBlockParamValueSetType* type) override {                           \
    return binding.getType(type);                                                                         \
  }                                                                                                       \
  HRESULT put_##Prefix##ValueSetType(KyBlockParamValueSetType type) override {                            \
    return binding.putType(type);                                                                         \
  }                                                                                                       \
  HRESULT get_##Prefix##ValueSetList(VARIANT* list) override { return binding.getList(list); }            \
  HRESULT put_##Prefix##ValueSetList(const VARIANT& list) override { return binding.putList(list); }      \
  HRESULT get_##Prefix##ValueSetIncrement(double* value) override { return binding.getIncrement(value); } \
  HRESULT put_##Prefix##ValueSetIncrement(double value) override { return binding.putIncrement(value); }  \
  HRESULT get_##Prefix##ValueSetMin(double* value) override { return binding.getMin(value); }             \
  HRESULT put_##Prefix##ValueSetMin(double value) override { return binding.putMin(value); }              \
  HRESULT get_##Prefix##ValueSetMax(double* value) override { return binding.getMax(value); }             \
  HRESULT put_##Prefix##ValueSetMax(double value) override { return binding.putMax(value); }
