#pragma once
// Scenario rows over the harness game: a game, the actions before the steps, the number of
// steps and the expected probes, checked in one parameterised test per table.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "common/text/lines.h"
#include "tests/engine/script/harness/game.h"

namespace quenplay::script::testing {

struct Scenario {
  const char* name;
  std::string game;
  const char* actions;  // before the steps
  int steps;
  const char* expect;  // "probe = value" lines
};

inline void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// Plays the scenario and checks every probe line.
inline void Play(const Scenario& s) {
  Game game(s.game);
  game.Act(s.actions);
  game.Step(s.steps);
  for (const std::string& line : common::SplitLines(s.expect)) {
    const std::size_t eq = line.find(" = ");
    ASSERT_NE(eq, std::string::npos) << line;
    const std::string probe = line.substr(0, eq);
    EXPECT_EQ(game.Probe(probe), line.substr(eq + 3)) << probe;
  }
}

// A test name made of the row's index and its name.
inline std::string ScenarioName(const ::testing::TestParamInfo<Scenario>& info) {
  std::string name;
  for (const char* c = info.param.name; *c != '\0'; ++c) {
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return std::to_string(info.index) + "_" + name;
}

}  // namespace quenplay::script::testing
