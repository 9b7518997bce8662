// The text and list types that every layer shares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using OdString = std::wstring;

template <class T>
using OdArray = std::vector<T>;

// The size of a container as the signed count that most interfaces use.
template <class Container>
int countOf(const Container& container) {
  return static_cast<int>(container.size());
}

template <class Container>
bool isIndexOf(const Container& container, std::int64_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < container.size();
}

// The index of the first element equal to the value, or -1.
template <class Container, class Value>
int indexOf(const Container& container, const Value& value) {
  int index = 0;
  for (const auto& element : container) {
    if (element == value) return index;
    ++index;
  }
  return -1;
}

template <class Container, class Value>
bool contains(const Container& container, const Value& value) {
  return indexOf(container, value) >= 0;
}

// The first element that matches, or null.
template <class Container, class Predicate>
auto findIf(const Container& container, Predicate matches) -> decltype(std::data(container)) {
  for (auto& element : container) {
    if (matches(element)) return &element;
  }
  return nullptr;
}

// The first row whose field has the value, or null.
template <class Table, class Field, class Value>
auto findBy(const Table& table, Field field, const Value& value) {
  return findIf(table, [&](const auto& row) { return row.*field == value; });
}
