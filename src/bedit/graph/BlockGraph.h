// The two directions between a block's evaluation graph and the authoring elements in the working model
// space. Both need the editor state of the graph's drawing, and both throw OdError when they cannot finish,
// so that the caller's transaction rolls back.
#pragma once

#include "kit/db/OdDbDatabase.h"
#include "kit/dynblock/OdDbEvalGraph.h"

// Appends an element for each node that the module authors, links them and enters them in the editor state.
// `idMap` leads from the block's entities to their copies in model space. `baseTransform` moves the block by
// its base point.
void loadBlockGraph(const OdDbEvalGraph& graph, const OdDbIdMapping& idMap, int currentState,
                    const OdGeMatrix3d& baseTransform);

struct SavedGraph {
  // The index of the visibility state that was current.
  int currentState = 0;
  // Whether each element has a node, under the node id that the element holds.
  bool keepsEveryNodeId = true;
};

// Fills a new graph, which is in the database and open for write. The geometry must already lie relative to
// the base point; the elements must not. The graph names geometry by the ids that it has in the block:
// `storedGeometry` leads to those that differ.
SavedGraph saveBlockGraph(const OdDbObjectIdArray& geometryIds, const OdDbObjectIdArray& elementIds,
                          const OdDbIdMapping& storedGeometry, OdDbEvalGraph& graph);
