// The switches of the first six arguments, config.cfg's lines and how the two combine.
#include "engine/startup/switches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/startup/engineconfig.h"

namespace {

using quenplay::RunSettings;
using quenplay::Switches;

// Position counts as well as spelling: -config works as the sixth argument and is ignored as the
// seventh. An argument such as -file:other.dat sets no switch here but still takes up one of the
// six places.
TEST(Switches, FirstSixArgumentsComparedWhole) {
  struct Case {
    std::vector<std::string> arguments;
    Switches expected;
  };
  // Fields not named in an expected value are false, so each case also checks that no other switch
  // was set.
  const std::vector<Case> cases = {
      {{}, {}},
      {{"-config"}, {.config = true}},
      {{"-devmode", "-novsync"}, {.devMode = true, .noVsync = true}},
      {{"-window", "-lowcolor", "-noeax"}, {.window = true, .lowColour = true, .noEax = true}},
      {{"-file:other.dat", "-devmode"}, {.devMode = true}},
      // Seventh argument and later are not looked at.
      {{"a", "b", "c", "d", "e", "f", "-config"}, {}},
      {{"a", "b", "c", "d", "e", "-config"}, {.config = true}},
      // Whole and exact: no prefixes, no other letter case.
      {{"-configx", "-Window", "devmode", " -noeax"}, {}},
  };
  for (const Case& c : cases) {
    const Switches s = quenplay::ParseSwitches(c.arguments);
    // The last argument labels a failure; back() on an empty list is undefined, hence the test for
    // it.
    const std::string label = c.arguments.empty() ? "(none)" : c.arguments.back();
    EXPECT_EQ(s.config, c.expected.config) << label;
    EXPECT_EQ(s.devMode, c.expected.devMode) << label;
    EXPECT_EQ(s.window, c.expected.window) << label;
    EXPECT_EQ(s.lowColour, c.expected.lowColour) << label;
    EXPECT_EQ(s.noVsync, c.expected.noVsync) << label;
    EXPECT_EQ(s.noEax, c.expected.noEax) << label;
  }
}

TEST(RunSettings, ConfigLinesThenSwitches) {
  struct Case {
    const char* label;
    std::vector<std::string> config;
    std::vector<std::string> arguments;
    RunSettings expected;
  };
  const std::vector<Case> cases = {
      {"no file, no switches: full screen with V-Sync and reverb", {}, {}, {}},
      {"window from line 1", {"0", "0", "-1", "-1", "0"}, {}, {.window = true}},
      {"developer mode alone stays full screen", {"1", "-1", "-1", "-1"}, {},
       {.devMode = true}},
      {"-devmode gives a window", {"1", "0", "-1", "-1"}, {"-devmode"},
       {.window = true, .devMode = true}},
      {"line 1 and -devmode both a window", {"0"}, {"-devmode"},
       {.window = true, .devMode = true}},
      {"V-Sync and reverb off from the file", {"1", "0", "0", "0"}, {},
       {.vsync = false, .noEax = true}},
      {"only the exact values count", {"false", "1", "false", "no"}, {}, {}},
      {"switches add to the file", {"1", "0", "-1", "-1"}, {"-novsync", "-noeax", "-lowcolor"},
       {.vsync = false, .noEax = true, .lowColour = true}},
  };
  for (const Case& c : cases) {
    RunSettings s;
    // The file goes first and the switches are laid over its result. With "1", "0", "-1", "-1" and
    // -devmode, the lines leave a full screen without developer mode, and the switch then sets
    // both window and devMode.
    quenplay::ApplyConfigLines(c.config, s);
    quenplay::ApplySwitches(quenplay::ParseSwitches(c.arguments), s);
    EXPECT_EQ(s.window, c.expected.window) << c.label;
    EXPECT_EQ(s.devMode, c.expected.devMode) << c.label;
    EXPECT_EQ(s.vsync, c.expected.vsync) << c.label;
    EXPECT_EQ(s.noEax, c.expected.noEax) << c.label;
    EXPECT_EQ(s.lowColour, c.expected.lowColour) << c.label;
  }
}

}  // namespace
