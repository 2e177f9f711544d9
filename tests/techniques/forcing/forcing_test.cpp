#include <gtest/gtest.h>

#include "support/boards.h"
#include "support/firing.h"

namespace qelvani::test {
namespace {

TEST(Forcing, EveryVariantFires) { expectEveryVariantFires("forcing"); }

}  // namespace
}  // namespace qelvani::test
