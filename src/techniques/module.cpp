/*
 * Wraps search functions of three signatures in one stored callable, so that run treats every
 * module alike and hands back what the recorder collected.
 */
#include "techniques/module.h"

namespace qelvani {

Module::Module(std::string_view key, void (*find)(const Board&, Recorder&))
    : key_(key), find_([find](const Board& board, Arguments, SolveMemory&, Recorder& found) {
        find(board, found);
      }) {}

Module::Module(std::string_view key, void (*find)(const Board&, Arguments, Recorder&))
    : key_(key),
      find_([find](const Board& board, Arguments arguments, SolveMemory&, Recorder& found) {
        find(board, arguments, found);
      }) {}

Module::Module(std::string_view key, void (*find)(const Board&, Arguments, SolveMemory&, Recorder&))
    : key_(key), find_(find) {}

Finding Module::run(Board& board, Arguments arguments, SolveMemory& memory) const {
  // The search sees a const board; its strikes go through this recorder, which is built on the
  // caller's board.
  Recorder found(board);
  find_(board, arguments, memory, found);
  return std::move(found).finding();
}

}  // namespace qelvani
