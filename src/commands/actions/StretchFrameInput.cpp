#include "commands/actions/StretchFrameInput.h"

#include "common/CTzResString.h"
#include "sdk/Input.h"
#include "sdk/View.h"

namespace {

constexpr CTzResString kAskFirstCorner{4289, L"\n指定拉伸框架的第一个角点或 [圈交(CP)]:"};
constexpr CTzResString kAskOppositeCorner{4290, L"\n指定对角点:"};
constexpr CTzResString kAskFirstPolygonPoint{4291, L"\n第一个圈围点:"};
constexpr CTzResString kAskNextPolygonPoint{4292, L"\n指定直线的端点或 [放弃(U)]:"};
constexpr CTzResString kPolygonKeywords{46051, L"CPolygon _ CPolygon"};
constexpr CTzResString kUndoKeywords{46050, L"Undo _Undo"};

using Frame = OdArray<OdGePoint2d>;

Frame ucsToDisplay2d(const OdArray<OdGePoint3d>& points) {
  const OdGeMatrix3d toDisplay = tztfWcs2Dcs() * tztfUcs2Wcs();
  Frame frame;
  for (const OdGePoint3d& point : points) frame.push_back(to2d(toDisplay * point));
  return frame;
}

std::optional<Frame> getCrossingPolygon() {
  OdGePoint3d point;
  const int first = kyedGetPoint({}, kAskFirstPolygonPoint.load(), point);
  if (first == RTNONE) return Frame();
  if (first != RTNORM) return std::nullopt;

  OdArray<OdGePoint3d> corners{point};
  for (;;) {
    kyedInitGet(0, kUndoKeywords.loadKeyword());
    switch (kyedGetPoint(corners.back(), kAskNextPolygonPoint.load(), point)) {
      case RTNORM:
        corners.push_back(point);
        break;
      case RTKWORD:
        if (corners.size() > 1) corners.pop_back();
        break;
      case RTNONE:
        return ucsToDisplay2d(corners);
      default:
        return std::nullopt;
    }
  }
}

}  // namespace

std::optional<Frame> getStretchFrame() {
  kyedInitGet(RSG_NONULL, kPolygonKeywords.loadKeyword());
  OdGePoint3d first, opposite;
  const int result = kyedGetPoint({}, kAskFirstCorner.load(), first);
  if (result == RTKWORD) return getCrossingPolygon();
  if (result != RTNORM || kyedGetCorner(first, kAskOppositeCorner.load(), opposite) != RTNORM) {
    return std::nullopt;
  }
  return ucsToDisplay2d({first, opposite});
}
