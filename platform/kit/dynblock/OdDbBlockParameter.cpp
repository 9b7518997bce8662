#include "kit/dynblock/OdDbBlockParameter.h"

void OdDbBlockParameter::fileFields(const FieldFiler& file) {
  OdDbBlockElement::fileFields(file);
  file(label, description, showProperties, chainActions);
}

void OdDbBlock1PtParameter::fileFields(const FieldFiler& file) {
  OdDbBlockParameter::fileFields(file);
  file(definitionPoint, gripId, propertyInfos[0], propertyInfos[1]);
}

void OdDbBlock2PtParameter::fileFields(const FieldFiler& file) {
  OdDbBlockParameter::fileFields(file);
  file(definitionBasePoint, definitionEndPoint, baseLocation);
  for (OdDbEvalNodeId& gripId : gripIds) file(gripId);
  for (PropertyInfo& info : propertyInfos) file(info);
}

void OdDbBlockPointParameter::fileFields(const FieldFiler& file) {
  OdDbBlock1PtParameter::fileFields(file);
  file(labelPoint);
}

void OdDbBlockLookUpParameter::fileFields(const FieldFiler& file) {
  OdDbBlock1PtParameter::fileFields(file);
  file(lookupActionId);
}

void OdDbBlockVisibilityParameter::fileFields(const FieldFiler& file) {
  OdDbBlock1PtParameter::fileFields(file);
  file(controlledObjects, states);
}

void OdDbBlockLinearParameter::fileFields(const FieldFiler& file) {
  OdDbBlock2PtParameter::fileFields(file);
  file(labelOffset, valueSet);
}

void OdDbBlockPolarParameter::fileFields(const FieldFiler& file) {
  OdDbBlock2PtParameter::fileFields(file);
  file(labelOffset, angleLabel, angleDescription, distanceValueSet, angleValueSet);
}

void OdDbBlockXYParameter::fileFields(const FieldFiler& file) {
  OdDbBlock2PtParameter::fileFields(file);
  file(horizontalLabelOffset, verticalLabel, verticalDescription, verticalLabelOffset, horizontalValueSet,
       verticalValueSet);
}

void OdDbBlockRotationParameter::fileFields(const FieldFiler& file) {
  OdDbBlock2PtParameter::fileFields(file);
  file(baseAnglePoint, labelOffset, valueSet);
}

void OdDbBlockAlignmentParameter::fileFields(const FieldFiler& file) {
  OdDbBlock2PtParameter::fileFields(file);
  file(alignPerpendicular);
}

void OdDbBlockFlipParameter::fileFields(const FieldFiler& file) {
  OdDbBlock2PtParameter::fileFields(file);
  file(labelPoint, baseStateLabel, flippedStateLabel, flipConnection);
}
