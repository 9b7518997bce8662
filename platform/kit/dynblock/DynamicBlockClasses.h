// The runtime classes of dynamic blocks: the graph, its nodes and their companions.
#pragma once

class OdRxClassSet;

// OdDbObject must be registered already.
void addDynamicBlockClasses(OdRxClassSet& classes);
