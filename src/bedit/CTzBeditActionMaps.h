// Which actions hold an object. The actions keep these tables current, and the commands ask them.
#pragma once

#include <array>
#include <unordered_map>

#include "kit/db/OdDbSharedIdArray.h"

class CTzBeditActionMaps {
 public:
  // The rotate table is for the objects that a polar stretch only turns.
  enum Table { kRotateTable, kObjectTable };

  void clear();
  // Room for as many more actions in the table of objects, so that a large load does not grow it in steps.
  void reserve(std::size_t actions);

  // Tells the actions of an object that it has left their sets, or is back. The tables stay as they are.
  void objectErased(OdDbObjectId objectId) const;

  // For an action that is listed already, the objects replace those it had.
  void addAction(Table table, OdDbObjectId actionId, OdDbSharedIdArray objectIds);
  void removeAction(OdDbObjectId actionId) { remove(kObjectTable, actionId); }
  void removeRotateAction(OdDbObjectId actionId) { remove(kRotateTable, actionId); }

  // In the order in which the actions were first added.
  OdDbObjectIdArray findActions(OdDbObjectId objectId) const { return find(kObjectTable, objectId); }
  OdDbObjectIdArray findRotateActions(OdDbObjectId objectId) const { return find(kRotateTable, objectId); }
  bool hasAction(OdDbObjectId objectId, OdDbObjectId actionId) const;
  bool hasRotateAction(OdDbObjectId objectId, OdDbObjectId actionId) const;

  bool isInArrayAction(OdDbObjectId objectId) const;
  bool isInOtherArrayAction(OdDbObjectId objectId, OdDbObjectId actionId) const;

 private:
  // Actions are few and objects many, so a list for each object would take far more room and time.
  struct Entry {
    OdDbObjectId actionId;
    std::size_t rank = 0;
    OdDbSharedIdArray objectIds;  // ascending
  };

  OdDbObjectIdArray find(Table table, OdDbObjectId objectId) const;
  // The first that was added.
  OdDbObjectId arrayActionOf(OdDbObjectId objectId) const;
  void remove(Table table, OdDbObjectId actionId);

  // The entries of a table go by the rank of their action, which is found by it. An action keeps its rank
  // when it leaves a table and comes back, as every commit of its objects and every erase and unerase makes
  // it do, so that an object's first array action stays its array action.
  std::array<OdArray<Entry>, 2> tables_;
  std::unordered_map<OdDbObjectId, std::size_t> ranks_;
};
