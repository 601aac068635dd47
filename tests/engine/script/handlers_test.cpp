// Which commands of the chain still have the stand-in handler instead of a real one.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/script/executor/defaulthandlers.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {
namespace {

// The commands still waiting for their handlers. This set may only shrink: a command that gets
// its handler leaves it (the test fails until it does), and no command may fall back to the
// stand-in. Once every command issue has landed the set is empty.
const std::set<std::string> kStillStandIns = {
};

TEST(CommandHandlers, OnlyTheListedCommandsAreStandIns) {
  auto world = std::make_unique<World>();
  RecordingScriptHost host;
  Interpreter in(*world, host);
  for (const std::string& name : kStillStandIns) {
    EXPECT_NE(CommandNumber(name), 0) << name << " is no command";
  }
  for (const CommandInfo& info : CommandChain()) {
    const std::string name(info.name);
    const bool standIn = in.Handler(info.handler) == &NotAvailableYet;
    EXPECT_EQ(standIn, kStillStandIns.count(name) == 1)
        << name << (standIn ? " has no handler" : " has its handler: take it off the list");
  }
}

}  // namespace
}  // namespace quenplay::script
