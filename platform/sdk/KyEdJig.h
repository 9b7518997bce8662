// Input during which an entity follows the cursor.
#pragma once

#include "kit/db/OdDbEntity.h"
#include "sdk/Input.h"

class Question;

class KyEdJig {
 public:
  // kKW1 and up stand for the keywords in the order of the list.
  enum DragStatus : int { kNoChange = -6, kCancel = -4, kNull = -1, kNormal = 0, kKW1 = 1 };
  enum UserInputControls : unsigned { kNullResponseAccepted = 2, kAccept3dCoordinates = 128 };

  virtual ~KyEdJig() = default;

  // Passes the user's input through sampler() and update(), and answers the status of the last input: never
  // kNoChange, and kNull for Enter whether or not the controls accept it.
  DragStatus drag();

  void setDispPrompt(OdString prompt) { prompt_ = std::move(prompt); }
  // As for kyedInitGet, but it lasts until it is set again.
  void setKeywordList(OdString keywords) { keywords_ = std::move(keywords); }
  unsigned userInputControls() const { return controls_; }
  void setUserInputControls(unsigned controls) { controls_ = controls; }

  // For the sampler. Points and picked angles are in world coordinates; the result is set only with kNormal.
  DragStatus acquirePoint(OdGePoint3d& point, const BasePoint& base = {});
  DragStatus acquireDist(double& distance, const BasePoint& base = {});
  DragStatus acquireAngle(double& angle, const BasePoint& base = {});
  // After a distance or an angle it asks nothing, and gives the text just typed.
  DragStatus acquireString(OdString& text);

 protected:
  virtual DragStatus sampler() = 0;
  // Whether the entity changed.
  virtual bool update() = 0;
  virtual OdDbEntity* entity() = 0;

 private:
  using Measure = int (Question::*)(const BasePoint&, double&);

  DragStatus acquireNumber(Measure measure, double& number, const BasePoint& base);
  DragStatus noteResult(int result, const Question& question);

  OdString prompt_;
  OdString keywords_;
  unsigned controls_ = 0;
  DragStatus lastStatus_ = kCancel;
  std::optional<OdString> typedNumber_;
};
