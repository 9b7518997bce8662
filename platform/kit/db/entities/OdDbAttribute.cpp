#include "kit/db/entities/OdDbAttribute.h"

#include "kit/db/entities/EntitySupport.h"
#include "kit/gi/TextLayout.h"
#include "kit/gi/Traversal.h"

OdResult TaggedText::dwgInFields(OdDbDwgFiler& filer) {
  OdDbText::dwgInFields(filer);
  filer.read(tag_);
  return filer.filerStatus();
}

void TaggedText::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbText::dwgOutFields(filer);
  filer.write(tag_);
}

void TaggedText::subList() const {
  OdDbText::subList();
  listText(L"Tag", tagConst());
}

OdResult OdDbAttributeDefinition::dwgInFields(OdDbDwgFiler& filer) {
  TaggedText::dwgInFields(filer);
  filer.read(constant_, preset_, positionLocked_);
  return filer.filerStatus();
}

void OdDbAttributeDefinition::dwgOutFields(OdDbDwgFiler& filer) const {
  TaggedText::dwgOutFields(filer);
  filer.write(constant_, preset_, positionLocked_);
}

bool OdDbAttributeDefinition::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  if (isInsideReference(worldDraw)) return !isConstant() || OdDbText::subWorldDraw(worldDraw);
  OdGiText tag = layout();
  tag.text = tagConst();
  return worldDraw.geometry().text(tag);
}

void OdDbAttribute::setAttributeFromBlock(const OdDbAttributeDefinition& definition,
                                          const OdGeMatrix3d& blockTransform) {
  OdGiText placed = transformedText(definition.layout(), blockTransform);
  placed.text = textStringConst();
  setLayout(std::move(placed));
  setTag(definition.tagConst());
  setTextStyle(definition.textStyle());
  setLayer(definition.layerId());
  setColorIndex(definition.colorIndex());
  setVisibility(definition.visibility());
}
