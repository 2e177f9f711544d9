#pragma once

namespace qelvani {

// What techniques remember from one step of a solve to the next. A load starts it afresh.
struct SolveMemory {};

}  // namespace qelvani
