#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace qelvani::tools {

// Calls work(0) to work(count - 1) on all cores, in no particular order.
template <typename Work>
void forEachInParallel(int count, Work work) {
  std::atomic<int> next = 0;
  std::vector<std::jthread> threads;
  for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
    threads.emplace_back([&] {
      for (int index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace qelvani::tools
