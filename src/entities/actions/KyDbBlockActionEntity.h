// The base of the eight actions. An action knows the parameter that drives it and the objects it works on,
// and keeps the other side of both links: the parameter's list and the editor's object/action tables.
//
// A set of objects is first staged and then committed, unless the action would come to depend on itself.
#pragma once

#include "common/Kinds.h"
#include "entities/KyDbBlockElementEntity.h"
#include "entities/actions/ActionObjectSet.h"

class CTzBeditActionMaps;
class KyDbBlockGripParameterEntity;

class KyDbBlockActionEntity : public KyDbBlockElementEntity {
 public:
  // Which distance of an XY parameter counts.
  enum class DisType : std::int32_t { kXY = 0, kX = 1, kY = 2 };
  enum class BaseType : std::int32_t { kDependent = 0, kIndependent = 1 };

  // The names of a parameter's values for the two axes.
  struct ConnectionPair {
    OdString x, y;
  };

  // For a point of a parameter: 0 base, 1 end, 2 (end x, base y), 3 (base x, end y). Any other index gives
  // the names of a parameter that has only one point.
  static ConnectionPair getConnectionString(int pointIndex);
  static ConnectionPair getGripConnectionString(int pointIndex);
  // From a grip's serial to its point's index, and back; -1 with fewer than two grips.
  static int getUnconGrip(int gripNumber, int gripCount);

  ActionKind kind() const { return kind_; }
  // The localised name of the kind.
  OdString getActionType() const;
  void initParam() override;
  bool isNamedElement() const override { return true; }

  // The names of the parameter's values that the action reads. An index that it lacks reads as empty and is
  // not written.
  int connectionCount() const { return countOf(connections_); }
  OdString getConnections(int index) const;
  void setConnections(const OdString& name, int index);
  // The index of the point that the connections name; -1 when they name none.
  virtual int getUnconGripNo() const { return -1; }

  // Whether the object is a parameter that can drive this action.
  bool isMatchedParam(const OdDbObject* object) const;
  // That parameter, open for write, where a grip stands for its parameter; else null.
  OdSmartPtr<KyDbBlockGripParameterEntity> openMatchedParam(OdDbObjectId id) const;

  virtual bool isParameterAss() const { return !readField(parameterIds_).empty(); }
  virtual OdDbObjectIdArray getParameterIdArray() const { return readField(parameterIds_); }
  // Null when there is none or it cannot be opened.
  OdSmartPtr<KyDbBlockGripParameterEntity> getParameterEntity(OdDb::OpenMode mode = OdDb::kForRead) const;
  // The parameter's side is linked only once the action is in a database.
  void setParameterId(KyDbBlockGripParameterEntity& parameter);
  virtual void setParameterId(OdDbObjectId parameterId, bool link);
  virtual void removeParameterId(KyDbBlockGripParameterEntity& parameter);

  virtual bool isObjectAss() const { return readField(objects_).hasMembers(); }
  OdDbObjectIdArray getActionObjectIds() const { return readField(objects_).members(); }
  // The same with the erased ones, as one list that equal sets share.
  const OdDbSharedIdArray& getCommittedObjectIds() const { return readField(objects_).committed(); }
  // For when one of its objects was erased or brought back, which counts as a change of the action.
  void noteObjectErased() { assertWriteEnabledWithoutSnapshot(); }
  // These two commit at once, without the test for a cycle.
  void addActionObject(OdDbObjectId id) { setMember(objects_, id, true); }
  void removeActionObject(OdDbObjectId id) { setMember(objects_, id, false); }
  // Stages the set.
  void setActionObjectIds(OdDbObjectIdArray ids) { objects_.stage(std::move(ids)); }
  void setSharedActionObjectIds(const OdDbSharedIdArray& ids) { objects_.stage(ids); }
  // Commits what is staged. Unless forced it refuses a cycle, and then drops what was staged.
  bool updateObjectIds(bool force);
  // Enters the committed sets in the editor's tables.
  void setObjsActMap();

  // Whether the pending sets lead, through other actions and chaining parameters, to this action.
  bool isContainSelf() const { return isContainActionNoSelf(objectId()); }
  bool isContainAction(OdDbObjectId id) const { return id == objectId() || isContainActionNoSelf(id); }

  // Whether the point lies on the alert glyph as it was last drawn.
  bool InExIcon(const OdGePoint3d& point) const;

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  KyDbBlockActionEntity(ActionKind kind, int connectionCount) : kind_(kind), connections_(connectionCount) {}

  void erased(bool erasing) override;
  void subList() const override;
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;

  // The parameters that list this action while it is live.
  virtual OdDbObjectIdArray linkedParameterIds() const;
  // Takes the action out of the lists of some parameters and enters it in those of others.
  void moveLinks(const OdDbObjectIdArray& from, const OdDbObjectIdArray& to);
  void relinkAfterReading(const OdDbDwgFiler& filer, const OdDbObjectIdArray& former);

  const ActionObjectSet& objectSet() const { return objects_; }
  void setMember(ActionObjectSet& set, OdDbObjectId id, bool member);
  virtual void appendPendingObjects(OdDbObjectIdArray& ids) const;
  virtual void commitPendingObjects() { objects_.commit(); }
  virtual void dropPendingObjects() { objects_.dropStaged(); }
  virtual void enterTables(CTzBeditActionMaps& maps) const;
  virtual void leaveTables(CTzBeditActionMaps& maps) const;
  // Stages what it reads; undo also commits it.
  void readObjectSet(OdDbDwgFiler& filer, ActionObjectSet& set);

  void assignConnections(std::initializer_list<OdString> names) { writeField(connections_, names); }
  // Connections are filed without a count, each class saying which of them come where.
  void readConnections(OdDbDwgFiler& filer, int first, int end);
  void writeConnections(OdDbDwgFiler& filer, int first, int end) const;

  // The first drives the action; only a lookup action has more.
  OdDbObjectIdArray parameterIds_;

 private:
  bool isContainActionNoSelf(OdDbObjectId sought) const;
  void loadParameterId(OdDbDwgFiler& filer);
  // Null outside a database, and without editor state.
  CTzBeditActionMaps* editorTables() const;

  ActionKind kind_;
  OdArray<OdString> connections_;
  ActionObjectSet objects_;
  mutable OdGeExtents3d alertBounds_;
};
