#include "kit/db/OdDbDwgFiler.h"

#include <bit>

#include "base/Text.h"

static_assert(std::endian::native == std::endian::little, "numbers are filed as they lie in memory");

int OdDbDwgFiler::readCount() {
  const auto count = next<std::int32_t>();
  if (count >= 0 && static_cast<std::size_t>(count) <= bytes_.size() - position_) return count;
  fail();
  return 0;
}

void OdDbDwgFiler::clear() {
  bytes_.clear();
  position_ = 0;
  status_ = eOk;
}

void OdDbDwgFiler::put(double number) {
  if (type_ == kFileFiler && !std::isfinite(number)) fail(eValueOutOfRange);
  putBytes(&number, sizeof number);
}

void OdDbDwgFiler::get(double& number) {
  getBytes(&number, sizeof number);
  if (type_ != kFileFiler || std::isfinite(number)) return;
  fail();
  number = 0;
}

void OdDbDwgFiler::put(const OdString& text) {
  const std::string encoded = toUtf8(text);
  put(countOf(encoded));
  bytes_ += encoded;
}

void OdDbDwgFiler::get(OdString& text) {
  const int size = readCount();
  text = fromUtf8(std::string_view(bytes_).substr(position_, size));
  position_ += size;
}
