// The named records of a drawing and the tables that hold them. Blocks are in OdDbBlockTableRecord.h.
#pragma once

#include "kit/db/OdDbObject.h"

class OdDbSymbolTableRecord : public OdDbObject {
  KY_RX_CLASS(OdDbSymbolTableRecord)

 public:
  const OdString& getName() const { return readField(name_); }
  void setName(OdString name) { writeField(name_, std::move(name)); }
  // Whether it came with an external reference, as its name "drawing|record" shows.
  bool isDependent() const { return contains(getName(), L'|'); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  OdDbSymbolTableRecord() = default;

 private:
  OdString name_;
};

// Names ignore case, and erased records do not count. Only viewports may share a name.
class OdDbSymbolTable : public OdDbObject {
  KY_RX_CLASS(OdDbSymbolTable)

 public:
  // Null when absent.
  OdDbObjectId getAt(std::wstring_view name) const;
  bool has(std::wstring_view name) const { return !getAt(name).isNull(); }
  // In the order of adding.
  OdDbObjectIdArray recordIds() const { return liveIds(readField(recordIds_)); }

  // Throws eDuplicateRecordName. A block named "*U" gets a number that makes its name unique.
  OdDbObjectId add(OdDbSymbolTableRecord& record);

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;
  void appendOwnedIds(OdDbObjectIdArray& ids) const override;

 protected:
  void forgetOwned(const OdDbObjectIdSet& gone) override;

 private:
  OdDbObjectIdArray recordIds_;
};

using OdDbBlockTable = OdDbSymbolTable;

class OdDbLayerTableRecord : public OdDbSymbolTableRecord {
  KY_RX_CLASS(OdDbLayerTableRecord)

 public:
  bool isOff() const { return readField(off_); }
  void setIsOff(bool off) { writeField(off_, off); }
  bool isFrozen() const { return readField(frozen_); }
  void setIsFrozen(bool frozen) { writeField(frozen_, frozen); }
  bool isLocked() const { return readField(locked_); }
  void setIsLocked(bool locked) { writeField(locked_, locked); }
  ColorIndex colorIndex() const { return readField(colorIndex_); }
  void setColorIndex(ColorIndex color) { writeField(colorIndex_, color); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 private:
  bool off_ = false;
  bool frozen_ = false;
  bool locked_ = false;
  ColorIndex colorIndex_ = kColorForeground;
};

// These three are only names.
class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord {
  KY_RX_CLASS(OdDbLinetypeTableRecord)
};

class OdDbTextStyleTableRecord : public OdDbSymbolTableRecord {
  KY_RX_CLASS(OdDbTextStyleTableRecord)
};

class OdDbRegAppTableRecord : public OdDbSymbolTableRecord {
  KY_RX_CLASS(OdDbRegAppTableRecord)
};

// The name of the viewports that are on the screen.
inline constexpr std::wstring_view viewportActiveNameStr = L"*Active";

// What a viewport shows.
struct OdDbView {
  OdGePoint3d target;
  OdGePoint2d center;
  double height = 0;
  double width = 0;
  double twist = 0;
  OdGeVector3d direction = OdGeVector3d::kZAxis;

  bool operator==(const OdDbView&) const = default;
  bool isFinite() const { return areFinite(target, center, height, width, twist, direction); }
};

enum class VisualStyle : std::int32_t { k2dWireframe = 4, kHidden = 6 };

class OdDbViewportTableRecord : public OdDbSymbolTableRecord {
  KY_RX_CLASS(OdDbViewportTableRecord)

 public:
  const OdDbView& view() const { return readField(view_); }
  void setView(const OdDbView& view) { writeField(view_, view); }
  // In fractions of the screen.
  OdGePoint2d lowerLeftCorner() const { return readField(lowerLeft_); }
  void setLowerLeftCorner(const OdGePoint2d& corner) { writeField(lowerLeft_, corner); }
  OdGePoint2d upperRightCorner() const { return readField(upperRight_); }
  void setUpperRightCorner(const OdGePoint2d& corner) { writeField(upperRight_, corner); }
  VisualStyle visualStyle() const { return readField(visualStyle_); }
  void setVisualStyle(VisualStyle style) { writeField(visualStyle_, style); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 private:
  OdDbView view_;
  OdGePoint2d lowerLeft_;
  OdGePoint2d upperRight_{1, 1};
  VisualStyle visualStyle_ = VisualStyle::k2dWireframe;
};
