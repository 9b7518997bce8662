#include "bedit/EditorContent.h"

#include <algorithm>

#include "bedit/CTzBeditData.h"
#include "bedit/graph/BlockGraph.h"
#include "bedit/visibility/VisibilityDisplay.h"
#include "common/CTzResString.h"
#include "common/ElementClasses.h"
#include "common/OpenHelpers.h"
#include "entities/actions/KyDbBlockActionEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/dynblock/DynamicBlockNames.h"
#include "sdk/Cloning.h"

namespace {

void takeOver(OdDbBlockTableRecord& receiver, const OdDbBlockTableRecord& giver) {
  receiver.assumeOwnershipOf(giver.entityIds(OdDb::kWithErased));
}

void takeOverDictionary(OdDbBlockTableRecord& receiver, const OdDbBlockTableRecord& giver) {
  const OdDbObjectId dictionaryId = giver.extensionDictionary();
  if (!dictionaryId.isNull()) oddbAssumeOwnershipOfExtDict(receiver, dictionaryId);
}

// Each sets the source of a copy, or forgets the copy when the source is null.
using SourceChanges = OdArray<std::pair<OdDbObjectId, OdDbObjectId>>;

// Changes the sources in place, and lets undo change them back, so that undo keeps what changed alone.
void changeSources(OdDbDatabase& database, const std::shared_ptr<OdDbIdMapping>& sources,
                   const SourceChanges& changes) {
  SourceChanges reverse;
  reverse.reserve(changes.size());
  for (const auto& [copy, source] : changes) {
    const auto found = sources->find(copy);
    reverse.emplace_back(copy, found == sources->end() ? OdDbObjectId() : found->second);
    if (!source.isNull()) {
      (*sources)[copy] = source;
    } else if (found != sources->end()) {
      sources->erase(found);
    }
  }
  std::reverse(reverse.begin(), reverse.end());
  database.undoLog().recordChange(
      [&database, sources, reverse = std::move(reverse)] { changeSources(database, sources, reverse); });
}

// The copies are each source's; the record keeps each copy's. The first of them are those that were in place,
// each with the source that the record gives it; the sources of the rest were copied anew.
void rememberSources(CTzBeditData& data, const OdDbIdMapping& copies, std::size_t inPlace,
                     const OdDbObjectIdArray& copiedAnew) {
  if (!data.geometrySources) {
    auto sources = std::make_shared<OdDbIdMapping>(copies.size());
    for (const auto& [source, copy] : copies) sources->emplace(copy, source);
    data.geometrySources = std::move(sources);
    return;
  }
  const OdDbIdMapping& former = *data.geometrySources;
  SourceChanges changes;
  // Unless the record holds more than the copies in place, it holds nothing else.
  if (former.size() != inPlace) {
    for (const auto& [copy, source] : former) {
      const auto found = copies.find(source);
      if (found == copies.end() || found->second != copy) changes.emplace_back(copy, OdDbObjectId());
    }
  }
  for (const OdDbObjectId source : copiedAnew) changes.emplace_back(copies.at(source), source);
  if (!changes.empty()) changeSources(data.database(), data.geometrySources, changes);
}

void setMappedDrawOrder(OdDbBlockTableRecord& block, const OdDbIdMapping& idMap, OdDbObjectIdArray order) {
  for (OdDbObjectId& id : order) id = idMap.at(id);
  setDrawOrder(block, order);
}

}  // namespace

bool isEditingModelSpace(const CTzBeditData& data) {
  return data.database().getBEDITBLOCK() == data.database().getModelSpaceId();
}

OdDbObjectId geometryBlockId(const CTzBeditData& data) {
  return isEditingModelSpace(data) ? data.database().getBEDITANONYBLOCK() : data.database().getBEDITBLOCK();
}

void parkModelSpace(CTzBeditData& data) {
  OdDbDatabase& database = data.database();
  database.setBEDITANONYBLOCK(database.addBlock(kAnonymousBlockName));
  const auto parking = database.getBEDITANONYBLOCK().safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite);
  const auto modelSpace = openModelSpace(&database, OdDb::kForWrite);

  if (isEditingModelSpace(data)) {
    // Its dictionary holds the graph that is edited, so only the draw order goes along.
    const OdDbObjectIdArray order = getDrawOrder(*modelSpace, modelSpace->entityIds(OdDb::kWithErased));
    oddbEraseSortentsTable(*modelSpace);
    takeOver(*parking, *modelSpace);
    setDrawOrder(*parking, order);
  } else {
    takeOver(*parking, *modelSpace);
    takeOverDictionary(*parking, *modelSpace);
  }
}

void restoreModelSpace(CTzBeditData& data) {
  constexpr CTzResString kDamagedData{4434, L"发现错误数据(%d)。请另存文件，然后尝试用undo命令恢复数据。"};
  OdDbBlockTableRecordPtr parking;
  const OdResult result =
      openBlockTableRecord(parking, data.database().getBEDITANONYBLOCK(), OdDb::kForWrite);
  if (result != eOk) throw OdError(result, formatText(kDamagedData.load(), result));

  clearEditorContent(data);
  const auto modelSpace = openModelSpace(&data.database(), OdDb::kForWrite);
  takeOver(*modelSpace, *parking);
  takeOverDictionary(*modelSpace, *parking);
  parking->erase();
}

void dropParkedModelSpace(CTzBeditData& data) {
  const auto parking = data.database().getBEDITANONYBLOCK().openObject<OdDbBlockTableRecord>(OdDb::kForWrite);
  if (!parking) return;
  eraseAllEntities(*parking);
  parking->erase();
}

OdGeMatrix3d computeBaseMatrix(const CTzBeditData& data, BaseSource source) {
  OdGePoint3d basePoint;
  if (source == BaseSource::kGraph) {
    if (const auto graph = OdDbEvalGraph::ofBlock(data.database().getBEDITBLOCK())) {
      basePoint = graph->basePoint();
    }
  } else if (const auto parameter = data.basePointParamId.openObject<KyDbBlockElementEntity>()) {
    basePoint = parameter->getPosition();
  }
  return OdGeMatrix3d::translation(basePoint.asVector());
}

namespace {

// Copies of the block's geometry in model space, where the editor shows it, in the order of the sources.
OdDbObjectIdArray copyIntoEditor(CTzBeditData& data, const OdDbObjectIdArray& sources) {
  OdDbObjectIdArray copies;
  if (sources.empty()) return copies;
  OdDbDatabase& database = data.database();
  if (tzdbSmartCloneToDb(database, sources, computeBaseMatrix(data, BaseSource::kGraph), copies,
                         database.getModelSpaceId()) != RTNORM) {
    throw OdError(eNotApplicable, L"无法复制块中的对象。");
  }
  return copies;
}

}  // namespace

OdDbIdMapping copyEditedBlockGeometry(CTzBeditData& data, OdDbIdMapping copiesInPlace) {
  OdDbDatabase& database = data.database();
  const auto block = geometryBlockId(data).safeOpenObject<OdDbBlockTableRecord>();
  // Each copy in place stands for geometry of the block.
  OdDbIdMapping idMap = std::move(copiesInPlace);
  const std::size_t inPlace = idMap.size();
  OdDbObjectIdArray sources, missing;
  for (const OdDbObjectId id : block->entityIds()) {
    const bool copied = idMap.contains(id);
    // The copies that a save makes for array actions are not the user's, and stay behind.
    if (!copied && id.safeOpenObject()->hasXData(kArrayCopyApp)) continue;
    sources.push_back(id);
    if (!copied) missing.push_back(id);
  }
  OdDbObjectIdArray copies = copyIntoEditor(data, missing);
  idMap.reserve(inPlace + missing.size());
  for (std::size_t i = 0; i < missing.size(); ++i) idMap.emplace(missing[i], copies.at(i));

  // Without copies in place, every source was copied, and the copies are in the sources' order.
  if (inPlace != 0) {
    copies.clear();
    for (const OdDbObjectId id : sources) copies.push_back(idMap.at(id));
  }
  const auto modelSpace = openModelSpace(&database, OdDb::kForWrite);
  // The erased elements may stay listed.
  if (modelSpace->entityIds() != copies) modelSpace->setEntities(copies);
  setMappedDrawOrder(*modelSpace, idMap, getDrawOrder(*block, sources));
  rememberSources(data, idMap, inPlace, missing);
  return idMap;
}

OdDbIdMapping followEditedBlockGeometry(CTzBeditData& data, const OdDbObjectIdArray& erasedCopies,
                                        const OdDbObjectIdArray& uncopied) {
  OdDbDatabase& database = data.database();
  SourceChanges changes;
  for (const OdDbObjectId copy : erasedCopies) changes.emplace_back(copy, OdDbObjectId());
  OdDbIdMapping idMap(uncopied.size());
  if (!uncopied.empty()) {
    const auto modelSpace = openModelSpace(&database, OdDb::kForWrite);
    // The elements come last.
    OdDbObjectIdArray listed = modelSpace->entityIds();
    auto firstElement = listed.end();
    while (firstElement != listed.begin() && isElementClass(std::prev(firstElement)->objectClass())) {
      --firstElement;
    }
    const OdDbObjectIdArray copies = copyIntoEditor(data, uncopied);
    listed.insert(firstElement, copies.begin(), copies.end());
    modelSpace->setEntities(listed);
    for (std::size_t i = 0; i < uncopied.size(); ++i) {
      idMap.emplace(uncopied[i], copies.at(i));
      changes.emplace_back(copies.at(i), uncopied[i]);
    }
  }
  if (!changes.empty()) changeSources(database, data.geometrySources, changes);
  return idMap;
}

void loadEditedBlockGraph(CTzBeditData& data, OdDbIdMapping idMap, int currentState) {
  data.loadedBlockId = data.database().getBEDITBLOCK();
  if (const auto graph = OdDbEvalGraph::ofBlock(data.loadedBlockId)) {
    loadBlockGraph(*graph, idMap, currentState, computeBaseMatrix(data, BaseSource::kGraph));
  }
  data.elementsAsLoaded = true;
}

void showCurrentVisibilityState() {
  for (const auto& parameter : openVisibilityParameters()) {
    applyVisibilityState(*parameter, 0, parameter->getCurrentState());
  }
}

void clearEditorElements(CTzBeditData& data) {
  data.forgetElements();
  const auto modelSpace = openModelSpace(&data.database(), OdDb::kForWrite);
  OdDbObjectIdArray elements = modelSpace->entityIds();
  std::erase_if(elements, [](OdDbObjectId id) { return !isElementClass(id.objectClass()); });
  const OdDbLayerLockOverride unlocked(data.database());
  // Actions go first. Losing its parameter changes an action, and undo would keep a copy of its object set.
  for (const OdDbObjectId id : elements) {
    if (const auto action = id.openObject<KyDbBlockActionEntity>(OdDb::kForWrite)) action->erase();
  }
  for (const OdDbObjectId id : elements) {
    if (const auto element = id.openObject(OdDb::kForWrite)) element->erase();
  }
  oddbEraseSortentsTable(*modelSpace);
}

void clearEditorContent(CTzBeditData& data) {
  clearEditorElements(data);
  eraseAllEntities(*openModelSpace(&data.database(), OdDb::kForWrite));
  data.geometrySources = nullptr;
  data.lastSaved.reset();
}

OdDbObjectIdArray getDrawOrder(const OdDbBlockTableRecord& block, OdDbObjectIdArray ids) {
  const auto table = block.sortentsTableId().openObject<OdDbSortentsTable>();
  if (!table) return {};
  table->getRelativeDrawOrder(ids);
  return ids;
}

void setDrawOrder(OdDbBlockTableRecord& block, const OdDbObjectIdArray& order) {
  if (!order.empty()) block.getSortentsTable()->setRelativeDrawOrder(order);
}
