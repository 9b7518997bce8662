// The application's own automation interfaces, and its type library.
//
// A point is a variant that holds an array of two or three numbers, and an object id is its 64-bit number.
#pragma once

#include "ole/TypeLibrary.h"

// Finds objects by handle within one drawing. Like the other interfaces here it derives virtually
// from its base, so a class that implements several of them has a single IDispatch.
struct IKyvoDatabase : virtual IDispatch {
  static constexpr IID kIid = "{2FA4E35A-68BA-4595-92B1-73788B8357AE}"_guid;

  virtual HRESULT HandleToObject(const BSTR& handle, ComPtr<IDispatch>* object) = 0;
};

struct IKyvoDocument : virtual IDispatch {
  static constexpr IID kIid = "{6370CEF9-9E0A-4795-98F6-DD4F68556F30}"_guid;

  // Typed as IKyvoDatabase, so a caller can use HandleToObject without asking for another
  // interface first.
  virtual HRESULT get_Database(ComPtr<IKyvoDatabase>* database) = 0;
};

struct IKyvoApplication : virtual IDispatch {
  static constexpr IID kIid = "{73E5D35E-1DB4-42C7-9AA4-964793CA93E8}"_guid;

  virtual HRESULT get_ActiveDocument(ComPtr<IDispatch>* document) = 0;
};

// The member that gives an object's type, which the palette shows as its heading.
constexpr DISPID kObjectNameDispId = 0x401;

// What every drawing object offers, whether or not it is drawn. Compiled clients call through the
// order of these functions, and late-bound ones through the ids in describeObject, so a change
// here has to respect both.
struct IKyvoObject : virtual IDispatch {
  static constexpr IID kIid = "{B6338EEF-4780-46F7-831F-D19BA40458EE}"_guid;

  virtual HRESULT get_Handle(BSTR* handle) = 0;
  // Its dispatch id is kObjectNameDispId, which the palette code treats specially to show a type
  // name in its place.
  virtual HRESULT get_ObjectName(BSTR* name) = 0;
  // The two results are parallel arrays: the tag at one index describes the value at the same
  // index.
  virtual HRESULT GetXData(const BSTR& appName, VARIANT* types, VARIANT* values) = 0;
  // Takes the same pair of arrays that GetXData gives, so data that was read can be changed and
  // handed back.
  virtual HRESULT SetXData(const VARIANT& types, const VARIANT& values) = 0;
  virtual HRESULT Delete() = 0;
  virtual HRESULT get_ObjectID(std::int64_t* id) = 0;
  virtual HRESULT get_Application(ComPtr<IDispatch>* application) = 0;
  virtual HRESULT get_Database(ComPtr<IKyvoDatabase>* database) = 0;
  virtual HRESULT get_HasExtensionDictionary(VARIANT_BOOL* has) = 0;
  // A method and not a property, because asking can change the drawing: KyAxGetExtensionDictionary
  // makes a dictionary when there is none. HasExtensionDictionary only looks.
  virtual HRESULT GetExtensionDictionary(ComPtr<IDispatch>* dictionary) = 0;
  virtual HRESULT get_OwnerID(std::int64_t* id) = 0;
  virtual HRESULT get_Document(ComPtr<IDispatch>* document) = 0;
  virtual HRESULT Erase() = 0;
  // For clients that cannot hold 64 bits. KyAxGetObjectId32 keeps the low half of the number, so
  // 0x100000005 becomes 5 and the full id cannot be recovered from it.
  virtual HRESULT get_ObjectID32(LONG* id) = 0;
  virtual HRESULT get_OwnerID32(LONG* id) = 0;
};

// Adds to IKyvoObject what concerns drawn objects. Each get_ and put_ pair is one KY_PROPERTY in
// describeEntity, and a get_ alone is a KY_READ_ONLY; the two lists have to be kept in step.
struct IKyvoEntity : virtual IKyvoObject {
  static constexpr IID kIid = "{6A96DAAF-8962-47B3-BB54-CA0F20D6480B}"_guid;

  virtual HRESULT get_TrueColor(VARIANT* color) = 0;
  virtual HRESULT put_TrueColor(const VARIANT& color) = 0;
  virtual HRESULT get_Layer(BSTR* name) = 0;
  virtual HRESULT put_Layer(const BSTR& name) = 0;
  virtual HRESULT get_Linetype(BSTR* name) = 0;
  virtual HRESULT put_Linetype(const BSTR& name) = 0;
  virtual HRESULT get_LinetypeScale(double* scale) = 0;
  virtual HRESULT put_LinetypeScale(double scale) = 0;
  virtual HRESULT get_Visible(VARIANT_BOOL* visible) = 0;
  virtual HRESULT put_Visible(VARIANT_BOOL visible) = 0;
  // The copies come back together in one variant, whereas Copy and Mirror hand over a single
  // object.
  virtual HRESULT ArrayPolar(LONG count, double angleToFill, const VARIANT& centre, VARIANT* copies) = 0;
  virtual HRESULT ArrayRectangular(LONG rows, LONG columns, LONG levels, double rowSpacing,
                                   double columnSpacing, double levelSpacing, VARIANT* copies) = 0;
  virtual HRESULT Highlight(VARIANT_BOOL on) = 0;
  virtual HRESULT Copy(ComPtr<IDispatch>* copy) = 0;
  virtual HRESULT Move(const VARIANT& from, const VARIANT& to) = 0;
  virtual HRESULT Rotate(const VARIANT& base, double angle) = 0;
  virtual HRESULT Rotate3D(const VARIANT& first, const VARIANT& second, double angle) = 0;
  virtual HRESULT Mirror(const VARIANT& first, const VARIANT& second, ComPtr<IDispatch>* image) = 0;
  virtual HRESULT Mirror3D(const VARIANT& first, const VARIANT& second, const VARIANT& third,
                           ComPtr<IDispatch>* image) = 0;
  virtual HRESULT ScaleEntity(const VARIANT& base, double factor) = 0;
  virtual HRESULT TransformBy(const VARIANT& matrix) = 0;
  virtual HRESULT Update() = 0;
  virtual HRESULT GetBoundingBox(VARIANT* minPoint, VARIANT* maxPoint) = 0;
  virtual HRESULT IntersectWith(const ComPtr<IDispatch>& other, LONG extendOption, VARIANT* points) = 0;
  virtual HRESULT get_PlotStyleName(BSTR* name) = 0;
  virtual HRESULT put_PlotStyleName(const BSTR& name) = 0;
  virtual HRESULT get_Lineweight(LONG* weight) = 0;
  virtual HRESULT put_Lineweight(LONG weight) = 0;
  virtual HRESULT get_EntityTransparency(BSTR* transparency) = 0;
  virtual HRESULT put_EntityTransparency(const BSTR& transparency) = 0;
  virtual HRESULT get_Hyperlinks(ComPtr<IDispatch>* hyperlinks) = 0;
  virtual HRESULT get_Material(BSTR* name) = 0;
  virtual HRESULT put_Material(const BSTR& name) = 0;
  virtual HRESULT get_EntityName(BSTR* name) = 0;
  virtual HRESULT get_EntityType(LONG* type) = 0;
  // A plain colour number, where 256 means the colour of the layer. TrueColor carries its value in
  // a variant instead.
  virtual HRESULT get_Color(LONG* color) = 0;
  virtual HRESULT put_Color(LONG color) = 0;
};

// Implemented by clients.
struct IKyvoObjectEvents : virtual IUnknown {
  static constexpr IID kIid = "{B909185C-EFBF-4E85-8962-151D7578B963}"_guid;

  // Passed by reference, so there is always an object to look at. The interface derives from
  // IUnknown alone, so it is called directly and not through Invoke.
  virtual HRESULT Modified(IKyvoObject& object) = 0;
};

// What the libraries of modules import.
struct KyvoTypeLibrary {
  // Both aliases are VT_R8; only their names and GUIDs let a reader of the library tell an angle
  // from a plain number.
  TypeAlias angle;   // in radians
  TypeAlias number;  // without units
  // The designated initialisers in kyvoTypeLibrary must follow this order of declaration.
  InterfaceInfo application, document, database, object, entity;
  // Of the objects and entities that have no automation class of their own, block references among them.
  ClassInfo plainObject, plainEntity;
};

// Gives the same instance at each call, so pointers into it stay valid while the program runs.
const KyvoTypeLibrary& kyvoTypeLibrary();
