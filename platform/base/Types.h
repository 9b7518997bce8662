// The text and list types that every layer shares.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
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

// How many elements the two have in common at their start, and then at their end; none counts twice.
template <class First, class Second>
std::pair<std::size_t, std::size_t> commonEnds(const First& first, const Second& second) {
  const std::size_t common = std::min(std::size(first), std::size(second));
  const std::size_t front =
      std::mismatch(std::begin(first), std::begin(first) + common, std::begin(second)).first -
      std::begin(first);
  const std::size_t back =
      std::mismatch(std::rbegin(first), std::rbegin(first) + (common - front), std::rbegin(second)).first -
      std::rbegin(first);
  return {front, back};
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
