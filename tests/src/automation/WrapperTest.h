// A block with an element of each of the 26 classes, for the tests of the automation wrappers.
#pragma once

#include "automation/VaripartTypeLibrary.h"
#include "ole/ComServer.h"
#include "sdk/automation/AutomationObjects.h"
#include "src/commands/AuthoringTest.h"

class WrapperTest : public AuthoringTest {
 protected:
  WrapperTest() {
    addParameters();
    run(R"(BPARAMETER _Alignment _Name Alignment 2,2 2,7
           BPARAMETER _Visibility _Name Visibility 8,9 1
           BPARAMETER _Base 0,0
           BACTION @XY _Move _Base LINE#1 "" 5,6
           BACTION @Linear _sTretch _Second 8,-2 12,2 LINE#1 "" 5,6
           BACTION @Polar _Polar _Second 8,-2 12,2 LINE#1 "" LINE#2 "" 5,6
           BACTION @XY _Scale LINE#1 "" 5,6
           BACTION @XY _Array LINE#1 "" 3 4 5,6
           BACTION @Rotation LINE#1 "" 5,6
           BACTION @Flip LINE#1 "" 5,6
           BACTION @Lookup 5,6
           press Cancel)");
  }

  // The value that GET prints.
  std::string get(const std::string& object, const std::string& member) {
    const std::string out = run("GET " + object + " " + member);
    const std::string lead = member + " = ";
    const std::size_t start = out.find(lead) + lead.size();
    return out.substr(start, out.find('\n', start) - start);
  }

  template <class Interface>
  ComPtr<Interface> wrapperOf(std::string_view name) {
    return automationObjectOf(id(name)).as<Interface>();
  }

  // An unbound wrapper; null for a class that is only declared.
  static ComPtr<IKyvoBaseObject2> create(std::wstring_view className) {
    ComPtr<IUnknown> wrapper;
    for (const ClassInfo& info : varipartTypeLibrary().classes) {
      if (info.name == className) CoCreateInstance(info.id, nullptr, IUnknown::kIid, &wrapper);
    }
    return wrapper.as<IKyvoBaseObject2>();
  }
};
