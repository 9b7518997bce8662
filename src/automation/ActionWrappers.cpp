// The wrappers of the actions.
#include "automation/CBlockWrapper.h"
#include "automation/ObjectMap.h"
#include "automation/PointComponents.h"
#include "entities/actions/KyDbBlockArrayActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/actions/KyDbBlockScaleActionEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"
#include "kit/db/OdDbHostAppServices.h"
#include "sdk/automation/AutomationObjects.h"

namespace {

using Action = KyDbBlockActionEntity;
using Array = KyDbBlockArrayActionEntity;
using Based = BasePointActionEntity;
using Displacement = DisplacementActionEntity;
using PolarStretch = KyDbBlockPolarStretchActionEntity;
using Scale = KyDbBlockScaleActionEntity;
using Stretch = KyDbBlockStretchActionEntity;

// True only when the action's parameter entity casts to an XY parameter. The displacement, base
// point and array wrappers all ask this, to decide whether a property that needs two axes is shown
// or may be edited.
bool followsXYParameter(const Action& action) {
  return static_cast<bool>(KyDbBlockXYParameterEntity::cast(action.getParameterEntity()));
}

// The root of the wrappers here, and itself the wrapper of an action without a more specific one.
// The interface is a virtual base, so these bodies also serve the interfaces derived from it, such
// as that of the move action.
class CBlockActionEntityImpl : public CBlockElementEntityImpl, public virtual IKyvoBlockActionEntity {
 public:
  using CBlockElementEntityImpl::CBlockElementEntityImpl;

  HRESULT get_ActionType(BSTR* text) override { return shared<Action>().read(text, &Action::getActionType); }
  HRESULT get_Position(VARIANT* point) override { return shared<Action>().read(point, &Action::getPosition); }
  HRESULT put_Position(const VARIANT& point) override {
    return shared<Action>().write(&Action::setPosition, KyAxPoint3d::fromVariant(point));
  }
};

// Whatever is no live entity of the action's drawing is passed over. A set that would make the action depend
// on itself is refused without a word.
void replaceSelectionSet(Action& action, const OdArray<ComPtr<IUnknown>>& objects) {
  // An action that is not yet in a drawing has none of its own to compare with, so its objects are
  // checked against the working drawing.
  const OdDbDatabase* drawing = action.isDBResident() ? action.database() : workingDatabase();
  OdDbObjectIdArray ids;
  for (const ComPtr<IUnknown>& object : objects) {
    // The order given is kept and duplicates are not removed. Of five objects with two from
    // another drawing, three ids remain.
    const OdDbObjectId id = objectIdOf(object.as<IKyvoEntity>().get());
    if (id.isLive() && id.database() == drawing) ids.push_back(id);
  }
  // The new list replaces the old one, so an empty array, or one in which nothing qualifies,
  // clears the set. The function returns nothing, and a caller learns what was kept only by
  // reading the set again.
  action.setActionObjectIds(std::move(ids));
  action.updateObjectIds(false);
}

// Adds the selection set for every action here except the plain one and the lookup action, which
// derive from the class above directly.
class SelectionSetActionImpl : public CBlockActionEntityImpl, public virtual SelectionSetMembers {
 public:
  using CBlockActionEntityImpl::CBlockActionEntityImpl;

  // Unlike the action type and the position, the selection set hands its own error code to shared.
  // SetSelectionSet does the same, and the two should stay alike.
  HRESULT SelectionSet(VARIANT* objects) override {
    return shared<Action>(E_ACCESSDENIED).read(objects, [](const Action& action) {
      return automationObjectsOf(action.getActionObjectIds());
    });
  }
  HRESULT SetSelectionSet(const VARIANT& objects) override {
    return shared<Action>(E_ACCESSDENIED).write(replaceSelectionSet, objects.objects());
  }
};

// Serves the move action and both stretch actions. The distance type comes along for the polar
// stretch too, although the interface of that action does not declare it.
class DisplacementActionImpl : public SelectionSetActionImpl,
                               public virtual DisplacementMembers,
                               public virtual DistanceTypeMembers {
 public:
  using SelectionSetActionImpl::SelectionSetActionImpl;

  // What automation calls the distance multiplier is the entity's distance, and the angle offset
  // below is its angle. Both pass through without conversion.
  HRESULT get_DistanceMultiplier(double* value) override {
    return own<Displacement>().read(value, &Displacement::getDistance);
  }
  HRESULT put_DistanceMultiplier(double value) override {
    return own<Displacement>().write(&Displacement::setDistance, value);
  }
  HRESULT get_AngleOffset(double* angle) override {
    return own<Displacement>().read(angle, &Displacement::getAngle);
  }
  HRESULT put_AngleOffset(double angle) override {
    return own<Displacement>().write(&Displacement::setAngle, angle);
  }
  HRESULT get_DistanceType(KyBlockActionXYType* type) override {
    return own<Displacement>().read(type, &Displacement::getDistanceType);
  }
  // The number is cast and not mapped, so KyBlockActionXYType and the entity's DisType have to
  // keep the same numbering.
  HRESULT put_DistanceType(KyBlockActionXYType type) override {
    return own<Displacement>().write(&Displacement::setDistanceType,
                                     static_cast<Displacement::DisType>(type));
  }

  // A choice between X, Y and both has a meaning only with an XY parameter, so the property is
  // hidden for others. Any other member goes straight to CBlockWrapper, which would bypass an
  // override added in a class between.
  HRESULT ShowProperty(DISPID id, bool* shown) override {
    if (isMember(id, L"DistanceType")) return own<Action>().read(shown, followsXYParameter);
    return CBlockWrapper::ShowProperty(id, shown);
  }
};

// Only a plain stretch shows an empty frame as one corner at the origin.
bool isPadded(const Stretch& stretch) {
  // The kind has to be tested because a polar stretch comes through the same wrapper code, and its
  // empty frame is to stay empty.
  return stretch.getStretchFrame().empty() && stretch.kind() == ActionKind::kStretch;
}

// Callers get a copy that they may change freely. The padding exists only in that copy: reading it
// stores no corner in the entity.
OdArray<OdGePoint2d> shownFrame(const Stretch& stretch) {
  return isPadded(stretch) ? OdArray<OdGePoint2d>(1) : stretch.copyStretchFrame();
}

// Null for a cookie outside the frame.
double* frameElement(OdArray<OdGePoint2d>& frame, LONG cookie) {
  // Cookies run x, y, x, y through the corners: 5 is corner 5 / 2 = 2 with remainder 1, so its y.
  // The test for negatives must come first, since -1 / 2 is 0 in C++ and would pass for the first
  // corner. The pointer leads into the given array and is good only while that array lives
  // unchanged.
  if (cookie < 0 || !isIndexOf(frame, cookie / kPlaneAxes)) return nullptr;
  OdGePoint2d& corner = frame[cookie / kPlaneAxes];
  return cookie % kPlaneAxes == 0 ? &corner.x : &corner.y;
}

// The z of each point is dropped. The number of corners is free here, and an empty list empties
// the frame.
void replaceFrame(Stretch& stretch, const OdGePoint3dArray& points) {
  OdArray<OdGePoint2d> corners;
  for (const OdGePoint3d& point : points) corners.push_back(to2d(point));
  stretch.setStretchFrame(corners);
}

// Gives three ways into one frame: whole by Coordinates, its first two corners by Coordinate, and
// single numbers for the palette. Each change works on a copy and goes back through
// setStretchFrame as a whole.
class StretchActionImpl : public DisplacementActionImpl, public virtual StretchFrameMembers {
 public:
  using DisplacementActionImpl::DisplacementActionImpl;

  HRESULT get_Coordinates(VARIANT* points) override { return own<Stretch>().read(points, shownFrame); }
  HRESULT put_Coordinates(const VARIANT& points) override {
    return own<Stretch>().write(replaceFrame, KyAxPoint3dArray::fromVariant(points));
  }

  // The index is checked before the entity is opened, so 2 is an invalid argument even if the
  // frame has four corners. This reads the real frame: an empty plain stretch has no corner 0
  // here, though Coordinates shows one.
  HRESULT get_Coordinate(LONG index, VARIANT* point) override {
    if (!isRectangleCorner(index)) return E_INVALIDARG;
    return own<Stretch>().read(point, [&](const Stretch& stretch) {
      const OdGePoint3dArray& frame = stretch.getStretchFrame();
      return isIndexOf(frame, index) ? std::optional(to2d(frame[index])) : std::nullopt;
    });
  }
  HRESULT put_Coordinate(LONG index, const VARIANT& point) override {
    if (!isRectangleCorner(index)) return E_INVALIDARG;
    const auto replace = [&](Stretch& stretch, const OdGePoint2d& corner) {
      OdArray<OdGePoint2d> frame = stretch.copyStretchFrame();
      // Replaces a corner but never adds one. Index 1 in a frame of one corner passes the first
      // check and fails here, as a matter of state and not of the argument.
      if (!isIndexOf(frame, index)) return E_INVALID_STATE;
      frame[index] = corner;
      stretch.setStretchFrame(frame);
      return S_OK;
    };
    return own<Stretch>().write(replace, KyAxPoint2d::fromVariant(point));
  }

  // In the palette each corner of the frame is a group of two elements, and the cookies count through them
  // all.
  HRESULT GetGroupCount(DISPID id, LONG* count) override {
    // Four corners make four groups, with cookies 0 to 7.
    if (!isMember(id, L"Coordinates")) return E_NOTIMPL;
    return own<Stretch>().open(OdDb::kForRead, [&](const Stretch& stretch) {
      // A padded frame has no groups, since its one corner is not stored and could not be edited.
      return isPadded(stretch) ? E_NOTIMPL : answer(count, countOf(stretch.getStretchFrame()));
    });
  }
  HRESULT GetElementValue(DISPID id, LONG cookie, VARIANT* value) override {
    if (!isMember(id, L"Coordinates")) return E_NOTIMPL;
    return own<Stretch>().open(OdDb::kForRead, [&](const Stretch& stretch) {
      // The element points into this local copy, so the answer has to be given before the lambda
      // returns.
      OdArray<OdGePoint2d> frame = shownFrame(stretch);
      const double* element = frameElement(frame, cookie);
      return element ? answer(value, *element) : E_INVALIDARG;
    });
  }
  HRESULT SetElementValue(DISPID id, LONG cookie, const VARIANT& value) override {
    if (!isMember(id, L"Coordinates")) return E_NOTIMPL;
    return own<Stretch>().write([&](Stretch& stretch) {
      // The corner on show does not exist in the entity, so there is nothing to write to. Put the
      // whole frame through Coordinates first.
      if (isPadded(stretch)) return E_INVALID_STATE;
      OdArray<OdGePoint2d> frame = stretch.copyStretchFrame();
      double* element = frameElement(frame, cookie);
      const double* number = value.getIf<double>();
      // Both pointers must be tested before the number is read. Infinities and NaN are kept out of
      // the frame.
      if (!element || !number || !std::isfinite(*number)) return E_INVALIDARG;
      *element = *number;
      // With two corners, cookie 3 and the value 12.5, only the y of the second corner differs
      // from before.
      stretch.setStretchFrame(frame);
      return S_OK;
    });
  }

 private:
  // An index reaches no further, however many corners the frame has.
  static bool isRectangleCorner(LONG index) { return index == 0 || index == 1; }
};

// Holds what the rotate and scale actions have in common: a base that is either a point of its own
// or an offset.
class BasePointActionImpl : public SelectionSetActionImpl, public virtual ActionBaseMembers {
 public:
  using SelectionSetActionImpl::SelectionSetActionImpl;

  HRESULT get_BaseType(KyBlockActionBaseType* type) override {
    return own<Based>().read(type, &Based::getBaseType);
  }
  HRESULT put_BaseType(KyBlockActionBaseType type) override {
    return own<Based>().write(&Based::setBaseType, static_cast<Based::BaseType>(type));
  }
  HRESULT get_BasePoint(VARIANT* point) override {
    return readPoint2d(own<Based>(), &Based::getBasePosition, point);
  }
  HRESULT put_BasePoint(const VARIANT& point) override {
    return own<Based>().write(&Based::setBasePosition, KyAxPoint3d::fromVariant(point));
  }
  HRESULT get_BaseOffsetX(double* value) override {
    return readComponent(own<Based>(), &Based::getBaseOffset, &OdGePoint3d::x, value);
  }
  // X and Y are components of one offset, so writing one takes the getter as well as the setter.
  HRESULT put_BaseOffsetX(double value) override {
    return writeComponent(own<Based>(), &Based::getBaseOffset, &Based::setBaseOffset, &OdGePoint3d::x, value);
  }
  HRESULT get_BaseOffsetY(double* value) override {
    return readComponent(own<Based>(), &Based::getBaseOffset, &OdGePoint3d::y, value);
  }
  HRESULT put_BaseOffsetY(double value) override {
    return writeComponent(own<Based>(), &Based::getBaseOffset, &Based::setBaseOffset, &OdGePoint3d::y, value);
  }

  // An independent base shows its point, and a dependent one its offset from the parameter.
  HRESULT ShowProperty(DISPID id, bool* shown) override {
    if (isMember(id, L"BasePoint")) return hasBaseType(Based::BaseType::kIndependent, shown);
    if (isMember(id, L"BaseOffsetX") || isMember(id, L"BaseOffsetY")) {
      return hasBaseType(Based::BaseType::kDependent, shown);
    }
    // Only the scale action's interface has this member, but its test sits here with the others,
    // so the scale wrapper needs no override.
    if (isMember(id, L"ScaleType")) return own<Action>().read(shown, followsXYParameter);
    return CBlockWrapper::ShowProperty(id, shown);
  }

 private:
  // The answer goes out through the pointer and the result tells whether the action could be read,
  // so ShowProperty can return it as it is.
  HRESULT hasBaseType(Based::BaseType type, bool* has) const {
    return own<Based>().read(has, [&](const Based& action) { return action.getBaseType() == type; });
  }
  // Only the base point is offered as a group of elements; the offsets are single numbers already.
  std::optional<PointElements> pointElements(DISPID id) const override {
    if (!isMember(id, L"BasePoint")) return std::nullopt;
    return PointElements(own<Based>(), &Based::getBasePosition, &Based::setBasePosition);
  }
};

using CBlockActionEntity = CBlockActionEntityImpl;
using CBlockLookupActionEntity = PlainWrapper<CBlockActionEntityImpl, IKyvoBlockLookupActionEntity>;
using CBlockFlipActionEntity = PlainWrapper<SelectionSetActionImpl, IKyvoBlockFlipActionEntity>;
using CBlockMoveActionEntity = PlainWrapper<DisplacementActionImpl, IKyvoBlockMoveActionEntity>;
using CBlockStretchActionEntity = PlainWrapper<StretchActionImpl, IKyvoBlockStretchActionEntity>;
using CBlockRotateActionEntity = PlainWrapper<BasePointActionImpl, IKyvoBlockRotateActionEntity>;

// Keeps a second set of objects beside the inherited selection set. It can be read here but not
// replaced.
class CBlockPolarStretchActionEntity final : public StretchActionImpl,
                                             public virtual IKyvoBlockPolarStretchActionEntity {
 public:
  using StretchActionImpl::StretchActionImpl;

  HRESULT RotateSelectionSet(VARIANT* objects) override {
    return own<PolarStretch>().read(
        objects, [](const PolarStretch& action) { return automationObjectsOf(action.getRotateObjectIds()); });
  }
};

class CBlockScaleActionEntity final : public BasePointActionImpl, public virtual IKyvoBlockScaleActionEntity {
 public:
  using BasePointActionImpl::BasePointActionImpl;

  // The scale type is the entity's distance type under another name.
  HRESULT get_ScaleType(KyBlockActionXYType* type) override {
    return own<Scale>().read(type, &Scale::getDistanceType);
  }
  HRESULT put_ScaleType(KyBlockActionXYType type) override {
    return own<Scale>().write(&Scale::setDistanceType, static_cast<Scale::DisType>(type));
  }
};

// Only an XY parameter makes rows.
double effectiveRowOffset(const Array& array) {
  // Only the first parameter counts. A stored offset of 5 reads as 5 with an XY parameter or with
  // no parameter at all, and as 0 with another kind; the stored value is not touched.
  const OdDbObjectIdArray parameters = array.getParameterIdArray();
  const bool hasRows = parameters.empty() || parameters.front().openObject<KyDbBlockXYParameterEntity>();
  return hasRows ? array.getRowOffset() : 0;
}

class CBlockArrayActionEntity final : public SelectionSetActionImpl,
                                      public virtual IKyvoBlockArrayActionEntity {
 public:
  using SelectionSetActionImpl::SelectionSetActionImpl;

  HRESULT get_RowOffset(double* value) override { return own<Array>().read(value, effectiveRowOffset); }
  HRESULT put_RowOffset(double value) override { return own<Array>().write(&Array::setRowOffset, value); }
  HRESULT get_ColumnOffset(double* value) override { return own<Array>().read(value, &Array::getColOffset); }
  HRESULT put_ColumnOffset(double value) override { return own<Array>().write(&Array::setColOffset, value); }

  // The row offset stays visible without an XY parameter but cannot be edited, whereas
  // DistanceType and ScaleType are hidden.
  HRESULT Editable(DISPID id, bool* editable) override {
    if (isMember(id, L"RowOffset")) return own<Action>().read(editable, followsXYParameter);
    return CBlockWrapper::Editable(id, editable);
  }
};

// DllGetClassObject finds a wrapper by the id of its default interface, so a new one must be
// entered here to be creatable. Ids are compared for equality, so a derived interface never
// matches the entry of its base, and the order is free.
constexpr ObjectMapEntry kWrappers[] = {
    objectEntry<CBlockActionEntity, IKyvoBlockActionEntity>(),
    objectEntry<CBlockMoveActionEntity, IKyvoBlockMoveActionEntity>(),
    objectEntry<CBlockFlipActionEntity, IKyvoBlockFlipActionEntity>(),
    objectEntry<CBlockArrayActionEntity, IKyvoBlockArrayActionEntity>(),
    objectEntry<CBlockScaleActionEntity, IKyvoBlockScaleActionEntity>(),
    objectEntry<CBlockRotateActionEntity, IKyvoBlockRotateActionEntity>(),
    objectEntry<CBlockLookupActionEntity, IKyvoBlockLookupActionEntity>(),
    objectEntry<CBlockStretchActionEntity, IKyvoBlockStretchActionEntity>(),
    objectEntry<CBlockPolarStretchActionEntity, IKyvoBlockPolarStretchActionEntity>(),
};

}  // namespace

ObjectMap actionWrappers() { return kWrappers; }
