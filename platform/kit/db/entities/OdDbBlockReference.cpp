#include "kit/db/entities/OdDbBlockReference.h"

#include <map>

#include "base/Text.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/entities/EntitySupport.h"
#include "kit/ge/OdGeCircArc.h"
#include "kit/gi/Traversal.h"

void OdDbBlockReference::setBlockTableRecord(OdDbObjectId blockId) {
  assertWriteEnabled();
  pointAt(blockId);
}

void OdDbBlockReference::addedToDatabase() {
  OdDbEntity::addedToDatabase();
  pointAt(blockId_);
}

void OdDbBlockReference::removedFromDatabase() {
  OdDbEntity::removedFromDatabase();
  database()->blockReferences_[blockId_].erase(this);
}

void OdDbBlockReference::pointAt(OdDbObjectId blockId) {
  if (database()) {
    database()->blockReferences_[blockId_].erase(this);
    database()->blockReferences_[blockId].insert(this);
  }
  blockId_ = blockId;
}

OdGeMatrix3d OdDbBlockReference::blockTransform() const {
  const OdGeVector3d xDirection = OdGeVector3d::polar(1, rotation());
  return {position_, xDirection * scale_.sx, xDirection.perpVector() * scale_.sy,
          OdGeVector3d::kZAxis * scale_.sz};
}

void OdDbBlockReference::appendAttribute(OdSmartPtr<OdDbAttribute> attribute) {
  assertWriteEnabled();
  attributes_.push_back(std::move(attribute));
}

void OdDbBlockReference::updateAttributes() {
  const auto definitions = variableAttributeDefinitions(blockTableRecord());
  if (definitions.empty() && attributes_.empty()) return;
  assertWriteEnabled();
  // Equal tags keep their order.
  std::multimap<OdString, OdString, LessIgnoreCase> values;
  for (const auto& old : std::exchange(attributes_, {})) {
    values.emplace(old->tagConst(), old->textStringConst());
  }

  for (const auto& definition : definitions) {
    const auto attribute = makeObject<OdDbAttribute>();
    attribute->setAttributeFromBlock(*definition, blockTransform());
    const auto [kept, end] = values.equal_range(definition->tagConst());
    attribute->setTextString(kept == end ? definition->textStringConst() : values.extract(kept).mapped());
    attributes_.push_back(attribute);
  }
}

OdResult OdDbBlockReference::dwgInFields(OdDbDwgFiler& filer) {
  OdDbEntity::dwgInFields(filer);
  pointAt(filer.next<OdDbObjectId>());
  filer.read(position_, rotation_, scale_.sx, scale_.sy, scale_.sz);
  attributes_.clear();
  for (int left = filer.readCount(); left > 0 && filer.filerStatus() == eOk; --left) {
    attributes_.emplace_back(makeObject<OdDbAttribute>())->dwgInFields(filer);
  }
  return filer.filerStatus();
}

void OdDbBlockReference::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbEntity::dwgOutFields(filer);
  filer.write(blockId_, position_, rotation_, scale_.sx, scale_.sy, scale_.sz, countOf(attributes_));
  for (const auto& attribute : attributes_) attribute->dwgOutFields(filer);
}

bool OdDbBlockReference::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  return drawReference(*this, worldDraw);
}

OdResult OdDbBlockReference::subTransformBy(const OdGeMatrix3d& matrix) {
  const auto factor = planarScale(matrix);
  if (!factor) return eNotApplicable;
  const bool mirrored = mirrorsPlane(matrix);
  const OdGeScale3d scale{scale_.sx * (mirrored ? -*factor : *factor), scale_.sy * *factor,
                          scale_.sz * *factor};
  if (!OdGePoint3d{scale.sx, scale.sy, scale.sz}.isFinite()) return eValueOutOfRange;
  if (const OdResult result = transformPoints(*this, {&position_, 1}, matrix); result != eOk) return result;
  const double turn = matrix.xAxis.angle();
  rotation_ = withinOneTurn(mirrored ? turn - kPi - rotation_ : turn + rotation_);
  scale_ = scale;
  for (const auto& attribute : attributes_) attribute->transformBy(matrix);
  return eOk;
}

OdResult OdDbBlockReference::subGetGripPoints(OdGePoint3dArray& points) const {
  points.push_back(position());
  return eOk;
}

OdResult OdDbBlockReference::subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  return moveBySoleGrip(*this, indices, offset);
}

void OdDbBlockReference::subList() const {
  OdDbEntity::subList();
  if (const auto block = blockTableRecord().openObject<OdDbBlockTableRecord>()) {
    listText(L"Block", block->getName());
  }
  listPoint(L"Position", position_);
  listPoint(L"Scale", {scale_.sx, scale_.sy, scale_.sz});
  listAngle(L"Rotation", rotation_);
  for (const auto& attribute : attributes_) {
    if (attribute->visibility() != OdDb::kVisible) continue;
    listText(L"Attribute " + attribute->tagConst(), attribute->textStringConst());
  }
}

OdArray<OdSmartPtr<OdDbAttributeDefinition>> variableAttributeDefinitions(OdDbObjectId blockId) {
  OdArray<OdSmartPtr<OdDbAttributeDefinition>> definitions;
  const auto block = blockId.openObject<OdDbBlockTableRecord>();
  if (!block) return definitions;
  for (const OdDbObjectId id : block->entityIds()) {
    // Telling the class needs no opening, and a large block holds few definitions.
    if (!id.isKindOf<OdDbAttributeDefinition>()) continue;
    const auto definition = id.openObject<OdDbAttributeDefinition>();
    if (definition && !definition->isConstant()) definitions.push_back(definition);
  }
  return definitions;
}
