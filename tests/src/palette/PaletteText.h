// Reading what PROPERTIES prints.
#pragma once

#include <sstream>

#include "support/ConsoleTest.h"

// The lines after the prompt: the heading, the categories and their rows.
inline OdArray<std::string> paletteLines(ConsoleTest& console, const std::string& object) {
  std::istringstream out(console.run("PROPERTIES " + object));
  OdArray<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  constexpr int kPromptLines = 2;
  return {lines.begin() + kPromptLines, lines.end()};
}

// What follows "name = " in the last row of that name, or "absent".
inline std::string paletteRow(ConsoleTest& console, const std::string& object, const std::string& name) {
  const std::string lead = "  " + name + " = ";
  std::string value = "absent";
  for (const std::string& line : paletteLines(console, object)) {
    if (line.starts_with(lead)) value = line.substr(lead.size());
  }
  return value;
}
