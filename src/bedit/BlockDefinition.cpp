#include "bedit/BlockDefinition.h"

#include <algorithm>
#include <set>

#include "base/UserBreak.h"
#include "bedit/ArrayCopies.h"
#include "bedit/CTzBeditData.h"
#include "bedit/EditorContent.h"
#include "bedit/graph/BlockGraph.h"
#include "bedit/visibility/VisibilityDisplay.h"
#include "common/ElementClasses.h"
#include "common/OpenHelpers.h"
#include "entities/parameters/KyDbBlockBasepointParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/OdDbDictionary.h"
#include "kit/dynblock/DynamicBlockNames.h"
#include "kit/dynblock/OdDbBlockParameter.h"
#include "kit/dynblock/OdDbDynamicBlockPurgePreventer.h"
#include "kit/dynblock/OdDbVariPartReference.h"
#include "sdk/Input.h"

namespace {

// Model space, in its order.
struct Content {
  OdDbObjectIdArray geometry;
  OdDbObjectIdArray elements;

  bool isDynamic() const { return !elements.empty(); }
};

Content contentOf(const OdDbDatabase& database) {
  Content content;
  for (const OdDbObjectId id : openModelSpace(&database)->entityIds()) {
    (isElementClass(id.objectClass()) ? content.elements : content.geometry).push_back(id);
  }
  return content;
}

void checkCanHold(const OdDbBlockTableRecord& block, const OdDbObjectIdArray& geometry) {
  if (block.isFromExternalReference()) throw OdError(eNotApplicable, L"不能重新定义外部参照。");
  OdDbObjectIdSet forms = toSet(representationsOf(block.objectId()));
  forms.insert(block.objectId());
  if (showsAnyBlock(geometry, forms)) throw OdError(eSelfReference, L"块不能包含其自身。");
}

// References keep their values by node id, and an id that falls free may be given to a new parameter. So only
// the values of parameters that live on are kept; in a block that is redefined those are known by name. The
// elements are read only when some reference holds a value.
void clearReferenceEvalCache(const CTzBeditData& data, const OdDbObjectIdArray& elements) {
  std::vector<std::pair<OdDbVariPartReference, OdArray<OdDbEvalNodeId>>> valued;
  for (const OdDbObjectId id : data.anonBlockRefs) {
    OdDbVariPartReference reference(id);
    OdArray<OdDbEvalNodeId> nodeIds = reference.valuedNodeIds();
    if (!nodeIds.empty()) valued.emplace_back(reference, std::move(nodeIds));
  }
  if (valued.empty()) return;
  const OdDbObjectId blockId = data.database().getBEDITBLOCK();
  const auto oldGraph = OdDbEvalGraph::ofBlock(blockId);
  std::set<OdDbEvalNodeId> surviving;
  for (const OdDbObjectId id : elements) {
    const auto element = id.safeOpenObject<KyDbBlockElementEntity>();
    const auto node = oldGraph ? oldGraph->getNode<OdDbBlockParameter>(element->getNodeId()) : nullptr;
    if (node && (blockId == data.loadedBlockId || node->name == element->getName())) {
      surviving.insert(node->nodeId());
    }
  }
  for (auto& [reference, nodeIds] : valued) {
    for (const OdDbEvalNodeId nodeId : nodeIds) {
      if (!surviving.contains(nodeId)) reference.clearValues(nodeId);
    }
  }
}

// A block is stored as it looks in its first visibility state.
void showFirstVisibilityState() {
  for (const auto& parameter : openVisibilityParameters()) {
    liftVisibilityState(*parameter, parameter->getCurrentState());
    if (parameter->getVisStates().empty()) continue;
    for (const OdDbObjectId id : parameter->getVisStates().front().hiddenIds) {
      setEntityVisibleInState(id, Appearance::kHidden);
    }
  }
}

// A base-point parameter can be copied, and a graph's points are relative to its first.
OdDbObjectId firstBasePoint(const OdDbObjectIdArray& elements) {
  for (const OdDbObjectId id : elements) {
    if (id.isKindOf<KyDbBlockBasepointParameterEntity>()) return id;
  }
  return {};
}

void moveToBasePoint(const CTzBeditData& data, const OdDbObjectIdArray& geometry) {
  const OdGeMatrix3d toOrigin = computeBaseMatrix(data, BaseSource::kEditor).inverse();
  if (toOrigin.isIdentity()) return;
  for (const OdDbObjectId id : geometry) {
    throwIfFailed(id.safeOpenObject<OdDbEntity>(OdDb::kForWrite)->transformBy(toOrigin));
  }
}

OdResBufList representationTag(std::int32_t number) {
  return {{kDxfRegAppName, kRepETagApp}, {kDxfXdInteger16, std::int16_t{1}}, {kDxfXdInteger32, number}};
}

// The mark of the last save, when the geometry is still in the block that it saved.
std::optional<std::uint32_t> lastSaveMark(const CTzBeditData& data, OdDbObjectId blockId) {
  if (!data.lastSaved || data.lastSaved->blockId != blockId) return std::nullopt;
  return data.lastSaved->mark;
}

// Each entity's tag holds its index and its own id. The geometry is that of the editor's geometry block, in
// the order in which it is to hold it.
void tagGeometry(const CTzBeditData& data, OdDbBlockTableRecord& block, const OdDbObjectIdArray& geometry) {
  block.database()->newRegApp(kRepETagApp);
  OdResBufList items = representationTag(0);
  items.push_back({kDxfXdHandle, OdDbObjectId()});
  OdDbXDataSection tag(items);
  // The list as the last save left it, erased entities in their places, when nothing has changed it since.
  const OdDbObjectId holderId = geometryBlockId(data);
  const std::optional<std::uint32_t> mark = lastSaveMark(data, holderId);
  const OdDbObjectIdArray tagged =
      mark && data.lastSaved->tagged && !holderId.isWrittenSince(*mark)
          ? holderId.safeOpenObject<OdDbBlockTableRecord>()->entityIds(OdDb::kWithErased)
          : OdDbObjectIdArray();
  for (int index = 0; index < countOf(geometry); ++index) {
    odCheckUserBreak();
    // One that nothing wrote since keeps the tag of the place that it had then.
    const bool keptItsTag = !tagged.empty() && !geometry[index].isWrittenSince(*mark);
    if (keptItsTag && index < countOf(tagged) && tagged[index] == geometry[index]) continue;
    tag.setValue(2, std::int32_t{index});
    tag.setValue(3, geometry[index]);
    // Most keep their tag from one save to the next, and then undo has nothing to remember. One of the block
    // that is not in its place then has another tag.
    const auto entity = geometry[index].safeOpenObject();
    if (!(keptItsTag && entity->ownerId() == holderId) && entity->holdsXData(tag)) continue;
    throwIfFailed(entity->upgradeOpen());
    entity->setXData(tag);
  }
  block.setXData(representationTag(countOf(geometry)));
}

void tagOnce(OdDbBlockTableRecord& block, const wchar_t* appName, const OdString& text) {
  if (block.hasXData(appName)) return;
  block.database()->newRegApp(appName);
  block.setXData({{kDxfRegAppName, appName}, {kDxfXdString, text}});
}

void markAsDynamicBlock(OdDbBlockTableRecord& block) {
  tagOnce(block, kTrueNameApp, block.getName());
  tagOnce(block, kBlockGuidApp, toText(createGuid()));
  const auto preventer = makeObject<OdDbDynamicBlockPurgePreventer>();
  preventer->setBlock(block.objectId());
  makeExtensionDictionary(block)->setAt(kPurgePreventerKey, *preventer);
}

void eraseExtensionEntry(const OdDbObject& object, std::wstring_view key) {
  if (const auto dictionary = object.extensionDictionary().openObject<OdDbDictionary>(OdDb::kForWrite)) {
    dictionary->eraseAt(key);
  }
}

// The new graph is empty; null for a block without elements.
OdSmartPtr<OdDbEvalGraph> replaceGraph(OdDbBlockTableRecord& block, const Content& content) {
  eraseExtensionEntry(block, kBlockGraphKey);
  eraseExtensionEntry(block, kPurgePreventerKey);
  if (!content.isDynamic()) return nullptr;

  if (block.objectId() != block.database()->getModelSpaceId()) markAsDynamicBlock(block);
  auto graph = makeObject<OdDbEvalGraph>();
  makeExtensionDictionary(block)->setAt(kBlockGraphKey, *graph);
  return graph;
}

void moveAssociativeNetwork(OdDbBlockTableRecord& modelSpace, OdDbBlockTableRecord& target) {
  eraseExtensionEntry(target, kAssocNetworkKey);
  if (const auto network = findExtensionEntry(modelSpace, {kAssocNetworkKey}).openObject(OdDb::kForWrite)) {
    makeExtensionDictionary(modelSpace)->remove(kAssocNetworkKey);
    makeExtensionDictionary(target)->setAt(kAssocNetworkKey, *network);
  }
}

// Shows the visitor the ids that the objects which the owner owns hold, and those that they own in turn.
void visitOwnedIds(const OdDbObject& owner, const OdDbObject::IdVisitor& visit) {
  OdDbObjectIdArray owned;
  owner.appendOwnedIds(owned);
  for (const OdDbObjectId id : owned) {
    if (const auto object = id.openObject()) {
      object->visitIds(visit);
      visitOwnedIds(*object, visit);
    }
  }
}

// The editor's copies that hold what the block's geometry that they stand for holds, each by that geometry.
// The tags that give each its place are left out, since a place changes as others come and go, and a save
// writes them anew. A copy that was changed gives the geometry its fields when both are of one class, so that
// the block's geometry keeps its id and whatever names it by that id stays as it is.
// One that owns objects never counts as unchanged. When geometry, or what it owns, names other geometry, all
// of it moves, so that the names hold in the block.
// A copy that the last save left in place, when neither it nor its source has been written since, holds what
// it held then, and is neither filed nor compared again.
OdDbIdMapping unchangedCopies(const CTzBeditData& data, const OdDbObjectIdArray& geometry) {
  if (!data.geometrySources || !computeBaseMatrix(data, BaseSource::kEditor).isIdentity()) return {};
  const OdDbIdMapping& sources = *data.geometrySources;
  const OdDbObjectId blockId = geometryBlockId(data), modelSpaceId = data.database().getModelSpaceId();
  const std::optional<std::uint32_t> matchedAt = lastSaveMark(data, blockId);
  OdDbIdMapping unchanged, changed;
  unchanged.reserve(geometry.size());
  OdDbObjectId id;
  bool namesGeometry = false;
  const OdDbObject::IdVisitor noteNamed = [&](OdDbObjectId named) {
    namesGeometry |= named != id && (named.ownerId() == modelSpaceId || named.ownerId() == blockId);
  };
  for (const OdDbObjectId editorId : geometry) {
    odCheckUserBreak();
    id = editorId;
    const auto source = sources.find(id);
    // After a save such a copy owned nothing, and its source was live in the block: anything else would
    // have been written since. After an opening what the copy owns and names is still to be seen.
    const bool asMatched = matchedAt && source != sources.end() && !id.isWrittenSince(*matchedAt) &&
                           !source->second.isWrittenSince(*matchedAt);
    if (asMatched && data.lastSaved->saved) {
      unchanged.emplace(id, source->second);
      continue;
    }
    // The geometry is all entities, and neither needs to be opened as one.
    const auto copy = id.safeOpenObject();
    if (asMatched && !copy->ownsObjects()) {
      copy->visitIds(noteNamed);
      if (namesGeometry) return {};
      unchanged.emplace(id, source->second);
      continue;
    }
    if (copy->ownsObjects()) visitOwnedIds(*copy, noteNamed);
    const auto original = source == sources.end() ? nullptr : source->second.openObject();
    if (!original || original->ownerId() != blockId) {
      copy->visitIds(noteNamed);
    } else if (original->isCopyOf(*copy, sources, noteNamed, kRepETagApp)) {
      unchanged.emplace(id, source->second);
    } else if (original->isA() == copy->isA() && !copy->ownsObjects() && !original->ownsObjects()) {
      changed.emplace(id, source->second);
    }
    if (namesGeometry) return {};
  }
  for (const auto& [copyId, originalId] : changed) {
    // Its tag is rewritten only should its place have changed.
    originalId.safeOpenObject(OdDb::kForWrite)->copyFrom(*copyId.safeOpenObject(), kRepETagApp);
    unchanged.emplace(copyId, originalId);
  }
  return unchanged;
}

// The geometry moves with its ids, which the graph holds, but for the copies that stand for the block's
// geometry unchanged: that geometry stays.
void replaceGeometry(OdDbBlockTableRecord& target, const Content& content, const OdDbIdMapping& unchanged) {
  OdDbDatabase& database = *target.database();
  OdDbObjectIdArray placed = content.geometry;
  const OdDbObjectIdArray copies = addArrayActionCopies(database, content.elements);
  placed.insert(placed.end(), copies.begin(), copies.end());

  const auto modelSpace = openModelSpace(&database, OdDb::kForWrite);
  OdDbObjectIdArray order = getDrawOrder(*modelSpace, placed);
  for (OdDbObjectIdArray* ids : {&placed, &order}) {
    for (OdDbObjectId& id : *ids) id = copyOf(unchanged, id);
  }
  oddbEraseSortentsTable(target);
  target.setEntities(placed);
  setDrawOrder(target, order);
  moveAssociativeNetwork(*modelSpace, target);
}

// What the editor's content differs in from what loading the new graph and copying the block's geometry
// would give, where it can be kept.
struct ContentChanges {
  // Copies that were erased since loading.
  OdDbObjectIdArray erasedCopies;
  // New geometry, which the block lists last.
  OdDbObjectIdArray addedGeometry;
};

// Whether loading the new graph would make the elements again as they are, and leave the copies as they are,
// provided that each element keeps its node id: no element has changed since they were loaded from a graph
// of the block, but for actions that lost erased objects and states that hide new geometry, and then each
// copy stood for the geometry that it stands for now, which all stays in place, or was erased since; the
// elements follow the copies in model space, and new geometry follows them, which has no draw order of its
// own that clearing them would drop; they lie on the current layer, where loading puts them; and there is no
// base point that the elements' points would be moved by and back.
bool keepsEditorContent(const CTzBeditData& data, const Content& content, const OdDbIdMapping& unchanged,
                        ContentChanges& changes) {
  const OdDbDatabase& database = data.database();
  if (!content.isDynamic() || !data.elementsAsLoaded || !data.geometrySources ||
      data.loadedBlockId != database.getBEDITBLOCK() ||
      !computeBaseMatrix(data, BaseSource::kEditor).isIdentity()) {
    return false;
  }
  for (const OdDbObjectId id : content.elements) {
    if (id.safeOpenObject<OdDbEntity>()->layerId() != database.getCLAYER()) return false;
  }
  const OdDbIdMapping& sources = *data.geometrySources;
  // The copies that stay are all in the lead, since none of those that follow is one.
  const auto added = content.geometry.begin() + static_cast<std::ptrdiff_t>(unchanged.size());
  for (auto id = added; id < content.geometry.end(); ++id) {
    if (unchanged.contains(*id) || sources.contains(*id)) return false;
  }
  if (unchanged.size() != sources.size()) {
    for (const auto& [copy, source] : sources) {
      if (!unchanged.contains(copy)) {
        if (!copy.isErased()) return false;
        changes.erasedCopies.push_back(copy);
      }
    }
  }
  const auto modelSpace = openModelSpace(&database);
  if (!modelSpace->sortentsTableId().isNull()) return false;
  const OdDbObjectIdArray listed = modelSpace->entityIds();
  if (!std::equal(content.geometry.begin(), added, listed.begin()) ||
      !std::equal(added, content.geometry.end(), listed.end() - (content.geometry.end() - added))) {
    return false;
  }
  changes.addedGeometry.assign(added, content.geometry.end());
  return true;
}

// Loading a graph lists no erased object in a visibility state, as the graph names none, and lists the
// geometry that a state hides in the block's order, before the elements. The copy of new geometry, which the
// block lists last, takes its place there.
void followInStates(const CTzBeditData& data, const OdDbObjectIdArray& addedGeometry,
                    const OdDbIdMapping& copies) {
  const auto follows = [&](OdDbObjectId id) { return id.isErased() || copies.contains(id); };
  for (const OdDbObjectId id : data.visibilityParams) {
    const auto parameter = id.safeOpenObject<KyDbBlockVisibilityParameterEntity>(OdDb::kForWrite);
    for (int state = 0; state < countOf(parameter->getVisStates()); ++state) {
      const OdDbObjectIdArray& hidden = parameter->getVisStates()[state].hiddenIds;
      if (!std::ranges::any_of(hidden, follows)) continue;
      OdDbObjectIdArray geometry, elements;
      OdDbObjectIdSet hiddenAdded;
      for (const OdDbObjectId hiddenId : liveIds(hidden)) {
        if (copies.contains(hiddenId)) {
          hiddenAdded.insert(hiddenId);
        } else {
          (isElementClass(hiddenId.objectClass()) ? elements : geometry).push_back(hiddenId);
        }
      }
      for (const OdDbObjectId added : addedGeometry) {
        if (hiddenAdded.contains(added)) geometry.push_back(copies.at(added));
      }
      geometry.insert(geometry.end(), elements.begin(), elements.end());
      parameter->setHiddenIds(state, std::move(geometry));
    }
  }
}

// The graph, and the tags that give each entity its place, name the geometry that ends up in the block.
SavedBlock writeBlockDefinition(CTzBeditData& data, OdDbBlockTableRecord& block, OdDbEvalGraph* graph,
                                const Content& content) {
  showFirstVisibilityState();
  const OdDbIdMapping unchanged = unchangedCopies(data, content.geometry);
  ContentChanges changes;
  SavedBlock saved{.contentKept = graph && keepsEditorContent(data, content, unchanged, changes)};
  if (graph) {
    const SavedGraph savedGraph = saveBlockGraph(content.geometry, content.elements, unchanged, *graph);
    saved.currentState = savedGraph.currentState;
    saved.contentKept = saved.contentKept && savedGraph.keepsEveryNodeId;
  }
  if (graph) {
    OdDbObjectIdArray stored = content.geometry;
    for (OdDbObjectId& id : stored) id = copyOf(unchanged, id);
    tagGeometry(data, block, stored);
  }
  replaceGeometry(*geometryBlockId(data).safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite), content,
                  unchanged);
  // Content that is kept is not made again, and needs no map.
  if (!saved.contentKept) {
    clearEditorElements(data);
    saved.copiesLeftInPlace.reserve(unchanged.size());
    for (const auto& [copy, original] : unchanged) saved.copiesLeftInPlace.emplace(original, copy);
  }
  // Each copy left in place holds what its source holds; those made anew for the rest, and whatever else
  // follows, count as written after the mark.
  data.lastSaved = {
      .mark = data.database().takeWriteMark(), .blockId = geometryBlockId(data), .tagged = graph != nullptr};
  if (saved.contentKept) {
    const OdDbIdMapping copies = followEditedBlockGeometry(data, changes.erasedCopies, changes.addedGeometry);
    followInStates(data, changes.addedGeometry, copies);
  }
  return saved;
}

}  // namespace

SavedBlock saveBlockDefinition(CTzBeditData& data) {
  const auto block = data.database().getBEDITBLOCK().safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite);
  const Content content = contentOf(data.database());
  checkCanHold(*block, content.geometry);

  clearReferenceEvalCache(data, content.elements);
  data.basePointParamId = firstBasePoint(content.elements);
  moveToBasePoint(data, content.geometry);
  SavedBlock saved = writeBlockDefinition(data, *block, replaceGraph(*block, content).get(), content);

  data.modified = data.createdByBedit = false;
  data.saved = true;
  return saved;
}

bool isSavedAsItIs(const CTzBeditData& data) {
  return data.saved && !data.modified && data.loadedBlockId == data.database().getBEDITBLOCK();
}

OdDbObjectIdArray representationsOf(OdDbObjectId blockId) {
  OdDbObjectIdArray ids = blockId.database()->getBlockTableId().safeOpenObject<OdDbBlockTable>()->recordIds();
  std::erase_if(ids, [&](OdDbObjectId id) { return OdDbVariPartReference::representedBlock(id) != blockId; });
  return ids;
}

void updateDynamicReferences(const CTzBeditData& data) {
  if (!data.saved) return;
  int failures = 0;
  for (const OdDbObjectId id : data.anonBlockRefs) {
    const OdDbVariPartReference reference(id);
    if (reference.isDynamicBlock() && OdDbUpdateDynamicBlockReference(reference) != eOk) ++failures;
  }
  if (failures > 0) kyutPrintf(L"\n%d 个块参照无法按原有的值更新，已被重置。", failures);
}
