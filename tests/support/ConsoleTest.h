// The fixture through which tests act as a user does: a fresh console host with the module loaded.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <iosfwd>
#include <memory>

#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbEntity.h"
#include "support/Matchers.h"
#include "support/TemporaryFolder.h"

namespace host {
class Host;
}

class ConsoleTest : public testing::Test {
 public:
  // Runs whole commands and gives what they print. An error line fails the test. Texts are UTF-8.
  std::string run(std::string_view script);
  // As run, with `between` run once the first part is read, when the console needs the next line: as if
  // something else changed the drawing while the user was thinking over an answer.
  std::string run(std::string_view first, const std::function<void()>& between, std::string_view rest);
  // Runs as with --keep-going and gives the error lines, of which there must be some.
  std::string runFailing(std::string_view script);
  // As runFailing, without requiring errors, where `within` calls the host's run that it is given: so that
  // what it arranges around that run, such as a limit of memory, binds the host alone.
  std::string runFailingWithin(std::string_view script,
                               const std::function<void(const std::function<void()>&)>& within);
  // What the last of these printed on standard output.
  const std::string& lastOutput() const;

  // The current drawing; NEW and OPEN replace it.
  OdDbDatabase& database();
  // For "LINE#1" or "@Width"; null when there is no such object.
  OdDbObjectId id(std::string_view name);
  // Throws when there is no such object or it is no T.
  template <class T = OdDbEntity>
  OdSmartPtr<T> open(std::string_view name, OdDb::OpenMode mode = OdDb::kForRead) {
    return existingId(name).safeOpenObject<T>(mode);
  }
  // The live objects of that DXF name in model space; without a name, all of them.
  int count(std::string_view dxfName = {});

  // The full path of a file in a folder that goes with the test.
  std::string path(std::string_view fileName) { return folder_.path(fileName); }

  // Runs a function as if it were a command, with these answers, and gives what is printed. Error lines are
  // added to that and fail nothing.
  std::string runAsCommand(const std::function<void()>& body, std::string_view answers = {});

  host::Host& consoleHost();
  // Ends the host, which unloads the module, and starts another.
  void restart();

 protected:
  ConsoleTest();
  ~ConsoleTest() override;

 private:
  struct Console;

  OdDbObjectId existingId(std::string_view name);
  std::string runInput(std::istream& input);

  TemporaryFolder folder_;
  std::unique_ptr<Console> console_;
};
