/*
 * Turns each entity of model space into one line of text, so that two states of a drawing can be
 * compared as strings. A line begins with the entity's own identity and grows as the three
 * describe functions append the values of every class that the entity can be cast to. The text
 * overloads format the values, rounding numbers and replacing ids by what they refer to, since ids
 * and tiny rounding differences would make equal drawings read differently.
 */
#include "src/support/ElementText.h"

#include <algorithm>

#include "base/Format.h"
#include "bedit/visibility/VisibilityDisplay.h"
#include "common/OpenHelpers.h"
#include "entities/actions/KyDbBlockArrayActionEntity.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/actions/KyDbBlockScaleActionEntity.h"
#include "entities/grips/DirectedGripEntity.h"
#include "entities/parameters/KyDbBlockAlignmentParameterEntity.h"
#include "entities/parameters/KyDbBlockFlipParameterEntity.h"
#include "entities/parameters/KyDbBlockPolarParameterEntity.h"
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"

namespace {

OdString text(const OdString& string) { return L'"' + string + L'"'; }
// Adding 0 drops the sign of a negative zero.
OdString text(double number) { return formatText(L"%.12g", std::round(number * 1e7) / 1e7 + 0.0); }
OdString text(const OdGePoint3d& p) { return L"(" + text(p.x) + L"," + text(p.y) + L"," + text(p.z) + L")"; }

template <class Enum>
requires std::is_enum_v<Enum> OdString text(Enum value) { return std::to_wstring(static_cast<int>(value)); }

// An entity goes by its class and its grip points, and an element by its name too.
OdString text(OdDbObjectId id) {
  const auto entity = id.openObject<OdDbEntity>();
  // A link to an object that cannot be opened stays visible as a word instead of ending the
  // description.
  if (!entity) return L"none";
  OdString result = entity->isA()->dxfName();
  if (const auto element = entity.as<KyDbBlockElementEntity>()) {
    return result + text(element->getName()) + text(element->getPosition());
  }
  OdGePoint3dArray points;
  // Geometry has no name, so its stretch points tell one line from another, both for the entity
  // itself and where a link refers to it.
  entity->getStretchPoints(points);
  for (const OdGePoint3d& point : points) result += text(point);
  return result;
}

template <class Item>
OdString text(const OdArray<Item>& items) {
  OdArray<OdString> texts;
  for (const Item& item : items) texts.push_back(text(item));
  // Ids are a set of links whose order carries no meaning here, so their texts are sorted. Other
  // items, such as points and listed values, keep their order, and a change of order then counts
  // as a difference.
  if (std::is_same_v<Item, OdDbObjectId>) std::sort(texts.begin(), texts.end());
  return L"[" + join(texts, L" ") + L"]";
}

// A saved block keeps directions, not whole turns.
double turn(double angle) {
  // An angle a hair below zero, such as -1e-12, is lifted above zero before it is brought within
  // one turn, so it comes out near 0 and not near a full turn. What is left of the shift vanishes
  // when the number is rounded.
  constexpr double kRounding = 1e-9;
  return withinOneTurn(angle + kRounding) - kRounding;
}

struct Line {
  OdString content;

  // Values under one name are joined by slashes: a label Width gives label="Width" after a space.
  void add(const wchar_t* name, const auto&... values) {
    content += OdString(L" ") + name + L"=" + join({text(values)...}, L"/");
  }
};

// The casts are tried one after another and not as alternatives, so an entity that is several of
// these classes at once gives the fields of each. An entity that is none of them adds nothing.
void describeParameter(const OdDbEntityPtr& entity, Line& line) {
  if (const auto p = entity.as<KyDbBlockGripParameterEntity>()) {
    // Grips are added one at a time, which keeps their order in the comparison, while the actions
    // go through the sorted list.
    for (const OdDbObjectId gripId : p->getGripObjectIds()) line.add(L"grip", gripId);
    line.add(L"actions", p->getActionObjIds());
    line.add(L"alert", p->getNoActGrip() != KyDbBlockGripParameterEntity::kNoAlert);
  }
  if (const auto p = entity.as<KyDbBlockPropParameterEntity>()) {
    for (int index = 0; index < p->getLabelNumber(); ++index) line.add(L"label", p->getLabelName(index));
    line.add(L"property", p->getDescription(), p->isShowProperties(), p->isChainActions());
    for (const Quantity quantity : p->quantities()) {
      const ValueSetHandle set = p->valueSet(quantity);
      // Only an angle's current value is brought within one turn; its increment and limits are
      // written as they are.
      line.add(L"values", set.isAngle() ? turn(p->valueOf(quantity)) : p->valueOf(quantity), set.getType(),
               set.getIncr(), set.getMin(), set.hasMax(), set.getMax(), set.getList());
    }
  }
  if (const auto p = entity.as<KyDbBlockLinearParameterEntity>()) line.add(L"base", p->getBaseLocation());
  if (const auto p = entity.as<KyDbBlockPolarParameterEntity>()) {
    line.add(L"angle", p->getAngleLabelDescription());
  }
  if (const auto p = entity.as<KyDbBlockXYParameterEntity>()) {
    line.add(L"vertical", p->getVertLabelDescription());
  }
  if (const auto p = entity.as<KyDbBlockRotationParameterEntity>()) {
    line.add(L"base", turn(p->getBaseAngle()));
  }
  if (const auto p = entity.as<KyDbBlockAlignmentParameterEntity>()) line.add(L"type", p->getAlignmentType());
  if (const auto p = entity.as<KyDbBlockFlipParameterEntity>()) {
    line.add(L"states", p->getStBase(), p->getStFlip());
  }
  if (const auto p = entity.as<KyDbBlockVisibilityParameterEntity>()) {
    for (const KyVisState& state : p->getVisStates()) {
      OdDbObjectIdArray hidden = liveIds(state.hiddenIds);
      // Ids that fail this test are dropped from the list, so they cannot make two states of a
      // drawing differ. The visibility states themselves keep their order.
      std::erase_if(hidden, std::not_fn(canBeHidden));
      line.add(L"hides", state.name, hidden);
    }
  }
}

void describeGrip(const OdDbEntityPtr& entity, Line& line) {
  if (const auto g = entity.as<KyDbBlockGripEntity>()) {
    // The serial number tells apart the grips of one parameter.
    line.add(L"of", g->getParameterId(), g->getSerialInParam());
    line.add(L"place", g->getBase(), g->getOffset(), g->isLoop());
  }
  if (const auto g = entity.as<DirectedGripEntity>()) line.add(L"direction", asPoint(g->getDirection()));
}

void describeAction(const OdDbEntityPtr& entity, Line& line) {
  if (const auto a = entity.as<KyDbBlockActionEntity>()) {
    line.add(L"parameters", a->getParameterIdArray());
    line.add(L"objects", a->getActionObjectIds());
    for (int index = 0; index < a->connectionCount(); ++index) line.add(L"reads", a->getConnections(index));
  }
  if (const auto a = entity.as<DisplacementActionEntity>()) {
    line.add(L"overrides", a->getDistanceType(), a->getDistance(), a->getAngle());
  }
  if (const auto a = entity.as<BasePointActionEntity>()) {
    line.add(L"base", a->getBaseType(), a->getBasePosition(), a->getBaseOffset());
  }
  if (const auto a = entity.as<KyDbBlockScaleActionEntity>()) line.add(L"type", a->getDistanceType());
  if (const auto a = entity.as<KyDbBlockPolarStretchActionEntity>()) {
    line.add(L"turns", a->getRotateObjectIds());
  }
  if (const auto a = entity.as<KyDbBlockArrayActionEntity>()) {
    line.add(L"cell", a->getRowOffset(), a->getColOffset());
  }
  if (const auto a = entity.as<KyDbBlockLookupActionEntity>()) {
    // The rows are asked for only when there is a column; a table without columns reads as 0 rows.
    line.add(L"cells", a->numberOfColumns() > 0 ? a->numberOfRows() : 0, a->getValue());
    for (const auto& c : a->getColumnInfo()) {
      line.add(L"column", c.parameterId, c.connection, c.valueType, c.unitsType, c.isLookup, c.unmatchedText,
               c.allowsReverseLookup);
    }
  }
}

}  // namespace

std::string describeElements(const OdDbDatabase& database) {
  OdArray<OdString> lines;
  for (const OdDbObjectId id : openModelSpace(&database)->entityIds()) {
    const auto entity = id.safeOpenObject<OdDbEntity>();
    Line line{text(id)};
    OdGePoint3dArray points;
    // A grip's own depends on what is selected.
    if (!entity.as<KyDbBlockGripEntity>()) entity->getGripPoints(points);
    line.add(L"points", points);
    line.add(L"invisible", entity->visibility());
    describeParameter(entity, line);
    describeGrip(entity, line);
    describeAction(entity, line);
    lines.push_back(std::move(line.content));
  }
  // Sorting makes the result independent of the order of entities in model space. Entities that
  // are alike give equal lines, so their order does not matter.
  std::sort(lines.begin(), lines.end());
  return toUtf8(join(lines, L"\n"));
}
