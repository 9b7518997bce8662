// The current viewport, its coordinate systems, and requests to bring the display up to date.
#pragma once

#include "kit/db/OdDbDatabase.h"
#include "kit/db/SymbolTables.h"

// Null when the drawing has no active viewport.
OdDbObjectId kydbGetCurVportTableRecordId(const OdDbDatabase& database);
// That of the working drawing; null when there is none.
OdSmartPtr<OdDbViewportTableRecord> openWorkingViewport(OdDb::OpenMode mode = OdDb::kForRead);
std::optional<VisualStyle> kydbGetViewportVisualStyle(const OdDbDatabase& database);
void tzdbSetViewStyle(OdDbDatabase& database, VisualStyle style);

// These work on the working drawing, and are the identity without one. Display coordinates follow the view's
// direction and twist, but neither pan nor zoom.
OdGeMatrix3d tztfUcs2Wcs();
OdGeMatrix3d tztfWcs2Dcs();
inline OdGePoint3d kydbUcs2Wcs(const OdGePoint3d& point) { return tztfUcs2Wcs() * point; }

// Shows the user all that is pending. Pictures are drawn from the database whenever one is asked for, so
// there is no more than that to regenerating, or to taking up the viewport records.
void kyedUpdateDisplay();
inline void kyedPostRegenAll() { kyedUpdateDisplay(); }
inline void kyedVportTableRecords2Vports() { kyedUpdateDisplay(); }
// Brings the text to the front, where a console always has it.
inline void kyedTextScr() { kyedUpdateDisplay(); }
