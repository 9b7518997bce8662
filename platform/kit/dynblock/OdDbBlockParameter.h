// The parameter nodes of a block's graph. The concrete classes are siblings: a polar parameter is no linear
// one.
//
// Defining points are relative to the block's base point, as its geometry is. Label points, and the
// base-point parameter's own point, are stored as the block editor shows them.
#pragma once

#include <array>

#include "kit/db/OdDbSharedIdArray.h"
#include "kit/dynblock/OdDbBlockElement.h"
#include "kit/dynblock/OdDbBlockParamValueSet.h"

class OdDbBlockParameter : public OdDbBlockElement {
  KY_RX_CLASS(OdDbBlockParameter)

 public:
  // The values of grips that drive one coordinate.
  struct PropertyInfo {
    OdArray<OdDbEvalConnection> connections;

    void dwgOut(OdDbDwgFiler& filer) const { filer.write(connections); }
    void dwgIn(OdDbDwgFiler& filer) { filer.read(connections); }
  };

  // Of its first property, if it has any.
  OdString label;
  OdString description;
  bool showProperties = true;
  // Whether its actions also follow what other actions do to it.
  bool chainActions = false;

 protected:
  OdDbBlockParameter() = default;
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlock1PtParameter : public OdDbBlockParameter {
  KY_RX_CLASS(OdDbBlock1PtParameter)

 public:
  OdGePoint3d definitionPoint;
  OdDbEvalNodeId gripId = 0;
  // X and Y.
  std::array<PropertyInfo, 2> propertyInfos;

 protected:
  OdDbBlock1PtParameter() = default;
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlock2PtParameter : public OdDbBlockParameter {
  KY_RX_CLASS(OdDbBlock2PtParameter)

 public:
  enum BaseLocation : std::int32_t { kStartPoint = 0, kMidPoint = 1 };

  void setDefinitionBasePoint(const OdGePoint3d& point) { writeField(definitionBasePoint, point); }
  void setDefinitionEndPoint(const OdGePoint3d& point) { writeField(definitionEndPoint, point); }

  OdGePoint3d definitionBasePoint;
  OdGePoint3d definitionEndPoint;
  BaseLocation baseLocation = kStartPoint;
  // The grip of the base point, that of the end point, then the other two corners.
  std::array<OdDbEvalNodeId, 4> gripIds{};
  // X and Y of the base point, then of the end point.
  std::array<PropertyInfo, 4> propertyInfos;

 protected:
  OdDbBlock2PtParameter() = default;
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockBasepointParameter : public OdDbBlock1PtParameter {
  KY_RX_CLASS(OdDbBlockBasepointParameter)
};

class OdDbBlockPointParameter : public OdDbBlock1PtParameter {
  KY_RX_CLASS(OdDbBlockPointParameter)

 public:
  OdGePoint3d labelPoint;

 protected:
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockLookUpParameter : public OdDbBlock1PtParameter {
  KY_RX_CLASS(OdDbBlockLookUpParameter)

 public:
  // The lookup action in whose table it has a column.
  OdDbEvalNodeId lookupActionId = 0;

 protected:
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockVisibilityParameter : public OdDbBlock1PtParameter {
  KY_RX_CLASS(OdDbBlockVisibilityParameter)

 public:
  struct State {
    OdString name;
    OdDbSharedIdArray visibleObjects;
    // The object ids of element nodes.
    OdDbSharedIdArray visibleNodes;

    void dwgOut(OdDbDwgFiler& filer) const { filer.write(name, visibleObjects, visibleNodes); }
    void dwgIn(OdDbDwgFiler& filer) { filer.read(name, visibleObjects, visibleNodes); }
  };

  // All the geometry that the states show or hide.
  OdDbSharedIdArray controlledObjects;
  // A new reference shows the first.
  OdArray<State> states;

 protected:
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockLinearParameter : public OdDbBlock2PtParameter {
  KY_RX_CLASS(OdDbBlockLinearParameter)

 public:
  void setValueSet(OdDbBlockParamValueSet set) { writeField(valueSet, std::move(set)); }

  double labelOffset = 0;
  OdDbBlockParamValueSet valueSet;

 protected:
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockPolarParameter : public OdDbBlock2PtParameter {
  KY_RX_CLASS(OdDbBlockPolarParameter)

 public:
  double labelOffset = 0;
  OdString angleLabel;
  OdString angleDescription;
  OdDbBlockParamValueSet distanceValueSet;
  OdDbBlockParamValueSet angleValueSet;

 protected:
  void fileFields(const FieldFiler& file) override;
};

// Its first property is the horizontal distance.
class OdDbBlockXYParameter : public OdDbBlock2PtParameter {
  KY_RX_CLASS(OdDbBlockXYParameter)

 public:
  double horizontalLabelOffset = 0;
  OdString verticalLabel;
  OdString verticalDescription;
  double verticalLabelOffset = 0;
  OdDbBlockParamValueSet horizontalValueSet;
  OdDbBlockParamValueSet verticalValueSet;

 protected:
  void fileFields(const FieldFiler& file) override;
};

// Its base point is the centre.
class OdDbBlockRotationParameter : public OdDbBlock2PtParameter {
  KY_RX_CLASS(OdDbBlockRotationParameter)

 public:
  // Lies in the direction that the angle is measured from.
  OdGePoint3d baseAnglePoint;
  double labelOffset = 0;
  OdDbBlockParamValueSet valueSet;

 protected:
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockAlignmentParameter : public OdDbBlock2PtParameter {
  KY_RX_CLASS(OdDbBlockAlignmentParameter)

 public:
  bool alignPerpendicular = false;

 protected:
  void fileFields(const FieldFiler& file) override;
};

class OdDbBlockFlipParameter : public OdDbBlock2PtParameter {
  KY_RX_CLASS(OdDbBlockFlipParameter)

 public:
  OdGePoint3d labelPoint;
  OdString baseStateLabel;
  OdString flippedStateLabel;
  // The value of the grip that flips it.
  OdDbEvalConnection flipConnection;

 protected:
  void fileFields(const FieldFiler& file) override;
};
