#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace qelvani::tools {

// Calls work(0) to work(count - 1) on `threads` threads, or on all cores, in no particular order.
template <typename Work>
void forEachInParallel(int count, Work work, unsigned threads = 0) {
  if (threads == 0) threads = std::max(1U, std::thread::hardware_concurrency());
  std::atomic<int> next = 0;
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < threads; ++i) {
    workers.emplace_back([&] {
      for (int index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace qelvani::tools
