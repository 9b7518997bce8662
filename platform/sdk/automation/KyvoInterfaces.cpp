/*
 * Builds the one type library that describes the application's automation interfaces: a describe
 * function for each interface pairs dispatch ids with members, and kyvoTypeLibrary puts the
 * results together on first use. Entity information points at object information inside the same
 * static library, and the two plain classes point at those in turn.
 */
#include "sdk/automation/KyvoInterfaces.h"

#include "ole/MemberBinding.h"

namespace {

// The null pointer is the place of a base interface; only describeEntity fills it.
InterfaceInfo describeApplication() {
  using I = IKyvoApplication;
  return {L"IKyvoApplication", I::kIid, L"The application", nullptr, {KY_READ_ONLY(1, ActiveDocument)}};
}

InterfaceInfo describeDocument() {
  using I = IKyvoDocument;
  return {L"IKyvoDocument", I::kIid, L"An open drawing", nullptr, {KY_READ_ONLY(1, Database)}};
}

InterfaceInfo describeDatabase() {
  using I = IKyvoDatabase;
  return {L"IKyvoDatabase", I::kIid, L"The objects of a drawing", nullptr, {KY_METHOD(1, HandleToObject)}};
}

// Clients may have these ids compiled in, so a new member needs a new number and an existing one
// must keep its own. The ids here run from 0x400 to 0x40E and those of entities start at 0x500,
// which keeps an entity's own members distinct from the ones it inherits.
InterfaceInfo describeObject() {
  using I = IKyvoObject;
  OdArray<MemberInfo> members = {
      KY_READ_ONLY(0x400, Handle),
      KY_READ_ONLY(kObjectNameDispId, ObjectName),
      KY_METHOD(0x402, GetXData),
      KY_METHOD(0x403, SetXData),
      KY_METHOD(0x404, Delete),
      KY_READ_ONLY(0x405, ObjectID),
      KY_READ_ONLY(0x406, Application),
      KY_READ_ONLY(0x407, Database),
      KY_READ_ONLY(0x408, HasExtensionDictionary),
      KY_METHOD(0x409, GetExtensionDictionary),
      KY_READ_ONLY(0x40A, OwnerID),
      KY_READ_ONLY(0x40B, Document),
      KY_METHOD(0x40C, Erase),
      KY_READ_ONLY(0x40D, ObjectID32),
      KY_READ_ONLY(0x40E, OwnerID32),
  };
  return {L"IKyvoObject", I::kIid, L"An object of a drawing", nullptr, std::move(members)};
}

// The pointer is kept in the result, so the object information must live as long as the entity's
// does. The member names matter as well: the palette's general rows find Layer, Linetype and Color
// by them.
InterfaceInfo describeEntity(const InterfaceInfo* object) {
  using I = IKyvoEntity;
  OdArray<MemberInfo> members = {
      KY_PROPERTY(0x500, TrueColor),
      KY_PROPERTY(0x501, Layer),
      KY_PROPERTY(0x502, Linetype),
      KY_PROPERTY(0x503, LinetypeScale),
      KY_PROPERTY(0x504, Visible),
      KY_METHOD(0x505, ArrayPolar),
      KY_METHOD(0x506, ArrayRectangular),
      KY_METHOD(0x507, Highlight),
      KY_METHOD(0x508, Copy),
      KY_METHOD(0x509, Move),
      KY_METHOD(0x50A, Rotate),
      KY_METHOD(0x50B, Rotate3D),
      KY_METHOD(0x50C, Mirror),
      KY_METHOD(0x50D, Mirror3D),
      KY_METHOD(0x50E, ScaleEntity),
      KY_METHOD(0x50F, TransformBy),
      KY_METHOD(0x510, Update),
      KY_METHOD(0x511, GetBoundingBox),
      KY_METHOD(0x512, IntersectWith),
      KY_PROPERTY(0x513, PlotStyleName),
      KY_PROPERTY(0x514, Lineweight),
      KY_PROPERTY(0x515, EntityTransparency),
      KY_READ_ONLY(0x516, Hyperlinks),
      KY_PROPERTY(0x517, Material),
      KY_READ_ONLY(0x518, EntityName),
      KY_READ_ONLY(0x519, EntityType),
      KY_PROPERTY(0x51A, Color),
  };
  return {L"IKyvoEntity", I::kIid, L"An object that is drawn", object, std::move(members)};
}

}  // namespace

const KyvoTypeLibrary& kyvoTypeLibrary() {
  // Being static, the library is built once and stays at a fixed address, which is what lets its
  // own initialiser take &library.object and &library.entity. Copying the parts elsewhere would
  // leave those pointers aimed at this instance.
  static const KyvoTypeLibrary library{
      .angle = {L"KY_ANGLE", "{249ECBDE-DC36-48AB-B88E-EC8AA54F6165}"_guid, VT_R8},
      .number = {L"KY_NUMBER", "{4ACC7443-4D44-4D38-97EF-B72F10630A7B}"_guid, VT_R8},
      .application = describeApplication(),
      .document = describeDocument(),
      .database = describeDatabase(),
      .object = describeObject(),
      .entity = describeEntity(&library.object),
      .plainObject = {L"KyvoObject", "{B45BCBE2-7819-4DB0-98DB-23911B0E9E22}"_guid, &library.object,
                      IKyvoObjectEvents::kIid},
      .plainEntity = {L"KyvoEntity", "{7B36E709-A26F-4A4D-AD6B-41326C7B8235}"_guid, &library.entity,
                      IKyvoObjectEvents::kIid},
  };
  return library;
}
