// One line of text with format codes.
#pragma once

#include "kit/db/entities/OdDbText.h"

// Reads the codes in `text.text` and answers the plain line with the font and height that they select:
// "{" and "}" group, "\Ffile;" and "\fface|b1|i0;" name a font, "\Hheight;" sets the height, and a backslash
// takes the meaning from a brace or another backslash. Whatever else looks like a code is shown as it stands.
OdGiText parseFormatCodes(OdGiText text);

class OdDbMText : public AnchoredText {
  KY_RX_CLASS(OdDbMText)

 public:
  void setContents(OdString contents) { setText(std::move(contents)); }

 protected:
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
};
