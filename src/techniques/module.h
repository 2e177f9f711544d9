#pragma once

#include <functional>
#include <string_view>

#include "board/board.h"
#include "board/orientation.h"
#include "board/recorder.h"
#include "techniques/scans.h"
#include "techniques/solve_memory.h"

namespace qelvani {

// The numbers that a row of the technique list passes to its module; 0 where it passes none.
struct Arguments {
  int first = 0;
  int second = 0;

  bool operator==(const Arguments&) const = default;
};

// A technique under the key that rows of the technique list call it by. Keys are texts: "程序47"
// and "程序047" are different modules.
//
// When the list runs a module, the board has an empty cell, no cell without candidates and no
// single, and every value has been struck from its peers. It need not have a solution.
class Module {
 public:
  Module(std::string_view key, void (*find)(const Board&, Recorder&));
  Module(std::string_view key, void (*find)(const Board&, Arguments, Recorder&));
  Module(std::string_view key, void (*find)(const Board&, Arguments, SolveMemory&, Recorder&));

  std::string_view key() const { return key_; }
  // Strikes on the board what it finds.
  Finding run(Board& board, Arguments arguments, SolveMemory& memory) const;

 private:
  std::string_view key_;
  std::function<void(const Board&, Arguments, SolveMemory&, Recorder&)> find_;
};

}  // namespace qelvani
