// The stream through which an object writes and reads its fields: for a file, for a copy or for undo.
//
//   filer.write(end_, labelOffset_, baseLocation_, values_);
//   filer.read(end_, labelOffset_, baseLocation_, values_);
//
// Numbers are little-endian, an enumeration is an int32, a text or a list is an int32 count and its items,
// and a record brings its own `dwgOut` and `dwgIn`. The first failure sticks, and later reads give zeros.
#pragma once

#include <cstring>
#include <string>

#include "kit/db/OdDbObjectId.h"
#include "kit/ge/Geometry.h"

class OdDbDwgFiler {
 public:
  enum FilerType { kFileFiler = 0, kCopyFiler = 1, kUndoFiler = 2 };

  explicit OdDbDwgFiler(FilerType type, std::string bytes = {}) : type_(type), bytes_(std::move(bytes)) {}
  OdDbDwgFiler(const OdDbDwgFiler&) = default;
  // Without it a growing undo history would copy all its bytes.
  OdDbDwgFiler(OdDbDwgFiler&&) noexcept = default;
  OdDbDwgFiler& operator=(const OdDbDwgFiler&) = default;
  OdDbDwgFiler& operator=(OdDbDwgFiler&&) noexcept = default;
  virtual ~OdDbDwgFiler() = default;

  FilerType filerType() const { return type_; }
  // The application whose extended data an object leaves out of this filing; none unless a comparison asks.
  virtual std::wstring_view omittedXDataApp() const { return {}; }
  OdResult filerStatus() const { return status_; }
  // For a reader that finds a value it cannot take.
  void fail(OdResult reason = eDamagedData) {
    if (status_ == eOk) status_ = reason;
  }

  template <class... Fields>
  void write(const Fields&... fields) {
    (put(fields), ...);
  }

  template <class... Fields>
  void read(Fields&... fields) {
    (get(fields), ...);
  }

  template <class Field>
  Field next() {
    Field field{};
    get(field);
    return field;
  }

  // Bytes in the form that this filer's writer gives them; they must hold no ids.
  void writeFiled(std::string_view bytes) { bytes_ += bytes; }

  // The number of items that follow. One that is negative or beyond the data fails and reads as 0.
  int readCount();

  const std::string& bytes() const { return bytes_; }
  std::string takeBytes() { return std::exchange(bytes_, {}); }
  // Drops what was written from that place on.
  void truncate(std::size_t size) { bytes_.resize(std::min(size, bytes_.size())); }
  std::size_t tell() const { return position_; }
  void seek(std::size_t position) { position_ = position; }
  bool atEnd() const { return position_ >= bytes_.size(); }
  void clear();

 protected:
  // How ids travel. Within one session they stand for themselves.
  virtual std::uint64_t encodeId(OdDbObjectId id) { return id.value_; }
  virtual OdDbObjectId decodeId(std::uint64_t number) { return OdDbObjectId(number); }

 private:
  template <class Field>
  void put(const Field& field) {
    if constexpr (std::is_enum_v<Field>) {
      put(static_cast<std::int32_t>(field));
    } else if constexpr (std::is_integral_v<Field>) {
      putBytes(&field, sizeof field);
    } else {
      field.dwgOut(*this);
    }
  }

  template <class Field>
  void get(Field& field) {
    if constexpr (std::is_enum_v<Field>) {
      field = static_cast<Field>(next<std::int32_t>());
    } else if constexpr (std::is_integral_v<Field>) {
      getBytes(&field, sizeof field);
    } else {
      field.dwgIn(*this);
    }
  }

  template <class Item>
  void put(const OdArray<Item>& items) {
    put(countOf(items));
    for (const Item& item : items) put(item);
  }

  template <class Item>
  void get(OdArray<Item>& items) {
    // The count is not trusted with memory: the list grows as its items are really read.
    items.clear();
    for (int left = readCount(); left > 0 && status_ == eOk; --left) items.push_back(next<Item>());
  }

  // A file holds only finite numbers.
  void put(double number);
  void get(double& number);
  void get(bool& flag) { flag = next<std::uint8_t>() != 0; }
  void put(const OdString& text);
  void get(OdString& text);
  void put(OdDbObjectId id) { put(encodeId(id)); }
  void get(OdDbObjectId& id) { id = decodeId(next<std::uint64_t>()); }
  void put(const OdGePoint2d& p) { write(p.x, p.y); }
  void get(OdGePoint2d& p) { read(p.x, p.y); }
  void put(const OdGePoint3d& p) { write(p.x, p.y, p.z); }
  void get(OdGePoint3d& p) { read(p.x, p.y, p.z); }
  void put(const OdGeVector3d& v) { write(v.x, v.y, v.z); }
  void get(OdGeVector3d& v) { read(v.x, v.y, v.z); }

  void putBytes(const void* source, std::size_t size) {
    bytes_.append(static_cast<const char*>(source), size);
  }
  void getBytes(void* target, std::size_t size) {
    if (status_ != eOk || size > bytes_.size() - position_) {
      fail(eEndOfFile);
      std::memset(target, 0, size);
      return;
    }
    std::memcpy(target, bytes_.data() + position_, size);
    position_ += size;
  }

  FilerType type_;
  OdResult status_ = eOk;
  std::string bytes_;
  std::size_t position_ = 0;
};

// A record that is filed is finite when a file can hold it.
template <class Record>
requires requires(const Record& record, OdDbDwgFiler& filer) { record.dwgOut(filer); }
bool isFiniteValue(const Record& record) {
  OdDbDwgFiler file(OdDbDwgFiler::kFileFiler);
  record.dwgOut(file);
  return file.filerStatus() == eOk;
}
