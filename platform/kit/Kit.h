// The drawing kit's lifetime.
#pragma once

#include "kit/rx/OdRxObject.h"

// The kit's runtime classes are registered while one of these lives; every database must go before it does.
class Kit {
 public:
  Kit();

 private:
  OdRxClassSet classes_;
};
