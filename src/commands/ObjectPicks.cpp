/*
 * Asks for a single object until the caller's test accepts it, finds the parameter behind a picked
 * grip, and turns failed opens and edits into messages.
 */
#include "commands/ObjectPicks.h"

#include "entities/grips/KyDbBlockGripEntity.h"

bool pickObject(const CTzResString& prompt, const std::function<bool(OdDbObjectId)>& take) {
  for (;;) {
    OdDbObjectId picked;
    const int result = kyedEntSel(prompt.load(), picked);
    // RTERROR asks again, as does a pick that `take` refuses. The loop gives no reason, so `take`
    // has to tell the user itself.
    if (result != RTNORM && result != RTERROR) return false;
    if (result == RTNORM && take(picked)) return true;
  }
}

OdDbObjectId getParameterOfGrip(OdDbObjectId picked) {
  const auto grip = picked.openObject<KyDbBlockGripEntity>();
  return grip ? grip->getParameterId() : picked;
}

void reportLockedLayer(OdResult openResult) {
  constexpr CTzResString kOnLockedLayer{4447, L"\nThe object is on a locked layer.\n"};
  if (openResult == eOnLockedLayer) kyedPrompt(kOnLockedLayer.load());
}

void reportFailedEdit(OdResult result, const CTzResString& failure) {
  if (result == eOnLockedLayer) return reportLockedLayer(result);
  if (result != eOk) kyedPrompt(failure.load());
}
