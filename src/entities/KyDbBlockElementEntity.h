// The root of the authoring elements: the parameters, grips and actions of a block while it is edited.
//
// Only the 26 concrete classes have a runtime class, so an abstract base is reached with `as<Base>()`,
// `openObject<Base>()` or dynamic_cast.
#pragma once

#include "kit/db/OdDbEntity.h"

class KyDbBlockElementEntity : public OdDbEntity {
 public:
  enum class ValSetType : std::int32_t { kNone = 0, kList = 1, kIncrement = 2 };

  const OdString& getName() const { return readField(name_); }
  // An empty name is ignored, and so is one that a named element carries, in any case.
  void setName(const OdString& name);
  // Takes the name unchecked: what was saved is what loads.
  void restoreName(OdString name) { writeField(name_, std::move(name)); }

  OdGePoint3d getPosition() const { return readField(position_); }
  virtual void setPosition(const OdGePoint3d& position) { writeField(position_, position); }

  // The node of the block's graph that the element stands for; 0 for a new one.
  std::uint32_t getNodeId() const { return nodeId_; }
  void setNodeId(std::uint32_t nodeId) { nodeId_ = nodeId; }

  // Gives a new element its default name and labels.
  virtual void initParam() {}
  // Whether the name must be unique.
  virtual bool isNamedElement() const { return false; }
  virtual int getLabelNumber() const { return 0; }
  virtual OdString getLabelName(int /*index*/) const { return {}; }

  // Whether an element in the working model space carries the text, in any case. Without a model space every
  // text counts as taken.
  static bool IsNameExist(const OdString& name);
  static bool IsLabelExist(const OdString& label);

  // Keeps a list ascending and free of duplicates.
  static void addValAsce(OdArray<double>& values, double value);

  // For the arc that runs counter-clockwise from `first` to `second`: 0 when it holds the angle, else -1 or 1
  // as `first` or `second` is the nearer end. A tie goes to `second`.
  static int getAngleChange(double angle, double first, double second);
  // Moves that end onto the angle.
  static void changeAngle(double angle, double& first, double& second);

  // The size of `units` glyph units in the drawing, which covers the same share of the screen at any zoom.
  static double getElementSize(int units);
  // The same for the value of a system variable.
  static double getElementSize(std::wstring_view sizeVariable);

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  KyDbBlockElementEntity();

  // The element's own notifications. An override of `erased` ends with that of its base.
  virtual void erased(bool erasing);
  virtual void modified() {}

  // While undo runs, its record restores every link and repeats every cascade.
  bool isUndoing() const;

  // The first free one of base, base1, base2 …; a label is always numbered. Empty without a model space.
  static OdString getSequenceName(const OdString& base);
  static OdString getSequenceLabel(const OdString& base);

  OdResult subGetClassID(CLSID& classId) const override;
  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  OdResult subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdResult subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) override;
  OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;

  OdString name_;
  OdGePoint3d position_;

 private:
  friend class KyDbBlockElementReactor;

  std::uint32_t nodeId_ = 0;
};
