// The two directions between a block's evaluation graph and the authoring elements in the working model
// space. Both need the editor state of the graph's drawing, and both throw OdError when they cannot finish,
// so that the caller's transaction rolls back.
#pragma once

#include "kit/db/OdDbDatabase.h"
#include "kit/dynblock/OdDbEvalGraph.h"

// Appends an element for each node that the module authors, links them and enters them in the editor state.
// `idMap` leads from the block's entities to their copies in model space, and gains the nodes and their
// elements. `baseTransform` moves the block by its base point.
void loadBlockGraph(const OdDbEvalGraph& graph, OdDbIdMapping& idMap, int currentState,
                    const OdGeMatrix3d& baseTransform);

// Fills a new graph, which is in the database and open for write, and answers the index of the current
// visibility state. The geometry must already lie relative to the base point; the elements must not. The
// graph names geometry by the ids that it has in the block: `storedGeometry` leads to those that differ.
int saveBlockGraph(const OdDbObjectIdArray& geometryIds, const OdDbObjectIdArray& elementIds,
                   const OdDbIdMapping& storedGeometry, OdDbEvalGraph& graph);
