// What the bodies of the plain entities share.
#pragma once

#include <span>

#include "kit/db/OdDbEntity.h"

// These change points of the entity, all or none: eInvalidInput for an index that names no point, and
// eValueOutOfRange for a result that is not finite. A point moves once, however often it is named.
OdResult transformPoints(OdDbEntity& entity, std::span<OdGePoint3d> points, const OdGeMatrix3d& matrix);
OdResult movePoints(OdDbEntity& entity, std::span<OdGePoint3d> points, const OdArray<int>& indices,
                    const OdGeVector3d& offset);

// For an entity that one grip carries as a whole.
OdResult moveBySoleGrip(OdDbEntity& entity, const OdArray<int>& indices, const OdGeVector3d& offset);
bool areIndicesBelow(const OdArray<int>& indices, int count);

// Each prints one line of a listing.
void listText(std::wstring_view label, std::wstring_view text);
void listDistance(std::wstring_view label, double distance);
void listAngle(std::wstring_view label, double angle);
void listPoint(std::wstring_view label, const OdGePoint3d& point);
