// Which actions hold an object. The actions keep these tables current, and the commands ask them.
#pragma once

#include <array>
#include <unordered_map>

#include "kit/db/OdDbObjectId.h"

class KyDbBlockActionEntity;

class CTzBeditActionMaps {
 public:
  // The rotate table is for the objects that a polar stretch only turns.
  enum Table { kRotateTable, kObjectTable };

  void clear();

  // Tells the actions of an object that it has left their sets, or is back. The tables stay as they are.
  void objectErased(OdDbObjectId objectId) const;

  // There is no test for a duplicate. The first array action of an object stays its array action.
  void addAction(Table table, OdDbObjectId objectId, const KyDbBlockActionEntity& action);
  void removeAction(OdDbObjectId objectId, OdDbObjectId actionId);
  void removeRotateAction(OdDbObjectId objectId, OdDbObjectId actionId);

  // In the order of adding.
  const OdDbObjectIdArray& findActions(OdDbObjectId objectId) const { return find(kObjectTable, objectId); }
  const OdDbObjectIdArray& findRotateActions(OdDbObjectId objectId) const {
    return find(kRotateTable, objectId);
  }
  bool hasAction(OdDbObjectId objectId, OdDbObjectId actionId) const;
  bool hasRotateAction(OdDbObjectId objectId, OdDbObjectId actionId) const;

  bool isInArrayAction(OdDbObjectId objectId) const;
  bool isInOtherArrayAction(OdDbObjectId objectId, OdDbObjectId actionId) const;

 private:
  const OdDbObjectIdArray& find(Table table, OdDbObjectId objectId) const;
  OdDbObjectId arrayActionOf(OdDbObjectId objectId) const;
  void remove(Table table, OdDbObjectId objectId, OdDbObjectId actionId);

  std::array<std::unordered_map<OdDbObjectId, OdDbObjectIdArray>, 2> tables_;
};
