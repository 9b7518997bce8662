#include "kit/db/entities/EntityClasses.h"

#include "kit/db/entities/OdDbArc.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/db/entities/OdDbCircle.h"
#include "kit/db/entities/OdDbDimension.h"
#include "kit/db/entities/OdDbLine.h"
#include "kit/db/entities/OdDbMText.h"
#include "kit/db/entities/OdDbPoint.h"
#include "kit/db/entities/OdDbPolyline.h"
#include "kit/db/entities/OdDbProxyEntity.h"

void addEntityClasses(OdRxClassSet& classes) {
  classes.add<OdDbLine, OdDbEntity>(L"OdDbLine", L"LINE");
  classes.add<OdDbPolyline, OdDbEntity>(L"OdDbPolyline", L"LWPOLYLINE");
  classes.add<OdDbCircle, OdDbEntity>(L"OdDbCircle", L"CIRCLE");
  classes.add<OdDbArc, OdDbEntity>(L"OdDbArc", L"ARC");
  classes.add<OdDbPoint, OdDbEntity>(L"OdDbPoint", L"POINT");
  classes.add<OdDbText, OdDbEntity>(L"OdDbText", L"TEXT");
  classes.add<OdDbMText, OdDbEntity>(L"OdDbMText", L"MTEXT");
  classes.add<OdDbAttributeDefinition, OdDbText>(L"OdDbAttributeDefinition", L"ATTDEF");
  classes.add<OdDbAttribute, OdDbText>(L"OdDbAttribute", L"ATTRIB");
  classes.add<OdDbBlockReference, OdDbEntity>(L"OdDbBlockReference", L"INSERT");
  classes.add<OdDbDimension, OdDbEntity>(L"OdDbDimension");
  classes.add<OdDbAlignedDimension, OdDbDimension>(L"OdDbAlignedDimension", L"DIMENSION");
  classes.add<OdDb3PointAngularDimension, OdDbDimension>(L"OdDb3PointAngularDimension", L"DIMENSION");
  classes.add<OdDbProxyEntity, OdDbEntity>(L"OdDbProxyEntity", L"PROXY_ENTITY");
}
