// The commands that add an entity to the drawing.
#include "Host.h"
#include "commands/Questions.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/entities/OdDbArc.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/db/entities/OdDbCircle.h"
#include "kit/db/entities/OdDbLine.h"
#include "kit/db/entities/OdDbPolyline.h"
#include "sdk/View.h"

namespace host {
namespace {

constexpr double kAttributeHeight = 2.5;

// Adds the entity to whichever space is current when the command runs. The block table record is
// opened for writing, which appending to it needs.
OdDbObjectId append(Host& host, const OdDbEntityPtr& entity) {
  const OdDbObjectId spaceId = host.database().currentSpaceId();
  return spaceId.safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite)->appendOdDbEntity(*entity);
}

struct Chain {
  OdGePoint3dArray points;
  bool closed = false;
};

// A cancel ends the chain as Enter does: what has been drawn stays.
Chain askChain() {
  Chain chain{{askPoint(L"First point")}};
  while (true) {
    // With one point there is nothing to close, so the prompt offers Close only from the second
    // point on.
    const bool canClose = chain.points.size() > 1;
    // Set anew on each pass, since the keywords change with the second point and the setting holds
    // for the next prompt only.
    kyedInitGet(0, canClose ? L"Close" : L"");
    OdGePoint3d point;
    const int result = kyedGetPoint({}, canClose ? L"\nNext point or [Close]: " : L"\nNext point: ", point);
    chain.closed = result == RTKWORD;
    // Close, Enter and a cancel all end the chain here, but only the keyword has set closed.
    if (result != RTNORM) return chain;
    // The prompt answers in user coordinates, while the entities are built from world ones.
    chain.points.push_back(kydbUcs2Wcs(point));
  }
}

void line(Host& host) {
  auto [points, closed] = askChain();
  // A closed chain A, B, C becomes A, B, C, A, which the loop joins as three lines. A lone point
  // gives none.
  if (closed) points.push_back(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    append(host, makeObject<OdDbLine>(points[i - 1], points[i]));
  }
}

void polyline(Host& host) {
  auto [points, closed] = askChain();
  // Closing is a flag of the entity here, so the first point is not repeated as in LINE. A lone
  // point adds nothing and reports no error.
  if (points.size() > 1) append(host, makeObject<OdDbPolyline>(std::move(points), closed));
}

void circle(Host& host) {
  const OdGePoint3d centre = askPoint(L"Centre");
  append(host, makeObject<OdDbCircle>(centre, askDistance(L"Radius", centre)));
}

void arc(Host& host) {
  const OdGePoint3d centre = askPoint(L"Centre");
  const double radius = askDistance(L"Radius", centre);
  const double from = askAngle(L"Start angle", centre);
  const double to = askAngle(L"End angle", centre);
  append(host, makeObject<OdDbArc>(centre, radius, from, to));
}

void text(Host& host) {
  const auto entity = makeObject<OdDbText>();
  entity->setPosition(askPoint(L"Start point"));
  // The position must be set by now, as the height is asked for relative to it.
  entity->setHeight(askDistance(L"Height", entity->position()));
  entity->setTextString(askName(L"Text"));
  append(host, entity);
}

void attributeDefinition(Host& host) {
  const auto definition = makeObject<OdDbAttributeDefinition>();
  definition->setTag(askName(L"Tag"));
  definition->setTextString(askText(L"Default value"));
  definition->setPosition(askPoint(L"Start point"));
  definition->setHeight(kAttributeHeight);
  append(host, definition);
}

OdDbObjectId askInsertableBlock(const OdDbDatabase& database) {
  const OdString name = askName(L"Block name");
  // A name with a leading asterisk, such as that of model space, is answered as if there were no
  // such block.
  const OdDbObjectId blockId = name.starts_with(L'*') ? OdDbObjectId() : database.findBlock(name);
  if (blockId.isNull()) fail(formatText(L"there is no block \"%s\"", name));
  const OdDbObjectId editedId = database.getBEDITBLOCK();
  if (editedId.isNull()) return blockId;
  // While block A is edited, A itself is refused, and so is a block B whose entities show A: A
  // would hold B, which holds A.
  if (blockId == editedId ||
      showsBlock(blockId.safeOpenObject<OdDbBlockTableRecord>()->entityIds(), editedId)) {
    fail(formatText(L"inserting \"%s\" would make the edited block contain itself", name));
  }
  return blockId;
}

void insert(Host& host) {
  const auto reference = makeObject<OdDbBlockReference>();
  reference->setBlockTableRecord(askInsertableBlock(host.database()));
  reference->setPosition(askPoint(L"Insertion point"));
  // Zero is refused but a negative factor is not. The one answer serves all three axes.
  const double scale = askReal(L"Scale", RSG_NOZERO);
  reference->setScaleFactors({scale, scale, scale});
  reference->setRotation(withinOneTurn(askAngle(L"Angle", reference->position())));
  append(host, reference);
  // Comes after the append, so that the attributes are updated on a reference that is already in
  // the drawing.
  reference->updateAttributes();
}

constexpr HostCommand kCommands[] = {
    {L"LINE", L"p p... \"\"|_Close", L"draws lines", line},
    {L"PLINE", L"p p... \"\"|_Close", L"draws a polyline", polyline},
    {L"CIRCLE", L"centre radius", L"draws a circle", circle},
    {L"ARC", L"centre radius from to", L"draws an arc, counter-clockwise", arc},
    {L"TEXT", L"p height text", L"writes a line of text", text},
    {L"ATTDEF", L"tag value p", L"defines an attribute", attributeDefinition},
    {L"INSERT", L"block p scale angle", L"inserts a reference to a block", insert},
};

}  // namespace

CommandTable drawingCommands() { return kCommands; }

}  // namespace host
