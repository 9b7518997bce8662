// Showing the edited block plainly, and giving the drawing its own display back afterwards.
// What is put aside is kept in the editor's session.
#pragma once

class CTzBeditData;

// Model space in two-dimensional wireframe, in one viewport that fills the screen.
void prepareEditorViewports(CTzBeditData& data);
void restoreEditorViewports(CTzBeditData& data);
// Erases the viewports that wait for the editor to close, for a drawing that is to go without them.
void dropSavedViewportConfig(CTzBeditData& data);

// Layer 0 current, and the layers of what model space holds now on and thawed.
void prepareEditorLayers(CTzBeditData& data);
void restoreEditorLayers(CTzBeditData& data);

// The world UCS, and a plan view that frames what model space holds now.
void setEditorView(CTzBeditData& data);
void restoreEditorView(CTzBeditData& data);
