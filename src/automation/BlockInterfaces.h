// The dual interfaces of the authoring elements. VaripartTypeLibrary.cpp gives their members' numbers.
//
// Angles are in radians. A variant holds a point or a list as a flat array of numbers, and a selection set as
// an array of objects.
#pragma once

#include "sdk/automation/KyvoInterfaces.h"

// Each value is the number of grips itself, which is why 3 is absent.
enum KyBlockParamNoOfGrips : LONG { kyNoGrip = 0, kyOneGrip = 1, kyTwoGrips = 2, kyFourGrips = 4 };
// The entities number the last two the other way round.
enum KyBlockParamValueSetType : LONG { kyNone = 0, kyIncrement = 1, kyList = 2 };
// Used by the linear parameter alone.
enum KyBlockParamBaseLocation : LONG { kyStartPoint = 0, kyMidPoint = 1 };
// Serves both the distance type of the move and stretch actions and the scale type. The wrappers
// cast it directly to the entities' enumerations, so renumbering one side would silently change
// the meaning of the other.
enum KyBlockActionXYType : LONG { kyXYDistance = 0, kyXDistance = 1, kyYDistance = 2 };
// Also cast directly to the entity's enumeration. It decides which properties of a rotate or scale
// action the palette shows: the base point for an independent base, the offsets for a dependent
// one.
enum KyBlockActionBaseType : LONG { kyDependent = 0, kyIndependent = 1 };
// Used by the alignment parameter alone.
enum KyBlockParamAlignType : LONG { kyAlignTangent = 0, kyAlignPerpendicular = 1 };

// Members that several interfaces have alike, so that one body can serve them all. They have no id of their
// own, and each interface numbers them in its own way.

struct DistanceMembers : virtual IDispatch {
  // The linear and polar parameters share this group. The XY parameter has two distances and names
  // its members for each axis instead.
  virtual HRESULT get_DistName(BSTR* text) = 0;
  virtual HRESULT put_DistName(const BSTR& text) = 0;
  virtual HRESULT get_DistanceDesc(BSTR* text) = 0;
  virtual HRESULT put_DistanceDesc(const BSTR& text) = 0;
  virtual HRESULT get_Distance(double* value) = 0;
  virtual HRESULT put_Distance(double value) = 0;
  virtual HRESULT get_LabelDist(double* value) = 0;
  virtual HRESULT put_LabelDist(double value) = 0;
};

// For a parameter with exactly one value set, which here means the linear and rotation parameters.
// The polar and XY parameters have two and put a prefix before the same five properties, so a
// change to this group probably concerns those as well.
struct SoleValueSetMembers : virtual IDispatch {
  virtual HRESULT get_ValueSetType(KyBlockParamValueSetType* type) = 0;
  virtual HRESULT put_ValueSetType(KyBlockParamValueSetType type) = 0;
  // The list travels as one variant with a flat array of numbers, and putting it hands over the
  // whole list rather than a single entry.
  virtual HRESULT get_ValueSetList(VARIANT* list) = 0;
  virtual HRESULT put_ValueSetList(const VARIANT& list) = 0;
  virtual HRESULT get_ValueSetIncrement(double* value) = 0;
  virtual HRESULT put_ValueSetIncrement(double value) = 0;
  virtual HRESULT get_ValueSetMin(double* value) = 0;
  virtual HRESULT put_ValueSetMin(double value) = 0;
  virtual HRESULT get_ValueSetMax(double* value) = 0;
  virtual HRESULT put_ValueSetMax(double value) = 0;
};

// These are two methods and not a property with get_ and put_. Every action interface below has
// them except the lookup action and the common base.
struct SelectionSetMembers : virtual IDispatch {
  virtual HRESULT SelectionSet(VARIANT* objects) = 0;
  // Replaces the set as a whole. Objects that are not live entities of the action's drawing are
  // left out, so SelectionSet may afterwards return fewer than were given.
  virtual HRESULT SetSelectionSet(const VARIANT& objects) = 0;
};

// Shared by the move, stretch and polar stretch actions.
struct DisplacementMembers : virtual IDispatch {
  virtual HRESULT get_DistanceMultiplier(double* value) = 0;
  virtual HRESULT put_DistanceMultiplier(double value) = 0;
  virtual HRESULT get_AngleOffset(double* angle) = 0;
  virtual HRESULT put_AngleOffset(double angle) = 0;
};

// Kept apart from the displacement members because the polar stretch action has those but no
// distance type. The wrapper looks this property up by its name as text, so a new name has to be
// changed there too.
struct DistanceTypeMembers : virtual IDispatch {
  virtual HRESULT get_DistanceType(KyBlockActionXYType* type) = 0;
  virtual HRESULT put_DistanceType(KyBlockActionXYType type) = 0;
};

// The frame as a whole and by corner, for both stretch actions.
struct StretchFrameMembers : virtual IDispatch {
  // A frame of four corners is read as eight numbers, x before y. An empty frame of a plain
  // stretch reads as a single corner at the origin, but that of a polar stretch reads as empty.
  virtual HRESULT get_Coordinates(VARIANT* points) = 0;
  virtual HRESULT put_Coordinates(const VARIANT& points) = 0;
  // The index may only be 0 or 1, whatever the length of the frame. Further corners are reached
  // through Coordinates.
  virtual HRESULT get_Coordinate(LONG index, VARIANT* point) = 0;
  virtual HRESULT put_Coordinate(LONG index, const VARIANT& point) = 0;
};

// Shared by the rotate and scale actions.
struct ActionBaseMembers : virtual IDispatch {
  virtual HRESULT get_BaseType(KyBlockActionBaseType* type) = 0;
  virtual HRESULT put_BaseType(KyBlockActionBaseType type) = 0;
  // The base type governs only what the palette shows. The wrapper reads and writes the point, and
  // the offsets below, without asking for the type.
  virtual HRESULT get_BasePoint(VARIANT* point) = 0;
  virtual HRESULT put_BasePoint(const VARIANT& point) = 0;
  // X and Y are separate properties here, though the entity holds them in one offset.
  virtual HRESULT get_BaseOffsetX(double* value) = 0;
  virtual HRESULT put_BaseOffsetX(double value) = 0;
  virtual HRESULT get_BaseOffsetY(double* value) = 0;
  virtual HRESULT put_BaseOffsetY(double value) = 0;
};

// The common base of parameters and actions. Grips do not derive from it and so have no name of
// their own.
struct IKyvoBlockElementEntity : virtual IKyvoEntity {
  // Clients ask for an interface by this id, and the object maps use the id of a default interface
  // as their key. Two interfaces must therefore never share one, and a published id has to stay as
  // it is.
  static constexpr IID kIid = "{5FF1650B-7252-4D67-BAD0-3E42A7055142}"_guid;

  virtual HRESULT get_Name(BSTR* text) = 0;
  virtual HRESULT put_Name(const BSTR& text) = 0;
};

// What every parameter has, whatever number of points it is defined by.
struct IKyvoBlockParameterEntity : virtual IKyvoBlockElementEntity {
  static constexpr IID kIid = "{3A8DCFE4-7FF4-42C9-99A7-99085066792F}"_guid;

  // In automation a true VARIANT_BOOL is -1 and not 1, so test it against false rather than
  // comparing it with 1.
  virtual HRESULT get_ShowProperties(VARIANT_BOOL* on) = 0;
  virtual HRESULT put_ShowProperties(VARIANT_BOOL on) = 0;
  // Takes an enumerator and not a free count: kyFourGrips is 4, and there is none for 3.
  virtual HRESULT get_Grips(KyBlockParamNoOfGrips* count) = 0;
  virtual HRESULT put_Grips(KyBlockParamNoOfGrips count) = 0;
  virtual HRESULT get_ChainActions(VARIANT_BOOL* on) = 0;
  virtual HRESULT put_ChainActions(VARIANT_BOOL on) = 0;
};

// The base of the point, base point, lookup and visibility parameters.
struct IKyvoBlockOnePointParameterEntity : virtual IKyvoBlockParameterEntity {
  static constexpr IID kIid = "{F07F5B95-0FCC-44C9-AFEE-A5C3F3DB8306}"_guid;

  virtual HRESULT get_BasePoint(VARIANT* point) = 0;
  virtual HRESULT put_BasePoint(const VARIANT& point) = 0;
};

// The base of the linear, polar, XY, rotation, flip and alignment parameters. It declares
// BasePoint anew, as it is no extension of the one-point interface; a client that holds one cannot
// assume the other.
struct IKyvoBlockTwoPointParameterEntity : virtual IKyvoBlockParameterEntity {
  static constexpr IID kIid = "{117536E2-AFE1-42D3-BCF2-FC5CAEF707F4}"_guid;

  virtual HRESULT get_BasePoint(VARIANT* point) = 0;
  virtual HRESULT put_BasePoint(const VARIANT& point) = 0;
  virtual HRESULT get_EndPoint(VARIANT* point) = 0;
  virtual HRESULT put_EndPoint(const VARIANT& point) = 0;
};

// The label has a position of its own here, separate from the base point, where other parameters
// give a label distance.
struct IKyvoBlockPointParameterEntity : virtual IKyvoBlockOnePointParameterEntity {
  static constexpr IID kIid = "{BA76E2FC-383E-4CCB-99CC-A4D7BFAD79DC}"_guid;

  virtual HRESULT get_LabelPosition(VARIANT* point) = 0;
  virtual HRESULT put_LabelPosition(const VARIANT& point) = 0;
  virtual HRESULT get_PositionName(BSTR* text) = 0;
  virtual HRESULT put_PositionName(const BSTR& text) = 0;
  virtual HRESULT get_PositionDesc(BSTR* text) = 0;
  virtual HRESULT put_PositionDesc(const BSTR& text) = 0;
};

// Adds no member. The interface exists for its id, which tells this parameter from the other
// one-point parameters.
struct IKyvoBlockBasepointParameterEntity : virtual IKyvoBlockOnePointParameterEntity {
  static constexpr IID kIid = "{2F2DE0D6-40CB-46B3-B1D2-7123E50C7C4F}"_guid;
};

struct IKyvoBlockLookupParameterEntity : virtual IKyvoBlockOnePointParameterEntity {
  static constexpr IID kIid = "{3949662D-AE65-4AFC-91CA-2F5126F8031C}"_guid;

  virtual HRESULT get_LookupName(BSTR* text) = 0;
  virtual HRESULT put_LookupName(const BSTR& text) = 0;
  virtual HRESULT get_LookupDesc(BSTR* text) = 0;
  virtual HRESULT put_LookupDesc(const BSTR& text) = 0;
  // Read only, and text: the action is named here and not handed out as an object.
  virtual HRESULT get_LookupAction(BSTR* text) = 0;
};

// Offers the name and description only; the visibility states have no member here.
struct IKyvoBlockVisibilityParameterEntity : virtual IKyvoBlockOnePointParameterEntity {
  static constexpr IID kIid = "{5C994DCF-1B66-4C9E-96D7-456117C6E9F0}"_guid;

  virtual HRESULT get_VisibilityName(BSTR* text) = 0;
  virtual HRESULT put_VisibilityName(const BSTR& text) = 0;
  virtual HRESULT get_VisibilityDesc(BSTR* text) = 0;
  virtual HRESULT put_VisibilityDesc(const BSTR& text) = 0;
};

// The only parameter that takes both shared groups. All three bases lead to IDispatch, and virtual
// inheritance keeps that a single base, so that one implementation serves all of them.
struct IKyvoBlockLinearParameterEntity : virtual IKyvoBlockTwoPointParameterEntity,
                                         virtual DistanceMembers,
                                         virtual SoleValueSetMembers {
  static constexpr IID kIid = "{896B8AE3-01E7-41D0-9816-739E59971CDE}"_guid;

  // Can only be read, unlike the angle of the polar, rotation, flip and alignment parameters. To
  // turn the parameter, a client has to move its points.
  virtual HRESULT get_Angle(double* angle) = 0;
  virtual HRESULT get_BaseLocation(KyBlockParamBaseLocation* location) = 0;
  virtual HRESULT put_BaseLocation(KyBlockParamBaseLocation location) = 0;
};

// Takes the distance members from the shared group but not the value set, because distance and
// angle each have one.
struct IKyvoBlockPolarParameterEntity : virtual IKyvoBlockTwoPointParameterEntity, virtual DistanceMembers {
  static constexpr IID kIid = "{A484811E-B350-4FB8-A61D-031D02290D95}"_guid;

  virtual HRESULT get_AngleName(BSTR* text) = 0;
  virtual HRESULT put_AngleName(const BSTR& text) = 0;
  virtual HRESULT get_AngleDesc(BSTR* text) = 0;
  virtual HRESULT put_AngleDesc(const BSTR& text) = 0;
  virtual HRESULT get_Angle(double* angle) = 0;
  virtual HRESULT put_Angle(double angle) = 0;

  // The value set of the distance, with the same five properties as SoleValueSetMembers under a
  // prefix.
  virtual HRESULT get_DistanceValueSetType(KyBlockParamValueSetType* type) = 0;
  virtual HRESULT put_DistanceValueSetType(KyBlockParamValueSetType type) = 0;
  virtual HRESULT get_DistanceValueSetList(VARIANT* list) = 0;
  virtual HRESULT put_DistanceValueSetList(const VARIANT& list) = 0;
  virtual HRESULT get_DistanceValueSetIncrement(double* value) = 0;
  virtual HRESULT put_DistanceValueSetIncrement(double value) = 0;
  virtual HRESULT get_DistanceValueSetMin(double* value) = 0;
  virtual HRESULT put_DistanceValueSetMin(double value) = 0;
  virtual HRESULT get_DistanceValueSetMax(double* value) = 0;
  virtual HRESULT put_DistanceValueSetMax(double value) = 0;

  // The value set of the angle. Its list, increment and limits are angles and so in radians: a
  // step of 90 degrees is put as about 1.5708.
  virtual HRESULT get_AngleValueSetType(KyBlockParamValueSetType* type) = 0;
  virtual HRESULT put_AngleValueSetType(KyBlockParamValueSetType type) = 0;
  virtual HRESULT get_AngleValueSetList(VARIANT* list) = 0;
  virtual HRESULT put_AngleValueSetList(const VARIANT& list) = 0;
  virtual HRESULT get_AngleValueSetIncrement(double* value) = 0;
  virtual HRESULT put_AngleValueSetIncrement(double value) = 0;
  virtual HRESULT get_AngleValueSetMin(double* value) = 0;
  virtual HRESULT put_AngleValueSetMin(double value) = 0;
  virtual HRESULT get_AngleValueSetMax(double* value) = 0;
  virtual HRESULT put_AngleValueSetMax(double value) = 0;
};

// Every property comes twice, for the horizontal and the vertical distance, so neither shared
// group fits. There is no angle.
struct IKyvoBlockXYParameterEntity : virtual IKyvoBlockTwoPointParameterEntity {
  static constexpr IID kIid = "{280BE3EE-6025-4E06-86FF-BEFA7142522D}"_guid;

  // The names are not quite regular: the name is HorzName, but the description is
  // HorzDistanceDesc. The vertical pair follows the same pattern.
  virtual HRESULT get_HorzName(BSTR* text) = 0;
  virtual HRESULT put_HorzName(const BSTR& text) = 0;
  virtual HRESULT get_HorzDistanceDesc(BSTR* text) = 0;
  virtual HRESULT put_HorzDistanceDesc(const BSTR& text) = 0;
  virtual HRESULT get_VertName(BSTR* text) = 0;
  virtual HRESULT put_VertName(const BSTR& text) = 0;
  virtual HRESULT get_VertDistanceDesc(BSTR* text) = 0;
  virtual HRESULT put_VertDistanceDesc(const BSTR& text) = 0;
  virtual HRESULT get_HorzDist(double* value) = 0;
  virtual HRESULT put_HorzDist(double value) = 0;
  virtual HRESULT get_VertDist(double* value) = 0;
  virtual HRESULT put_VertDist(double value) = 0;
  virtual HRESULT get_HorzLabelDist(double* value) = 0;
  virtual HRESULT put_HorzLabelDist(double value) = 0;
  virtual HRESULT get_VertLabelDist(double* value) = 0;
  virtual HRESULT put_VertLabelDist(double value) = 0;

  // The horizontal value set is independent of the vertical one below, so the two may differ in
  // type, for example a list for one and an increment for the other.
  virtual HRESULT get_HorzValueSetType(KyBlockParamValueSetType* type) = 0;
  virtual HRESULT put_HorzValueSetType(KyBlockParamValueSetType type) = 0;
  virtual HRESULT get_HorzValueSetList(VARIANT* list) = 0;
  virtual HRESULT put_HorzValueSetList(const VARIANT& list) = 0;
  virtual HRESULT get_HorzValueSetIncrement(double* value) = 0;
  virtual HRESULT put_HorzValueSetIncrement(double value) = 0;
  virtual HRESULT get_HorzValueSetMin(double* value) = 0;
  virtual HRESULT put_HorzValueSetMin(double value) = 0;
  virtual HRESULT get_HorzValueSetMax(double* value) = 0;
  virtual HRESULT put_HorzValueSetMax(double value) = 0;

  virtual HRESULT get_VertValueSetType(KyBlockParamValueSetType* type) = 0;
  virtual HRESULT put_VertValueSetType(KyBlockParamValueSetType type) = 0;
  virtual HRESULT get_VertValueSetList(VARIANT* list) = 0;
  virtual HRESULT put_VertValueSetList(const VARIANT& list) = 0;
  virtual HRESULT get_VertValueSetIncrement(double* value) = 0;
  virtual HRESULT put_VertValueSetIncrement(double value) = 0;
  virtual HRESULT get_VertValueSetMin(double* value) = 0;
  virtual HRESULT put_VertValueSetMin(double value) = 0;
  virtual HRESULT get_VertValueSetMax(double* value) = 0;
  virtual HRESULT put_VertValueSetMax(double value) = 0;
};

// Has a single value set and so can use the shared group for it.
struct IKyvoBlockRotationParameterEntity : virtual IKyvoBlockTwoPointParameterEntity,
                                           virtual SoleValueSetMembers {
  static constexpr IID kIid = "{427B1020-CDDC-440B-AD67-EB0DC3B47CC6}"_guid;

  // Declared here because DistanceMembers would also bring in a distance with its name and
  // description, which this parameter does not have.
  virtual HRESULT get_LabelDist(double* value) = 0;
  virtual HRESULT put_LabelDist(double value) = 0;
  virtual HRESULT get_AngleName(BSTR* text) = 0;
  virtual HRESULT put_AngleName(const BSTR& text) = 0;
  virtual HRESULT get_AngleDesc(BSTR* text) = 0;
  virtual HRESULT put_AngleDesc(const BSTR& text) = 0;
  virtual HRESULT get_OffsetRadius(double* value) = 0;
  virtual HRESULT put_OffsetRadius(double value) = 0;
  // The base angle and the angle are two separate properties, both in radians and both writable.
  virtual HRESULT get_BaseAngle(double* angle) = 0;
  virtual HRESULT put_BaseAngle(double angle) = 0;
  virtual HRESULT get_Angle(double* angle) = 0;
  virtual HRESULT put_Angle(double angle) = 0;
};

// Has no value set, since it knows two states only, each with its own label.
struct IKyvoBlockFlipParameterEntity : virtual IKyvoBlockTwoPointParameterEntity {
  static constexpr IID kIid = "{8601DBC7-10C1-4617-B2F5-89F410AC1273}"_guid;

  virtual HRESULT get_FlipLabel(BSTR* text) = 0;
  virtual HRESULT put_FlipLabel(const BSTR& text) = 0;
  virtual HRESULT get_FlipDescription(BSTR* text) = 0;
  virtual HRESULT put_FlipDescription(const BSTR& text) = 0;
  // These two label the states, whereas FlipLabel above labels the parameter.
  virtual HRESULT get_BaseStateLabel(BSTR* text) = 0;
  virtual HRESULT put_BaseStateLabel(const BSTR& text) = 0;
  virtual HRESULT get_FlippedStateLabel(BSTR* text) = 0;
  virtual HRESULT put_FlippedStateLabel(const BSTR& text) = 0;
  virtual HRESULT get_LabelPosition(VARIANT* point) = 0;
  virtual HRESULT put_LabelPosition(const VARIANT& point) = 0;
  virtual HRESULT get_Angle(double* angle) = 0;
  virtual HRESULT put_Angle(double angle) = 0;
};

// Has neither a label nor a value set, only a direction and the way to align.
struct IKyvoBlockAlignmentParameterEntity : virtual IKyvoBlockTwoPointParameterEntity {
  static constexpr IID kIid = "{C9E525BE-A21A-4FBB-8F2A-3281D36BA64B}"_guid;

  virtual HRESULT get_Angle(double* angle) = 0;
  virtual HRESULT put_Angle(double angle) = 0;
  virtual HRESULT get_AlignmentType(KyBlockParamAlignType* type) = 0;
  virtual HRESULT put_AlignmentType(KyBlockParamAlignType type) = 0;
};

// The base of all actions, and also the default interface of the plain action wrapper.
struct IKyvoBlockActionEntity : virtual IKyvoBlockElementEntity {
  static constexpr IID kIid = "{5B97F767-6790-4151-B108-5BAFEB13F784}"_guid;

  // Read only, since the type of an action follows from its entity.
  virtual HRESULT get_ActionType(BSTR* text) = 0;
  virtual HRESULT get_Position(VARIANT* point) = 0;
  virtual HRESULT put_Position(const VARIANT& point) = 0;
};

// Has no members of its own: the three groups make up the whole interface, and
// DisplacementActionImpl holds their bodies.
struct IKyvoBlockMoveActionEntity : virtual IKyvoBlockActionEntity,
                                    virtual SelectionSetMembers,
                                    virtual DisplacementMembers,
                                    virtual DistanceTypeMembers {
  static constexpr IID kIid = "{5D7AB1BC-59B2-45E0-95A8-1052DD18DA59}"_guid;
};

// The members of the move action and the frame in addition.
struct IKyvoBlockStretchActionEntity : virtual IKyvoBlockActionEntity,
                                       virtual SelectionSetMembers,
                                       virtual DisplacementMembers,
                                       virtual DistanceTypeMembers,
                                       virtual StretchFrameMembers {
  static constexpr IID kIid = "{B601276C-E8F3-4874-8781-59BDD573563D}"_guid;
};

// Not derived from the stretch interface, so a client must ask for this one by its own id. It
// differs by lacking the distance type and having a second set of objects.
struct IKyvoBlockPolarStretchActionEntity : virtual IKyvoBlockActionEntity,
                                            virtual SelectionSetMembers,
                                            virtual DisplacementMembers,
                                            virtual StretchFrameMembers {
  static constexpr IID kIid = "{37045740-D17C-4DF7-912F-B40445F60CC8}"_guid;

  // There is no counterpart that replaces this set, unlike SetSelectionSet for the other.
  virtual HRESULT RotateSelectionSet(VARIANT* objects) = 0;
};

struct IKyvoBlockScaleActionEntity : virtual IKyvoBlockActionEntity,
                                     virtual SelectionSetMembers,
                                     virtual ActionBaseMembers {
  static constexpr IID kIid = "{FA54F976-6C6C-4427-B380-A6EAE26FAADF}"_guid;

  // Uses the enumeration of the distance type but a different name, so DistanceTypeMembers cannot
  // serve it.
  virtual HRESULT get_ScaleType(KyBlockActionXYType* type) = 0;
  virtual HRESULT put_ScaleType(KyBlockActionXYType type) = 0;
};

// The same groups as the scale action, without a scale type.
struct IKyvoBlockRotateActionEntity : virtual IKyvoBlockActionEntity,
                                      virtual SelectionSetMembers,
                                      virtual ActionBaseMembers {
  static constexpr IID kIid = "{0A78316E-7AE5-4DA0-92A2-8361DAA0B420}"_guid;
};

// Needs nothing beyond the objects to flip.
struct IKyvoBlockFlipActionEntity : virtual IKyvoBlockActionEntity, virtual SelectionSetMembers {
  static constexpr IID kIid = "{97740183-E169-4F8E-868F-C98C87781F61}"_guid;
};

struct IKyvoBlockArrayActionEntity : virtual IKyvoBlockActionEntity, virtual SelectionSetMembers {
  static constexpr IID kIid = "{2E8EB996-AF86-41FE-A205-03B1024E7C16}"_guid;

  // Reads as 0 when the action's first parameter is not an XY parameter, even if another value is
  // stored, so a value put may not be the value read back.
  virtual HRESULT get_RowOffset(double* value) = 0;
  virtual HRESULT put_RowOffset(double value) = 0;
  virtual HRESULT get_ColumnOffset(double* value) = 0;
  virtual HRESULT put_ColumnOffset(double value) = 0;
};

// The only specific action without a selection set.
struct IKyvoBlockLookupActionEntity : virtual IKyvoBlockActionEntity {
  static constexpr IID kIid = "{19D6042E-44B4-4EE7-BEEA-96B480F925E8}"_guid;
};

// Derives directly from the entity interface, beside parameters and actions and not below them.
struct IKyvoBlockGripEntity : virtual IKyvoEntity {
  static constexpr IID kIid = "{F79F4922-AA88-4793-B764-CA884535364B}"_guid;

  virtual HRESULT get_Position(VARIANT* point) = 0;
  virtual HRESULT put_Position(const VARIANT& point) = 0;
  // The offsets are single numbers, while the position above is one variant with a point.
  virtual HRESULT get_OffsetX(double* value) = 0;
  virtual HRESULT put_OffsetX(double value) = 0;
  virtual HRESULT get_OffsetY(double* value) = 0;
  virtual HRESULT put_OffsetY(double value) = 0;
  // The type and the parameter's name are for reading only; a client cannot attach the grip to
  // another parameter here.
  virtual HRESULT get_GripType(BSTR* text) = 0;
  virtual HRESULT get_ParameterName(BSTR* text) = 0;
  virtual HRESULT get_InsertionCycling(VARIANT_BOOL* on) = 0;
  virtual HRESULT put_InsertionCycling(VARIANT_BOOL on) = 0;
};

// This and the grip interfaces after it add no members. They differ by id alone, so a client tells
// the kinds apart by asking for the interface, and all the rest works through
// IKyvoBlockGripEntity.
struct IKyvoBlockXYGripEntity : virtual IKyvoBlockGripEntity {
  static constexpr IID kIid = "{781EFE40-5089-4D02-BD4E-F12A7B9EB05E}"_guid;
};

struct IKyvoBlockLinearGripEntity : virtual IKyvoBlockGripEntity {
  static constexpr IID kIid = "{28B77184-599C-4014-A061-4DDD1167EB6B}"_guid;
};

struct IKyvoBlockRotationGripEntity : virtual IKyvoBlockGripEntity {
  static constexpr IID kIid = "{37A2E279-8D40-4719-9C47-59D656873003}"_guid;
};

struct IKyvoBlockPolarGripEntity : virtual IKyvoBlockGripEntity {
  static constexpr IID kIid = "{8C6B0240-5F0E-4197-9868-C985AB0ED390}"_guid;
};

struct IKyvoBlockLookupGripEntity : virtual IKyvoBlockGripEntity {
  static constexpr IID kIid = "{5933A936-83D7-49B6-987C-E44D2FB85FFC}"_guid;
};

struct IKyvoBlockVisibilityGripEntity : virtual IKyvoBlockGripEntity {
  static constexpr IID kIid = "{BB79C271-D841-4301-9778-22A24AEBB6B6}"_guid;
};

struct IKyvoBlockFlipGripEntity : virtual IKyvoBlockGripEntity {
  static constexpr IID kIid = "{37E3EED5-DAC9-4382-BF41-96CD5EDCAEC9}"_guid;
};

struct IKyvoBlockAlignmentGripEntity : virtual IKyvoBlockGripEntity {
  static constexpr IID kIid = "{856300A4-D5BD-4226-B12C-07E9D25B3040}"_guid;
};

// The one grip interface here without a parameter interface of the same name.
struct IKyvoBlockPropertiesTableGripEntity : virtual IKyvoBlockGripEntity {
  static constexpr IID kIid = "{A1851720-C4FE-437B-BDD0-8D06B1478CA0}"_guid;
};
