// The behaviour of a dynamic block: its parameters, grips and actions as nodes, and who depends on whom.
//
// A graph is never edited: each save of a block builds a new one. So a node is a plain record, whose public
// fields are filled in while its maker still holds it open.
#pragma once

#include <map>
#include <vector>

#include "kit/db/OdDbObject.h"

// Names a node within its graph; 0 is none.
using OdDbEvalNodeId = std::uint32_t;

// One value of a node.
struct OdDbEvalConnection {
  OdDbEvalNodeId nodeId = 0;
  OdString name;

  bool operator==(const OdDbEvalConnection&) const = default;
  void dwgOut(OdDbDwgFiler& filer) const { filer.write(nodeId, name); }
  void dwgIn(OdDbDwgFiler& filer) { filer.read(nodeId, name); }
};

class OdDbEvalExpr : public OdDbObject {
  KY_RX_CLASS(OdDbEvalExpr)

 public:
  OdDbEvalNodeId nodeId() const { return nodeId_; }

  OdResult dwgInFields(OdDbDwgFiler& filer) final;
  void dwgOutFields(OdDbDwgFiler& filer) const final;

 protected:
  // Either reads or writes, so that a class lists its fields once.
  struct FieldFiler {
    OdDbDwgFiler& filer;
    bool reading;

    template <class... Fields>
    void operator()(Fields&... fields) const {
      reading ? filer.read(fields...) : filer.write(fields...);
    }
  };

  OdDbEvalExpr() = default;
  // An override files its base first.
  virtual void fileFields(const FieldFiler& file);

 private:
  friend class OdDbEvalGraph;

  OdDbEvalNodeId nodeId_ = 0;
};

class OdDbEvalGraph : public OdDbObject {
  KY_RX_CLASS(OdDbEvalGraph)

 public:
  // `to` is evaluated from `from`, unless the edge is invertible: such an edge of a lookup table carries
  // values both ways and so imposes no order.
  struct Edge {
    OdDbEvalNodeId from = 0;
    OdDbEvalNodeId to = 0;
    bool invertible = false;

    bool operator==(const Edge&) const = default;
    void dwgOut(OdDbDwgFiler& filer) const { filer.write(from, to, invertible); }
    void dwgIn(OdDbDwgFiler& filer) { filer.read(from, to, invertible); }
  };

  // The graph of a block, open for read; null when it has none.
  static OdSmartPtr<OdDbEvalGraph> ofBlock(OdDbObjectId blockId);

  // Adds the node to the graph's database, under the lowest id that is above all others and not below
  // `lowestId`. Throws eNoDatabase, and eTooManyObjects when the ids are used up.
  OdDbEvalNodeId addNode(OdDbEvalExpr& node, OdDbEvalNodeId lowestId = 0);
  OdDbEvalNodeId lastNodeId() const;
  // Ascending.
  OdArray<OdDbEvalNodeId> getAllNodes() const;
  // Null when there is no such node, or it is no Node.
  template <class Node = OdDbEvalExpr>
  OdSmartPtr<Node> getNode(OdDbEvalNodeId nodeId, OdDb::OpenMode mode = OdDb::kForRead) const {
    return objectIdOf(nodeId).openObject<Node>(mode);
  }

  // The point of the block's base-point parameter; the origin when it has none.
  OdGePoint3d basePoint() const;

  // Duplicate and two-way edges are allowed.
  void addEdge(OdDbEvalNodeId from, OdDbEvalNodeId to, bool invertible = false);
  const OdArray<Edge>& edges() const { return readField(edges_); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;
  void appendOwnedIds(OdDbObjectIdArray& ids) const override;

 private:
  struct NodeEntry {
    OdDbEvalNodeId nodeId = 0;
    OdDbObjectId id;
  };

  OdDbObjectId objectIdOf(OdDbEvalNodeId nodeId) const;

  // Ascending by node id. A graph gains nodes only at its end, and a block's graph has as many as it has
  // elements, so a list beats a tree in walks and look-ups alike.
  std::vector<NodeEntry> nodes_;
  OdArray<Edge> edges_;
};
