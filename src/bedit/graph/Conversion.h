// A family of element classes and their node classes, as one table that serves both directions.
#pragma once

#include "kit/rx/OdSmartPtr.h"

template <class ElementClass, class NodeClass>
struct Counterparts {
  using Element = ElementClass;
  using Node = NodeClass;
};

// `Values` copies the fields, with a `save(element, node)` and a `load(node, element)` that fit each pair.
// The first pair that matches decides, so a derived class is listed before its base. No match gives null.
template <class Values, class ElementBase, class NodeBase, class... Pairs>
class Conversion {
 public:
  static OdSmartPtr<NodeBase> toNode(const ElementBase& element, const Values& values) {
    const auto save = [&](const auto& from, auto& to) { values.save(from, to); };
    OdSmartPtr<NodeBase> node;
    (convert<typename Pairs::Element, typename Pairs::Node>(element, node, save) || ...);
    return node;
  }

  static OdSmartPtr<ElementBase> toElement(const NodeBase& node, const Values& values) {
    const auto load = [&](const auto& from, auto& to) { values.load(from, to); };
    OdSmartPtr<ElementBase> element;
    (convert<typename Pairs::Node, typename Pairs::Element>(node, element, load) || ...);
    return element;
  }

 private:
  template <class From, class To>
  static bool convert(const auto& source, auto& result, const auto& copy) {
    const auto* from = dynamic_cast<const From*>(&source);
    if (!from) return false;
    const OdSmartPtr<To> to = makeObject<To>();
    copy(*from, *to);
    result = to;
    return true;
  }
};
