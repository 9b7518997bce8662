// Entering, saving and leaving the block editor.
//
// A block is edited in model space, whose own entities are parked in an anonymous block meanwhile
// (BEDITANONYBLOCK). The edited block (BEDITBLOCK) can be model space itself.
//
// Each operation is all or nothing: when it fails it tells the user, leaves the drawing and the editor as
// they were, and answers false.
#pragma once

#include <functional>

#include "base/Types.h"

class CTzBeditData;

// Makes the block when there is none of that name.
bool openBlockEditor(const OdString& blockName, CTzBeditData& data);

// The editor stays open on what was saved.
bool saveEditedBlock(CTzBeditData& data);

// Goes on editing the named block, which is made when missing, and saves into it if `confirm` agrees.
// That is asked after the switch, when the editor knows the references of the new block.
bool saveEditedBlockAs(const OdString& blockName, CTzBeditData& data, const std::function<bool()>& confirm);

// Also erases a new block that was never saved, and updates the references of one that was.
enum class Changes { kSave, kDiscard };
bool closeBlockEditor(CTzBeditData& data, Changes changes);

// Lets `use` see the drawing as a save of the editor's content as the drawing itself and then a closing would
// leave it: that content in model space, with its graph, so that editing the drawing finds every link; the
// blocks as last saved, without a new one that was never saved; and nothing of what is there only while the
// editor is open: the user's own model space, parked in its block, and the viewports set aside. Then all is
// as it was, with no change and no undo step left; the editor hears nothing of it, and the user interface
// stays. Errors pass through.
void withEditorContentAsTheDrawing(CTzBeditData& data, const std::function<void()>& use);
