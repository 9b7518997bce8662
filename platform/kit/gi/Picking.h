// Finding entities by what they draw, as seen from above. An entity that is not shown is never found.
#pragma once

#include "kit/db/OdDbEntity.h"

// To the nearest thing that the entity draws: 0 on a text or a filled shape, infinite when it draws nothing.
double pickDistance(const OdDbEntity& entity, const OdGePoint3d& point);
// A box around all that a pick can find of the entity; not valid when that is nothing.
OdGeExtents3d pickBounds(const OdDbEntity& entity);

// A window is given by two opposite corners, and its edges belong to it.
bool liesInWindow(const OdDbEntity& entity, const OdGePoint3d& corner, const OdGePoint3d& opposite);
// Whether any part of the entity lies in the window.
bool crossesWindow(const OdDbEntity& entity, const OdGePoint3d& corner, const OdGePoint3d& opposite);
